// The one menu bar: its menus and items, and which items each front window
// switches on.

#include "test_app_harness.h"

#include "dialogdriver.h"
#include "keyboard.h"
#include "withoutwindowmanager.h"

#include "common/showinfront.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tessik;
using namespace tessiktest;

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void oneMenuBarWithTheItemsInOrder();
    void shortcuts_data();
    void shortcuts();
    void enablingFollowsTheFrontWindow();
    void saveAsComesOnOnceTheListHasAFile();
    void editItemsActOnTheFocusedField();
    void commandsWaitForAnOpenDialog_data();
    void commandsWaitForAnOpenDialog();
    void shortcutsWorkAfterADialog_data();
    void shortcutsWorkAfterADialog();
};

// Checks that MenuBar1::instance returns the same bar on each call and that names, titles, texts
// and Quit's role are as expected. It then checks that the editor's own menu bar holds the very
// File menu object of that bar, compared by pointer.
void TestMenus::oneMenuBarWithTheItemsInOrder()
{
    Program program;
    MenuBar1 *bar = MenuBar1::instance();
    QCOMPARE(MenuBar1::instance(), bar);
    QCOMPARE(bar->itemNames(QStringLiteral("FileMenu")),
             (QStringList{"FileNew", "FileOpen", "FileClose", "FileSave", "FileSaveAs",
                          "FilePrint", "FileQuit"}));
    QCOMPARE(bar->itemNames(QStringLiteral("EditMenu")),
             (QStringList{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                          "EditClear", "UntitledMenu0", "EditSelectAll"}));
    QCOMPARE(bar->itemNames(QStringLiteral("HelpMenu")),
             (QStringList{"HelpAboutTessik", "HelpHelpwithTessik"}));
    QCOMPARE(bar->menu(QStringLiteral("FileMenu"))->title(), QStringLiteral("&File"));
    QCOMPARE(bar->menu(QStringLiteral("EditMenu"))->title(), QStringLiteral("&Edit"));
    QCOMPARE(bar->menu(QStringLiteral("HelpMenu"))->title(), QStringLiteral("&Help"));
    // Only Delete keeps its ampersand mnemonic in the expected text; EditClear is the item
    // labelled Delete.
    QCOMPARE(menuItem(items::FileSaveAs)->text(), QStringLiteral("Save As"));
    QCOMPARE(menuItem(items::EditClear)->text(), QStringLiteral("&Delete"));
    QCOMPARE(menuItem(items::HelpAboutTessik)->text(), QStringLiteral("About Tessik"));
    QCOMPARE(menuItem(items::HelpHelpwithTessik)->text(), QStringLiteral("Tessik Help"));
    // QuitRole lets Qt move the item into the application menu on platforms that have one, so the
    // role is checked along with the text.
    QCOMPARE(menuItem(items::FileQuit)->menuRole(), QAction::QuitRole);

    // Every window shows the same menus.
    QVERIFY(program.start());
    // Clicking the start window's PushButton2 and then calling settle is how these tests reach the
    // editor; wMain is looked up only after settle.
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    // At least File, Edit and Help; only the first action is compared, by its menu object.
    QVERIFY(wMain::existing()->menuBar()->actions().size() >= 3);
    QCOMPARE(wMain::existing()->menuBar()->actions().at(0)->menu(), bar->menu("FileMenu"));
}

// An empty QKeySequence in a row asserts that the item has no shortcut, as for Delete and About.
// Help's keys are given as text, so the row compares against QKeySequence's parse of "Ctrl+?".
void TestMenus::shortcuts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("New") << "FileNew" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Open") << "FileOpen" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Close") << "FileClose" << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Save") << "FileSave" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Save As") << "FileSaveAs" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Print") << "FilePrint" << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("Quit") << "FileQuit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Undo") << "EditUndo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Select All") << "EditSelectAll" << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("Delete") << "EditClear" << QKeySequence();
    QTest::newRow("About") << "HelpAboutTessik" << QKeySequence();
    QTest::newRow("Help") << "HelpHelpwithTessik" << QKeySequence(QStringLiteral("Ctrl+?"));
}

// No start() here: the shortcuts are read from the menu bar as Program's construction leaves it,
// before any window is shown.
void TestMenus::shortcuts()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    Program program;
    QCOMPARE(menuItem(itemNamed(item))->shortcut(), keys);
}

