// The "Create List" tab's buttons and labels following the list and the
// fields, the two view tabs' texts, the window's look, and the counters
// window.

#include "editorharness.h"

#include "editor/wVariableTest.h"
#include "editor/wMain_arrows.h"

#include "common/widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

using namespace tessik;
using namespace editortest;

// Every slot drives the editor window held in the one Session s. Qt Test calls cleanup after each
// test function and after each of its data rows, so every run starts from s.start or, in asBuilt,
// from its own setup.
class TestDisplay : public QObject {
    Q_OBJECT
    Session s;

private slots:
    // The counters window is deleted first and the session stopped after, so a window opened by
    // counterWindow does not carry over into the next test.
    void cleanup()
    {
        if (wVariableTest *d = wVariableTest::existing())
            delete d;
        s.stop();
    }

    void asBuilt();
    void everyControlIsFoundByItsName();
    void refreshFollowsTheCursor_data();
    void refreshFollowsTheCursor();
    void wordCountTexts_data();
    void wordCountTexts();
    void buttonsFollowTheTyping();
    void swapControls_data();
    void swapControls();
    void refreshWithTheWindowClosedChangesNothing();
    void listNameLabel();
    void viewTexts_data();
    void viewTexts();
    void longViewLinesAreShownWholeInShortParagraphs_data();
    void longViewLinesAreShownWholeInShortParagraphs();
    void returningToCreateListKeepsWhatWasTyped();
    void appearance();
    void definitionFieldBreaksALongRunAnywhere_data();
    void definitionFieldBreaksALongRunAnywhere();
    void useOnlySentenceReadsOnOneLine_data();
    void useOnlySentenceReadsOnOneLine();
    void counterWindow();
};

// Builds the window by hand instead of through s.start. The editor is dropped, a fresh scripted
// platform installed, the list reset and the cursor set to item 1 before the window opens, so
// these checks see the window as it first appears.
void TestDisplay::asBuilt()
{
    dropEditor();
    s.platform = std::make_unique<zav::testing::ScriptedPlatform>();
    resetList();
    mGlobals.iCurrentWord = 1;
    wMain *w = openEditor();
    // Stored in s like a window from s.start, so cleanup's s.stop acts on it too.
    s.w = w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Tessik v1.8"));
    QCOMPARE(w->centralWidget()->size(), QSize(644, 590));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->TabPanel1->currentIndex(), 0);
    QCOMPARE(w->TabPanel1->count(), 4);
    QStringList tabs;
    for (int i = 0; i < 4; ++i)
        tabs << w->TabPanel1->tabText(i);
    QCOMPARE(tabs, (QStringList{"Create List", "List Settings", "View Words", "View List"}));
    // An empty list with the cursor on item 1 has nothing to move to, store or delete, yet the
    // swap button and both hear buttons start enabled.
    QVERIFY(!w->pbPrev->isEnabled());
    QVERIFY(!w->pbNext->isEnabled());
    QVERIFY(!w->pbOK->isEnabled());
    QVERIFY(!w->pbDelete->isEnabled());
    QVERIFY(w->bbSwap->isEnabled());
    QVERIFY(w->bbHear->isEnabled());
    QVERIFY(w->bbHear1->isEnabled());
    QCOMPARE(w->stWord->text(), QStringLiteral("Word 1"));
    QCOMPARE(w->stTotalWords->text(), QStringLiteral("There are no words in this list."));
    QCOMPARE(w->stListName->text(), QStringLiteral("Current list: This list has not been saved."));

    // Controls sit at their places in the window's content area.
    auto at = [w](QWidget *c) {
        // Maps each control's top-left corner into the central widget's coordinates. A place is
        // then compared the same way whether the control sits in the window, on a tab page or
        // inside a group box.
        return QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size());
    };
    QCOMPARE(at(w->efWord), QRect(32, 141, 338, 22));
    QCOMPARE(at(w->pbOK), QRect(533, 383, 80, 20));
    QCOMPARE(at(w->cvOwl), QRect(198, 388, 163, 182));
    QCOMPARE(at(w->stListName), QRect(11, 3, 593, 20));
    // The radio button and the arrows lie on the second tab, List Settings, which is made current
    // before they are measured.
    w->TabPanel1->setCurrentIndex(1);
    QCOMPARE(at(w->rbUseOnly), QRect(31, 491, 296, 20));
    // The arrows' left edge follows the text before them (useOnlySentence).
    QCOMPARE(at(w->UpDownArrows1).top(), 512);
    // Only the arrows' top and size are fixed here; useOnlySentenceReadsOnOneLine checks their
    // left edge against the text.
    QCOMPARE(w->UpDownArrows1->size(), QSize(13, 23));
    w->TabPanel1->setCurrentIndex(3);
    // The fourth tab, View List, holds the read-only list view that fills most of the window.
    QCOMPARE(at(w->efViewList), QRect(21, 51, 603, 502));
    QVERIFY(w->efViewList->isReadOnly());
}

