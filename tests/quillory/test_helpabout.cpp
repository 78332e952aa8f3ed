// Quillory's about and help windows: the Gathmere line, the topics and the
// link, the menu items each switches, and a help window opened during a
// spoken quiz.

#include "test_quizkit.h"

#include "common/helpwindow.h"
#include "common/infolabels.h"
#include "common/systemcheck.h"
#include "quizapp/wAbout.h"
#include "quizapp/wHelp.h"
#include "pdfpages.h"
#include "withoutwindowmanager.h"

#include <QTextEdit>

using namespace quillory;

using namespace quizkit;

namespace {
// Builds the path from ZAV_FIXTURES by going two directories up into the shipped help resources,
// and decodes the file as UTF-8. If the file cannot be opened it returns an empty QString, so the
// later startsWith checks fail instead of comparing against nothing.
QString shippedText(const QString &name)
{
    QFile f(QStringLiteral(ZAV_FIXTURES "/../../resources/quillory/help/%1.txt").arg(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// For each slot that has a _data partner, QTest first runs the _data method to build rows, then
// runs the body once per row and reads the columns by name with QFETCH.
class TestHelpAbout : public QObject {
    Q_OBJECT
private slots:
    void aboutTellsWhetherScoresGoToGathmere_data();
    void aboutTellsWhetherScoresGoToGathmere();
    void eachTopicLabelShowsItsText_data();
    void eachTopicLabelShowsItsText();
    void menuItemsPerWindow_data();
    void menuItemsPerWindow();
    void helpCutsOffTheWordButKeepsSpeechOn_data();
    void helpCutsOffTheWordButKeepsSpeechOn();
    void helpPrintsItsIntroduction();
    void closingHandsTheKeyboardBack_data();
    void closingHandsTheKeyboardBack();
};

void TestHelpAbout::aboutTellsWhetherScoresGoToGathmere_data()
{
    // There are two rows. With the flag off, the Gathmere label is expected to be empty. With it
    // on, the label is expected to show the full sentence.
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("line");
    QTest::newRow("reporting off") << false << QString();
    QTest::newRow("reporting on") << true << "Zav Gathmere compatibility is active.";
}

void TestHelpAbout::aboutTellsWhetherScoresGoToGathmere()
{
    QFETCH(bool, active);
    QFETCH(QString, line);
    Program program;
    // The flag is set before the About item is chosen, so the window that opens is the one whose
    // line is checked.
    mGlobals.bGathmereActive = active;
    choose(items::HelpAbout);
    QPointer<wAbout> about = wAbout::existing();
    QVERIFY(about);
    QVERIFY(mGlobals.bAboutIsOpen);
    QCOMPARE(about->centralWidget()->size(), QSize(445, 208));
    QCOMPARE(about->label(QStringLiteral("stGathmereInfo"))->text(), line);
    QCOMPARE(about->label(QStringLiteral("stVersion"))->text(), QStringLiteral("Zav Quillory v1.8"));
    QCOMPARE(about->label(QStringLiteral("stInfo"))->text(),
             QStringLiteral("For taking spelling quizzes made with Tessik."));
    QCOMPARE(about->label(QStringLiteral("stCopyright"))->text(), wAbout::kRightsNotice);
    QCOMPARE(about->label(QStringLiteral("stIllustratedBy"))->text(), wAbout::kArtworkCredit);
    QCOMPARE(about->stURL()->text(), zav::kHomePage);

    // The press lands on the link, and the release lands at (-40, -40), outside it. The home page
    // is still expected to be recorded as opened exactly once, and the About window is expected to
    // stay open.
    QTest::mousePress(about->stURL(), Qt::LeftButton);
    QTest::mouseRelease(about->stURL(), Qt::LeftButton, {}, QPoint(-40, -40));
    QCOMPARE(program.platform.system.openedUrls, QList<QUrl>{QUrl(zav::kHomePage)});
    QVERIFY(wAbout::exists());

    // File > Close acts on the window in front, so About is raised first. Once it is deleted, the
    // QPointer reads null and the splash window is expected back.
    QVERIFY(bringToFront(about));
    choose(items::FileClose);
    QVERIFY(about.isNull());
    QVERIFY(!mGlobals.bAboutIsOpen);
    QVERIFY(wSplash::exists());
    // mGlobals is not owned by program. Clearing the flag here keeps the "reporting on" row from
    // carrying over into later tests.
    mGlobals.bGathmereActive = false;
}

void TestHelpAbout::eachTopicLabelShowsItsText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // Each row gives the topic label's object name, the caption it shows, and the resource file
    // whose text the edit field should show once the label is clicked.
    QTest::newRow("general") << "StaticText2" << "General Information" << "ReadMeFirstMac1";
    QTest::newRow("requirements") << "StaticText3" << "System Requirements" << "ReadMeFirstMac2";
    QTest::newRow("new") << "StaticText4" << "What's new in this version?" << "ReadMeFirstMac3";
    QTest::newRow("questions") << "StaticText5" << "Frequently Asked Questions" << "ReadMeFirstMac4";
    QTest::newRow("support") << "StaticText7" << "Support" << "ReadMeFirstMac6";
    QTest::newRow("use") << "StaticText8" << "Use and Distribution" << "ReadMeFirstMac7";
    QTest::newRow("others") << "StaticText9" << "Other Titles" << "ReadMeFirstMac8";
}

void TestHelpAbout::eachTopicLabelShowsItsText()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    Program program;
    choose(items::HelpZavQuilloryHelp);
    wHelp *help = wHelp::existing();
    QVERIFY(help);
    QCOMPARE(help->centralWidget()->size(), QSize(702, 500));
    // The test fixes the positions of the edit field and the first label as well as the window
    // size.
    QCOMPARE(help->EditField1->x(), 204);
    QCOMPARE(help->StaticText1->x(), 201);
    QVERIFY(shippedText(QStringLiteral("ReadMeFirstMac0")).startsWith(QStringLiteral("Welcome to Zav Quillory")));
    // Before any topic is clicked, the field holds the introduction. It is compared with the
    // shipped file itself, not with a copy kept in the test.
    QCOMPARE(help->EditField1->toPlainText(), shippedText(QStringLiteral("ReadMeFirstMac0")));

    zav::ClickLabel *topic = help->topicLabel(label);
    QVERIFY(topic);
    QCOMPARE(topic->text(), caption);
    QCOMPARE(topic->cursor().shape(), Qt::PointingHandCursor);
    const QString shipped = shippedText(text);
    // Each topic file must begin with its own caption and a newline, which ties the resource text
    // to the label.
    QVERIFY(shipped.startsWith(caption + "\n"));
    QTest::mousePress(topic, Qt::LeftButton);
    // The release lands at (400, -20), outside the label. The click is still expected to switch
    // the field to the topic's text.
    QTest::mouseRelease(topic, Qt::LeftButton, {}, QPoint(400, -20));
    QCOMPARE(help->EditField1->toPlainText(), shipped);

    // A second Help brings the window forward and keeps the topic.
    choose(items::HelpZavQuilloryHelp);
    // Choosing Help again must return the same window, not a new one, and must leave the chosen
    // topic in place.
    QCOMPARE(wHelp::existing(), help);
    QCOMPARE(help->EditField1->toPlainText(), shipped);
}

void TestHelpAbout::menuItemsPerWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    // Each row names the window's menu item, the items expected to be enabled with that window in
    // front, and the items expected to be disabled.
    QTest::newRow("help") << "HelpZavQuilloryHelp" << QStringList{"FileClose", "FilePrint"}
                          << QStringList{"FileOpen"};
    QTest::newRow("about") << "HelpAbout" << QStringList{"FileClose"} << QStringList{"FileOpen"};
}

void TestHelpAbout::menuItemsPerWindow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    Program program;
    // The start window switches Close off and Open on; the window in front
    // decides once it is up.
    choose(menuItem(window));
    // Any window name other than HelpAbout is taken to mean the Help window.
    QMainWindow *w = window == QLatin1String("HelpAbout") ? static_cast<QMainWindow *>(wAbout::existing())
                                                          : static_cast<QMainWindow *>(wHelp::existing());
    QVERIFY(w);
    QVERIFY(bringToFront(w));
    MenuBar1 *bar = MenuBar1::instance();
    // Enabling is recomputed after the window is raised, so the checks read the state set by that
    // window rather than by the start window.
    bar->updateEnabling();
    // About, Help and Quit are expected to be enabled in front of either window, on top of the
    // row's own list. The item name is passed as the failure message so a failure shows which item
    // was wrong.
    for (const QString &item : on + QStringList{"HelpAbout", "HelpZavQuilloryHelp", "FileQuit"})
        QVERIFY2(bar->item(menuItem(item))->isEnabled(), qPrintable(item));
    for (const QString &item : off)
        QVERIFY2(!bar->item(menuItem(item))->isEnabled(), qPrintable(item));

