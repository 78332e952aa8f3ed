// File > Print in the editor: the texts of the "Create List" and "List
// Settings" printouts, and what each tab puts on paper (printed to PDF and
// read back): order of the text, pages, wrapping, and the printer dialog's
// Cancel.

#include "editorharness.h"
#include "pdfpages.h"
#include "windows.h"

#include "common/blockprinter.h"
#include "editor/tabprint.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessik;
using namespace editortest;
using zav::testing::bringToFront;
using zav::testing::pdfLines;
using zav::testing::pdfPageCount;
using zav::testing::pdfWordBoxes;
using zav::testing::pdfWords;

// The printing tests; init and cleanup run around each test function, so every test starts with no
// PDF on disk and ends with its editor session stopped. The first three tests check the printout
// texts directly through tabprint; the rest print a tab with Ctrl+P into a PDF through the
// scripted print dialog, then read the PDF's lines, words, word boxes and page count back.
class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listHeading_data();
    void listHeading();
    void itemText_data();
    void itemText();
    void settingsText_data();
    void settingsText();

    void printsTheTabShowing_data();
    void printsTheTabShowing();
    void longDefinitionWrapsOntoThePage();
    void viewTabsRunOverPagesWithoutABlankOne_data();
    void viewTabsRunOverPagesWithoutABlankOne();
    void settingsWithNeitherSpeechNorDefinitionsFollowTheList();
    void emptyWordFieldIsRefused();
    void cancelPrintsNothingAndSaysNothing_data();
    void cancelPrintsNothingAndSaysNothing();

private:
    // Chooses tab and prints it with File > Print (Ctrl+P).
    void printTab(int tab);
    // The editor session each test starts with its own items; cleanup stops it after every test.
    Session mSession;
    // One temporary directory serves the whole class, so every test prints to the same file name.
    QTemporaryDir mDir;
    QString pdf() const { return mDir.filePath(QStringLiteral("tab.pdf")); }
};

void TestPrinting::init()
{
    // Removes what an earlier test printed, so the cancel test can require the file to be absent
    // and page counts come only from this test's print.
    QFile::remove(pdf());
}

void TestPrinting::cleanup()
{
    mSession.stop();
}

void TestPrinting::printTab(int tab)
{
    wMain *w = mSession.w;
    w->TabPanel1->setCurrentIndex(tab);
    // The scripted print dialog writes to this path, and the single true queued answers it with
    // OK, so one Ctrl+P must show exactly one dialog.
    mSession.platform->dialogs.printToPdf = pdf();
    mSession.platform->dialogs.printAnswers.enqueue(true);
    // The shortcut only reaches an active window, so the test stops here rather than on a key that
    // went nowhere.
    QVERIFY(bringToFront(w));
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(mSession.platform->dialogs.printDialogs, 1);
}

// ---- The texts ----

void TestPrinting::listHeading_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("heading");
    // Each spelling of the empty-list marker, and an empty name, gives the "Unnamed Word List"
    // heading; any other name is printed as it stands. In every row the heading ends with four
    // newlines.
    QTest::newRow("never saved") << "<nulldata/>" << "Unnamed Word List\n\n\n\n";
    QTest::newRow("empty marker in other case") << "<NullData/>" << "Unnamed Word List\n\n\n\n";
    QTest::newRow("empty name") << "" << "Unnamed Word List\n\n\n\n";
    QTest::newRow("saved") << "animals.spl" << "animals.spl\n\n\n\n";
}

void TestPrinting::listHeading()
{
    QFETCH(QString, listName);
    QFETCH(QString, heading);
    QCOMPARE(tabprint::listHeading(listName), heading);
}

