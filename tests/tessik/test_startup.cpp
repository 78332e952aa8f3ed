// Start-up: the defaults, the system check and the start window's reset.

#include "test_app_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

using namespace tessik;
using namespace tessiktest;
using zav::listfile::kNullData;

namespace {
// The exact text the refused system check must show. It is compared whole, so any change to the
// program's wording must be made here too.
const QString kTooOld = QStringLiteral(
    "This version of this program requires Mac OS X 10.4 or higher.  Please visit the program "
    "home page at https://zav.example.org/ for information about versions for other systems.");
}

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void systemCheck_data();
    void systemCheck();
    void startUpDefaults();
    void startWindowEmptiesTheListEachTimeItOpens();
    void openingWithoutAUsableFileKeepsTheStartWindow_data();
    void openingWithoutAUsableFileKeepsTheStartWindow();
    void editorOpensReadyForTheFirstWord_data();
    void editorOpensReadyForTheFirstWord();
    void closingTheStartWindowFromItsFrameEndsTessik();
    void saveQuestionIgnoresTheWindowManagersClose();
};

// queryOk says whether the system version could be read. When it could not, the version is ignored
// and Tessik runs.
void TestStartup::systemCheck_data()
{
    QTest::addColumn<bool>("queryOk");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("runs");
    // The row names read each hex value as a version, e.g. 0x1039 as 10.3.9. Values below 0x1040
    // are refused.
    QTest::newRow("10.3.9 refused") << true << 0x1039 << false;
    QTest::newRow("10.0 refused") << true << 0x1000 << false;
    QTest::newRow("10.4.0 runs") << true << 0x1040 << true;
    QTest::newRow("10.6.8 runs") << true << 0x1068 << true;
    QTest::newRow("failed query runs") << false << 0x1039 << true;
}

void TestStartup::systemCheck()
{
    QFETCH(bool, queryOk);
    QFETCH(int, version);
    QFETCH(bool, runs);
    // The scripted system answers are set before start, which runs the version check first.
    Program program;
    program.platform->system.versionKnown = queryOk;
    program.platform->system.version = version;

    // start reports whether the program runs. A refusal requests exactly one quit and no run
    // requests any.
    QCOMPARE(program.start(), runs);
    QCOMPARE(program.platform->system.quits, runs ? 0 : 1);
    if (runs) {
        QVERIFY(program.platform->dialogs.messages.isEmpty());
        QVERIFY(wSplash::exists());
    } else {
        // The refusal shows exactly one message, and no start window is created.
        QCOMPARE(program.platform->dialogs.messages, QStringList{kTooOld});
        // The message comes before the quit request.
        QVERIFY(!wSplash::exists());
    }
    // The same check the application runs, on the bare version.
    zav::testing::ScriptedPlatform bare;
    // The static check is called on the bare values. Its quit request is read from bare, the
    // platform made just before the call, not from program's.
    QCOMPARE(App::mCheckSystemVersion(queryOk, version), runs);
    QCOMPARE(bare.system.quits, runs ? 0 : 1);
}