void TestDisplay::everyControlIsFoundByItsName()
{
    s.start();
    wMain *w = s.w;
    const QList<QPair<const char *, QObject *>> controls = {
        {"TabPanel1", w->TabPanel1},         {"Rectangle1", w->Rectangle1},
        {"stTotalWords", w->stTotalWords},   {"pbOK", w->pbOK},
        {"pbPrev", w->pbPrev},               {"pbNext", w->pbNext},
        {"efWord", w->efWord},               {"stWord", w->stWord},
        {"efWordPron", w->efWordPron},       {"stWordPron", w->stWordPron},
        {"efWordDef", w->efWordDef},         {"stWordDef", w->stWordDef},
        {"stOrder", w->stOrder},             {"pbDelete", w->pbDelete},
        {"bbSwap", w->bbSwap},               {"bbHear", w->bbHear},
        {"cvOwl", w->cvOwl},                 {"cvLight", w->cvLight},
        {"bbHear1", w->bbHear1},             {"stMessage1", w->stMessage1},
        {"cbRandom", w->cbRandom},           {"gbSCOptions", w->gbSCOptions},
        {"stSayShowInfo", w->stSayShowInfo}, {"rbSayWords", w->rbSayWords},
        {"rbShowDef", w->rbShowDef},         {"rbSayShow", w->rbSayShow},
        {"stSayWordsInfo", w->stSayWordsInfo}, {"stShowDefInfo", w->stShowDefInfo},
        {"stRandomInfo", w->stRandomInfo},   {"cbCorrect", w->cbCorrect},
        {"cbForce", w->cbForce},             {"stCorrectInfo", w->stCorrectInfo},
        {"stForceInfo", w->stForceInfo},     {"gbQuestions", w->gbQuestions},
        {"rbUseAll", w->rbUseAll},           {"rbUseOnly", w->rbUseOnly},
        {"stUseAllInfo", w->stUseAllInfo},   {"stUseOnlyInfo", w->stUseOnlyInfo},
        {"stNumInfo", w->stNumInfo},         {"UpDownArrows1", w->UpDownArrows1},
        {"efViewWords", w->efViewWords},     {"efViewList", w->efViewList},
        {"tmrOwlAnim", w->tmrOwlAnim},       {"stListName", w->stListName},
    };
    // Pins the table at 44 entries, so a control dropped from it fails here instead of quietly
    // checking less.
    QCOMPARE(controls.size(), 44);
    // Other code reaches a control by asking the window for its name: each
    // name stands for exactly one object, the member of that name.
    for (const auto &[name, control] : controls) {
        // findChildren searches every descendant, so a result of exactly one also rules out a
        // second object of the same name inside a tab page or group box.
        const QList<QObject *> found = w->findChildren<QObject *>(QLatin1String(name));
        QVERIFY2(found.size() == 1, name);
        QVERIFY2(found.first() == control, name);
    }
}