void TestPrinting::itemText_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("text");
    // The item text is the heading, the word, a blank line and the definition with a closing
    // newline; an empty definition still leaves its line, and a word made only of blanks is kept
    // as it is.
    QTest::newRow("word and definition")
        << "cat" << "a small animal" << "animals.spl\n\n\n\ncat\n\na small animal\n";
    QTest::newRow("no definition: an empty line") << "cat" << "" << "animals.spl\n\n\n\ncat\n\n\n";
    QTest::newRow("blanks are a word") << "  " << "" << "animals.spl\n\n\n\n  \n\n\n";
}

void TestPrinting::itemText()
{
    QFETCH(QString, word);
    QFETCH(QString, definition);
    QFETCH(QString, text);
    QCOMPARE(tabprint::itemText(QStringLiteral("animals.spl"), word, definition), text);
}

void TestPrinting::settingsText_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<bool>("definitions");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("useAll");
    QTest::addColumn<bool>("useOnly");
    QTest::addColumn<QStringList>("sentences");

    // The last sentence follows the quiz length: with useAll it counts all totalWords, with
    // useOnly it reads askWords of totalWords, here 5 of 12.
    QTest::newRow("say and show, all words")
        << true << true << true << false << false << true << false
        << QStringList{"Words in this list will be randomized.",
                       "Pronouciation of word will be spoken.", "Definition will be displayed.",
                       "Correct spelling of misspelled word will not be displayed.",
                       "Student will not be required to enter word correctly to continue.",
                       "Spelling tests will include all 12 words in this list."};
    QTest::newRow("say words only, 5 of 12")
        << false << true << false << true << true << false << true
        << QStringList{"Words in this list will be tested in order.",
                       "Pronounciation of word will be spoken.", "Definition will not be displayed.",
                       "Correct spelling of misspelled word will be displayed.",
                       "Student will be required to enter word correctly to continue.",
                       "Spelling tests will include 5 of 12 words in this list."};
    QTest::newRow("show definitions only")
        << false << false << true << false << false << true << false
        << QStringList{"Words in this list will be tested in order.",
                       "Pronounciation will not be spoken.", "Definition will be displayed.",
                       "Correct spelling of misspelled word will not be displayed.",
                       "Student will not be required to enter word correctly to continue.",
                       "Spelling tests will include all 12 words in this list."};
    // With neither useAll nor useOnly set there is no quiz-length sentence at all, so only five
    // sentences are expected.
    QTest::newRow("neither, no quiz length chosen")
        << false << false << false << false << false << false << false
        << QStringList{"Words in this list will be tested in order.",
                       "Pronounciation will not be spoken.", "Definition will not be displayed.",
                       "Correct spelling of misspelled word will not be displayed.",
                       "Student will not be required to enter word correctly to continue."};
}

void TestPrinting::settingsText()
{
    QFETCH(bool, random);
    QFETCH(bool, speech);
    QFETCH(bool, definitions);
    QFETCH(bool, correct);
    QFETCH(bool, force);
    QFETCH(bool, useAll);
    QFETCH(bool, useOnly);
    QFETCH(QStringList, sentences);

    tabprint::Settings s;
    s.listName = QStringLiteral("<nulldata/>");
    s.random = random;
    s.speechOn = speech;
    s.definitionsOn = definitions;
    s.showCorrectSpelling = correct;
    s.forceCorrect = force;
    s.useAll = useAll;
    s.useOnly = useOnly;
    s.totalWords = 12;
    s.askWords = 5;
    // For a never-saved list the expected text is "Unnamed Word List" with four newlines,
    // "Settings: " with two newlines, then one sentence per line and a newline after the last.
    QCOMPARE(tabprint::settingsText(s),
             QStringLiteral("Unnamed Word List\n\n\n\nSettings: \n\n") + sentences.join(QLatin1Char('\n'))
                 + QLatin1Char('\n'));
}

// ---- On paper ----

