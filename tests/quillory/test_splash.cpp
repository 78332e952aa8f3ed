// The start window: its reset on every opening, "Open Quiz" (button, Return
// and File > Open) with an answered or cancelled open dialog, and that the
// student cannot close it.

#include "test_app_support.h"

#include "common/widgets.h"
#include "quiz/wMain.h"
#include "quizapp/App.h"
#include "quizapp/MenuBar1.h"
#include "quizapp/wSplash.h"
#include "scriptedplatform.h"
#include "windows.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillory;

using zav::testing::bringToFront;

using zav::listfile::kNullData;

// Qt Test runs each private slot as a test and calls init before and cleanup after every one, so
// each test starts with a fresh scripted platform, a fresh App and a freshly written list.
class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingResetsTheQuizButKeepsTheScore();
    void windowLooksAsDesigned();
    void openQuizStartsTheQuiz_data();
    void openQuizStartsTheQuiz();
    void cancelledDialogLeavesTheStartWindow();
    void openingAfterACancelWorks();
    void studentCannotCloseIt();
    void quitEndsTheProgram();
    void hiddenPictureButtonNeverReacts();

private:
    // Asks for a list the way a data row names. "button" clicks Open Quiz, "Return" presses Return
    // on whatever has the focus, and any other value, such as "menu", sends Ctrl+O to the window.
    void choose(const QString &how, wSplash *w);
    // Plays the platform's part, such as dialogs, speech and quitting. Open dialogs take their
    // answers in queue order from dialogs.openAnswers.
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
    // Made once with the test object, so every test writes its list into the same directory.
    QTemporaryDir mDir;
    // The full path of the three-word list that init writes.
    QString mList;
};

void TestSplash::init()
{
    mPlatform = new zav::testing::ScriptedPlatform;
    mApp = new App;
    // A failed Event_Open stops the test here, before any list is written.
    QVERIFY(mApp->Event_Open());
    mList = apptest::writeList(mDir.path(), QStringLiteral("colours.spl"),
                               {QStringLiteral("purple"), QStringLiteral("orange"),
                                QStringLiteral("yellow")});
}

void TestSplash::cleanup()
{
    // Tears down in the reverse of init's order: the windows first, then App, then the scripted
    // platform.
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
}

