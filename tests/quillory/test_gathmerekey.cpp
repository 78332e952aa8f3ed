// The Gathmere key file: which files switch score reporting on, what group
// id they give, and that only the file in the program's own folder counts.

#include "test_app_support.h"

#include "quizapp/App.h"
#include "quizapp/gathmerekey.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace quillory;

// Covers the key in three steps: parsing bytes, reading the file from a given folder, and App
// start-up ignoring a key in the current folder.
class TestGathmereKey : public QObject {
    Q_OBJECT
private slots:
    void keyFromBytes_data();
    void keyFromBytes();
    void keyFromFile_data();
    void keyFromFile();
    void fifoLeavesReportingOffWithoutWaiting();
    void startUpIgnoresAKeyFileInTheCurrentFolder();
};

// The rows fix the rule: the second line is the group id, kept exactly as written, and reporting
// is active only when it has at least five characters, so "abcd" gives the id but stays off while
// "abcde" switches on.
void TestGathmereKey::keyFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("progId");
    QTest::addColumn<bool>("active");
    QTest::newRow("empty file") << QByteArray() << QString() << false;
    QTest::newRow("one line, no line end") << QByteArray("Gathmere key") << QString() << false;
    QTest::newRow("one line") << QByteArray("Gathmere key\n") << QString() << false;
    // The id is only the second line, even when it is empty; "abcdef" on the third line is not
    // used.
    QTest::newRow("empty second line") << QByteArray("k\n\nabcdef\n") << QString() << false;
    QTest::newRow("four letters") << QByteArray("k\nabcd\n") << QStringLiteral("abcd") << false;
    QTest::newRow("five letters") << QByteArray("k\nabcde\n") << QStringLiteral("abcde") << true;
    QTest::newRow("no final line end") << QByteArray("k\nabcde") << QStringLiteral("abcde") << true;
    QTest::newRow("CRLF") << QByteArray("k\r\nabcde\r\n") << QStringLiteral("abcde") << true;
    QTest::newRow("CR") << QByteArray("k\rabcde\r") << QStringLiteral("abcde") << true;
    // LF, CRLF and CR may be mixed within one file.
    QTest::newRow("CR then LF-ended id") << QByteArray("k\rabcde\n") << QStringLiteral("abcde") << true;
    // Unlike CR LF, two CRs in a row are two line ends, so the second line is empty.
    QTest::newRow("two CRs: empty second line") << QByteArray("k\r\rabcde\r") << QString() << false;
    // Trailing blanks count toward the five: "abc  " is five characters.
    QTest::newRow("blanks count and stay") << QByteArray("k\nabc  \n") << QStringLiteral("abc  ") << true;
    QTest::newRow("leading blank stays") << QByteArray("k\n abcd\n") << QStringLiteral(" abcd") << true;
    QTest::newRow("letter case stays") << QByteArray("k\nRoom 12B\n") << QStringLiteral("Room 12B") << true;
    QTest::newRow("later lines ignored")
        << QByteArray("k\nABCDE\nthird\nfourth\n") << QStringLiteral("ABCDE") << true;
    QTest::newRow("dotted address") << QByteArray("k\n239.1.2.3\n") << QStringLiteral("239.1.2.3") << true;
    // Length is counted in characters: neither id here reaches five, however many bytes or UTF-16
    // units its encoding takes.
    QTest::newRow("characters, not bytes")
        << QByteArray("k\n\xc3\xa9t\xc3\xa9s\n") << QString::fromUtf8("\xc3\xa9t\xc3\xa9s") << false;
    QTest::newRow("characters, not UTF-16 units")
        << QByteArray("k\n\xf0\x9d\x92\x9c\xf0\x9d\x92\x9c\xf0\x9d\x92\x9c\xf0\x9d\x92\x9c\n")
        << QString::fromUtf8("\xf0\x9d\x92\x9c\xf0\x9d\x92\x9c\xf0\x9d\x92\x9c\xf0\x9d\x92\x9c")
        << false;
}

