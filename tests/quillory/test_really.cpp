// Ending a quiz early: File > Quit and File > Close in the quiz window, the
// confirm-end dialog, and closing windows from outside the program.

#include "test_quizkit.h"

#include "quizapp/wAbout.h"
#include "quizapp/wHelp.h"

#include <QAction>

using namespace quillory;

using namespace quizkit;

namespace {
// Wraps the name in QLatin1String for zav::picture, so the tests can compare a canvas's backdrop()
// with a picture looked up from a plain literal.
const QPixmap *pic(const char *name) { return zav::picture(QLatin1String(name)); }

// Opens a quiz from a list file that program.file writes from the fixture, then makes the quiz
// window active twice over, with activateWindow and QApplication::setActiveWindow, so menu
// enabling and key clicks see it as the front window; the result is null when no quiz window
// appeared.
wMain *startQuiz(Program &program, ListFixture fixture = {})
{
    // An empty word list falls back to cat, dog and bird, so a default quiz has three words;
    // endUnfinishedQuiz and noLeavesTheQuizAsItWas rely on this count.
    if (fixture.words.isEmpty())
        fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")});
    program.openQuiz(program.file(QStringLiteral("list.spl"), fixture));
    wMain *w = quizWindow();
    // Activation is skipped when no quiz window opened, and the null is handed back to the caller.
    if (w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }
    return w;
}

// Reads an item's current state without recomputing it, so a caller runs updateEnabling or
// Event_EnableMenuItems first, as menuEnabling does.
bool enabled(zav::MenuItemId item)
{
    return MenuBar1::instance()->item(item)->isEnabled();
}

// A quiz started by "Open Quiz", the keyboard left wherever the program put it.
wMain *startQuizByKeyboard(Program &program, ListFixture fixture = {})
{
    // Same default list as startQuiz.
    if (fixture.words.isEmpty())
        fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")});
    // No activation follows, so where the keyboard lands is the program's own doing;
    // answerByKeyboard checks that it lands in efWord.
    program.openQuiz(program.file(QStringLiteral("list.spl"), fixture));
    return quizWindow();
}
} // namespace

// Each private slot is one Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestReally : public QObject {
    Q_OBJECT
private slots:
    void endUnfinishedQuiz_data();
    void endUnfinishedQuiz();
    void noLeavesTheQuizAsItWas();
    void menuEnabling();
    void buttonsShowPressedPictures();
    void secondYesDuringSoundActsOnce_data();
    void secondYesDuringSoundActsOnce();
    void soundsOffActsAtOnce();
    void quitAfterLastAnswerDoesNotAsk();
    void closeAfterLastAnswerShowsResults();
    void closeFromOutside_data();
    void closeFromOutside();
    void quitRoutine_data();
    void quitRoutine();
    void answerByKeyboard_data();
    void answerByKeyboard();
    void quitFromAnotherWindowAsks_data();
    void quitFromAnotherWindowAsks();
};

void TestReally::endUnfinishedQuiz_data()
{
    // True drives File > Quit and false drives File > Close; both rows answer Yes.
    QTest::addColumn<bool>("quit");
    QTest::newRow("Quit, Yes") << true;
    QTest::newRow("Close, Yes") << false;
}

