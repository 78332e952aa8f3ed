// Quillory's application object: start-up defaults, the system check, lists
// handed over by the desktop or the command line, and the Help items.

#include "test_app_support.h"

#include "quiz/wMain.h"
#include "quizapp/App.h"
#include "quizapp/MenuBar1.h"
#include "quizapp/wResults2.h"
#include "quizapp/wSplash.h"
#include "scriptedplatform.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quillory;

using zav::listfile::kNullData;

// Each case gets a fresh ScriptedPlatform and App from init(). The platform records messages,
// quits and speech, and the cases check those records along with mGlobals, which start-up is
// expected to reset.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpSetsTheDefaults();
    void systemCheck_data();
    void systemCheck();
    void handedOverListGoesStraightIntoTheQuiz();
    void startUpShowsTheStartWindowOrGoesStraightIntoTheQuiz();
    void startUpOnTooOldASystemShowsNoWindow();
    void handedOverListReplacesAnOpenResultsWindow_data();
    void handedOverListReplacesAnOpenResultsWindow();
    void handedOverBadFileLeavesTheStartWindow_data();
    void handedOverBadFileLeavesTheStartWindow();
    void commandLineArgumentsThatNameFiles();
    void helpItemsAreEnabledAndHandledByTheApplication();

private:
    // Created before the App in init() and deleted after it in cleanup(), so the platform exists
    // for the whole life of each application object.
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
    // One temporary directory serves every case, and the cases reuse the names "pets.spl" and
    // "bad.spl" in it. For this reason the bad-file case removes its path before making a new file
    // there.
    QTemporaryDir mDir;
};

void TestApp::init()
{
    mPlatform = new zav::testing::ScriptedPlatform;
    mApp = new App;
}

void TestApp::cleanup()
{
    // Windows are closed first, while the application and platform they may use still exist.
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
}

void TestApp::startUpSetsTheDefaults()
{
    // Leftovers of an earlier run of the globals must all be put back.
    mGlobals.iAskWords = 7;
    mGlobals.sListName = QStringLiteral("old.spl");
    mGlobals.scvCheckMode = kCheckModeContinue;
    mGlobals.iScore = 3;
    mGlobals.iAsked = 4;
    mGlobals.sMissed = QStringLiteral("cat\n");
    mGlobals.bSoundOn = false;
    mGlobals.bSpeechOn = false;
    mGlobals.bRandom = true;
    mGlobals.bGathmereActive = true;
    mGlobals.sWord[0] = QStringLiteral("cat");
    mGlobals.sWordDef[1250] = QStringLiteral("a pet");
    mGlobals.bAlreadyAsked[5] = true;
    mGlobals.sTheFont = QStringLiteral("Other");
    mGlobals.iTheFontSize = 30;

    // With the platform as init() leaves it, the system check passes and Event_Open reports that
    // start-up went on.
    QVERIFY(mApp->Event_Open());

    QCOMPARE(mGlobals.sTheFont, QStringLiteral("Geneva"));
    QCOMPARE(mGlobals.iTheFontSize, 12);
    QCOMPARE(mGlobals.iAskWords, 1);
    QCOMPARE(mGlobals.iTotalWords, 0);
    QCOMPARE(mGlobals.sListName, kNullData);
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeOK);
    QCOMPARE(mGlobals.iScore, 0);
    QCOMPARE(mGlobals.iAsked, 0);
    QCOMPARE(mGlobals.sMissed, QString());
    QCOMPARE(mGlobals.iCurrentWord, 0);
    QVERIFY(mGlobals.bSoundOn);
    QVERIFY(mGlobals.bSpeechOn);
    QVERIFY(!mGlobals.bRandom);
    QVERIFY(!mGlobals.bTest);
    QVERIFY(!mGlobals.bGathmereActive);
    QVERIFY(!mGlobals.bReallyQuit);
    // Slots at the start, middle and 1250 are sampled. Slot 1250 also had a definition set above,
    // so the reset is shown to reach that far.
    for (int k : {0, 1, 625, 1250}) {
        QCOMPARE(mGlobals.sWord[size_t(k)], kNullData);
        QCOMPARE(mGlobals.sWordPron[size_t(k)], kNullData);
        QCOMPARE(mGlobals.sWordDef[size_t(k)], kNullData);
    }
    // bAlreadyAsked[5] was set above; start-up must clear it too.
    QVERIFY(!mGlobals.bAlreadyAsked[5]);
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
    QCOMPARE(mPlatform->system.quits, 0);
}

void TestApp::systemCheck_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    // With no version answer the check cannot refuse. Of the known versions, 0x1039 and 0x1000 are
    // refused and 0x1040 and above pass.
    QTest::newRow("no answer (Linux)") << false << 0 << false;
    QTest::newRow("10.3.9") << true << 0x1039 << true;
    QTest::newRow("10.4.0") << true << 0x1040 << false;
    QTest::newRow("10.6.8") << true << 0x1068 << false;
    QTest::newRow("10.0.0") << true << 0x1000 << true;
}