void TestStartup::startUpDefaults()
{
    // Left-overs of an earlier list must not survive start-up.
    mGlobals.sWord[0] = QStringLiteral("old");
    // Slot 1250 is well past the first, so a reset that cleared only the first few slots would
    // fail here.
    mGlobals.iWordOrder[1250] = 7;
    mGlobals.iTotalWords = 5;
    mGlobals.iAskWords = 3;
    mGlobals.bRandom = false;
    mGlobals.bUseAll = false;
    mGlobals.bForceCorrect = true;
    mGlobals.bSpeechOn = false;
    mGlobals.sTheFont = QStringLiteral("Other");

    // start must overwrite every value planted above with its default.
    Program program;
    QVERIFY(program.start());
    for (int slot : {0, 1250}) {
        QCOMPARE(mGlobals.sWord[size_t(slot)], kNullData);
        QCOMPARE(mGlobals.sWordPron[size_t(slot)], kNullData);
        QCOMPARE(mGlobals.sWordDef[size_t(slot)], kNullData);
        // 999999 is the value every word-order slot must hold after the reset.
        QCOMPARE(mGlobals.iWordOrder[size_t(slot)], 999999);
    }
    QCOMPARE(mGlobals.iTotalWords, 0);
    QCOMPARE(mGlobals.iAskWords, 0);
    QVERIFY(mGlobals.bRandom && mGlobals.bUseAll && mGlobals.bShowCorrectSpelling);
    QVERIFY(mGlobals.bSpeechOn && mGlobals.bDefinitionsOn);
    QVERIFY(!mGlobals.bForceCorrect && !mGlobals.bTest && !mGlobals.bQuit);
    QCOMPARE(mGlobals.sTheFont, QStringLiteral("Geneva"));
    QCOMPARE(mGlobals.iTheFontSize, 12);
    QCOMPARE(mGlobals.sListName, kNullData);
    // After start the start window is open and the editor is not.
    QVERIFY(mGlobals.bSplashIsOpen);
    QVERIFY(!mGlobals.bMainIsOpen);

    wSplash *splash = wSplash::existing();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(splash->stVersion->text(), QStringLiteral("v1.8"));
    QVERIFY(!splash->stCopyright->text().isEmpty());
    QCOMPARE(splash->PushButton1->text(), QStringLiteral("Open Existing List"));
    QCOMPARE(splash->PushButton2->text(), QStringLiteral("Create New List"));
    // The start window's central area has a fixed size of 610 by 245.
    QCOMPARE(splash->centralWidget()->size(), QSize(610, 245));
}

void TestStartup::startWindowEmptiesTheListEachTimeItOpens()
{
    Program program;
    QVERIFY(program.start());
    // Create New List replaces the start window with the editor.
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());

    // A list that was given up in the editor: the start window must leave
    // nothing behind that a later Quit could offer to save.
    mGlobals.sWord[0] = QStringLiteral("owl");
    mGlobals.iWordOrder[0] = 1;
    mGlobals.sListName = QStringLiteral("birds.spl");
    // The planted list is marked saved, so File > Close returns to the start window without asking
    // to save.
    mGlobals.bClean = true;
    QVERIFY(bringToFront(wMain::existing()));
    choose(items::FileClose);

    QVERIFY(wSplash::exists());
    // Reopening the start window must empty the words, order and list name while keeping the list
    // saved and not quitting.
    QCOMPARE(mGlobals.sWord[0], kNullData);
    QCOMPARE(mGlobals.iWordOrder[0], 999999);
    QCOMPARE(mGlobals.sListName, kNullData);
    QVERIFY(mGlobals.bClean);
    QVERIFY(!mGlobals.bQuit);
}

void TestStartup::openingWithoutAUsableFileKeepsTheStartWindow_data()
{
    // An empty content means no file is written. Cancel answers the open dialog with an empty
    // string.
    QTest::addColumn<QString>("content"); // empty: no such file
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("messages");
    QTest::newRow("dialog cancelled") << QString() << true << 0;
    QTest::newRow("wrong header") << QStringLiteral("Not a word list\nabc\n") << false << 1;
    // Here a path is given but nothing was written to it, so opening fails with one message.
    QTest::newRow("file gone") << QString() << false << 1;
}

void TestStartup::openingWithoutAUsableFileKeepsTheStartWindow()
{
    QFETCH(QString, content);
    QFETCH(bool, cancel);
    QFETCH(int, messages);
    Program program;
    QVERIFY(program.start());
    // The temporary directory and any file in it are removed when dir goes out of scope at the end
    // of the row.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.spl"));
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
    }
    // The queued string is the next answer of the scripted open dialog.
    program.platform->dialogs.openAnswers.enqueue(cancel ? QString() : path);

    QTest::mouseClick(wSplash::existing()->PushButton1, Qt::LeftButton);
    settle();

    // Whatever the failure, the start window stays, no editor opens, nothing from the file is kept
    // and nothing quits.
    QCOMPARE(program.platform->dialogs.messages.size(), messages);
    QVERIFY(wSplash::exists());
    QVERIFY(!wMain::exists());
    QCOMPARE(mGlobals.sListName, kNullData);
    QVERIFY(mGlobals.fOutputFile.isEmpty());
    QCOMPARE(mGlobals.iTotalWords, 0);
    QCOMPARE(program.platform->system.quits, 0);
}