    // Quit is the program's own here.
    QCOMPARE(program.platform.system.quits, 0);
    // Ctrl+Q sent to the window must add exactly one quit to the platform record. It must also
    // open no file dialog, since no open filter is recorded.
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(program.platform.system.quits, 1);
    QVERIFY(program.platform.dialogs.openFilters.isEmpty());
}

void TestHelpAbout::helpCutsOffTheWordButKeepsSpeechOn_data()
{
    // Each row says whether a quiz is open, whether speech is on, and how many speech stops
    // opening Help should record. The row with no list expects speech on because that is the value
    // startValues expects at the start.
    QTest::addColumn<bool>("quiz");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<int>("stops");
    QTest::newRow("during a spoken quiz") << true << true << 1;
    QTest::newRow("during a quiz of definitions") << true << false << 0;
    QTest::newRow("before any list") << false << true << 1;
}

void TestHelpAbout::helpCutsOffTheWordButKeepsSpeechOn()
{
    QFETCH(bool, quiz);
    QFETCH(bool, speech);
    QFETCH(int, stops);
    Program program;
    // This is a reference, so later checks see everything spoken during the whole row.
    auto &spoken = program.platform.speech.spoken;
    if (quiz) {
        ListFixture fixture;
        fixture.words = {{QStringLiteral("moon"), QString(), QStringLiteral("It shines at night.")},
                         {QStringLiteral("comet"), QString(), QStringLiteral("It has a tail.")},
                         {QStringLiteral("star"), QString(), QStringLiteral("The sun is one.")}};
        fixture.speech = speech;
        // Definitions are on exactly when speech is off, so the silent row still gives a clue for
        // each word.
        fixture.definitions = !speech;
        program.openQuiz(program.file(QStringLiteral("sky.spl"), fixture));
        QVERIFY(quizWindow());
        // Opening the quiz speaks the first word, "moon", only when speech is on.
        QCOMPARE(spoken, speech ? QStringList{"moon"} : QStringList{});
    }

    choose(items::HelpZavQuilloryHelp);
    QVERIFY(wHelp::exists());
    // Opening Help stops speech as many times as the row says, but bSpeechOn keeps its value. It
    // still keeps that value after Help is closed.
    QCOMPARE(program.platform.speech.stops, stops);
    QCOMPARE(mGlobals.bSpeechOn, speech);
    QVERIFY(bringToFront(wHelp::existing()));
    choose(items::FileClose);
    QVERIFY(!wHelp::exists());
    QCOMPARE(mGlobals.bSpeechOn, speech);
    if (!quiz)
        return;

    // The quiz goes on as the list says: the next word is spoken, and the
    // speaker button says it again.
    wMain *w = quizWindow();
    // Answering "moon" correctly scores 1 and moves the quiz on to "comet".
    answer(w->efWord, QStringLiteral("moon"));
    QCOMPARE(mGlobals.iScore, 1);
    QCOMPARE(w->cvHear->isVisible(), speech);
    if (speech) {
        // The next word is spoken once on its own. The click on cvHear then adds a second "comet".
        QCOMPARE(spoken, (QStringList{"moon", "comet"}));
        clickCanvas(w->cvHear);
        QCOMPARE(spoken, (QStringList{"moon", "comet", "comet"}));
    } else {
        QVERIFY(spoken.isEmpty());
        // With speech off, nothing is spoken, and the definition field ends with the clue for the
        // second word.
        QVERIFY(w->efWordDef->text().endsWith(QStringLiteral("It has a tail.")));
    }
}