void TestApp::systemCheck()
{
    QFETCH(bool, known);
    QFETCH(int, version);
    QFETCH(bool, refused);
    mPlatform->system.versionKnown = known;
    mPlatform->system.version = version;
    // Start-up resets sListName to kNullData only if it gets past the system check. If the value
    // is still "untouched" afterwards, the rest of start-up did not run.
    mGlobals.sListName = QStringLiteral("untouched");

    // Event_Open returns false exactly when the system is refused.
    QCOMPARE(mApp->Event_Open(), !refused);

    if (refused) {
        QCOMPARE(mPlatform->dialogs.messages,
                 QStringList{QStringLiteral(
                     "This version of this program requires Mac OS X 10.4 or higher.  Please visit "
                     "the program home page at https://zav.example.org/ for information about "
                     "versions for other systems.")});
        // One refusal leads to exactly one quit request.
        QCOMPARE(mPlatform->system.quits, 1);
        // Nothing more of start-up runs once the program is told to quit.
        QCOMPARE(mGlobals.sListName, QStringLiteral("untouched"));
    } else {
        QVERIFY(mPlatform->dialogs.messages.isEmpty());
        QCOMPARE(mPlatform->system.quits, 0);
        QCOMPARE(mGlobals.sListName, kNullData);
    }
}

void TestApp::handedOverListGoesStraightIntoTheQuiz()
{
    const QString path = apptest::writeList(mDir.path(), QStringLiteral("pets.spl"),
                                            {QStringLiteral("kitten"), QStringLiteral("puppy")});
    QVERIFY(mApp->Event_Open());
    // The start window is shown first so the test can see the handed-over list close it.
    wSplash::instance();
    // A nonzero score and count of attempts show that opening a new quiz starts both again from
    // zero.
    mGlobals.iScore = 5;
    mGlobals.iAsked = 9;

    mApp->Event_OpenDocument(path);

    // fOutputFile keeps the full path, while sListName keeps only the file name.
    QCOMPARE(mGlobals.fOutputFile, path);
    QCOMPARE(mGlobals.sListName, QStringLiteral("pets.spl"));
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
    QVERIFY(!mGlobals.bSplashIsOpen);
    QCOMPARE(mGlobals.iScore, 0);
    QCOMPARE(mGlobals.iAsked, 0);
    // writeList keeps the fixed order by default and makes each word its own pronunciation, so the
    // first thing said is the first word.
    QCOMPARE(mPlatform->speech.spoken.value(0), QStringLiteral("kitten"));
    QCOMPARE(mPlatform->dialogs.unexpected, 0);
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

void TestApp::startUpShowsTheStartWindowOrGoesStraightIntoTheQuiz()
{
    // With no documents, start-up stops at the start window.
    mApp->mStartUp({});
    QVERIFY(wSplash::exists());
    QVERIFY(mGlobals.bSplashIsOpen);
    QVERIFY(!wMain::exists());
    apptest::closeAllWindows();

    const QString path = apptest::writeList(mDir.path(), QStringLiteral("pets.spl"),
                                            {QStringLiteral("kitten"), QStringLiteral("puppy")});
    mApp->mStartUp({path});
    // QTRY_VERIFY keeps the event loop running until the check passes or its timeout ends, because
    // the quiz opens in a later event.
    QTRY_VERIFY(wMain::exists()); // opens once the start window is drawn
    QVERIFY(!wSplash::exists());
    QCOMPARE(mGlobals.sListName, QStringLiteral("pets.spl"));
    QCOMPARE(mPlatform->speech.spoken, QStringList{QStringLiteral("kitten")});
}

void TestApp::startUpOnTooOldASystemShowsNoWindow()
{
    mPlatform->system.versionKnown = true;
    mPlatform->system.version = 0x1039;
    // The path does not exist, yet only the refusal message appears: the system check comes before
    // any document is read.
    mApp->mStartUp({QStringLiteral("/no/such/list.spl")});
    QCOMPARE(mPlatform->system.quits, 1);
    QCOMPARE(mPlatform->dialogs.messages.size(), 1);
    QVERIFY(!wSplash::exists());
    QVERIFY(!wMain::exists());
}

void TestApp::handedOverListReplacesAnOpenResultsWindow_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a list") << false;
    // Refused before anything changes: the results stay up, the name being
    // typed with them, and nothing is reported yet.
    QTest::newRow("a damaged list") << true;
}