void TestReally::endUnfinishedQuiz()
{
    QFETCH(bool, quit);
    Program program;
    wMain *w = startQuiz(program);
    // One of the three words is answered, so the quiz is unfinished and ending it must ask first.
    answer(w->efWord, QStringLiteral("cat"));
    choose(quit ? items::FileQuit : items::FileClose);

    // While the modal dialog waits, nothing has ended yet: bQuit only records which item was
    // chosen, no quit has reached the system, and the quiz window still exists.
    wReally *really = wReally::existing();
    QVERIFY(really);
    QVERIFY(really->isModal());
    QCOMPARE(mGlobals.bQuit, quit);
    QCOMPARE(program.platform.system.quits, 0);
    QVERIFY(wMain::exists());
    QCOMPARE(really->stReally->text(), QStringLiteral("Do you really want to end this quiz before finishing?"));
    QCOMPARE(really->stReally->font().pixelSize(), 18);
    // The dialog's own sound is asked for as it appears.
    QVERIFY(program.platform.sound.played.contains(QStringLiteral("sndReally")));

    // Speech is left alone until the answer is given.
    QCOMPARE(program.platform.speech.stops, 0);
    clickCanvas(really->cvYes);
    // Pending deletions run here, before the test checks which windows still exist.
    flushDeletes();
    // Yes plays sndSelect to its end before it acts.
    QCOMPARE(program.platform.sound.playedToEnd.last(), QStringLiteral("sndSelect"));
    if (quit) {
        QVERIFY(mGlobals.bReallyQuit);
        QCOMPARE(program.platform.system.quits, 1);
        QVERIFY(!wSplash::exists()); // the start window is not shown
    } else {
        // Close leads to the start window, with the open flags matching the windows that exist.
        QCOMPARE(program.platform.system.quits, 0);
        QVERIFY(!wMain::exists());
        QVERIFY(!mGlobals.bMainIsOpen);
        QVERIFY(!wReally::exists());
        QVERIFY(wSplash::exists());
        QVERIFY(mGlobals.bSplashIsOpen);
        QVERIFY(!mGlobals.bReallyQuit); // the start window's reset for the next quiz
        // The quiz is left: nothing more of it is said.
        QCOMPARE(program.platform.speech.calls.last(), QStringLiteral("stop"));
    }
    // Neither results window opens after an early end, whichever item was chosen.
    QVERIFY(!wResults::exists() && !wResults2::exists());
}