// Items are counted from 1, and an item equal to items plus one is the blank item after the list.
// Previous is on except at item 1, and Next is on through the last stored item, which leads on to
// the blank item.
void TestDisplay::refreshFollowsTheCursor_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<bool>("next");

    QTest::newRow("empty new list") << 0 << 1 << false << false;
    QTest::newRow("blank item after three") << 3 << 4 << true << false;
    QTest::newRow("first of three") << 3 << 1 << false << true;
    QTest::newRow("middle of three") << 3 << 2 << true << true;
    QTest::newRow("last of three") << 3 << 3 << true << true;
}

void TestDisplay::refreshFollowsTheCursor()
{
    QFETCH(int, items);
    QFETCH(int, item);
    QStringList list;
    // The list holds the words w1, w2 and so on; their texts do not matter here.
    for (int k = 1; k <= items; ++k)
        list << QStringLiteral("w%1").arg(k);
    s.start(list);
    placeCursor(s.w, item);
    QTEST(s.w->pbPrev->isEnabled(), "prev");
    QTEST(s.w->pbNext->isEnabled(), "next");
    QCOMPARE(s.w->stWord->text(), QStringLiteral("Word %1").arg(item));
    // A stored item can be stored again and deleted, but on the blank item, with nothing typed,
    // both buttons stay off.
    QCOMPARE(s.w->pbOK->isEnabled(), item <= items);
    QCOMPARE(s.w->pbDelete->isEnabled(), item <= items);
}

// The count chooses the wording: 0 gives "no words", 1 the singular, and anything larger the
// plural with the number unpadded. A negative count leaves the label as it was.
void TestDisplay::wordCountTexts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "There are no words in this list.";
    QTest::newRow("one") << 1 << "There is 1 word in this list.";
    QTest::newRow("two") << 2 << "There are 2 words in this list.";
    QTest::newRow("a thousand") << 1000 << "There are 1000 words in this list.";
    QTest::newRow("negative leaves it") << -1 << "unchanged";
}

void TestDisplay::wordCountTexts()
{
    QFETCH(int, count);
    s.start();
    // Presetting the label lets the negative row show that mNumWordsDisplay wrote nothing.
    s.w->stTotalWords->setText(QStringLiteral("unchanged"));
    mGlobals.iTotalWords = count;
    s.w->mNumWordsDisplay();
    QTEST(s.w->stTotalWords->text(), "text");
}

void TestDisplay::buttonsFollowTheTyping()
{
    s.start();
    wMain *w = s.w;
    QTest::keyClicks(w->efWord, QStringLiteral("  "));
    // Blanks can be deleted and heard, but not stored.
    QVERIFY(w->pbDelete->isEnabled());
    QVERIFY(w->bbHear1->isEnabled());
    QVERIFY(!w->pbOK->isEnabled());
    // Once a character other than a blank joins the two blanks, the word can be stored.
    QTest::keyClicks(w->efWord, QStringLiteral("a"));
    QVERIFY(w->pbOK->isEnabled());

    typeInto(w->efWordPron, QStringLiteral("x"));
    QVERIFY(w->bbHear->isEnabled());
    // Emptying the pronunciation again turns its hear button off.
    QTest::keyClick(w->efWordPron, Qt::Key_Backspace);
    QVERIFY(!w->bbHear->isEnabled());

    // An empty word field turns off all three buttons that depend on it.
    w->efWord->clear();
    QVERIFY(!w->pbOK->isEnabled());
    QVERIFY(!w->pbDelete->isEnabled());
    QVERIFY(!w->bbHear1->isEnabled());
}

// In random order the swap button and the order label are hidden. In fixed order both show, and
// the button is on only when there are two items to swap.
void TestDisplay::swapControls_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("fixed, one item") << false << 1 << true << false;
    QTest::newRow("fixed, two items") << false << 2 << true << true;
    QTest::newRow("random, two items") << true << 2 << false << false;
}

