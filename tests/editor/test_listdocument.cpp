// Tessik's saving and opening of a list through mGlobals, with the dialogs
// answered by the test.

#include "../listfile/disklimit.h"
#include "../listfile/listtext.h"

#include "recordingview.h"

#include "editor/mGlobals.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace tessik;
using namespace zav::listfile;
using namespace zav::testing;

namespace {


// The editor's list of three items, as its store command leaves it.
void fillThreeItems()
{
    // Only cat gets a definition; dog and owl get none, and the expected file writes that as
    // kNullData.
    putItem(mGlobals, 0, 1, "cat", "kat", "A small pet");
    putItem(mGlobals, 1, 2, "dog", "dog");
    putItem(mGlobals, 2, 3, "owl", "owl");
    // These counters match what opening a three-item file leaves: three items, next item number 4,
    // order number 3. bClean false marks the list unsaved, so a successful save can be seen
    // turning it true.
    mGlobals.iTotalWords = 3;
    mGlobals.iCurrentWord = 4;
    mGlobals.iWordNumber = 3;
    mGlobals.bClean = false;
}

// Builds the exact lines a save of this list gives: the header from Settings, one block per item
// in order 1 to 3, then the closing tag. random defaults to true, as the filled list saves with;
// the open test reads a non-random file and passes false.
QStringList threeItemLines(int ask, bool random = true)
{
    Settings s;
    s.random = random;
    s.total = 3;
    s.ask = ask;
    return headLines(s) + itemLines("1", "cat", "kat", "A small pet") + itemLines("2", "dog", "dog", kNullData)
           + itemLines("3", "owl", "owl", kNullData) + QStringList{"</wordlist>"};
}
} // namespace

class TestListDocument : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveAsWritesTheListAndNamesIt_data();
    void saveAsWritesTheListAndNamesIt();
    void saveWritesTheKnownFileWithAFinalEmptyLine();
    void cancelledSaveAsKeepsThePreviousFile();
    void saveWithoutAFileAsksForOne();
    void saveAsAsksBeforeReplacingTheFileItWrites_data();
    void saveAsAsksBeforeReplacingTheFileItWrites();
    void failedSaveIsToldAndLeavesTheListUnsaved_data();
    void failedSaveIsToldAndLeavesTheListUnsaved();
    void openReadsTheListAndPlacesTheEditorAfterIt_data();
    void openReadsTheListAndPlacesTheEditorAfterIt();
    void cancelledOpenLeavesTheListAlone();
    void refusedFileIsNotAnOpenedList_data();
    void refusedFileIsNotAnOpenedList();

private:
    std::unique_ptr<ScriptedPlatform> mPlatform;
    std::unique_ptr<QTemporaryDir> mDir;
    // The open editor's view: a saved list shows its new name there.
    editortest::RecordingView mView;
};

// Every test starts from the same list state, because mGlobals is one object shared by all tests.
// Between them, the two slot resets and the assignment leave fOutputFile empty and sListName at
// kNullData, which the no-file and cancel tests rely on.
void TestListDocument::init()
{
    mPlatform = std::make_unique<ScriptedPlatform>();
    mDir = std::make_unique<QTemporaryDir>();
    mGlobals.resetSlots();
    // Assigning through the ListGlobals base replaces only that part of mGlobals with its
    // defaults, not the rest of the object.
    static_cast<ListGlobals &>(mGlobals) = ListGlobals{};
    mGlobals.resetSlots();
    mGlobals.iWordNumber = 0;
    // A cancelled or refused open is checked to leave iCurrentWord at this starting value of 1.
    mGlobals.iCurrentWord = 1;
    mGlobals.bUseAll = true;
    mGlobals.bMainIsOpen = false;
    mView.calls.clear();
    // The view is attached so the tests can check which calls the save and open routines make on
    // the open editor.
    mGlobals.setView(&mView);
}

void TestListDocument::cleanup()
{
    mGlobals.setView(nullptr);
    // Each test must finish with the scripted platform's unexpected-dialog count at zero; the
    // platform and folder are then dropped, so the next test gets fresh ones.
    QCOMPARE(mPlatform->dialogs.unexpected, 0);
    mPlatform.reset();
    mDir.reset();
}

void TestListDocument::saveAsWritesTheListAndNamesIt_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editorOpen");
    // Suffix cases: "Words" becomes "Words.spl", and "Words.SPL" is kept as it is. A bare "spl" is
    // a name, not a suffix, giving "spl.spl". "Words.txt" keeps its own suffix and gains ".spl".
    QTest::newRow("no extension") << "Words" << "Words.spl" << false;
    QTest::newRow("capital extension kept") << "Words.SPL" << "Words.SPL" << false;
    QTest::newRow("name spl") << "spl" << "spl.spl" << true;
    QTest::newRow("other extension") << "Words.txt" << "Words.txt.spl" << true;
}