void TestReally::noLeavesTheQuizAsItWas()
{
    Program program;
    wMain *w = startQuiz(program);
    answer(w->efWord, QStringLiteral("cat"));
    // Types without Return, so "do" stays in the field unjudged.
    QTest::keyClicks(w->efWord, QStringLiteral("do"));
    choose(items::FileClose);
    QVERIFY(wReally::exists());
    clickCanvas(wReally::existing()->cvNo);
    flushDeletes();

    QVERIFY(!wReally::exists());
    QVERIFY(!mGlobals.bReallyQuit);
    QCOMPARE(quizWindow(), w);
    // After No the half-typed text, the word being asked and the score line, one of three
    // attempted and correct, are all kept.
    QCOMPARE(w->efWord->text(), QStringLiteral("do"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 1     Correct: 1     Words In This Quiz: 3"));
    QCOMPARE(program.platform.sound.playedToEnd.last(), QStringLiteral("sndSelect"));
    QCOMPARE(program.platform.speech.stops, 0); // the word may still be heard

    // It asks again next time.
    choose(items::FileClose);
    QVERIFY(wReally::exists());
}

// While the quiz is active, Quit and Close are enabled and Open is not.
void TestReally::menuEnabling()
{
    Program program;
    wMain *w = startQuiz(program);
    MenuBar1 *bar = MenuBar1::instance();
    bar->updateEnabling();
    QVERIFY(enabled(items::FileQuit));
    QVERIFY(enabled(items::FileClose));
    QVERIFY(!enabled(items::FileOpen));

    choose(items::FileQuit);
    wReally *really = wReally::existing();
    QVERIFY(really);
    // The dialog's enabling handler is called directly on the bar: every File item is off, and
    // Help stays available.
    really->Event_EnableMenuItems(*bar);
    QVERIFY(!enabled(items::FileQuit));
    QVERIFY(!enabled(items::FileClose));
    QVERIFY(!enabled(items::FileOpen));
    QVERIFY(enabled(items::HelpZavQuilloryHelp));

    clickCanvas(really->cvNo);
    flushDeletes();
    // Activation is handed back to the quiz window before recomputing, so the bar follows the quiz
    // window's rules again.
    QApplication::setActiveWindow(w);
    bar->updateEnabling();
    QVERIFY(enabled(items::FileQuit));
    QVERIFY(enabled(items::FileClose));
    QVERIFY(!enabled(items::FileOpen));
}

void TestReally::buttonsShowPressedPictures()
{
    Program program;
    startQuiz(program);
    choose(items::FileClose);
    wReally *really = wReally::existing();
    // A press alone swaps in the depressed picture; nothing acts until release.
    QTest::mousePress(really->cvNo, Qt::LeftButton);
    QCOMPARE(really->cvNo->backdrop(), pic("pNoButtondepressed_th1"));
    // Yes is pressed but never released, so it never acts.
    QTest::mousePress(really->cvYes, Qt::LeftButton);
    QCOMPARE(really->cvYes->backdrop(), pic("pYesButtondepressed_th1"));
    // The hook runs when sndSelect plays to its end on the release of No, so it sees the button's
    // state before No acts.
    program.platform.sound.onPlayToEnd = [&](const QString &) {
        // The rest picture is back before the button acts.
        QCOMPARE(really->cvNo->backdrop(), pic("pNoButton_th1"));
    };
    QTest::mouseRelease(really->cvNo, Qt::LeftButton);
    // The release on No answers No.
    QVERIFY(!mGlobals.bReallyQuit);
}

void TestReally::secondYesDuringSoundActsOnce_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("Quit") << true;
    QTest::newRow("Close") << false;
}

// While the first Yes's sound plays, the hook clicks Yes and then No; both must be ignored, so the
// end happens exactly once.
void TestReally::secondYesDuringSoundActsOnce()
{
    QFETCH(bool, quit);
    Program program;
    startQuiz(program);
    choose(quit ? items::FileQuit : items::FileClose);
    wReally *really = wReally::existing();
    int splashesShown = 0;
    program.platform.sound.onPlayToEnd = [&](const QString &) {
        clickCanvas(really->cvYes);
        clickCanvas(really->cvNo);
    };
    clickCanvas(really->cvYes);
    flushDeletes();
    if (wSplash::exists())
        ++splashesShown;
    // Only one sound was played to its end, so the clicks made inside the hook played nothing.
    QCOMPARE(program.platform.sound.playedToEnd, QStringList{QStringLiteral("sndSelect")});
    QCOMPARE(program.platform.system.quits, quit ? 1 : 0);
    QCOMPARE(splashesShown, quit ? 0 : 1);
    // Holds when bReallyQuit is set or the row is Close, that is, Quit implies bReallyQuit.
    QVERIFY(mGlobals.bReallyQuit || !quit);
}

void TestReally::soundsOffActsAtOnce()
{
    Program program;
    startQuiz(program);
    // mGlobals is shared by the test functions that follow, so the flag is put back on at the end
    // of the function.
    mGlobals.bSoundOn = false;
    choose(items::FileClose);
    // The dialog's sound is still asked for with sounds off, but Yes then acts without playing
    // anything to its end.
    QVERIFY(program.platform.sound.played.contains(QStringLiteral("sndReally")));
    clickCanvas(wReally::existing()->cvYes);
    flushDeletes();
    QVERIFY(program.platform.sound.playedToEnd.isEmpty());
    QVERIFY(!wMain::exists());
    QVERIFY(wSplash::exists());
    mGlobals.bSoundOn = true;
}

void TestReally::quitAfterLastAnswerDoesNotAsk()
{
    Program program;
    ListFixture fixture;
    // A one-word list with showCorrect: a wrong answer leaves the arrow waiting, yet iAsked has
    // already reached iAskWords.
    fixture.words = words({QStringLiteral("cat")});
    fixture.showCorrect = true;
    wMain *w = startQuiz(program, fixture);
    answer(w->efWord, QStringLiteral("kat")); // the arrow now waits
    QCOMPARE(mGlobals.iAsked, mGlobals.iAskWords);
    // With every word asked, Quit goes straight to the system without the dialog.
    choose(items::FileQuit);
    QVERIFY(!wReally::exists());
    QCOMPARE(program.platform.system.quits, 1);
}

void TestReally::closeAfterLastAnswerShowsResults()
{
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog")});
    // With forceCorrect, the misspelt "dgo" leaves the retype waiting on the last word, and the
    // quiz counts as finished.
    fixture.forceCorrect = true;
    wMain *w = startQuiz(program, fixture);
    answer(w->efWord, QStringLiteral("cat"));
    answer(w->efWord, QStringLiteral("dgo")); // the retype now waits
    // Close on a finished quiz skips the dialog and shows the missed-words window.
    choose(items::FileClose);
    flushDeletes();
    QVERIFY(!wReally::exists());
    QVERIFY(!wMain::exists());
    QVERIFY(wResults2::exists());
    // Each missed word is followed by a newline.
    QCOMPARE(mGlobals.sMissed, QStringLiteral("dog\n"));
}

void TestReally::closeFromOutside_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("unfinished quiz asks") << false;
    QTest::newRow("finished quiz shows its results") << true;
}

