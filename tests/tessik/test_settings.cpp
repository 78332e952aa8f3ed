// The "List Settings" tab: its controls show the list's quiz settings when
// the editor opens, and a click changes a setting and marks the list unsaved
// only when the setting really changes.

#include "editorharness.h"

#include "editor/wMain_arrows.h"
#include "listfile/listformat.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace tessik;
using namespace editortest;

// Each test opens its own editor through openWith, and cleanup stops the Session afterwards. No
// test reads a window, platform or dialog record left by an earlier test.
class TestSettings : public QObject {
    Q_OBJECT
    Session s;

    // Opens the editor over a list carrying these settings.
    void openWith(bool random, bool speech, bool defs, bool correct, bool force, bool useAll,
                  int items, int askWords)
    {
        // Items are named w1 to wN. With items 0 the loop never runs, and the empty list is what
        // the empty-list rows of arrowsStepTheQuizLength need.
        QStringList list;
        for (int k = 1; k <= items; ++k)
            list << QStringLiteral("w%1").arg(k);
        dropEditor();
        // A new ScriptedPlatform for every opening means dialogs.messages holds only what this
        // editor caused. arrowsStepTheQuizLength compares it against at most the one message its
        // single click may raise.
        s.platform = std::make_unique<zav::testing::ScriptedPlatform>();
        resetList();
        fillList(list);
        // The settings are written after fillList, so the globals openEditor reads are exactly the
        // arguments, whatever resetList and fillList left in them.
        mGlobals.bRandom = random;
        mGlobals.bSpeechOn = speech;
        mGlobals.bDefinitionsOn = defs;
        mGlobals.bShowCorrectSpelling = correct;
        mGlobals.bForceCorrect = force;
        mGlobals.bUseAll = useAll;
        mGlobals.iAskWords = askWords;
        // The current word is one past the last item, e.g. items 2 gives iCurrentWord 3. That is
        // why randomHidesTheSwapControls expects the order label to name item 3.
        mGlobals.iCurrentWord = items + 1;
        mGlobals.iWordNumber = items;
        s.w = openEditor();
    }
    // Index 1 is the List Settings tab. Clicks on its controls are made with it shown, and
    // tabShowsTheQuizLengthAsWritten checks that showing it leaves the list saved.
    void showSettings() { s.w->TabPanel1->setCurrentIndex(1); }

private slots:
    void cleanup() { s.stop(); }

    void controlsShowTheListsSettings_data();
    void controlsShowTheListsSettings();
    void clicksChangeTheSettings_data();
    void clicksChangeTheSettings();
    void onlyRealChangesMarkUnsaved();
    void useAllAndUseOnly();
    void arrowsStepTheQuizLength_data();
    void arrowsStepTheQuizLength();
    void arrowsMarkTheListUnsaved();
    void tabShowsTheQuizLengthAsWritten_data();
    void tabShowsTheQuizLengthAsWritten();
    void randomHidesTheSwapControls();
};

// Each row is a list the editor opens with. sayShow names the one radio button expected to be
// checked, or is empty when neither speech nor definitions is on and no button of the three may be
// checked.
void TestSettings::controlsShowTheListsSettings_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<bool>("defs");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("useAll");
    QTest::addColumn<QString>("sayShow"); // the selected button's name, or none

    QTest::newRow("start-up settings") << true << true << true << true << false << true << "rbSayShow";
    QTest::newRow("fixed, say only") << false << true << false << false << true << false << "rbSayWords";
    QTest::newRow("show only, use only") << true << false << true << true << true << false << "rbShowDef";
    QTest::newRow("neither said nor shown") << false << false << false << false << false << true << "";
}