void TestDisplay::swapControls()
{
    QFETCH(bool, random);
    QFETCH(int, items);
    QStringList list;
    for (int k = 1; k <= items; ++k)
        list << QStringLiteral("w%1").arg(k);
    // The second argument passes the row's random setting to the session.
    s.start(list, random);
    QTEST(!s.w->bbSwap->isHidden(), "shown");
    QTEST(!s.w->stOrder->isHidden(), "shown");
    QTEST(s.w->bbSwap->isEnabled(), "enabled");
}

// s.start with two items leaves the cursor on the blank item 3, as the label check below shows.
// With bMainIsOpen false, mUpdateMainDisplay must ignore the cursor moved to item 1 and leave the
// label and buttons as they were.
void TestDisplay::refreshWithTheWindowClosedChangesNothing()
{
    s.start({"a", "b"});
    mGlobals.bMainIsOpen = false;
    mGlobals.iCurrentWord = 1;
    s.w->mUpdateMainDisplay();
    QCOMPARE(s.w->stWord->text(), QStringLiteral("Word 3"));
    QVERIFY(s.w->pbPrev->isEnabled());
    // mGlobals outlives this test, so the flag is set back before it ends.
    mGlobals.bMainIsOpen = true;
}

// Passing kNullData as the name shows the same unsaved text as a fresh list.
void TestDisplay::listNameLabel()
{
    s.start();
    QCOMPARE(s.w->stListName->text(), QStringLiteral("Current list: This list has not been saved."));
    s.w->showListName(QStringLiteral("Week 3.spl"));
    QCOMPARE(s.w->stListName->text(), QStringLiteral("Current list: Week 3.spl"));
    QVERIFY(s.w->stListName->font().bold());
    s.w->showListName(zav::listfile::kNullData);
    QCOMPARE(s.w->stListName->text(), QStringLiteral("Current list: This list has not been saved."));
}

// Items are written as word, pronunciation and definition, separated by bars. View Words shows the
// list name, two blank lines, then one "N.  word" line per item. View List adds under each item
// its definition line, empty when there is none, and then a blank line.
void TestDisplay::viewTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("list");

    QTest::newRow("empty and unnamed") << QString() << QStringList()
                                       << "Unnamed Word List\n\n\n" << "Unnamed Word List\n\n\n";
    QTest::newRow("named, with and without definitions")
        << "Week 3.spl" << QStringList{"cat|cat|A pet.", "dog"}
        << "Week 3.spl\n\n\n1.  cat\n2.  dog\n"
        << "Week 3.spl\n\n\n1.  cat\nA pet.\n\n2.  dog\n\n\n";
    // Eleven items show that 10 and 11 are not padded; the empty list column skips the View List
    // check for this row.
    QStringList eleven;
    QString words = QStringLiteral("Unnamed Word List\n\n\n");
    for (int k = 1; k <= 11; ++k) {
        eleven << QStringLiteral("w%1").arg(k);
        words += QStringLiteral("%1.  w%1\n").arg(k);
    }
    QTest::newRow("numbers unpadded") << QString() << eleven << words << QString();
}

void TestDisplay::viewTexts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(QString, words);
    QFETCH(QString, list);
    s.start(items);
    // Leaving the name unset keeps the "Unnamed Word List" heading.
    if (!name.isEmpty())
        mGlobals.sListName = name;
    // A word typed but not stored is not listed.
    typeInto(s.w->efWord, QStringLiteral("unstored"));
    // The view is compared after its tab is made current, when its text is shown.
    s.w->TabPanel1->setCurrentIndex(2);
    QCOMPARE(s.w->efViewWords->toPlainText(), words);
    if (!list.isEmpty()) {
        s.w->TabPanel1->setCurrentIndex(3);
        QCOMPARE(s.w->efViewList->toPlainText(), list);
    }
    // Typing into a view changes nothing.
    QTest::keyClicks(s.w->efViewWords, QStringLiteral("xyz"));
    QCOMPARE(s.w->efViewWords->toPlainText(), words);
    // Neither the unstored word nor the keys sent to the view mark the list as changed.
    QVERIFY(mGlobals.bClean);
}