// updateEnabling is called by hand after the start window and the Save window come forward, but
// not after the editor, whose activation alone must update the menus; both paths are covered.
void TestMenus::enablingFollowsTheFrontWindow()
{
    Program program;
    QVERIFY(program.start());
    QVERIFY(bringToFront(wSplash::existing()));
    MenuBar1::instance()->updateEnabling();
    // QVERIFY2 prints the item's name on failure, so a wrong item is named in the report.
    for (zav::MenuItemId on : {items::FileNew, items::FileOpen, items::FilePrint, items::FileQuit, items::HelpAboutTessik,
                           items::HelpHelpwithTessik})
        QVERIFY2(menuItem(on)->isEnabled(), on.name);
    for (zav::MenuItemId off : {items::FileClose, items::FileSave, items::FileSaveAs})
        QVERIFY2(!menuItem(off)->isEnabled(), off.name);

    // A disabled item does nothing from the start window.
    choose(items::FileClose);
    // The start window still being there shows that choosing the disabled Close did nothing.
    QVERIFY(wSplash::exists());

    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Tessik v1.8"));
    // No updateEnabling call follows: New and Open going off and Save and Close coming on must
    // come from the editor reaching the front.
    QVERIFY(bringToFront(editor));
    // The window's activation alone brings the menus up to date.
    for (zav::MenuItemId on : {items::FileSave, items::FileClose, items::FilePrint, items::FileQuit, items::HelpAboutTessik,
                           items::HelpHelpwithTessik})
        QVERIFY2(menuItem(on)->isEnabled(), on.name);
    for (zav::MenuItemId off : {items::FileNew, items::FileOpen, items::FileSaveAs})
        QVERIFY2(!menuItem(off)->isEnabled(), off.name);

    // While the question is up, File waits for its answer.
    mGlobals.bClean = false;
    // With bClean false, Close brings up wSave to ask about the changes instead of closing the
    // editor.
    choose(items::FileClose);
    QVERIFY(wSave::exists());
    QVERIFY(bringToFront(wSave::existing()));
    MenuBar1::instance()->updateEnabling();
    for (zav::MenuItemId off : {items::FileNew, items::FileOpen, items::FileClose, items::FileSave, items::FileQuit})
        QVERIFY2(!menuItem(off)->isEnabled(), off.name);
    // Quit is sent through dispatch as well as being off in the menu; quits staying at zero shows
    // the command does not end the program while the question waits.
    MenuBar1::instance()->dispatch(items::FileQuit);
    QCOMPARE(program.platform->system.quits, 0);
}

void TestMenus::saveAsComesOnOnceTheListHasAFile()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    QVERIFY(bringToFront(wMain::existing()));
    MenuBar1::instance()->updateEnabling();
    QVERIFY(!menuItem(items::FileSaveAs)->isEnabled());

    // QTemporaryDir removes its directory and files when it goes out of scope, so saved lists do
    // not outlive the test.
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    // The answer has no extension: "first" is saved as first.spl, and sListName holds only the
    // file name, without its directory.
    program.platform->dialogs.saveAnswers.enqueue(first);
    choose(items::FileSave);
    // saveFilters grows by one each time the save dialog is shown, so its size counts the dialogs
    // asked so far.
    QCOMPARE(program.platform->dialogs.saveFilters.size(), 1);
    QVERIFY(QFile::exists(first + ".spl"));
    QCOMPARE(mGlobals.sListName, QStringLiteral("first.spl"));
    QVERIFY(menuItem(items::FileSaveAs)->isEnabled());

    // A named list saves over its file without asking.
    QFile::remove(first + ".spl");
    // The file was removed just before, so its reappearance proves this Save wrote it, and
    // saveFilters staying at 1 proves no dialog was shown.
    choose(items::FileSave);
    QCOMPARE(program.platform->dialogs.saveFilters.size(), 1);
    QVERIFY(QFile::exists(first + ".spl"));

    const QString second = dir.filePath(QStringLiteral("second.spl"));
    program.platform->dialogs.saveAnswers.enqueue(second);
    // Save As asks for a name even though the list already has a file: the count goes to 2 and the
    // list takes the new name.
    choose(items::FileSaveAs);
    QCOMPARE(program.platform->dialogs.saveFilters.size(), 2);
    QVERIFY(QFile::exists(second));
    QCOMPARE(mGlobals.sListName, QStringLiteral("second.spl"));
    QCOMPARE(program.platform->dialogs.unexpected, 0);
}