void TestPrinting::printsTheTabShowing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("lines");

    // Lines are compared after simplifying, so "Settings: " appears as "Settings:". The cursor
    // stands on item 2, so Create List prints only "dog" and its definition, View Words numbers
    // each word, and View List adds each definition with a blank line between items.
    QTest::newRow("Create List: the item on screen")
        << 0 << QStringList{"Unnamed Word List", "", "", "", "dog", "", "a loyal pet"};
    QTest::newRow("List Settings")
        << 1
        << QStringList{"Unnamed Word List", "", "", "", "Settings:", "",
                       "Words in this list will be tested in order.",
                       "Pronouciation of word will be spoken.", "Definition will be displayed.",
                       "Correct spelling of misspelled word will be displayed.",
                       "Student will not be required to enter word correctly to continue.",
                       "Spelling tests will include all 3 words in this list."};
    QTest::newRow("View Words")
        << 2 << QStringList{"Unnamed Word List", "", "", "1. cat", "2. dog", "3. emu"};
    QTest::newRow("View List")
        << 3
        << QStringList{"Unnamed Word List", "", "", "1. cat", "a small pet", "", "2. dog",
                       "a loyal pet", "", "3. emu", "a big bird"};
}

void TestPrinting::printsTheTabShowing()
{
    QFETCH(int, tab);
    QFETCH(QStringList, lines);
    // The third field of each item is its definition, as the expected lines show.
    mSession.start({"cat|cat|a small pet", "dog|dog|a loyal pet", "emu|emu|a big bird"});
    placeCursor(mSession.w, 2);
    printTab(tab);

    QCOMPARE(mSession.platform->dialogs.messages, QStringList());
    QCOMPARE(pdfPageCount(pdf()), 1);
    QStringList printed = pdfLines(pdf());
    for (QString &l : printed)
        l = l.simplified();
    QCOMPARE(printed, lines);
    // The block's top left corner is 50, 50 points from the paper's corner.
    const auto words = pdfWordBoxes(pdf(), 1);
    QVERIFY(!words.isEmpty());
    // The first word's left edge must lie within 2 points of 50, and its top from 50 up to just
    // below 56.
    QVERIFY2(qAbs(words.first().box.left() - 50) < 2, qPrintable(QString::number(words.first().box.left())));
    QVERIFY2(words.first().box.top() >= 50 && words.first().box.top() < 56,
             qPrintable(QString::number(words.first().box.top())));
    // Printing changes nothing in the list.
    QVERIFY(mGlobals.bClean);
}

// A definition longer than the page is wide wraps inside the 432-point block
// and goes on to a second page: nothing runs off the paper.
void TestPrinting::longDefinitionWrapsOntoThePage()
{
    // Seven hundred distinct words overrun one page, and being distinct they let the final
    // comparison catch a word lost, repeated or moved at the page break.
    QStringList words;
    for (int i = 1; i <= 700; ++i)
        words << QStringLiteral("w%1").arg(i);
    mSession.start({QStringLiteral("cat|cat|") + words.join(QLatin1Char(' '))});
    placeCursor(mSession.w, 1);
    printTab(0);

    const int pages = pdfPageCount(pdf());
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        for (const auto &w : pdfWordBoxes(pdf(), page)) {
            // Every word box must end inside the block, 50 plus kPrintBlockWidth across and 50
            // plus 576 down, with one point of slack.
            QVERIFY2(w.box.right() <= 50 + zav::kPrintBlockWidth + 1, qPrintable(w.text));
            QVERIFY2(w.box.bottom() <= 50 + 576 + 1, qPrintable(w.text));
            printed << w.text;
        }
    }
    // Words are gathered page by page, so this checks the whole order: the heading's three words,
    // the word "cat", then w1 to w700.
    QCOMPARE(printed, QStringList({"Unnamed", "Word", "List", "cat"}) + words);
}

void TestPrinting::viewTabsRunOverPagesWithoutABlankOne_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("pageCount");
    // About 41 lines of 12 points fill a block of 576 points; "View List"
    // takes three lines an item.
    QTest::newRow("View Words, one page") << 2 << 30 << 1;
    QTest::newRow("View Words, three pages") << 2 << 100 << 3;
    QTest::newRow("View List, three pages") << 3 << 40 << 3;
}