void TestListDocument::saveAsWritesTheListAndNamesIt()
{
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(bool, editorOpen);
    fillThreeItems();
    // Only an open editor is told the new name, as a single "name ..." call on the view.
    mGlobals.bMainIsOpen = editorOpen;
    // A file already under the chosen name is not touched by saving under
    // the final name. (One under the final name is asked about first.)
    if (chosen != name)
        writeBytes(mDir->filePath(chosen), "someone else's file");

    mPlatform->dialogs.saveAnswers.enqueue(mDir->filePath(chosen));
    // A non-empty dialog answer saves. The list is then clean, named by the final file name, and
    // fOutputFile points at that file.
    QVERIFY(mGlobals.writeFileAs());

    const QString path = mDir->filePath(name);
    QCOMPARE(contents(path), fileBytes(threeItemLines(3)));
    QCOMPARE(mGlobals.sListName, name);
    QCOMPARE(mGlobals.fOutputFile, path);
    QVERIFY(mGlobals.bClean);
    // Nothing in fillThreeItems sets iAskWords, yet the saved header and the field both show 3.
    QCOMPARE(mGlobals.iAskWords, 3);
    QCOMPARE(mView.calls, editorOpen ? QStringList{"name " + name} : QStringList());
    // The save dialog offers exactly one filter, the .spl one.
    QCOMPARE(mPlatform->dialogs.saveFilters, QStringList{"Zav Quillory 1.x Files (*.spl)"});
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
    if (chosen != name)
        QCOMPARE(contents(mDir->filePath(chosen)), QByteArray("someone else's file"));
}

void TestListDocument::saveWritesTheKnownFileWithAFinalEmptyLine()
{
    fillThreeItems();
    // Set by hand to show that Save writes this count into the header, not the count of items.
    mGlobals.iAskWords = 2;
    const QString path = mDir->filePath("Words.spl");
    writeBytes(path, "the old version");
    mGlobals.fOutputFile = path;
    mGlobals.sListName = "Words.spl";

    // With fOutputFile known, Save writes straight over it without opening a dialog.
    QVERIFY(mGlobals.writeFile());
    QByteArray expected = fileBytes(threeItemLines(2)) + "\n";
    QCOMPARE(contents(path), expected);
    QVERIFY(mGlobals.bClean);
    QVERIFY(mPlatform->dialogs.saveFilters.isEmpty());

    // Save and Save As of the same list differ only in that last line.
    mPlatform->dialogs.saveAnswers.enqueue(mDir->filePath("Copy.spl"));
    QVERIFY(mGlobals.writeFileAs());
    // Dropping the final newline turns the Save bytes into the Save As bytes.
    expected.chop(1);
    QCOMPARE(contents(mDir->filePath("Copy.spl")), expected);
}

void TestListDocument::cancelledSaveAsKeepsThePreviousFile()
{
    fillThreeItems();
    const QString path = mDir->filePath("Words.spl");
    mGlobals.fOutputFile = path;
    mGlobals.sListName = "Words.spl";
    mGlobals.bMainIsOpen = true;

    // An empty answer is a cancelled dialog.
    mPlatform->dialogs.saveAnswers.enqueue(QString());
    QVERIFY(!mGlobals.writeFileAs());
    QCOMPARE(mGlobals.fOutputFile, path);
    QCOMPARE(mGlobals.sListName, QStringLiteral("Words.spl"));
    QVERIFY(!mGlobals.bClean);
    // iAskWords was already set to 3 before the dialog was cancelled, so it stays.
    QCOMPARE(mGlobals.iAskWords, 3); // the count set while building stands
    // A cancelled Save As creates no file and tells the view nothing.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(mView.calls, QStringList());

    // The next Save still goes to the list's file.
    QVERIFY(mGlobals.writeFile());
    // Save uses the unchanged fOutputFile and creates the file without a dialog.
    QVERIFY(QFile::exists(path));
}