void TestReally::closeFromOutside()
{
    QFETCH(bool, finished);
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog")});
    fixture.showCorrect = true;
    // Two words with showCorrect; the finished rows answer both, the second one wrongly.
    wMain *w = startQuiz(program, fixture);
    if (finished) {
        answer(w->efWord, QStringLiteral("cat"));
        answer(w->efWord, QStringLiteral("dgo"));
    }
    // The window manager's close, though the window shows no close box.
    QCOMPARE(w->close(), finished);
    flushDeletes();
    if (finished) {
        QVERIFY(!wMain::exists());
        QVERIFY(wResults2::exists());
        return;
    }
    QVERIFY(wMain::exists());
    wReally *really = wReally::existing();
    QVERIFY(really);
    // A close from outside is taken as Close, not Quit.
    QVERIFY(!mGlobals.bQuit);

    // The dialog has no close box either: closed from outside, it answers No.
    QVERIFY(really->close());
    flushDeletes();
    QVERIFY(!wReally::exists());
    QVERIFY(wMain::exists());
    QVERIFY(!mGlobals.bReallyQuit);
}

void TestReally::quitRoutine_data()
{
    // bClean stands for whether a list was opened, quit picks Quit or Close, and outcome names the
    // one thing that must follow: the dialog, a quit or the start window.
    QTest::addColumn<bool>("clean");
    QTest::addColumn<bool>("quit");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("no list yet, Quit") << false << true << "dialog";
    QTest::newRow("list opened, Quit") << true << true << "quit";
    QTest::newRow("no list yet, Close") << false << false << "dialog";
    QTest::newRow("list opened, Close") << true << false << "start";
}

void TestReally::quitRoutine()
{
    QFETCH(bool, clean);
    QFETCH(bool, quit);
    QFETCH(QString, outcome);
    Program program;
    // The start window that Program opened is removed, so any start window found afterwards was
    // made by mQuitRoutine.
    delete wSplash::existing();
    mGlobals.bSplashIsOpen = false;
    mGlobals.bClean = clean;
    mGlobals.bQuit = quit;
    mGlobals.mQuitRoutine();
    // The three checks together demand exactly the one named outcome and neither of the others.
    QCOMPARE(wReally::exists(), outcome == QLatin1String("dialog"));
    QCOMPARE(program.platform.system.quits, outcome == QLatin1String("quit") ? 1 : 0);
    QCOMPARE(wSplash::exists(), outcome == QLatin1String("start"));
}

void TestReally::answerByKeyboard_data()
{
    QTest::addColumn<bool>("quit");
    // Keys are pressed in order into the dialog, and yes says whether the sequence ends on Yes.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("yes");
    const auto row = [](const char *name, bool quit, QList<int> keys, bool yes) {
        QTest::newRow(name) << quit << keys << yes;
    };
    // The keyboard starts on No, the safe answer.
    row("Close, Return: No", false, {Qt::Key_Return}, false);
    row("Close, Space: No", false, {Qt::Key_Space}, false);
    row("Close, Esc: No", false, {Qt::Key_Escape}, false);
    row("Close, Tab, Return: Yes", false, {Qt::Key_Tab, Qt::Key_Return}, true);
    // Two Tabs come back round to No, since the dialog has two buttons.
    row("Close, Tab, Tab, Space: back on No", false, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, false);
    // Backtab from No also reaches Yes.
    row("Close, Shift+Tab, Space: Yes", false, {Qt::Key_Backtab, Qt::Key_Space}, true);
    row("Quit, Return: No", true, {Qt::Key_Return}, false);
    row("Quit, Tab, Return: Yes", true, {Qt::Key_Tab, Qt::Key_Return}, true);
}

void TestReally::answerByKeyboard()
{
    QFETCH(bool, quit);
    QFETCH(QList<int>, keys);
    QFETCH(bool, yes);
    Program program;
    wMain *w = startQuizByKeyboard(program);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    QVERIFY(typeText(QStringLiteral("cat")));
    // "cat" with Return is a correct answer; "do" is then typed and left unjudged before the
    // shortcut.
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("do")));
    // Ctrl+Q is Quit and Ctrl+W is Close.
    QVERIFY(pressKey(quit ? Qt::Key_Q : Qt::Key_W, Qt::ControlModifier));

    wReally *really = wReally::existing();
    QVERIFY(really);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(really->cvNo));
    for (int key : keys) {
        // The dialog must still be open before each key, so no key before the last may end it.
        QVERIFY(wReally::exists());
        QVERIFY(pressKey(Qt::Key(key)));
    }
    flushDeletes();
    // Only Yes with Quit is allowed to leave the dialog in place.
    QVERIFY(!wReally::exists() || (yes && quit));
    // After Yes with Close the start window has already reset it for the
    // next quiz.
    QCOMPARE(mGlobals.bReallyQuit, yes && quit);
    QCOMPARE(program.platform.system.quits, yes && quit ? 1 : 0);
    if (yes) {
        if (!quit) {
            QVERIFY(!wMain::exists());
            QVERIFY(wSplash::exists());
            // After Close and Yes, the start window's select button takes the keyboard.
            QCOMPARE(keyboardFocus(), static_cast<QWidget *>(wSplash::existing()->pbSelect));
        }
        return;
    }
    // No: the quiz goes on as it was, the keyboard where the student typed.
    QCOMPARE(quizWindow(), w);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
    // Adding "g" completes "dog", so Return gives a second correct answer and moves on to "bird".
    QVERIFY(typeText(QStringLiteral("g")));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(mGlobals.iScore, 2);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("bird"));
}