void TestHelpAbout::helpPrintsItsIntroduction()
{
    Program program;
    const QString pdf = program.dir.filePath(QStringLiteral("help.pdf"));
    // Printing is sent to a PDF in the program's directory. The queued true answers the print
    // dialog, so Ctrl+P prints without any other input.
    program.platform.dialogs.printToPdf = pdf;
    program.platform.dialogs.printAnswers.enqueue(true);
    choose(items::HelpZavQuilloryHelp);
    QVERIFY(bringToFront(wHelp::existing()));
    QTest::keyClick(wHelp::existing(), Qt::Key_P, Qt::ControlModifier);
    // The help window prints to a single page whose first extracted line is the introduction's
    // heading. The window stays open afterwards.
    QCOMPARE(zav::testing::pdfPageCount(pdf), 1);
    const QStringList lines = zav::testing::pdfLines(pdf);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("Welcome to Zav Quillory"));
    QVERIFY(wHelp::exists());
}

void TestHelpAbout::closingHandsTheKeyboardBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("windowManager");
    // This builds four rows: each of the two windows, with and without a window manager.
    for (const char *window : {"HelpZavQuilloryHelp", "HelpAbout"}) {
        for (const bool windowManager : {true, false})
            QTest::addRow("%s, %s", window, windowManager ? "window manager" : "no window manager")
                << QString::fromLatin1(window) << windowManager;
    }
}

