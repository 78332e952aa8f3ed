// Quillory's one menu bar: its menus and items, shortcuts, and which items
// each front window switches on and off.

#include "test_app_support.h"

#include "dialogdriver.h"
#include "keyboard.h"
#include "withoutwindowmanager.h"

#include "common/showinfront.h"

#include "quiz/wMain.h"
#include "quizapp/App.h"
#include "quizapp/MenuBar1.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"
#include "quizapp/wSplash.h"
#include "scriptedplatform.h"
#include "windows.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillory;

using zav::testing::bringToFront;

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneMenuBarForTheWholeProgram();
    void menusAndItemsInOrder();
    void shortcuts_data();
    void shortcuts();
    void enablingFollowsTheFrontWindow_data();
    void enablingFollowsTheFrontWindow();
    void enablingIsRefreshedWhenAMenuOpens();
    void commandsWaitForAnOpenDialog_data();
    void commandsWaitForAnOpenDialog();
    void shortcutsWorkAfterADialog_data();
    void shortcutsWorkAfterADialog();

private:
    QWidget *openWindow(const QString &kind);
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
    QTemporaryDir mDir;
};

void TestMenus::init()
{
    mPlatform = new zav::testing::ScriptedPlatform;
    mApp = new App;
    QVERIFY(mApp->Event_Open());
}

void TestMenus::cleanup()
{
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
}

QWidget *TestMenus::openWindow(const QString &kind)
{
    if (kind == QLatin1String("wSplash"))
        return wSplash::instance();
    if (kind == QLatin1String("wResults"))
        return wResults::instance();
    if (kind == QLatin1String("wResults2"))
        return wResults2::instance();
    wSplash::instance();
    mApp->Event_OpenDocument(apptest::writeList(mDir.path(), QStringLiteral("m.spl"),
                                                {QStringLiteral("moon"), QStringLiteral("star")}));
    return wMain::existing();
}

void TestMenus::oneMenuBarForTheWholeProgram()
{
    QCOMPARE(MenuBar1::instance(), MenuBar1::instance());
    // Every window shows the same menus.
    QWidget *start = openWindow(QStringLiteral("wSplash"));
    QWidget *results = openWindow(QStringLiteral("wResults2"));
    const auto menusOf = [](QWidget *w) {
        QList<QMenu *> menus;
        const auto actions = static_cast<QMainWindow *>(w)->menuBar()->actions();
        for (QAction *a : actions)
            menus.append(a->menu());
        return menus;
    };
    const QList<QMenu *> expected{MenuBar1::instance()->menu(QStringLiteral("FileMenu")),
                                  MenuBar1::instance()->menu(QStringLiteral("HelpMenu"))};
    QCOMPARE(menusOf(start), expected);
    QCOMPARE(menusOf(results), expected);
}

void TestMenus::menusAndItemsInOrder()
{
    MenuBar1 *bar = MenuBar1::instance();
    QCOMPARE(bar->menu(QStringLiteral("FileMenu"))->title(), QStringLiteral("&File"));
    QCOMPARE(bar->menu(QStringLiteral("HelpMenu"))->title(), QStringLiteral("&Help"));
    QVERIFY(!bar->menu(QStringLiteral("EditMenu")));
    QCOMPARE(bar->itemNames(QStringLiteral("FileMenu")),
             (QStringList{QStringLiteral("FileOpen"), QStringLiteral("FileClose"),
                          QStringLiteral("FilePrint"), QStringLiteral("FileQuit")}));
    QCOMPARE(bar->itemNames(QStringLiteral("HelpMenu")),
             (QStringList{QStringLiteral("HelpAbout"), QStringLiteral("HelpZavQuilloryHelp")}));
    const QList<QPair<zav::MenuItemId, QString>> captions{
        {items::FileOpen, QStringLiteral("Open")},
        {items::FileClose, QStringLiteral("Close")},
        {items::FilePrint, QStringLiteral("Print")},
        {items::FileQuit, QStringLiteral("Quit")},
        {items::HelpAbout, QStringLiteral("About Zav Quillory")},
        {items::HelpZavQuilloryHelp, QStringLiteral("Zav Quillory Help")}};
    for (const auto &[item, caption] : captions)
        QCOMPARE(bar->item(item)->text(), caption);
    QCOMPARE(bar->item(items::FileQuit)->menuRole(), QAction::QuitRole);
}