// Each row's text runs to at least 100,000 characters in one line, either a single run of x or
// "lengthy words " repeated. Definitions show on View List (tab 3) and words on View Words (tab
// 2).
void TestDisplay::longViewLinesAreShownWholeInShortParagraphs_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("tab");
    const QString run(100000, QLatin1Char('x'));
    QString words;
    while (words.size() < 100000)
        words += QStringLiteral("lengthy words ");
    QTest::newRow("definition without a blank") << "cat|cat|" + run << 3;
    QTest::newRow("definition of words") << "cat|cat|" + words << 3;
    QTest::newRow("word without a blank") << run << 2;
}

void TestDisplay::longViewLinesAreShownWholeInShortParagraphs()
{
    QFETCH(QString, item);
    QFETCH(int, tab);
    s.start({item});
    // The expected text comes from the same method the tab uses, read before the tab is made
    // current.
    QTextEdit *field = tab == 2 ? s.w->efViewWords : s.w->efViewList;
    const QString view = tab == 2 ? s.w->mViewWordsText() : s.w->mViewListText();
    // Making the tab current fills the field. A QTextBlock's length counts its closing separator,
    // so the limit of 4001 below keeps every paragraph at 4,000 characters at most.
    s.w->TabPanel1->setCurrentIndex(tab);

    // A paragraph is laid out whole before any of it shows: a long line is
    // shown in pieces, with nothing dropped or moved and no word cut where
    // there are blanks to break at.
    for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
        QVERIFY2(b.length() <= 4001, qPrintable(QString::number(b.length())));
    const QString shown = field->toPlainText();
    // Removing the line ends from both sides shows that the pieces join back into exactly the
    // built text.
    QCOMPARE(QString(shown).remove(QLatin1Char('\n')), QString(view).remove(QLatin1Char('\n')));
    // Only texts with blanks are split into words; equal word lists then mean every break fell on
    // a blank.
    if (item.contains(QLatin1Char(' '))) {
        const QRegularExpression blanks(QStringLiteral("\\s+"));
        QCOMPARE(shown.split(blanks, Qt::SkipEmptyParts), view.split(blanks, Qt::SkipEmptyParts));
    }
}

// The three definitions are a 100,000-character run with no blank, an equally long text of words,
// and a short one. Only the run should switch the field to breaking anywhere.
void TestDisplay::definitionFieldBreaksALongRunAnywhere_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("anywhere");
    QString words;
    while (words.size() < 100000)
        words += QStringLiteral("lengthy words ");
    QTest::newRow("run without a blank") << QString(100000, QLatin1Char('x')) << true;
    QTest::newRow("long text of words") << words << false;
    QTest::newRow("short definition") << QStringLiteral("A small pet.") << false;
}