// The Edit items act on efWord because it has focus. Cut empties it, two Pastes give "heronheron",
// and Delete after Select All empties it again.
void TestMenus::editItemsActOnTheFocusedField()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(bringToFront(editor));
    editor->efWord->setFocus();
    QTest::keyClicks(editor->efWord, QStringLiteral("heron"));
    choose(items::EditSelectAll);
    QCOMPARE(editor->efWord->selectedText(), QStringLiteral("heron"));
    choose(items::EditCut);
    QCOMPARE(editor->efWord->text(), QString());
    // The clipboard is the system's, so this result depends on Cut having just put "heron" there.
    choose(items::EditPaste);
    choose(items::EditPaste);
    QCOMPARE(editor->efWord->text(), QStringLiteral("heronheron"));
    choose(items::EditSelectAll);
    choose(items::EditClear);
    QCOMPARE(editor->efWord->text(), QString());
}

void TestMenus::commandsWaitForAnOpenDialog_data()
{
    QTest::addColumn<bool>("inEditor");        // else in the start window
    QTest::addColumn<QKeySequence>("opens");   // the keys that bring up the dialog
    QTest::addColumn<QKeySequence>("behind");  // pressed while a pop-up is open in it
    QTest::addColumn<bool>("save");            // the dialog is answered with a file name
    // In the start window Space brings up the open dialog; Ctrl+N behind it would open the editor
    // if it ran.
    QTest::newRow("open dialog, New") << false << QKeySequence(Qt::Key_Space)
                                      << QKeySequence(Qt::CTRL | Qt::Key_N) << false;
    QTest::newRow("save dialog, Close, then saved") << true << QKeySequence(Qt::CTRL | Qt::Key_S)
                                                    << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
    QTest::newRow("printer dialog, Quit") << true << QKeySequence(Qt::CTRL | Qt::Key_P)
                                          << QKeySequence(Qt::CTRL | Qt::Key_Q) << false;
    QTest::newRow("printer dialog, Close") << true << QKeySequence(Qt::CTRL | Qt::Key_P)
                                           << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
}

// The desktop's own dialogs, driven from the keyboard: while one is up, a
// pop-up open inside it (a context menu, a drop-down list) lets Qt hand a
// menu shortcut to the windows behind. The command must not run: it would
// close the window that owns the dialog, deleting the dialog under itself.
void TestMenus::commandsWaitForAnOpenDialog()
{
    QFETCH(bool, inEditor);
    QFETCH(QKeySequence, opens);
    QFETCH(QKeySequence, behind);
    QFETCH(bool, save);
    Program program;
    // Held for the whole test, so the dialogs opened below are the desktop's own, as the comment
    // above the test describes.
    const zav::testing::DesktopDialogsInstalled desktop(program.platform->dialogs);
    QVERIFY(program.start());
    QVERIFY(bringToFront(wSplash::existing()));
    if (inEditor) {
        QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
        settle();
        QVERIFY(wMain::existing());
        // Typing leaves unstored text in the editor, so Close or Quit run from behind the dialog
        // would have changes to ask about.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("heron"));
    }
    // A QPointer becomes null if its widget is deleted, so the later check tells a deleted window
    // from a hidden one.
    QPointer<QWidget> window = inEditor ? static_cast<QWidget *>(wMain::existing())
                                        : static_cast<QWidget *>(wSplash::existing());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("birds.spl"));

    zav::testing::DialogDriver driver;
    using Driver = zav::testing::DialogDriver;
    // The second argument answers the dialog: the save row types the path and presses Return, the
    // others press Escape.
    driver.pressBehindAPopup(behind, [save, path] {
        if (save) {
            QTest::keyClicks(QApplication::focusWidget(), path);
            Driver::press(Qt::Key_Return);
        } else {
            Driver::press(Qt::Key_Escape);
        }
    });
    // These keys bring up the dialog the driver works in; settle lets its closing finish before
    // the checks.
    Driver::press(opens);
    settle();

    QCOMPARE(driver.givenUp, 0);
    QCOMPARE(driver.leftUp, 0);
    // No modal widget may remain, and the opening window must still be shown: the shortcut pressed
    // behind the pop-up must not have closed it.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY2(window && window->isVisible(), "the window that opened the dialog is still there");
    // The editor exists only in the editor rows, and no wSave shows that Close or Quit did not
    // even ask about the changes.
    QCOMPARE(wMain::exists(), inEditor);
    QVERIFY(!wSave::exists());
    QCOMPARE(program.platform->system.quits, 0);
    // Only the saved row writes birds.spl, and then sListName takes just its file name.
    QCOMPARE(QFile::exists(path), save);
    if (save)
        QCOMPARE(mGlobals.sListName, QStringLiteral("birds.spl"));
}