void TestListDocument::saveWithoutAFileAsksForOne()
{
    fillThreeItems();
    mGlobals.sListName = "Words.spl"; // named, but its file was never chosen
    mPlatform->dialogs.saveAnswers.enqueue(QString());
    // With no fOutputFile, Save opens the save dialog; cancelling it returns false and leaves the
    // list unsaved.
    QVERIFY(!mGlobals.writeFile());
    QCOMPARE(mPlatform->dialogs.saveFilters.size(), 1);
    QVERIFY(!mGlobals.bClean);

    mPlatform->dialogs.saveAnswers.enqueue(mDir->filePath("Chosen"));
    // The second Save asks again; "Chosen" gets ".spl" added, as with Save As.
    QVERIFY(mGlobals.writeFile());
    QCOMPARE(mGlobals.sListName, QStringLiteral("Chosen.spl"));
    QCOMPARE(contents(mDir->filePath("Chosen.spl")), fileBytes(threeItemLines(3)));
}

void TestListDocument::saveAsAsksBeforeReplacingTheFileItWrites_data()
{
    QTest::addColumn<QString>("existing");      // a file already in the folder
    QTest::addColumn<QStringList>("typed");     // each save dialog's answer; empty cancels
    QTest::addColumn<QStringList>("answers");   // each replace question's answer
    QTest::addColumn<QString>("written");       // the file that then holds the list; empty: none
    QTest::addColumn<QStringList>("questions"); // the file each question names

    // Each row queues the save-dialog answers in order and one yes/no per replace question.
    const QStringList none;
    // A dot in the typed name is not a suffix: ".spl" still goes after it.
    QTest::newRow("dotted name, replace")
        << "Unit 3.2.spl" << QStringList{"Unit 3.2"} << QStringList{"yes"} << "Unit 3.2.spl"
        << QStringList{"Unit 3.2.spl"};
    // The "no" brings the dialog back, and the second, empty answer cancels, so nothing is
    // written.
    QTest::newRow("dotted name, keep, then cancel")
        << "Unit 3.2.spl" << QStringList{"Unit 3.2", ""} << QStringList{"no"} << ""
        << QStringList{"Unit 3.2.spl"};
    QTest::newRow("dotted name, keep, then another name")
        << "Unit 3.2.spl" << QStringList{"Unit 3.2", "Unit 3.3"} << QStringList{"no"}
        << "Unit 3.3.spl" << QStringList{"Unit 3.2.spl"};
    QTest::newRow("other suffix, replace")
        << "Words.txt.spl" << QStringList{"Words.txt"} << QStringList{"yes"} << "Words.txt.spl"
        << QStringList{"Words.txt.spl"};
    QTest::newRow("whole name typed, keep, then cancel")
        << "Words.spl" << QStringList{"Words.spl", ""} << QStringList{"no"} << ""
        << QStringList{"Words.spl"};
    // Only the name before ".spl" is added exists, so nothing is asked and that file is left
    // alone.
    QTest::newRow("only the typed name exists")
        << "Unit 3.2" << QStringList{"Unit 3.2"} << none << "Unit 3.2.spl" << none;
}

void TestListDocument::saveAsAsksBeforeReplacingTheFileItWrites()
{
    QFETCH(QString, existing);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, answers);
    QFETCH(QString, written);
    QFETCH(QStringList, questions);
    fillThreeItems();
    writeBytes(mDir->filePath(existing), "someone else's list");
    for (const QString &name : typed)
        mPlatform->dialogs.saveAnswers.enqueue(name.isEmpty() ? QString() : mDir->filePath(name));
    for (const QString &answer : answers)
        mPlatform->dialogs.yesNoAnswers.enqueue(answer == "yes");

    // Save As succeeds exactly when some file ends up holding the list.
    QCOMPARE(mGlobals.writeFileAs(), !written.isEmpty());

    QStringList expected;
    for (const QString &name : questions)
        expected << QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(name);
    QCOMPARE(mPlatform->dialogs.questions, expected);
    // One save dialog per queued answer shows that a "no" reopens the dialog instead of ending the
    // save.
    QCOMPARE(mPlatform->dialogs.saveFilters.size(), typed.size());
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
    if (existing != written)
        QCOMPARE(contents(mDir->filePath(existing)), QByteArray("someone else's list"));
    if (written.isEmpty()) {
        QVERIFY(!mGlobals.bClean);
        QCOMPARE(mGlobals.sListName, kNullData);
        // Nothing is left in the folder besides the other file, neither a partial list nor a
        // temporary file.
        QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{existing});
    } else {
        QCOMPARE(contents(mDir->filePath(written)), fileBytes(threeItemLines(3)));
        QVERIFY(mGlobals.bClean);
        QCOMPARE(mGlobals.sListName, written);
    }
}