void TestSettings::controlsShowTheListsSettings()
{
    QFETCH(bool, random);
    QFETCH(bool, speech);
    QFETCH(bool, defs);
    QFETCH(bool, correct);
    QFETCH(bool, force);
    QFETCH(bool, useAll);
    QFETCH(QString, sayShow);

    // This opens 4 items with a length of 2. Under Use All the editor makes the length the item
    // count (4), while under Use Only it keeps 2, which both the global and the label must show.
    openWith(random, speech, defs, correct, force, useAll, 4, 2);
    wMain *w = s.w;
    QCOMPARE(w->cbRandom->isChecked(), random);
    QCOMPARE(w->cbCorrect->isChecked(), correct);
    QCOMPARE(w->cbForce->isChecked(), force);
    // Comparing each button with its own name checks that the expected one is on and the other two
    // are off. For the empty row it checks that all three are off.
    for (QRadioButton *rb : {w->rbSayWords, w->rbShowDef, w->rbSayShow})
        QCOMPARE(rb->isChecked(), rb->objectName() == sayShow);
    QCOMPARE(w->rbUseAll->isChecked(), useAll);
    QCOMPARE(w->rbUseOnly->isChecked(), !useAll);
    QCOMPARE(w->UpDownArrows1->isEnabled(), !useAll);
    QCOMPARE(mGlobals.iAskWords, useAll ? 4 : 2);
    QCOMPARE(w->stNumInfo->text(), QStringLiteral("%1 words.").arg(useAll ? 4 : 2));
    // Filling the controls changed no setting.
    QCOMPARE(mGlobals.bRandom, random);
    QCOMPARE(mGlobals.bSpeechOn, speech);
    QCOMPARE(mGlobals.bDefinitionsOn, defs);
    QCOMPARE(mGlobals.bUseAll, useAll);

    // Running the set-up again on an open, saved list leaves it saved.
    mGlobals.bClean = true;
    // The tab's set-up is run again directly on a saved list. It must refill the same buttons
    // without marking anything changed, including the row where no say/show button is checked.
    w->TabPanel1_Open();
    QVERIFY(mGlobals.bClean);
    for (QRadioButton *rb : {w->rbSayWords, w->rbShowDef, w->rbSayShow})
        QCOMPARE(rb->isChecked(), rb->objectName() == sayShow);
}

void TestSettings::clicksChangeTheSettings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<bool>("defs");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("force");

    // From the start-up settings: random, say and show, correct spelling.
    QTest::newRow("Randomize Words") << "cbRandom" << false << true << true << true << false;
    // Each row starts from random, say and show, and correct spelling. Say Words keeps speech and
    // turns definitions off, while Show Definitions does the reverse.
    QTest::newRow("Say Words") << "rbSayWords" << true << true << false << true << false;
    QTest::newRow("Show Definitions") << "rbShowDef" << true << false << true << true << false;
    QTest::newRow("Show Correct Spelling") << "cbCorrect" << true << true << true << false << false;
    QTest::newRow("Force Corrected Entry") << "cbForce" << true << true << true << true << true;
}

void TestSettings::clicksChangeTheSettings()
{
    QFETCH(QString, control);
    openWith(true, true, true, true, false, true, 3, 3);
    showSettings();
    QVERIFY(mGlobals.bClean);
    // Controls are found by object name. The QVERIFY stops the row with a plain failure if a name
    // in the data matches no button.
    auto *button = s.w->findChild<QAbstractButton *>(control);
    QVERIFY(button);
    // The click lands 8 pixels from the left edge and halfway down, where the check box or radio
    // indicator sits, not at the widget's centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QTEST(mGlobals.bRandom, "random");
    QTEST(mGlobals.bSpeechOn, "speech");
    QTEST(mGlobals.bDefinitionsOn, "defs");
    QTEST(mGlobals.bShowCorrectSpelling, "correct");
    QTEST(mGlobals.bForceCorrect, "force");
    // Every row changes exactly one setting from the start-up values, so every click must leave
    // the list unsaved.
    QVERIFY(!mGlobals.bClean);
}

void TestSettings::onlyRealChangesMarkUnsaved()
{
    openWith(true, true, true, true, false, true, 3, 3);
    wMain *w = s.w;
    showSettings();
    // This uses the same left-edge, mid-height click point as clicksChangeTheSettings.
    auto click = [](QAbstractButton *b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    };

    // Choosing the selected say/show button again changes nothing.
    click(w->rbSayShow);
    // rbSayShow was already checked, so the click must not count as a change. rbUseAll is the same
    // case in the other group.
    QVERIFY(mGlobals.bClean);
    click(w->rbUseAll);
    QVERIFY(mGlobals.bClean);

    // Checking and unchecking counts as a change, although nothing differs.
    click(w->cbForce);
    // The second click puts Force Corrected Entry back to off. The list still stays unsaved,
    // because each toggle counts separately.
    click(w->cbForce);
    QVERIFY(!mGlobals.bForceCorrect);
    QVERIFY(!mGlobals.bClean);

    // Show Definitions, then again: the second click changes nothing.
    mGlobals.bClean = true;
    // From say and show, Show Definitions turns speech off and keeps definitions on. Repeating it
    // on the now-checked button must leave a freshly saved list saved.
    click(w->rbShowDef);
    QVERIFY(!mGlobals.bSpeechOn);
    QVERIFY(mGlobals.bDefinitionsOn);
    QVERIFY(!mGlobals.bClean);
    mGlobals.bClean = true;
    click(w->rbShowDef);
    QVERIFY(mGlobals.bClean);
    // The other group is left alone.
    QVERIFY(w->rbUseAll->isChecked());
}