void TestGathmereKey::keyFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, progId);
    QFETCH(bool, active);
    const GathmereKey key = parseGathmereKey(bytes);
    QCOMPARE(key.progId, progId);
    QCOMPARE(key.active, active);
}

// kind decides what is placed at the key path in an empty temporary folder: a regular file,
// nothing, a folder, or a symbolic link to a file.
void TestGathmereKey::keyFromFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("progId");
    QTest::addColumn<bool>("active");
    // Exactly kGathmereKeyFileLimit bytes, so any line end after it falls past the part that is
    // read.
    const QByteArray longLine(kGathmereKeyFileLimit, 'x');
    QTest::newRow("file") << "file" << QByteArray("key\nRoom 12B\n") << "Room 12B" << true;
    QTest::newRow("no file") << "none" << QByteArray() << QString() << false;
    QTest::newRow("folder of that name") << "folder" << QByteArray() << QString() << false;
    QTest::newRow("link to a key file") << "link" << QByteArray("key\nRoom 12B\n") << "Room 12B" << true;
    // Only a short prefix is read: a group id that runs past it is unusable,
    // never shortened into another group's id.
    QTest::newRow("first line past the limit") << "file" << longLine + "\nabcde\n" << QString() << false;
    QTest::newRow("second line past the limit")
        << "file" << "k\n" + longLine + "\n" << QString() << false;
    // "k\n" plus limit-2 letters is exactly the limit, with no line end: with limit L, 2 + (L-2) =
    // L, and the id is still whole, so it counts.
    QTest::newRow("ends right at the limit")
        << "file" << "k\n" + QByteArray(kGathmereKeyFileLimit - 2, 'y')
        << QString(kGathmereKeyFileLimit - 2, QLatin1Char('y')) << true;
}

void TestGathmereKey::keyFromFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, progId);
    QFETCH(bool, active);
    QTemporaryDir dir;
    // The function is given the folder, not the file; it looks for kGathmereKeyFileName inside it.
    const QString path = QDir(dir.path()).filePath(kGathmereKeyFileName);
    if (kind == QLatin1String("file")) {
        zav::testing::writeBytes(path, bytes);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(kGathmereKeyFileName));
    } else if (kind == QLatin1String("link")) {
        const QString target = QDir(dir.path()).filePath(QStringLiteral("key.txt"));
        zav::testing::writeBytes(target, bytes);
        // A link to a key file is followed and read like the file itself.
        QVERIFY(QFile::link(target, path));
    }

    const GathmereKey key = readGathmereKeyFile(dir.path());

    QCOMPARE(key.progId, progId);
    QCOMPARE(key.active, active);
}

void TestGathmereKey::fifoLeavesReportingOffWithoutWaiting()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kGathmereKeyFileName);
    // mkfifo returns 0 on success, so the named pipe really sits at the key path before the read.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // No writer ever opens the FIFO: reading it would wait for ever and the
    // test would time out rather than fail here.
    const GathmereKey key = readGathmereKeyFile(dir.path());
    QVERIFY(!key.active);
    QVERIFY(key.progId.isEmpty());
}

// App start-up must read the key only from the program's own folder, so a key file in the current
// folder leaves reporting off and raises no message.
void TestGathmereKey::startUpIgnoresAKeyFileInTheCurrentFolder()
{
    zav::testing::ScriptedPlatform platform;
    QTemporaryDir dir;
    zav::testing::writeBytes(QDir(dir.path()).filePath(kGathmereKeyFileName),
                             "key\nRoom 12B\n");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    App app;
    const bool started = app.Event_Open();
    // The old current folder is restored before any check, since a failing check returns at once
    // and would leave the process in a folder that QTemporaryDir then deletes.
    QDir::setCurrent(before);

    QVERIFY(started);
    // Event_Open records the key state in the shared mGlobals, so that is where the result is
    // checked.
    QVERIFY(!mGlobals.bGathmereActive);
    QVERIFY(mGlobals.sGathmereProgID.isEmpty());
    QVERIFY(platform.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestGathmereKey)
#include "test_gathmerekey.moc"