void TestApp::handedOverListReplacesAnOpenResultsWindow()
{
    QFETCH(bool, damaged);
    const QString path = apptest::writeList(mDir.path(), QStringLiteral("pets.spl"),
                                            {QStringLiteral("kitten"), QStringLiteral("puppy")});
    // The list is overwritten with text that is not in the list format, so it is refused when it
    // is read.
    if (damaged) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("just some notes\n");
    }
    QVERIFY(mApp->Event_Open());
    mGlobals.sListName = QStringLiteral("old.spl");
    mGlobals.iScore = 1;
    mGlobals.iAsked = 3;
    mGlobals.sMissed = QStringLiteral("a\nb\n");
    wResults2 *old = wResults2::instance();
    // The spy counts closings. The lambda records the score at the moment of closing, to show the
    // results window closed before the new list reset the globals.
    QSignalSpy closed(old, &ResultsWindow::resultsClosed);
    qint32 scoreSeenOnClose = -1;
    connect(old, &ResultsWindow::resultsClosed, this, [&] { scoreSeenOnClose = mGlobals.iScore; });

    mApp->Event_OpenDocument(path);

    if (damaged) {
        // The damaged list is refused with this message alone, and everything the results window
        // shows stays as it was.
        QCOMPARE(mPlatform->dialogs.messages, QStringList{QStringLiteral("Incorrect File Type [1]")});
        QCOMPARE(closed.count(), 0);
        QCOMPARE(wResults2::existing(), old);
        QVERIFY(!wMain::exists());
        QVERIFY(!wSplash::exists());
        QCOMPARE(mGlobals.sListName, QStringLiteral("old.spl"));
        QCOMPARE(mGlobals.iScore, 1);
        QCOMPARE(mGlobals.iAsked, 3);
        return;
    }
    QCOMPARE(closed.count(), 1);
    QCOMPARE(scoreSeenOnClose, 1); // closed before the new list reset the score
    QVERIFY(!wResults2::exists());
    QVERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
}

void TestApp::handedOverBadFileLeavesTheStartWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a list") << "notes" << "Incorrect File Type [1]";
    // Neither may block the program or fill its memory.
    const QString notAFile = QStringLiteral("The list \"bad.spl\" could not be opened. It is not an ordinary file.");
    QTest::newRow("named pipe") << "pipe" << notAFile;
    QTest::newRow("endless device") << "device" << notAFile;
    QTest::newRow("no such file")
        << "missing" << QStringLiteral("The list \"bad.spl\" could not be opened. No such file or directory");
}

void TestApp::handedOverBadFileLeavesTheStartWindow()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = QDir(mDir.path()).filePath(QStringLiteral("bad.spl"));
    // Rows share the same directory. Removing whatever an earlier row left at bad.spl lets mkfifo
    // and QFile::link create the name again, since both fail if it already exists.
    QFile::remove(path);
    if (kind == QLatin1String("pipe")) {
        // Opening a named pipe for reading could wait for a writer indefinitely; the expected
        // message calls it not an ordinary file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // A link to /dev/zero is read without end. It is expected to be refused with the same "not
        // an ordinary file" message rather than read.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("missing")) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("just some notes\n");
    }

    // As `quillory bad.spl` starts.
    mApp->mStartUp(App::documentsFromArguments({path}));

    // Read once the start window is drawn.
    QTRY_VERIFY(!mPlatform->dialogs.messages.isEmpty());
    // A bad file leads to exactly one message, and the start window stays with no list loaded.
    QCOMPARE(mPlatform->dialogs.messages, QStringList{message});
    QVERIFY(wSplash::exists());
    QVERIFY(!wMain::exists());
    QVERIFY(zav::listfile::isNullData(mGlobals.sListName));
}

void TestApp::commandLineArgumentsThatNameFiles()
{
    const QString list = apptest::writeList(mDir.path(), QStringLiteral("a list.spl"),
                                            {QStringLiteral("kitten")});
    const QString relative = QDir::current().relativeFilePath(list);
    // A pipe and a list that does not exist are handed on, to be refused
    // with a message rather than unseen.
    const QString pipe = QDir(mDir.path()).filePath(QStringLiteral("pipe.spl"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString missing = QDir(mDir.path()).filePath(QStringLiteral("missing.spl"));
    // The expected result shows what happens to each argument. The relative path becomes absolute,
    // and the option, the directory and the empty string are dropped. The missing file and the
    // pipe are kept in order. "; rm -rf x" is only a relative file name, made absolute like any
    // other.
    const QStringList args{relative, QStringLiteral("--no-such-option"), mDir.path(), QString(),
                           missing, QStringLiteral("; rm -rf x"), pipe};
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(App::documentsFromArguments(args),
             (QStringList{list, missing, QDir::current().absoluteFilePath(QStringLiteral("; rm -rf x")), pipe}));
}

void TestApp::helpItemsAreEnabledAndHandledByTheApplication()
{
    // Both Help items are disabled first, so updateEnabling must turn them back on with the start
    // window open.
    MenuBar1 *bar = MenuBar1::instance();
    for (zav::MenuItemId item : {items::HelpAbout, items::HelpZavQuilloryHelp})
        bar->item(item)->setEnabled(false);
    wSplash::instance();
    bar->updateEnabling();
    QVERIFY(bar->item(items::HelpAbout)->isEnabled());
    QVERIFY(bar->item(items::HelpZavQuilloryHelp)->isEnabled());
    QVERIFY(bar->appHandler);
    // The application's handler returns false for both Help items, and neither of them causes a
    // quit.
    QCOMPARE(bar->appHandler(items::HelpAbout), false);
    QCOMPARE(bar->appHandler(items::HelpZavQuilloryHelp), false);
    QCOMPARE(mPlatform->system.quits, 0);
}

QTEST_MAIN(TestApp)
#include "test_app.moc"