void TestSplash::choose(const QString &how, wSplash *w)
{
    if (how == QLatin1String("button")) {
        QTest::mouseClick(w->pbSelect, Qt::LeftButton);
    } else if (how == QLatin1String("Return")) {
        // Return goes to QApplication::focusWidget(), which belongs to the start window only once
        // that window is active.
        QVERIFY(bringToFront(w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QVERIFY(bringToFront(w));
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    }
}

void TestSplash::openingResetsTheQuizButKeepsTheScore()
{
    // As a finished quiz leaves the globals.
    mGlobals.iAskWords = 12;
    mGlobals.iTotalWords = 20;
    mGlobals.sListName = QStringLiteral("old.spl");
    mGlobals.bReallyQuit = true;
    mGlobals.bRandom = true;
    mGlobals.iCurrentWord = 12;
    mGlobals.sQuizWord = QStringLiteral("tiger");
    mGlobals.sQuizPron = QStringLiteral("tie ger");
    mGlobals.sQuizDef = QStringLiteral("a big cat");
    mGlobals.bQuit = true;
    mGlobals.sWord[3] = QStringLiteral("tiger");
    mGlobals.sWordPron[1250] = QStringLiteral("x");
    mGlobals.bAlreadyAsked[3] = true;
    mGlobals.iWordOrder[3] = 4;
    mGlobals.iScore = 9;
    mGlobals.iAsked = 12;
    mGlobals.sMissed = QStringLiteral("lion\nzebra\nyak\n");
    mGlobals.bSpeechOn = false;

    // Creating the window does the reset. Most of the fields set above return to their start
    // values, but iWordOrder, bSpeechOn and the score fields keep what they were given.
    wSplash::instance();

    QCOMPARE(mGlobals.iAskWords, 1);
    QCOMPARE(mGlobals.iTotalWords, 0);
    QCOMPARE(mGlobals.sListName, kNullData);
    QVERIFY(!mGlobals.bReallyQuit);
    QVERIFY(!mGlobals.bRandom);
    QCOMPARE(mGlobals.iCurrentWord, 0);
    QVERIFY(mGlobals.sQuizWord.isEmpty());
    QVERIFY(mGlobals.sQuizPron.isEmpty());
    QVERIFY(mGlobals.sQuizDef.isEmpty());
    QVERIFY(!mGlobals.bQuit);
    QVERIFY(mGlobals.bSplashIsOpen);
    QCOMPARE(mGlobals.sWord[3], kNullData);
    QCOMPARE(mGlobals.sWordPron[1250], kNullData);
    QVERIFY(!mGlobals.bAlreadyAsked[3]);
    // Left for the next list opening to set.
    QCOMPARE(mGlobals.iWordOrder[3], 4);
    QVERIFY(!mGlobals.bSpeechOn);
    // The last quiz's score stays until a list is opened.
    QCOMPARE(mGlobals.iScore, 9);
    QCOMPARE(mGlobals.iAsked, 12);
    QCOMPARE(mGlobals.sMissed, QStringLiteral("lion\nzebra\nyak\n"));
}

void TestSplash::windowLooksAsDesigned()
{
    wSplash *w = wSplash::instance();
    QCOMPARE(w->centralWidget()->size(), QSize(610, 265));
    QCOMPARE(w->pbSelect->text(), QStringLiteral("Open Quiz"));
    QCOMPARE(w->stVersion->text(), QStringLiteral("v1.8"));
    QVERIFY(!w->stCopyright->text().isEmpty());
    QCOMPARE(w->pbSelect->font().pixelSize(), 18);
    QCOMPARE(w->stVersion->font().pixelSize(), 12);
    QCOMPARE(w->stCopyright->font().pixelSize(), 10);
    // The title bar offers no close button.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(w->menuBar());
    // Two top-level menus in the menu bar.
    QCOMPARE(w->menuBar()->actions().size(), 2);
}

void TestSplash::openQuizStartsTheQuiz_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Open Quiz button") << QStringLiteral("button");
    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("File > Open") << QStringLiteral("menu");
}

void TestSplash::openQuizStartsTheQuiz()
{
    QFETCH(QString, how);
    wSplash *w = wSplash::instance();
    // The last quiz's score, still there after coming back to the start window.
    mGlobals.iScore = 4;
    mGlobals.iAsked = 6;
    mGlobals.sMissed = QStringLiteral("a\nb\n");
    // The path the open dialog will return. It is one answer for the one dialog that each row
    // expects.
    mPlatform->dialogs.openAnswers.enqueue(mList);

    choose(how, w);

    // Exactly one open dialog came up, and the scripted platform counted nothing as unexpected.
    QCOMPARE(mPlatform->dialogs.openFilters.size(), 1);
    QCOMPARE(mPlatform->dialogs.unexpected, 0);
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
    QVERIFY(!mGlobals.bSplashIsOpen);
    // Only the file name is kept, although the dialog returned the full path inside mDir.
    QCOMPARE(mGlobals.sListName, QStringLiteral("colours.spl"));
    // The score from before (4 of 6, two missed) is cleared once the list opens.
    QCOMPARE(mGlobals.iScore, 0);
    QCOMPARE(mGlobals.iAsked, 0);
    QVERIFY(mGlobals.sMissed.isEmpty());
    // All three words of the list will be asked.
    QCOMPARE(mGlobals.iAskWords, 3);
    // The first thing spoken is the list's first word.
    QCOMPARE(mPlatform->speech.spoken.value(0), QStringLiteral("purple"));
}

void TestSplash::cancelledDialogLeavesTheStartWindow()
{
    wSplash *w = wSplash::instance();
    mGlobals.iScore = 4;
    // An empty path is how the scripted dialog answers with a cancel.
    mPlatform->dialogs.openAnswers.enqueue(QString());

    QTest::mouseClick(w->pbSelect, Qt::LeftButton);

    QCOMPARE(mPlatform->dialogs.openFilters.size(), 1);
    QVERIFY(wSplash::exists());
    QVERIFY(w->isVisible());
    QVERIFY(!wMain::exists());
    QCOMPARE(mGlobals.sListName, kNullData);
    // The score goes from 4 to 0 even though no list was opened. Merely creating the window left
    // it at 9 in the reset test, so the button clears it whatever the dialog answers.
    QCOMPARE(mGlobals.iScore, 0);
    // A cancel brings up no message box.
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

void TestSplash::openingAfterACancelWorks()
{
    wSplash *w = wSplash::instance();
    // The queue is used in order: the first click takes the cancel, the second takes the list.
    mPlatform->dialogs.openAnswers.enqueue(QString());
    mPlatform->dialogs.openAnswers.enqueue(mList);
    QTest::mouseClick(w->pbSelect, Qt::LeftButton);
    QVERIFY(wSplash::exists());
    QTest::mouseClick(w->pbSelect, Qt::LeftButton);
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
    QCOMPARE(mGlobals.sListName, QStringLiteral("colours.spl"));
}

void TestSplash::studentCannotCloseIt()
{
    wSplash *w = wSplash::instance();
    // The key shortcut below reaches the window only once it is active.
    QVERIFY(bringToFront(w));

    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier); // File > Close is off here
    QVERIFY(wSplash::exists());
    QVERIFY(!w->close()); // nor does the window manager's close take it away
    QVERIFY(wSplash::exists());
    QVERIFY(w->isVisible());
    QVERIFY(mGlobals.bSplashIsOpen);
    // Neither attempt asked the platform to quit.
    QCOMPARE(mPlatform->system.quits, 0);
}

void TestSplash::quitEndsTheProgram()
{
    wSplash *w = wSplash::instance();
    QVERIFY(bringToFront(w));
    // Ctrl+Q asks the platform to quit exactly once.
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(mPlatform->system.quits, 1);
}

void TestSplash::hiddenPictureButtonNeverReacts()
{
    wSplash *w = wSplash::instance();
    QVERIFY(!w->cvSelect->isEnabled());
    // The picture button sits below the central widget's visible area, as well as being disabled.
    QVERIFY(w->cvSelect->geometry().top() >= w->centralWidget()->height());
    QTest::mouseClick(w->cvSelect, Qt::LeftButton);
    // A click on it opened no dialog.
    QCOMPARE(mPlatform->dialogs.openFilters.size(), 0);
    QVERIFY(wSplash::exists());
}

// Creates the application and runs every test slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSplash)
#include "test_splash.moc"