void TestListDocument::failedSaveIsToldAndLeavesTheListUnsaved_data()
{
    // Three ways for writing to fail: a DiskLimit of 100 in scope during Save, a chosen folder
    // removed after it was picked, and a path that uses a regular file as its folder.
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full") << "full";
    QTest::newRow("folder vanished") << "vanished";
    QTest::newRow("parent is a file") << "file";
}

void TestListDocument::failedSaveIsToldAndLeavesTheListUnsaved()
{
    QFETCH(QString, how);
    fillThreeItems();
    const QString old = mDir->filePath("Old.spl");
    writeBytes(old, "the old list");
    mGlobals.fOutputFile = old;
    mGlobals.sListName = "Old.spl";
    mGlobals.bMainIsOpen = true;

    bool saved = true;
    if (how == "full") {
        DiskLimit limit(100);
        saved = mGlobals.writeFile();
    } else if (how == "vanished") {
        QDir(mDir->path()).mkdir("gone");
        mPlatform->dialogs.saveAnswers.enqueue(mDir->filePath("gone/New"));
        // The folder is gone before Save As runs, so writing to "gone/New.spl" fails.
        QVERIFY(QDir(mDir->filePath("gone")).removeRecursively());
        saved = mGlobals.writeFileAs();
    } else {
        // A path under Old.spl asks to treat a regular file as a folder.
        mPlatform->dialogs.saveAnswers.enqueue(old + "/New");
        saved = mGlobals.writeFileAs();
    }
    QVERIFY(!saved);
    QCOMPARE(mPlatform->dialogs.messages.size(), 1);
    // Exactly one message tells of the failure, and it begins with the file's name in quotes.
    QVERIFY2(mPlatform->dialogs.messages[0].startsWith("The list could not be saved as \""),
             qPrintable(mPlatform->dialogs.messages[0]));
    QVERIFY(!mGlobals.bClean);
    QCOMPARE(mGlobals.sListName, QStringLiteral("Old.spl"));
    QCOMPARE(mGlobals.fOutputFile, old);
    // The disk-full case writes to Old.spl itself; its old bytes must survive that failed write.
    QCOMPARE(contents(old), QByteArray("the old list"));
    QCOMPARE(mView.calls, QStringList());
}

void TestListDocument::openReadsTheListAndPlacesTheEditorAfterIt_data()
{
    QTest::addColumn<int>("ask");
    QTest::addColumn<bool>("useAllBefore"); // as the list open before left it
    QTest::addColumn<bool>("useAll");
    // bUseAll after opening depends only on the file: true when ask equals the total of 3, false
    // when it is fewer, whatever the previous list left.
    QTest::newRow("asks fewer: use only") << 2 << true << false;
    QTest::newRow("asks all") << 3 << true << true;
    QTest::newRow("asks all, after a use-only list") << 3 << false << true;
    QTest::newRow("asks fewer, after a use-only list") << 2 << false << false;
}

void TestListDocument::openReadsTheListAndPlacesTheEditorAfterIt()
{
    QFETCH(int, ask);
    QFETCH(bool, useAllBefore);
    QFETCH(bool, useAll);
    mGlobals.bUseAll = useAllBefore;
    const QString path = mDir->filePath("Animals.spl");
    // Stored in reverse: the reader re-sorts by order number.
    Settings s;
    s.random = false;
    s.total = 3;
    s.ask = ask;
    // File order here is 3, 2, 1. After reading, cat is in slot 0 and owl, with order 3, is in
    // slot 2.
    writeBytes(path, fileBytes(headLines(s) + itemLines("3", "owl", "owl", kNullData)
                               + itemLines("2", "dog", "dog", kNullData)
                               + itemLines("1", "cat", "kat", "A small pet") + QStringList{"</wordlist>"}));
    mPlatform->dialogs.openAnswers.enqueue(path);
    // Set false so the test can see a successful open mark the list clean.
    mGlobals.bClean = false;

    mGlobals.readFile();
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
    QCOMPARE(mPlatform->dialogs.openFilters, QStringList{"Zav Quillory 1.x Files (*.spl)"});
    QCOMPARE(mGlobals.sListName, QStringLiteral("Animals.spl"));
    QCOMPARE(mGlobals.fOutputFile, path);
    QCOMPARE(mGlobals.iTotalWords, 3);
    QCOMPARE(mGlobals.iAskWords, ask);
    QCOMPARE(mGlobals.bUseAll, useAll);
    QVERIFY(!mGlobals.bRandom);
    // Like fillThreeItems, reading three items leaves the next item number at 4 and the order
    // number at 3.
    QCOMPARE(mGlobals.iCurrentWord, 4);
    QCOMPARE(mGlobals.iWordNumber, 3);
    QVERIFY(mGlobals.bClean);
    QCOMPARE(mGlobals.sWord[0], QStringLiteral("cat"));
    QCOMPARE(mGlobals.sWordDef[0], QStringLiteral("A small pet"));
    QCOMPARE(mGlobals.sWord[2], QStringLiteral("owl"));
    QCOMPARE(mGlobals.iWordOrder[2], 3);

    // Saved again, the list comes out in order.
    QVERIFY(mGlobals.writeFile());
    // Saving again writes the items in order, not random, with the file's ask count and Save's
    // trailing newline.
    QCOMPARE(contents(path), fileBytes(threeItemLines(ask, false)) + "\n");
}