// Opened from the quiz and closed with File > Close, the window leaves the
// keyboard in the answer, where the student goes on typing.
void TestHelpAbout::closingHandsTheKeyboardBack()
{
    QFETCH(QString, window);
    QFETCH(bool, windowManager);
    // The object is created only for rows without a window manager. It is declared before program,
    // so it is destroyed after program at the end of the function.
    std::unique_ptr<zav::testing::WithoutWindowManager> bareDisplay;
    if (!windowManager)
        bareDisplay = std::make_unique<zav::testing::WithoutWindowManager>();
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog")});
    program.openQuiz(program.file(QStringLiteral("pets.spl"), fixture));
    wMain *w = quizWindow();
    QVERIFY(w);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    // Typing "ca" before opening the window lets the later "t" finish "cat", which shows the
    // half-typed answer survived.
    QVERIFY(typeText(QStringLiteral("ca")));

    choose(menuItem(window));
    QWidget *opened = window == QLatin1String("HelpAbout") ? static_cast<QWidget *>(wAbout::existing())
                                                         : static_cast<QWidget *>(wHelp::existing());
    QVERIFY(opened);
    // Without a window manager, keyboard focus can be null. In that case the opened window must be
    // the active window instead.
    QVERIFY(keyboardFocus() ? keyboardFocus()->window() == opened : QApplication::activeWindow() == opened);
    QTest::keyClick(opened, Qt::Key_W, Qt::ControlModifier);
    // Deferred deletions are flushed so that neither window still exists when the next line checks
    // for them.
    flushDeletes();
    QVERIFY(!wHelp::exists() && !wAbout::exists());

    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    QVERIFY(typeText(QStringLiteral("t")));
    QVERIFY(pressKey(Qt::Key_Return));
    // "cat" plus Return scores 1, so focus went back to efWord and the text typed before the
    // window opened was kept.
    QCOMPARE(mGlobals.iScore, 1);
}

QTEST_MAIN(TestHelpAbout)
#include "test_helpabout.moc"
