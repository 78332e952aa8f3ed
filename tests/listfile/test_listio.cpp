/*
 * Exercises the list file input and output: withListExtension naming, saveListFile replacing a
 * file whole and setting its type and creator codes, and loadListFile refusing what it cannot or
 * should not read. Failures are produced for real rather than imitated. A DiskLimit lowers the
 * file-size limit so writes fail as on a full disk. Folders are removed or stand where a file
 * should. A pipe, a device link and a sparse oversized file stand behind a list's name. A failing
 * save must leave the old file's bytes and no other file in the folder, and a refused load must
 * report a fixed reason.
 */
#include "disklimit.h"

#include "listfile/listio.h"
#include "listfile/filecodes.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace zav::listfile;
using namespace zav::testing;

class TestListIo : public QObject {
    Q_OBJECT
private slots:
    void listNames_data();
    void listNames();
    void saveReplacesTheFileAndCarriesTheCodes();
    void failedSaveLeavesTheOldFile_data();
    void failedSaveLeavesTheOldFile();
    void loadReportsWhatItCannotRead();
    void loadReadsOnlyOrdinaryFilesOfAListsSize_data();
    void loadReadsOnlyOrdinaryFilesOfAListsSize();
};

// Each row pairs a name as chosen with the name saved. ".spl" is appended unless the last name
// part already ends in ".spl" in any case. So "Words.txt" becomes "Words.txt.spl", a bare "spl" or
// "Wordsspl" still gets the extension, and a ".spl" folder further up counts for nothing.
void TestListIo::listNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "/d/Words" << "/d/Words.spl";
    QTest::newRow("capital extension kept") << "/d/Words.SPL" << "/d/Words.SPL";
    QTest::newRow("already .spl") << "/d/Words.spl" << "/d/Words.spl";
    QTest::newRow("name spl") << "/d/spl" << "/d/spl.spl";
    QTest::newRow("other extension") << "/d/Words.txt" << "/d/Words.txt.spl";
    QTest::newRow("folder name does not count") << "/d/lists.spl/Words" << "/d/lists.spl/Words.spl";
    QTest::newRow("name ending in spl") << "/d/Wordsspl" << "/d/Wordsspl.spl";
}

void TestListIo::listNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(withListExtension(chosen), saved);
}

// The old contents are longer than the new, so a save that wrote over the file in place without
// cutting it would leave a tail and fail the contents check. The entry list then shows that
// nothing else was left beside the list.
void TestListIo::saveReplacesTheFileAndCarriesTheCodes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Words.spl");
    writeBytes(path, "old contents that are longer than the new ones");
    QString error;
    QVERIFY(saveListFile(path, "new\n", &error));
    QCOMPARE(contents(path), QByteArray("new\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Words.spl"});

    // The type and creator checks need user extended attributes. A probe on a scratch file decides
    // whether the file system takes them, and if it does not, the rest is skipped rather than
    // failed.
    const QByteArray probe = QFile::encodeName(dir.filePath("probe"));
    writeBytes(dir.filePath("probe"), "x");
    if (::setxattr(probe.constData(), "user.zav.probe", "1", 1, 0) != 0)
        QSKIP("this file system holds no user extended attributes");
    QCOMPARE(zav::listfile::fileType(path), QStringLiteral("JSw8"));
    QCOMPARE(zav::listfile::fileCreator(path), QStringLiteral("JSw8"));
}

void TestListIo::failedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full") << "full";
    QTest::newRow("disk full, small write") << "full, small write";
    QTest::newRow("folder vanished") << "vanished";
    QTest::newRow("parent is a file") << "file";
    QTest::newRow("name is a folder") << "folder";
}