void TestSettings::useAllAndUseOnly()
{
    // Five items with length 5 under Use All give the arrows room to step down after switching to
    // Use Only.
    openWith(true, true, true, true, false, true, 5, 5);
    wMain *w = s.w;
    showSettings();
    auto click = [](QAbstractButton *b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    };

    click(w->rbUseOnly);
    QVERIFY(!mGlobals.bUseAll);
    QVERIFY(!mGlobals.bClean);
    QVERIFY(w->UpDownArrows1->isEnabled());
    QCOMPARE(mGlobals.iAskWords, 5); // choosing Use Only keeps the length
    QVERIFY(w->rbSayShow->isChecked());

    // Two down clicks step 5 to 4 to 3. The label follows the new length.
    QTest::mouseClick(w->UpDownArrows1->downButton(), Qt::LeftButton);
    QTest::mouseClick(w->UpDownArrows1->downButton(), Qt::LeftButton);
    QCOMPARE(mGlobals.iAskWords, 3);
    QCOMPARE(w->stNumInfo->text(), QStringLiteral("3 words."));

    mGlobals.bClean = true;
    // Going back to Use All resets the length to the item count (5), not the 3 just set, and
    // disables the arrows again.
    click(w->rbUseAll);
    QVERIFY(mGlobals.bUseAll);
    QCOMPARE(mGlobals.iAskWords, 5);
    QVERIFY(!w->UpDownArrows1->isEnabled());
    QVERIFY(!mGlobals.bClean);

    // Use Only once more starts from the item count.
    click(w->rbUseOnly);
    // Because Use All rewrote the length as 5, choosing Use Only again starts from 5.
    QCOMPARE(mGlobals.iAskWords, 5);
    QVERIFY(w->UpDownArrows1->isEnabled());
}

// A row gives the item count and stored length, which arrow is clicked, and the expected stored
// length and dialog text afterwards. An empty message means no dialog and an updated label.
void TestSettings::arrowsStepTheQuizLength_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("askWords");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("askAfter");
    QTest::addColumn<QString>("message");

    QTest::newRow("up within the list") << 3 << 2 << true << 3 << "";
    QTest::newRow("up at the item count") << 3 << 3 << true << 3
        << "Number of questions to ask can not exceed total number of questions in list.";
    QTest::newRow("down from 2") << 3 << 2 << false << 1 << "";
    QTest::newRow("down at 1") << 3 << 1 << false << 1 << "Quiz length of 0 words is not allowed.";
    // A stored -1 is refused by the down arrow with the negative-value message and stays -1.
    QTest::newRow("down below 0") << 3 << -1 << false << -1 << "Negative values are not allowed.";
    // The arrows step from the length the tab shows: an unset length (0)
    // shows as every item, a longer one as the item count.
    QTest::newRow("down from unset") << 3 << 0 << false << 2 << "";
    // A stored 7 with 3 items shows as 3, so down gives 2. Up from the same 7 is refused because
    // the shown 3 already equals the item count, and the stored 7 is kept.
    QTest::newRow("down from above the items") << 3 << 7 << false << 2 << "";
    QTest::newRow("up from above the items") << 3 << 7 << true << 7
        << "Number of questions to ask can not exceed total number of questions in list.";
    // With no items, both arrows are refused with the same message and the length stays 0.
    QTest::newRow("up on an empty list") << 0 << 0 << true << 0
        << "Enter some words into the list.  Then adjust the quiz length.";
    QTest::newRow("down on an empty list") << 0 << 0 << false << 0
        << "Enter some words into the list.  Then adjust the quiz length.";
}