void TestMenus::shortcuts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Open") << QStringLiteral("FileOpen") << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Close") << QStringLiteral("FileClose") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Print") << QStringLiteral("FilePrint") << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("Quit") << QStringLiteral("FileQuit") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Help") << QStringLiteral("HelpZavQuilloryHelp")
                          << QKeySequence(Qt::CTRL | Qt::Key_Question);
    QTest::newRow("About") << QStringLiteral("HelpAbout") << QKeySequence();
}

void TestMenus::shortcuts()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    QAction *a = MenuBar1::instance()->item(quizkit::menuItem(item));
    QCOMPARE(a->shortcut(), keys);
    if (!keys.isEmpty())
        QCOMPARE(a->shortcutContext(), Qt::ApplicationShortcut);
}

void TestMenus::enablingFollowsTheFrontWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("print");
    // Items a window does not switch off stay enabled, as the menu bar gives them.
    QTest::newRow("start window") << QStringLiteral("wSplash") << true << false << true;
    QTest::newRow("perfect score") << QStringLiteral("wResults") << true << true << true;
    QTest::newRow("words to study") << QStringLiteral("wResults2") << true << true << true;
    QTest::newRow("quiz window") << QStringLiteral("wMain") << false << true << true;
}

void TestMenus::enablingFollowsTheFrontWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, open);
    QFETCH(bool, close);
    QFETCH(bool, print);
    QWidget *w = openWindow(window);
    QVERIFY(w);
    QVERIFY(bringToFront(w));

    // Activation alone brings the items up to date.
    MenuBar1 *bar = MenuBar1::instance();
    QCOMPARE(bar->item(items::FileOpen)->isEnabled(), open);
    QCOMPARE(bar->item(items::FileClose)->isEnabled(), close);
    if (window != QLatin1String("wMain")) // the quiz window's Print is its own affair
        QCOMPARE(bar->item(items::FilePrint)->isEnabled(), print);
    QVERIFY(bar->item(items::FileQuit)->isEnabled());
    QVERIFY(bar->item(items::HelpAbout)->isEnabled());
    QVERIFY(bar->item(items::HelpZavQuilloryHelp)->isEnabled());
}

void TestMenus::enablingIsRefreshedWhenAMenuOpens()
{
    QWidget *w = openWindow(QStringLiteral("wResults"));
    QVERIFY(bringToFront(w));
    MenuBar1 *bar = MenuBar1::instance();
    bar->item(items::FileQuit)->setEnabled(false);
    bar->item(items::FileClose)->setEnabled(false);

    emit bar->menu(QStringLiteral("FileMenu"))->aboutToShow();

    QVERIFY(bar->item(items::FileQuit)->isEnabled());
    QVERIFY(bar->item(items::FileClose)->isEnabled());
}

void TestMenus::commandsWaitForAnOpenDialog_data()
{
    QTest::addColumn<QString>("window");      // where the dialog is asked for
    QTest::addColumn<QKeySequence>("opens");  // the keys that bring it up
    QTest::addColumn<QKeySequence>("behind"); // pressed while a pop-up is open in it
    QTest::addColumn<bool>("answer");         // a list's path typed into it, else cancelled
    QTest::newRow("open dialog, Open, then a list") << QStringLiteral("wSplash") << QKeySequence(Qt::CTRL | Qt::Key_O)
                                                    << QKeySequence(Qt::CTRL | Qt::Key_O) << true;
    QTest::newRow("open dialog, Quit") << QStringLiteral("wSplash") << QKeySequence(Qt::CTRL | Qt::Key_O)
                                       << QKeySequence(Qt::CTRL | Qt::Key_Q) << false;
    QTest::newRow("printer dialog, Close") << QStringLiteral("wResults2") << QKeySequence(Qt::CTRL | Qt::Key_P)
                                           << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
    QTest::newRow("printer dialog, Open") << QStringLiteral("wResults") << QKeySequence(Qt::CTRL | Qt::Key_P)
                                          << QKeySequence(Qt::CTRL | Qt::Key_O) << false;
}

