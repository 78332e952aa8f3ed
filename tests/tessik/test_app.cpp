// The program as a whole: the roads between the start window and the
// editor, the keyboard shortcuts and the application's own menu items.

#include "test_app_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tessik;
using namespace tessiktest;

// Each test function builds its own Program, so the start window, the scripted dialogs and the
// quit count begin fresh, and whatever windows a test leaves are deleted without running their
// close handling.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void newAndOpenFromTheMenuDoWhatTheButtonsDo();
    void editorIsBuiltAnewEachTime();
    void shortcutsReachTheFrontWindow();
    void helpItemsStayOnAndChangeNothing();
};

// New and Open chosen from the menu must replace the start window with the editor just as the
// start window's buttons do, and the scripted dialogs answer in the order their paths were queued.
void TestApp::newAndOpenFromTheMenuDoWhatTheButtonsDo()
{
    Program program;
    auto &dialogs = program.platform->dialogs;
    QVERIFY(program.start());
    QVERIFY(bringToFront(wSplash::existing()));
    // choose acts on the window in front, which is why the start window is brought forward first.
    choose(items::FileNew);
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
    QCOMPARE(mGlobals.iCurrentWord, 1);
    // A new list has no name yet, so sListName holds the empty marker.
    QCOMPARE(mGlobals.sListName, QStringLiteral("<nulldata/>"));

    // Save a one-word list, leave it, and open it again from the menu.
    QTemporaryDir dir;
    wMain *editor = wMain::existing();
    QTest::keyClicks(editor->efWord, QStringLiteral("gannet"));
    QTest::mouseClick(editor->pbOK, Qt::LeftButton);
    // The path is queued before Save is chosen, because the scripted save dialog takes its answer
    // from the queue at the moment it is asked.
    dialogs.saveAnswers.enqueue(dir.filePath(QStringLiteral("sea.spl")));
    QVERIFY(bringToFront(editor));
    choose(items::FileSave);
    // The list was just saved and is clean, so Close asks nothing and the start window comes
    // straight back.
    choose(items::FileClose);
    QVERIFY(wSplash::exists());

    // A cancelled open dialog leaves everything as it was.
    dialogs.openAnswers.enqueue(QString());
    // The empty answer queued above stands for the person cancelling the open dialog.
    QVERIFY(bringToFront(wSplash::existing()));
    choose(items::FileOpen);
    QVERIFY(wSplash::exists());
    QVERIFY(!wMain::exists());

    dialogs.openAnswers.enqueue(dir.filePath(QStringLiteral("sea.spl")));
    choose(items::FileOpen);
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
    QCOMPARE(mGlobals.iTotalWords, 1);
    // In a one-item list the cursor lands on item 2, the blank item after the last stored one, and
    // the label reads "Word 2".
    QCOMPARE(mGlobals.iCurrentWord, 2);
    QCOMPARE(mGlobals.sWord[0], QStringLiteral("gannet"));
    QCOMPARE(wMain::existing()->stWord->text(), QStringLiteral("Word 2"));
    QCOMPARE(program.platform->system.quits, 0);
}

// The second editor must be a newly built window rather than the first one shown again: the typed
// text, the owl animation counter and the clean flag all start over.
void TestApp::editorIsBuiltAnewEachTime()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    // A QPointer lets the test see the first editor go; it turns null once settle has run the
    // deferred deletion.
    QPointer<wMain> first = wMain::existing();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("Tessik v1.8"));
    QCOMPARE(first->stWord->text(), QStringLiteral("Word 1"));
    // Typed but never stored: the close asks, and "No" gives the item up.
    QTest::keyClicks(first->efWord, QStringLiteral("unstored"));
    QVERIFY(bringToFront(first));
    choose(items::FileClose);
    QVERIFY(wSave::exists());
    // pbCancel is the button labelled "No", so the typed item is given up and the editor closes.
    QTest::mouseClick(wSave::existing()->pbCancel, Qt::LeftButton);
    settle();
    QVERIFY(!wSave::exists());
    QVERIFY(first.isNull());
    QVERIFY(!mGlobals.bMainIsOpen);

    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *second = wMain::existing();
    QVERIFY(second);
    QVERIFY(second->efWord->text().isEmpty());
    QCOMPARE(second->iOwlAnim, 0);
    QVERIFY(mGlobals.bClean);
    QVERIFY(mGlobals.bMainIsOpen);
}

// The shortcuts are sent as key presses to the front window rather than through choose, so the
// keyboard route to each command is what gets exercised.
void TestApp::shortcutsReachTheFrontWindow()
{
    Program program;
    QVERIFY(program.start());
    wSplash *splash = wSplash::existing();
    QVERIFY(bringToFront(splash));
    QTest::keyClick(splash, Qt::Key_N, Qt::ControlModifier);
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(editor);
    QVERIFY(bringToFront(editor));
    QTest::keyClicks(editor->efWord, QStringLiteral("tern"));
    // Return in the word field stores the item as OK does, which leaves the list with unsaved
    // changes.
    QTest::keyClick(editor->efWord, Qt::Key_Return);
    settle();
    QVERIFY(!mGlobals.bClean);
    // Ctrl+Q with unsaved changes asks first. The quit count stays 0 until "No" is clicked, and
    // then the quit goes ahead.
    QTest::keyClick(editor, Qt::Key_Q, Qt::ControlModifier);
    settle();
    QVERIFY(wSave::exists());
    QCOMPARE(program.platform->system.quits, 0);
    QTest::mouseClick(wSave::existing()->pbCancel, Qt::LeftButton);
    settle();
    QCOMPARE(program.platform->system.quits, 1);
}

void TestApp::helpItemsStayOnAndChangeNothing()
{
    Program program;
    QVERIFY(program.start());
    // updateEnabling is called before each check, as choose does, because the items' enabled state
    // is only brought up to date there.
    auto helpOn = [] {
        MenuBar1::instance()->updateEnabling();
        return menuItem(items::HelpHelpwithTessik)->isEnabled() && menuItem(items::HelpAboutTessik)->isEnabled();
    };
    QVERIFY(bringToFront(wSplash::existing()));
    QVERIFY(helpOn());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    QVERIFY(bringToFront(wMain::existing()));
    QVERIFY(helpOn());
    // Both help handlers are called directly and must return false.
    QVERIFY(!program.app->_HelpHelpwithTessik_Action());
    QVERIFY(!program.app->_HelpAboutTessik_Action());
    // Choosing both items from the menu as well must leave the editor open, with no quit and no
    // message.
    choose(items::HelpHelpwithTessik);
    choose(items::HelpAboutTessik);
    QVERIFY(wMain::exists());
    QCOMPARE(program.platform->system.quits, 0);
    QVERIFY(program.platform->dialogs.messages.isEmpty());
}

QTEST_MAIN(TestApp)
#include "test_app.moc"