// Each way of failing runs in its own branch. A DiskLimit made there is undone by its destructor
// when the branch ends, so the checks below read and write without the limit.
void TestListIo::failedSaveLeavesTheOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QString path = dir.filePath("Words.spl");
    const QByteArray old = "the old list\n";
    writeBytes(path, old);
    const QByteArray big(64 * 1024, 'x');
    QString error;
    bool saved = true;
    if (how == "full") {
        // A 1024-byte limit against a 64 KiB list makes the write fail part way through the data.
        zav::testing::DiskLimit limit(1024);
        saved = saveListFile(path, big, &error);
    } else if (how == "full, small write") {
        // Smaller than the write buffer: only the final flush finds the disk full.
        zav::testing::DiskLimit limit(100);
        saved = saveListFile(path, QByteArray(700, 'x'), &error);
    } else if (how == "vanished") {
        // The folder is made and then removed, so the path names a folder that existed but no
        // longer does.
        QDir(dir.path()).mkdir("gone");
        const QString gone = dir.filePath("gone");
        QVERIFY(QDir(gone).removeRecursively());
        saved = saveListFile(gone + "/Words.spl", big, &error);
    } else if (how == "file") {
        // Words.spl is an ordinary file, so nothing can be created under it.
        saved = saveListFile(path + "/Words.spl", big, &error);
    } else {
        // A folder takes the list's name; the save must fail and the folder must still be a folder
        // afterwards.
        QDir(dir.path()).mkdir("Folder.spl");
        saved = saveListFile(dir.filePath("Folder.spl"), big, &error);
        QVERIFY(QFileInfo(dir.filePath("Folder.spl")).isDir());
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    if (how.startsWith("full")) {
        // Cut short part way, the save gives the reason that a disk full
        // from the start gives, not "Unknown error".
        QString fromStart;
        {
            // A zero limit makes the very first byte fail. Its message is the reference that both
            // part-way failures must match.
            zav::testing::DiskLimit none(0);
            QVERIFY(!saveListFile(path, "x", &fromStart));
        }
        QCOMPARE(error, fromStart);
    }
    // Whatever the failure, the old list keeps its exact bytes.
    QCOMPARE(contents(path), old);
    // No half-written temporary file is left behind.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Hidden entries are listed as well, so a dot-named leftover would also show up here.
    QCOMPARE(left, QStringList{"Words.spl"});
}

// A missing file and a folder must both fail with some message, while an ordinary file's bytes
// come back whole.
void TestListIo::loadReportsWhatItCannotRead()
{
    QTemporaryDir dir;
    QByteArray bytes;
    QString error;
    QVERIFY(!loadListFile(dir.filePath("missing.spl"), &bytes, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!loadListFile(dir.path(), &bytes, &error));
    QVERIFY(!error.isEmpty());
    writeBytes(dir.filePath("ok.spl"), "abc");
    QVERIFY(loadListFile(dir.filePath("ok.spl"), &bytes, &error));
    QCOMPARE(bytes, QByteArray("abc"));
}

void TestListIo::loadReadsOnlyOrdinaryFilesOfAListsSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read
    const QString notAFile = QStringLiteral("It is not an ordinary file.");
    const QString tooLarge = QStringLiteral("The file is too large to be a word list.");
    // A pipe with no writer would block the open; one with a silent writer, the read.
    QTest::newRow("named pipe") << "pipe" << notAFile;
    QTest::newRow("named pipe with a writer") << "pipe, writer" << notAFile;
    QTest::newRow("endless device behind a list's name") << "device" << notAFile;
    QTest::newRow("folder") << "folder" << notAFile;
    // kMaxListFileBytes + 1 is the smallest size past the limit.
    QTest::newRow("one byte over the limit") << "over" << tooLarge;
    QTest::newRow("ordinary file") << "file" << QString();
}

// Builds one kind of entry at List.spl and loads it. The test then checks either the bytes "abc"
// or the exact reason, with the buffer still holding "before".
void TestListIo::loadReadsOnlyOrdinaryFilesOfAListsSize()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("List.spl");
    const QByteArray name = QFile::encodeName(path);
    int writer = -1;
    if (kind.startsWith("pipe")) {
        // The load must decide the pipe is no ordinary file without waiting on it; otherwise the
        // test would hang here.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind.endsWith("writer")) {
            // Opening for reading and writing never waits, on Linux.
            writer = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(writer >= 0);
        }
    } else if (kind == "device") {
        // A symbolic link to /dev/zero: the name looks like a list, but reading would never reach
        // an end, so it must be refused by kind.
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("List.spl"));
    } else if (kind == "over") {
        // Sparse: no disk space or time spent on the test's side.
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(kMaxListFileBytes + 1));
    } else {
        writeBytes(path, "abc");
    }

    // The buffer starts with a known value, so a refused load can be seen to leave it alone.
    QByteArray bytes = "before";
    QString error;
    const bool loaded = loadListFile(path, &bytes, &error);
    // The writer end is closed only after the load returns, so it stays open for the whole read.
    if (writer >= 0)
        ::close(writer);
    if (reason.isEmpty()) {
        QVERIFY(loaded);
        QCOMPARE(bytes, QByteArray("abc"));
    } else {
        QVERIFY(!loaded);
        QCOMPARE(error, reason);
        QCOMPARE(bytes, QByteArray("before"));
    }
}

QTEST_GUILESS_MAIN(TestListIo)
#include "test_listio.moc"