// The desktop's own dialogs, driven from the keyboard: while one is up, a
// pop-up open inside it (a context menu, a drop-down list) lets Qt hand a
// menu shortcut to the windows behind. The command must not run: it would
// close the window that owns the dialog, or open a second dialog over it.
void TestMenus::commandsWaitForAnOpenDialog()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, opens);
    QFETCH(QKeySequence, behind);
    QFETCH(bool, answer);
    const zav::testing::DesktopDialogsInstalled desktop(mPlatform->dialogs);

    // A command the front window leaves alone goes on to the program's own
    // handler. File > Open over a results window goes there and does
    // nothing anyone sees: only this tells that it ran behind the dialog.
    MenuBar1 *bar = MenuBar1::instance();
    const std::function<bool(zav::MenuItemId)> programs = bar->appHandler;
    const auto giveBack = qScopeGuard([bar, programs] { bar->appHandler = programs; });
    QStringList ranBehind;
    bar->appHandler = [&ranBehind, programs](zav::MenuItemId item) {
        if (QApplication::activeModalWidget())
            ranBehind.append(item.text());
        return programs && programs(item);
    };

    const QString list = apptest::writeList(mDir.path(), QStringLiteral("w.spl"),
                                            {QStringLiteral("moon"), QStringLiteral("star")});
    const QPointer<QWidget> w = openWindow(window);
    QVERIFY(bringToFront(w));

    zav::testing::DialogDriver driver;
    using Driver = zav::testing::DialogDriver;
    int dialogs = 0;
    driver.pressBehindAPopup(behind, [&dialogs, answer, list] {
        ++dialogs;
        if (answer) {
            QTest::keyClicks(QApplication::focusWidget(), list);
            Driver::press(Qt::Key_Return);
        } else {
            Driver::press(Qt::Key_Escape);
        }
    });
    // A second dialog, had the command behind opened one, is cancelled.
    driver.then(Driver::dialogUp, [&dialogs] {
        ++dialogs;
        Driver::press(Qt::Key_Escape);
    });
    Driver::press(opens);
    QCoreApplication::processEvents();

    QVERIFY2(ranBehind.isEmpty(), qPrintable(ranBehind.join(QStringLiteral(", ")) + " ran behind the dialog"));
    QCOMPARE(dialogs, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(mPlatform->system.quits, 0);
    if (answer) {
        QVERIFY(wMain::existing());
        QCOMPARE(mGlobals.sQuizWord, QStringLiteral("moon"));
    } else {
        QVERIFY2(w && w->isVisible(), "the window that opened the dialog is still there");
        QVERIFY(!wMain::exists());
    }
}

void TestMenus::shortcutsWorkAfterADialog_data()
{
    QTest::addColumn<bool>("refused"); // a list the reader refuses, else the dialog cancelled
    QTest::addColumn<bool>("windowManager");
    for (const bool windowManager : {true, false}) {
        for (const bool refused : {false, true})
            QTest::addRow("%s, %s", refused ? "a damaged list's message" : "open dialog cancelled",
                          windowManager ? "window manager" : "no window manager")
                << refused << windowManager;
    }
}

// Each dialog takes the keyboard while it is up. Once it has gone, the
// window that opened it has the keyboard again, with or without a window
// manager: the next menu shortcut works there.
void TestMenus::shortcutsWorkAfterADialog()
{
    using zav::testing::keyboardFocus;
    using zav::testing::pressKey;
    QFETCH(bool, refused);
    QFETCH(bool, windowManager);
    std::unique_ptr<zav::testing::WithoutWindowManager> bareDisplay;
    if (!windowManager)
        bareDisplay = std::make_unique<zav::testing::WithoutWindowManager>();
    mPlatform->dialogs.takesKeyboard = true;
    wSplash *start = wSplash::instance();
    zav::showInFront(start);
    QVERIFY(keyboardFocus());

    QFile damaged(mDir.filePath(QStringLiteral("damaged.spl")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a word list\n");
    damaged.close();
    mPlatform->dialogs.openAnswers.enqueue(refused ? damaged.fileName() : QString());
    QVERIFY(pressKey(Qt::Key_O, Qt::ControlModifier));
    QCOMPARE(mPlatform->dialogs.messages.size(), refused ? 1 : 0);
    QVERIFY(keyboardFocus());
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(start));

    mPlatform->dialogs.openAnswers.enqueue(QString());
    QVERIFY(pressKey(Qt::Key_O, Qt::ControlModifier));
    QCOMPARE(mPlatform->dialogs.openFilters.size(), 2);
}

QTEST_MAIN(TestMenus)
#include "test_menus.moc"