void TestReally::quitFromAnotherWindowAsks_data()
{
    // from names the window that is in front when the quit is asked for; the application row calls
    // App::mQuit with no other window open.
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("yes");
    QTest::newRow("help window, Yes") << "help" << false << true;
    QTest::newRow("help window, No") << "help" << false << false;
    QTest::newRow("about window, Yes") << "about" << false << true;
    QTest::newRow("about window, No") << "about" << false << false;
    QTest::newRow("the application's own quit, No") << "application" << false << false;
    // In this row both words are judged before the quit, so no question is asked.
    QTest::newRow("help window, every answer judged: no question") << "help" << true << true;
}

void TestReally::quitFromAnotherWindowAsks()
{
    QFETCH(QString, from);
    QFETCH(bool, finished);
    QFETCH(bool, yes);
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog")});
    fixture.showCorrect = true;
    wMain *w = startQuizByKeyboard(program, fixture);
    QVERIFY(typeText(QStringLiteral("cat")));
    QVERIFY(pressKey(Qt::Key_Return));
    if (finished) {
        // A wrong last answer with showCorrect leaves the arrow waiting, and every word has then
        // been asked.
        QVERIFY(typeText(QStringLiteral("dgo")));
        QVERIFY(pressKey(Qt::Key_Return)); // the arrow waits on the last word
    } else {
        QVERIFY(typeText(QStringLiteral("do")));
    }

    // front stays null for the application row.
    QWidget *front = nullptr;
    if (from == QLatin1String("help")) {
        choose(items::HelpZavQuilloryHelp);
        front = wHelp::existing();
    } else if (from == QLatin1String("about")) {
        choose(items::HelpAbout);
        front = wAbout::existing();
    }
    if (front) {
        // The front window must hold the keyboard, or failing that be the active window, so that
        // Ctrl+Q reaches it.
        QCOMPARE(keyboardFocus() ? keyboardFocus()->window() : QApplication::activeWindow(), front);
        QTest::keyClick(front, Qt::Key_Q, Qt::ControlModifier);
    } else {
        App::mQuit();
    }
    flushDeletes();
    if (finished) {
        QVERIFY(!wReally::exists());
        QCOMPARE(program.platform.system.quits, 1);
        return;
    }

    wReally *really = wReally::existing();
    QVERIFY(really);
    // The question is asked as a Quit, whichever window started it.
    QVERIFY(mGlobals.bQuit);
    QCOMPARE(program.platform.system.quits, 0);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(really->cvNo));
    clickCanvas(yes ? really->cvYes : really->cvNo);
    flushDeletes();
    QCOMPARE(program.platform.system.quits, yes ? 1 : 0);
    if (yes)
        return;
    // No: nothing lost, nothing closed, the keyboard back where it was.
    QVERIFY(!wReally::exists());
    QCOMPARE(quizWindow(), w);
    QCOMPARE(w->efWord->text(), QStringLiteral("do"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    // Only "cat" was judged; the half-typed "do" was not counted.
    QCOMPARE(mGlobals.iAsked, 1);
    if (front)
        QVERIFY(front->isVisible());
    // Pending events run first, so activation has settled before activeWindow is read.
    QCoreApplication::processEvents();
    // After No the window that was in front is active again, or the quiz window when none was.
    QCOMPARE(QApplication::activeWindow(), front ? front : static_cast<QWidget *>(w));
}

QTEST_MAIN(TestReally)
#include "test_really.moc"