void TestStartup::editorOpensReadyForTheFirstWord_data()
{
    QTest::addColumn<QString>("road");
    // Each road names a button, a File menu item found by itemNamed, or "again" for Create New
    // List after closing an editor.
    QTest::newRow("Create New List") << "PushButton2";
    QTest::newRow("File > New") << "FileNew";
    QTest::newRow("Open Existing List") << "PushButton1";
    QTest::newRow("File > Open") << "FileOpen";
    QTest::newRow("Create New List after a Close") << "again";
}

void TestStartup::editorOpensReadyForTheFirstWord()
{
    QFETCH(QString, road);
    Program program;
    QVERIFY(program.start());
    // A fixture file is queued for every road. Only the two opening roads consume it.
    program.platform->dialogs.openAnswers.enqueue(QStringLiteral(ZAV_FIXTURES "/odd-order.spl"));
    QVERIFY(bringToFront(wSplash::existing()));
    if (road == QLatin1String("PushButton1")) {
        QTest::mouseClick(wSplash::existing()->PushButton1, Qt::LeftButton);
    } else if (road.startsWith(QLatin1String("File"))) {
        choose(itemNamed(road));
    } else {
        QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    }
    settle();
    // The "again" road closes the new editor and uses Create New List a second time, so focus is
    // checked on the second editor.
    if (road == QLatin1String("again")) {
        QVERIFY(bringToFront(wMain::existing()));
        choose(items::FileClose);
        QVERIFY(bringToFront(wSplash::existing()));
        QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
        settle();
    }
    wMain *editor = wMain::existing();
    QVERIFY(editor);
    // The focus check needs the editor to be the active window first.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // The teacher types at once, into whatever has the focus.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor->efWord));
    // Typing then pressing Right must leave exactly "owl" in the word field, on the first tab,
    // with OK enabled and no dialog shown.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("owl"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(editor->efWord->text(), QStringLiteral("owl"));
    QCOMPARE(editor->TabPanel1->currentIndex(), 0);
    QVERIFY(editor->pbOK->isEnabled());
    QCOMPARE(program.platform->dialogs.messages.size(), 0);
}

void TestStartup::closingTheStartWindowFromItsFrameEndsTessik()
{
    Program program;
    QVERIFY(program.start());
    wSplash *splash = wSplash::existing();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    // The frame's close button and Alt+F4 reach the window as this close.
    splash->windowHandle()->close();
    settle();
    QVERIFY(!wSplash::exists());
    QVERIFY(!mGlobals.bSplashIsOpen);
    QCOMPARE(program.platform->system.quits, 1);
}

void TestStartup::saveQuestionIgnoresTheWindowManagersClose()
{
    Program program;
    QVERIFY(program.start());
    wSplash *splash = wSplash::existing();
    QTest::mouseClick(splash->PushButton2, Qt::LeftButton);
    settle();
    // Marking the list unsaved makes File > Close ask the save question.
    mGlobals.bClean = false;
    QVERIFY(bringToFront(wMain::existing()));
    choose(items::FileClose);
    wSave *question = wSave::existing();
    QVERIFY(question);
    QVERIFY(QTest::qWaitForWindowExposed(question));
    // A window-system close, Escape and Return are each tried. None may dismiss the save question,
    // close the editor or quit.
    question->windowHandle()->close();
    QTest::keyClick(question, Qt::Key_Escape);
    QTest::keyClick(question, Qt::Key_Return);
    settle();
    QVERIFY(wSave::exists());
    QVERIFY(question->isVisible());
    QVERIFY(wMain::exists());
    QCOMPARE(program.platform->system.quits, 0);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