void TestPrinting::viewTabsRunOverPagesWithoutABlankOne()
{
    QFETCH(int, tab);
    QFETCH(int, items);
    QStringList list;
    for (int i = 1; i <= items; ++i)
        list << QStringLiteral("word%1|word%1|meaning%1").arg(i);
    mSession.start(list);
    printTab(tab);

    const int pages = pdfPageCount(pdf());
    QVERIFY(pages >= 1);
    QStringList expected{"Unnamed", "Word", "List"};
    // Blank lines carry no words, so only the heading, each item's number with its dot, its word
    // and, on View List, its meaning are expected.
    for (int i = 1; i <= items; ++i) {
        expected << QStringLiteral("%1.").arg(i) << QStringLiteral("word%1").arg(i);
        if (tab == 3)
            expected << QStringLiteral("meaning%1").arg(i);
    }
    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        const QStringList onPage = pdfWords(pdf(), page);
        // Each page read must hold at least one word, so a blank page fails here even if the
        // joined words would still match.
        QVERIFY2(!onPage.isEmpty(), "no blank page");
        printed += onPage;
    }
    QCOMPARE(printed, expected);
    QFETCH(int, pageCount);
    QCOMPARE(pages, pageCount);
}

void TestPrinting::settingsWithNeitherSpeechNorDefinitionsFollowTheList()
{
    mSession.start({"cat", "dog"});
    // A list file may switch both off, which no say/show button stands for;
    // a button still showing must not decide what is printed.
    mSession.w->rbSayShow->setChecked(true);
    mGlobals.bSpeechOn = false;
    mGlobals.bDefinitionsOn = false;
    // Tab 1 is List Settings, whose sentences must follow the two flags set above rather than the
    // checked radio button.
    printTab(1);
    const QStringList printed = pdfLines(pdf());
    QVERIFY(printed.contains(QStringLiteral("Pronounciation will not be spoken.")));
    QVERIFY(printed.contains(QStringLiteral("Definition will not be displayed.")));
}

void TestPrinting::emptyWordFieldIsRefused()
{
    mSession.start({"cat"});
    placeCursor(mSession.w, 2); // the blank item
    mSession.w->TabPanel1->setCurrentIndex(0);
    QVERIFY(bringToFront(mSession.w));
    QTest::keyClick(mSession.w, Qt::Key_P, Qt::ControlModifier);
    // On the blank item, Create List refuses to print with a message before any printer dialog
    // opens, so no dialog is counted.
    QCOMPARE(mSession.platform->dialogs.messages, QStringList{"Select a word to print."});
    QCOMPARE(mSession.platform->dialogs.printDialogs, 0);
}

void TestPrinting::cancelPrintsNothingAndSaysNothing_data()
{
    QTest::addColumn<int>("tab");
    // One row per tab, 0 through 3.
    for (int tab = 0; tab < 4; ++tab)
        QTest::newRow(qPrintable(QStringLiteral("tab %1").arg(tab))) << tab;
}

void TestPrinting::cancelPrintsNothingAndSaysNothing()
{
    QFETCH(int, tab);
    mSession.start({"cat", "dog"});
    placeCursor(mSession.w, 1);
    mSession.w->TabPanel1->setCurrentIndex(tab);
    mSession.platform->dialogs.printToPdf = pdf();
    // A false answer is the dialog's Cancel; no file may then exist, which rests on init having
    // removed the file an earlier test printed.
    mSession.platform->dialogs.printAnswers.enqueue(false);
    QVERIFY(bringToFront(mSession.w));
    QTest::keyClick(mSession.w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(mSession.platform->dialogs.printDialogs, 1);
    QVERIFY(!QFile::exists(pdf()));
    // Cancelling also brings no message on any tab.
    QCOMPARE(mSession.platform->dialogs.messages, QStringList());
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