void TestSettings::arrowsStepTheQuizLength()
{
    QFETCH(int, items);
    QFETCH(int, askWords);
    QFETCH(bool, up);
    QFETCH(int, askAfter);
    QFETCH(QString, message);

    // Use All is off, so the arrows are enabled and a click reaches the step code.
    openWith(true, true, true, true, false, false, items, askWords);
    wMain *w = s.w;
    QVERIFY(w->UpDownArrows1->isEnabled());
    QTest::mouseClick(up ? w->UpDownArrows1->upButton() : w->UpDownArrows1->downButton(),
                      Qt::LeftButton);
    QCOMPARE(mGlobals.iAskWords, askAfter);
    QCOMPARE(s.platform->dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // The label is checked only for accepted steps. A refused step's expected text is the dialog
    // message instead.
    if (message.isEmpty())
        QCOMPARE(w->stNumInfo->text(), QStringLiteral("%1 words.").arg(askAfter));
    QCOMPARE(mGlobals.bUseAll, false);
}

void TestSettings::arrowsMarkTheListUnsaved()
{
    // Four items with length 2: one up click gives 3, well inside the limit.
    openWith(true, true, true, true, false, false, 4, 2);
    wMain *w = s.w;
    QVERIFY(mGlobals.bClean);
    QTest::mouseClick(w->UpDownArrows1->upButton(), Qt::LeftButton);
    QCOMPARE(mGlobals.iAskWords, 3);
    // A new quiz length is a change like any other: closing asks to save it.
    QVERIFY(!mGlobals.bClean);

    // A refused step changes nothing.
    mGlobals.iAskWords = 4;
    // With the length set directly to the item count, the next up click is refused, and a refused
    // step must leave the saved list saved.
    mGlobals.bClean = true;
    QTest::mouseClick(w->UpDownArrows1->upButton(), Qt::LeftButton);
    QVERIFY(mGlobals.bClean);
}

void TestSettings::tabShowsTheQuizLengthAsWritten_data()
{
    QTest::addColumn<bool>("useAll");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("askWords");
    QTest::addColumn<int>("shown");

    // The shown column is what the label reads. A stored 7 or 0 with 3 items shows 3, and 0 with
    // no items shows 0.
    QTest::newRow("use only, longer than the list") << false << 3 << 7 << 3;
    QTest::newRow("use only, zero with items") << false << 3 << 0 << 3;
    QTest::newRow("use only, zero without items") << false << 0 << 0 << 0;
    QTest::newRow("use only, within the list") << false << 3 << 2 << 2;
}

void TestSettings::tabShowsTheQuizLengthAsWritten()
{
    QFETCH(bool, useAll);
    QFETCH(int, items);
    QFETCH(int, askWords);
    QFETCH(int, shown);
    openWith(true, true, true, true, false, useAll, items, askWords);
    wMain *w = s.w;
    QVERIFY(mGlobals.bClean);
    showSettings();
    QCOMPARE(w->stNumInfo->text(), QStringLiteral("%1 words.").arg(shown));
    // Looking changes nothing: items added later meet the length as set.
    QCOMPARE(mGlobals.iAskWords, askWords);
    // The Use All explanation names the item count, not the quiz length.
    QCOMPARE(w->stUseAllInfo->text(),
             QStringLiteral("If this item is selected students will be tested on all %1 words in "
                            "this list.")
                 .arg(items));
    QVERIFY(mGlobals.bClean);

    // What the tab shows is what the file gets.
    zav::listfile::ListGlobals written;
    // The list text is built from the globals and parsed back in Editor mode into a separate
    // ListGlobals. The length the file carries must equal the shown value, e.g. 3 for a stored 7
    // with 3 items, even though mGlobals keeps 7.
    QCOMPARE(zav::listfile::parseListText(zav::listfile::buildListText(mGlobals, false),
                                          zav::listfile::ReadMode::Editor, written),
             zav::listfile::ReadStatus::Ok);
    QCOMPARE(written.iAskWords, shown);
}

void TestSettings::randomHidesTheSwapControls()
{
    openWith(true, true, true, true, false, true, 2, 2);
    wMain *w = s.w;
    // Under random order, both the swap button and the order label are hidden. The label text is
    // still set from iCurrentWord 3.
    QVERIFY(w->bbSwap->isHidden());
    QVERIFY(w->stOrder->isHidden());
    QCOMPARE(w->stOrder->text(), QStringLiteral("This item will be item 3 in non-randomized tests."));
    showSettings();
    // Unchecking Randomize Words shows the swap button, enabled, and the order label, without
    // reopening the editor.
    QTest::mouseClick(w->cbRandom, Qt::LeftButton, {}, QPoint(8, w->cbRandom->height() / 2));
    QVERIFY(!mGlobals.bRandom);
    QVERIFY(!w->bbSwap->isHidden());
    QVERIFY(w->bbSwap->isEnabled());
    QVERIFY(!w->stOrder->isHidden());
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