void TestDisplay::definitionFieldBreaksALongRunAnywhere()
{
    QFETCH(QString, definition);
    QFETCH(bool, anywhere);
    // s.start leaves the cursor on the blank item 3, so the two Previous clicks below reach item
    // 1, cat, and Next then moves to dog.
    s.start({"cat|cat|" + definition, "dog|dog|A pet."});
    // Reads the wrap mode that the field's document applies to its text.
    const auto mode = [this] { return s.w->efWordDef->document()->defaultTextOption().wrapMode(); };

    // Breaking at blanks costs time in the square of a run without one: the
    // field breaks anywhere while it shows such a run, and only then.
    QTest::mouseClick(s.w->pbPrev, Qt::LeftButton);
    QTest::mouseClick(s.w->pbPrev, Qt::LeftButton);
    QCOMPARE(s.w->efWordDef->toPlainText(), definition);
    QCOMPARE(mode() == QTextOption::WrapAnywhere, anywhere);
    QTest::mouseClick(s.w->pbNext, Qt::LeftButton);
    QCOMPARE(s.w->efWordDef->toPlainText(), QStringLiteral("A pet."));
    // Moving to a short definition brings back the usual mode, whatever the row showed before.
    QCOMPARE(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Only at size 9 does the sentence leave the arrows at their designed left edge of 342; at the
// program's 12 and at 14 they sit elsewhere.
void TestDisplay::useOnlySentenceReadsOnOneLine_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("designedPlaces"); // the text fits before the arrows' designed place
    QTest::newRow("program font") << 12 << false;
    QTest::newRow("larger font") << 14 << false;
    QTest::newRow("font that fits the design") << 9 << true;
}

void TestDisplay::useOnlySentenceReadsOnOneLine()
{
    QFETCH(int, fontSize);
    QFETCH(bool, designedPlaces);
    // The font size applies to this start only. It is set back to 0 at once so that later starts
    // do not take it.
    s.fontSize = fontSize;
    s.start({"cat", "dog"});
    s.fontSize = 0;
    wMain *w = s.w;
    w->TabPanel1->setCurrentIndex(1);
    auto at = [w](QWidget *c) {
        return QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size());
    };
    const QRect text = at(w->stUseOnlyInfo);
    const QRect arrows = at(w->UpDownArrows1);
    const QRect count = at(w->stNumInfo);

    // "... tested on", the arrows, "2 words.": one line, left to right.
    QVERIFY(!w->stUseOnlyInfo->wordWrap());
    const QFontMetrics metrics = w->stUseOnlyInfo->fontMetrics();
    // With wrapping off, the label must be at least as wide as its text, or the sentence would be
    // cut short.
    QVERIFY(text.width() >= metrics.horizontalAdvance(w->stUseOnlyInfo->text()));
    // The sentence starts at 52 whatever the font; only what follows it moves.
    QCOMPARE(text.left(), 52);
    QVERIFY(arrows.left() > text.right());
    QVERIFY(count.left() > arrows.right());
    // The count's text must end inside the questions group box.
    QVERIFY(count.left() + w->stNumInfo->fontMetrics().horizontalAdvance(w->stNumInfo->text())
            < at(w->gbQuestions).right());
    QCOMPARE(arrows.left() == 342, designedPlaces);
    // The two texts stand level, with the arrows between them.
    const int textMiddle = text.center().y();
    // The count's middle is taken from its top plus half its font's height, so only its text line
    // is compared and not the label's full height.
    const int countMiddle = count.top() + w->stNumInfo->fontMetrics().height() / 2;
    // The two middles may differ by up to two pixels.
    QVERIFY2(qAbs(textMiddle - countMiddle) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(textMiddle).arg(countMiddle)));
    QVERIFY(arrows.top() < textMiddle && textMiddle < arrows.bottom());
}