void TestListDocument::cancelledOpenLeavesTheListAlone()
{
    mGlobals.fOutputFile = mDir->filePath("Earlier.spl");
    mPlatform->dialogs.openAnswers.enqueue(QString());
    mGlobals.readFile();
    // Even a cancelled open clears the earlier fOutputFile and the name, while iCurrentWord stays
    // at 1 and no message is shown.
    QCOMPARE(mGlobals.fOutputFile, QString());
    QCOMPARE(mGlobals.sListName, kNullData);
    QCOMPARE(mGlobals.iCurrentWord, 1);
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

void TestListDocument::refusedFileIsNotAnOpenedList_data()
{
    // The bytes column also chooses the kind of file: empty means none is made, and the two tags
    // make a named pipe or a link to an endless device.
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file; <pipe>, <device>: one of those
    QTest::addColumn<QString>("message");
    QTest::newRow("first header line") << QByteArray("plain text\n<wordlist>\n") << "Incorrect File Type [1]";
    QTest::newRow("second header line") << QByteArray("<?xml version=\"1.0\"?>\nsomething\n")
                                        << "Incorrect File Type [2]";
    QStringList many{kHeader, "<wordlist>"};
    // 1300 item blocks are more than the 1250 the message names.
    for (int k = 1; k <= 1300; ++k)
        many += itemLines(QString::number(k), "w", "w", kNullData);
    QTest::newRow("too many words") << fileBytes(many)
                                    << "This list holds more than 1250 words, more than can be opened.";
    QTest::newRow("missing file") << QByteArray() << "The list \"Refused.spl\" could not be opened.";
    // Neither may block the editor or fill its memory.
    const QString notAFile = "The list \"Refused.spl\" could not be opened. It is not an ordinary file.";
    QTest::newRow("named pipe") << QByteArray("<pipe>") << notAFile;
    QTest::newRow("endless device") << QByteArray("<device>") << notAFile;
}

void TestListDocument::refusedFileIsNotAnOpenedList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = mDir->filePath("Refused.spl");
    // A pipe would block a plain read and /dev/zero never ends; both must be refused with the "not
    // an ordinary file" message.
    const bool special = bytes == "<pipe>" || bytes == "<device>";
    if (bytes == "<pipe>")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes == "<device>")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (!bytes.isEmpty())
        writeBytes(path, bytes);
    mPlatform->dialogs.openAnswers.enqueue(path);
    mGlobals.readFile();

    QCOMPARE(mPlatform->dialogs.messages.size(), 1);
    // The expected text is compared as a prefix, since the message may go on past it.
    QVERIFY2(mPlatform->dialogs.messages[0].startsWith(message), qPrintable(mPlatform->dialogs.messages[0]));
    QCOMPARE(mGlobals.sListName, kNullData);
    QCOMPARE(mGlobals.fOutputFile, QString());
    QCOMPARE(mGlobals.iTotalWords, 0);
    // A refused file leaves the list empty and unnamed, with no file path, so nothing from it is
    // treated as opened.
    QVERIFY(!mGlobals.isFilled(0));
    QCOMPARE(mGlobals.iCurrentWord, 1);

    // A later Save cannot write over the refused file.
    putItem(mGlobals, 0, 1, "new", "new");
    mGlobals.iTotalWords = 1;
    mPlatform->dialogs.saveAnswers.enqueue(QString());
    QVERIFY(!mGlobals.writeFile());
    QCOMPARE(mPlatform->dialogs.saveFilters.size(), 1);
    // Only a regular file still holding its bytes can be compared; pipes, devices and missing
    // files are skipped.
    if (!bytes.isEmpty() && !special)
        QCOMPARE(contents(path), bytes);
}

QTEST_MAIN(TestListDocument)
#include "test_listdocument.moc"
