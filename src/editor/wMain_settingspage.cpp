// Building the "List Settings" page: three settings as check boxes, two
// groups of exclusive choices and the quiz-length arrows.

#include "wMain.h"

#include "wMain_arrows.h"
#include "wMain_build.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace tessik {

using namespace wmainbuild;

void wMain::createSettingsPage(QWidget *page)
{
    // Each helper writes the new control into the member pointer passed by reference, names it,
    // gives it the design font, and hands its designed rectangle to place. Rectangles are in page
    // coordinates.
    auto label = [&](QLabel *&field, const char *name, const QString &text, const QRect &rect,
                     bool wraps) {
        // The label is made with an empty rectangle; its position comes only through place.
        field = zav::makeLabel(page, QLatin1String(name), text, QRect(), labelLook().wrapping(wraps));
        place(field, rect);
    };
    auto check = [&](QCheckBox *&field, const char *name, const QString &text, const QRect &rect,
                     bool checked) {
        field = new QCheckBox(text, page);
        field->setObjectName(QLatin1String(name));
        field->setFont(designFont());
        field->setChecked(checked);
        place(field, rect);
    };
    auto radio = [&](QRadioButton *&field, const char *name, const QString &text,
                     const QRect &rect) {
        field = new QRadioButton(text, page);
        field->setObjectName(QLatin1String(name));
        field->setFont(designFont());
        place(field, rect);
    };
    auto group = [&](QGroupBox *&field, const char *name, const QRect &rect) {
        field = new QGroupBox(page);
        field->setObjectName(QLatin1String(name));
        field->setFont(designFont());
        place(field, rect);
    };

    // Random order is the starting choice.
    check(cbRandom, "cbRandom", QStringLiteral("Randomize Words"), QRect(31, 55, 391, 20), true);
    // The radio buttons below lie inside this box's rectangle, but they are children of the page,
    // not of the box.
    group(gbSCOptions, "gbSCOptions", QRect(18, 112, 607, 189));
    label(stSayShowInfo, "stSayShowInfo",
          QStringLiteral("If this item is selected students hear words and see the associated "
                         "definition."),
          QRect(52, 261, 548, 31), true);
    radio(rbSayWords, "rbSayWords", QStringLiteral("Say Words"), QRect(31, 127, 185, 20));
    radio(rbShowDef, "rbShowDef", QStringLiteral("Show Definitions"), QRect(31, 183, 185, 20));
    radio(rbSayShow, "rbSayShow", QStringLiteral("Say Words and Show Definitions"),
          QRect(31, 237, 265, 20));
    label(stSayWordsInfo, "stSayWordsInfo",
          QStringLiteral("If this item is selected Zav Quillory will read the word (as entered in "
                         "word pronunciation) to the student as words are selected."),
          QRect(52, 150, 548, 31), true);
    label(stShowDefInfo, "stShowDefInfo",
          QStringLiteral("If this item is selected the definition for a word will be visible."),
          QRect(52, 204, 548, 31), true);
    label(stRandomInfo, "stRandomInfo",
          QStringLiteral("If this item is checked students will be quizzed on spelling of words "
                         "in this list in random order."),
          QRect(52, 76, 548, 31), true);
    // Showing the correct spelling and forcing a corrected entry both start unchecked.
    check(cbCorrect, "cbCorrect", QStringLiteral("Show Correct Spelling"), QRect(31, 311, 494, 20),
          false);
    check(cbForce, "cbForce", QStringLiteral("Force Corrected Entry to Continue"),
          QRect(31, 368, 501, 20), false);
    label(stCorrectInfo, "stCorrectInfo",
          QStringLiteral("If this item is checked students will be able to view the correct "
                         "spelling of a misspelled word before continuing."),
          QRect(52, 333, 548, 31), true);
    label(stForceInfo, "stForceInfo",
          QStringLiteral("If this item is checked students must enter the correct spelling of a "
                         "misspelled word before they are allowed to continue."),
          QRect(52, 391, 548, 31), true);
    group(gbQuestions, "gbQuestions", QRect(18, 430, 607, 123));
    radio(rbUseAll, "rbUseAll", QStringLiteral("Use All"), QRect(31, 440, 296, 20));
    radio(rbUseOnly, "rbUseOnly", QStringLiteral("Use Only"), QRect(31, 491, 296, 20));
    label(stUseAllInfo, "stUseAllInfo",
          QStringLiteral("If this item is selected students will be tested on all words in this "
                         "list."),
          QRect(52, 459, 548, 31), true);
    label(stUseOnlyInfo, "stUseOnlyInfo",
          QStringLiteral("If this item is selected students will be tested on"),
          QRect(52, 510, 285, 31), false);
    // One line, level with the count beside the arrows.
    stUseOnlyInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // mShowAskWords later writes the number of words asked here.
    label(stNumInfo, "stNumInfo", QStringLiteral("- words."), QRect(362, 518, 201, 20), false);
    UpDownArrows1 = new UpDownArrows(page);
    UpDownArrows1->setObjectName(QStringLiteral("UpDownArrows1"));
    // The arrows start off; rbUseOnly_Action turns them on only while Use Only is chosen.
    UpDownArrows1->setEnabled(false);
    // Thirteen by 23 points; UpDownArrows splits the height into 11 for up and 12 for down.
    place(UpDownArrows1, QRect(342, 512, 13, 23));

    // The buttons share one parent, so each group is made explicitly.
    grpSayShow = new QButtonGroup(this);
    grpSayShow->addButton(rbSayWords);
    grpSayShow->addButton(rbShowDef);
    grpSayShow->addButton(rbSayShow);
    grpQuestions = new QButtonGroup(this);
    grpQuestions->addButton(rbUseAll);
    grpQuestions->addButton(rbUseOnly);
    // These are checked only after both groups exist, so each choice clears the others in its own
    // group. Say and Show together, with Use All, are the starting choices.
    rbSayShow->setChecked(true);
    rbUseAll->setChecked(true);
}

void wMain::mFlowUseOnlySentence()
{
    // The designed places leave the text 285 points, fewer than most fonts
    // need for it: where the text runs longer, the arrows and the count move
    // right behind it instead of its last word wrapping under them.
    constexpr int kLeft = 52;
    constexpr int kArrowsLeft = 342;
    constexpr int kGap = 5;
    // For example, a text 299 points wide gives 300 here, and 52 + 300 + 5 = 357 is past 342. The
    // arrows then go to 357, the count to 377, and the label gets 300 points. A 250-point text
    // keeps the designed 342, 362 and 285.
    const int textWidth =
        stUseOnlyInfo->fontMetrics().horizontalAdvance(stUseOnlyInfo->text()) + 1;
    const int arrowsLeft = qMax(kArrowsLeft, kLeft + textWidth + kGap);
    const QList<QPair<QWidget *, QRect>> places = {
        {stUseOnlyInfo, QRect(kLeft, 510, arrowsLeft - kGap - kLeft, 31)},
        {UpDownArrows1, QRect(arrowsLeft, 512, 13, 23)},
        {stNumInfo, QRect(arrowsLeft + 20, 518, 201, 20)},
    };
    // Only the stored content rectangles change. A widget that place never recorded has no entry
    // and keeps its position.
    for (Placement &p : mPlacements) {
        for (const auto &[widget, rect] : places) {
            if (p.widget == widget)
                p.content = rect;
        }
    }
    // The controls are laid out again from the updated placements.
    placeControls();
}

} // namespace tessik