// After cat is stored the cursor sits on the blank item 2, so Previous shows item 1. A round trip
// through View Words must bring it back unchanged.
void TestDisplay::returningToCreateListKeepsWhatWasTyped()
{
    s.start();
    wMain *w = s.w;
    enterItem(w, QStringLiteral("cat"));
    QTest::mouseClick(w->pbPrev, Qt::LeftButton);
    QVERIFY(w->efWordPron->text().isEmpty());
    w->TabPanel1->setCurrentIndex(2);
    w->TabPanel1->setCurrentIndex(0);
    // Untouched, the stored item comes back as Previous showed it: its
    // pronunciation, the word itself, shows empty.
    QCOMPARE(w->efWord->text(), QStringLiteral("cat"));
    QVERIFY(w->efWordPron->text().isEmpty());
    QVERIFY(w->efWordDef->toPlainText().isEmpty());

    // Typing not yet stored survives a visit to another tab, unstored.
    typeInto(w->efWord, QStringLiteral("typed"));
    typeInto(w->efWordPron, QStringLiteral("tiped"));
    w->TabPanel1->setCurrentIndex(2);
    w->TabPanel1->setCurrentIndex(0);
    QCOMPARE(w->efWord->text(), QStringLiteral("typed"));
    QCOMPARE(w->efWordPron->text(), QStringLiteral("tiped"));
    // The typing stays in the fields only; the stored word is still cat.
    QCOMPARE(mGlobals.sWord[0], QStringLiteral("cat"));

    // So does a new item on the blank item; blanks alone do not.
    QTest::mouseClick(w->pbNext, Qt::LeftButton);
    typeInto(w->efWordDef, QStringLiteral("A bird."));
    w->TabPanel1->setCurrentIndex(1);
    w->TabPanel1->setCurrentIndex(0);
    QCOMPARE(w->efWordDef->toPlainText(), QStringLiteral("A bird."));
    QCOMPARE(w->stWord->text(), QStringLiteral("Word 2"));
    // With only blanks in the definition there is nothing to keep, so after the visit to View List
    // the field comes back empty.
    typeInto(w->efWordDef, QStringLiteral("  "));
    w->TabPanel1->setCurrentIndex(3);
    w->TabPanel1->setCurrentIndex(0);
    QVERIFY(w->efWordDef->toPlainText().isEmpty());
    // None of the tab visits stored anything, so the list still holds only cat.
    QCOMPARE(mGlobals.iTotalWords, 1);
}

// Every checked control uses Geneva at a pixel size, 12 for most and 10 for the tab bar and the
// message text; only the list name is bold.
void TestDisplay::appearance()
{
    s.start();
    wMain *w = s.w;
    // QCOMPARE returns from this lambda only, so the checks after a failing one still run.
    auto check = [](QWidget *c, int size, bool bold = false) {
        QCOMPARE(c->font().family(), QStringLiteral("Geneva"));
        QCOMPARE(c->font().pixelSize(), size);
        QCOMPARE(c->font().bold(), bold);
    };
    check(w->stListName, 12, true);
    check(w->TabPanel1->tabBar(), 10);
    check(w->efWord, 12);
    check(w->pbOK, 12);
    check(w->stMessage1, 10);
    check(w->rbUseOnly, 12);
    check(w->stNumInfo, 12);
    check(w->efViewList, 12);
}

void TestDisplay::counterWindow()
{
    s.start({"a", "b"});
    // instance opens the counters window, which shows "-" until its timer first fires.
    wVariableTest *d = wVariableTest::instance();
    QCOMPARE(d->windowTitle(), QStringLiteral("wVariableTest"));
    QCOMPARE(d->st1->text(), QStringLiteral("-"));
    // The counters window sits 325 pixels to the left of the main window, with their tops level.
    QCOMPARE(d->frameGeometry().left(), s.w->frameGeometry().left() - 325);
    QCOMPARE(d->frameGeometry().top(), s.w->frameGeometry().top());
    // The window refreshes every 250 milliseconds.
    QCOMPARE(d->tmrVarTest->interval(), 250);

    placeCursor(s.w, 2);
    // A tick of its running timer, without waiting for one.
    QVERIFY(d->tmrVarTest->isActive());
    // invokeMethod emits the timer's timeout signal at once, so the labels update without the test
    // waiting 250 ms.
    QVERIFY(QMetaObject::invokeMethod(d->tmrVarTest, "timeout"));
    // With the cursor on item 2 of two items, the labels read 2, 2 and 1.
    QCOMPARE(d->st1->text(), QStringLiteral("2"));
    QCOMPARE(d->st2->text(), QStringLiteral("2"));
    QCOMPARE(d->st3->text(), QStringLiteral("1"));
    // instance hands back the window already open instead of making a second one.
    QCOMPARE(wVariableTest::instance(), d);
}

QTEST_MAIN(TestDisplay)
#include "test_display.moc"