// Eight rows: each of the four dialogs, with and without a window manager.
void TestMenus::shortcutsWorkAfterADialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("windowManager");
    for (const bool windowManager : {true, false}) {
        for (const char *dialog : {"open dialog cancelled", "duplicate report", "save dialog cancelled",
                                   "Save Changes?, then a cancelled save"})
            QTest::addRow("%s, %s", dialog, windowManager ? "window manager" : "no window manager")
                << QString::fromLatin1(dialog) << windowManager;
    }
}

// Each dialog takes the keyboard while it is up. Once it has gone, the
// window that opened it has the keyboard again, with or without a window
// manager: the next menu shortcut works there.
void TestMenus::shortcutsWorkAfterADialog()
{
    using zav::testing::keyboardFocus;
    using zav::testing::pressKey;
    using zav::testing::typeText;
    QFETCH(QString, dialog);
    QFETCH(bool, windowManager);
    // Made before Program and kept in a unique_ptr, so it lives until the test ends.
    std::unique_ptr<zav::testing::WithoutWindowManager> bareDisplay;
    if (!windowManager)
        bareDisplay = std::make_unique<zav::testing::WithoutWindowManager>();
    Program program;
    zav::testing::ScriptedDialogs &dialogs = program.platform->dialogs;
    // The scripted dialogs take the keyboard as the comment above says, so each case can check
    // that it comes back afterwards.
    dialogs.takesKeyboard = true;
    QVERIFY(program.start());
    // showInFront is used as main() uses it, not bringToFront, so the start window gets the
    // keyboard the program's own way.
    zav::showInFront(wSplash::existing()); // as main() shows it

    // This row ends early: after the cancelled open, Ctrl+N from the start window must still open
    // the editor.
    if (dialog == QLatin1String("open dialog cancelled")) {
        dialogs.openAnswers.enqueue(QString());
        QVERIFY(pressKey(Qt::Key_Space)); // "Open Existing List"
        QCOMPARE(dialogs.openFilters.size(), 1);
        QVERIFY(keyboardFocus());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(wSplash::existing()));
        QVERIFY(pressKey(Qt::Key_N, Qt::ControlModifier));
        settle();
        QVERIFY(wMain::exists());
        return;
    }

    // Ctrl+N opens the editor from the start window; "cat" is then typed and stored with OK, so
    // the list has unsaved changes.
    QVERIFY(pressKey(Qt::Key_N, Qt::ControlModifier));
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(editor);
    QVERIFY(typeText(QStringLiteral("cat")));
    QTest::mouseClick(editor->pbOK, Qt::LeftButton);
    // Storing "cat" a second time brings up the duplicate report, counted in messages.
    if (dialog == QLatin1String("duplicate report")) {
        QVERIFY(typeText(QStringLiteral("cat")));
        QTest::mouseClick(editor->pbOK, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
    } else if (dialog == QLatin1String("save dialog cancelled")) {
        dialogs.saveAnswers.enqueue(QString());
        QVERIFY(pressKey(Qt::Key_S, Qt::ControlModifier));
        QCOMPARE(dialogs.saveFilters.size(), 1);
    } else {
        // Close with an unsaved list opens wSave, which must hold the keyboard itself; its Save
        // then meets a cancelled file dialog and wSave goes away, leaving the editor open.
        QVERIFY(pressKey(Qt::Key_W, Qt::ControlModifier));
        QVERIFY(wSave::existing());
        QVERIFY(keyboardFocus());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(wSave::existing()));
        dialogs.saveAnswers.enqueue(QString());
        QTest::mouseClick(wSave::existing()->pbSave, Qt::LeftButton);
        settle();
        QVERIFY(!wSave::exists());
    }
    // Whichever dialog was used, the keyboard must be back in the editor.
    QVERIFY(keyboardFocus());
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(editor));

    // Quit asks about the unsaved list, from the editor.
    QVERIFY(pressKey(Qt::Key_Q, Qt::ControlModifier));
    // Ctrl+Q acting in the editor shows as wSave appearing while quits stays at zero.
    settle();
    QVERIFY(wSave::exists());
    QCOMPARE(program.platform->system.quits, 0);
}

// QTEST_MAIN makes a main that builds the application object and runs the tests; the moc include
// provides Q_OBJECT's code for a class declared in a .cpp file.
QTEST_MAIN(TestMenus)
#include "test_menus.moc"
