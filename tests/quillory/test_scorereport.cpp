// The score report: the line as Gathmere reads it, its framing, the group
// address a group id stands for, and what a closing results window hands to
// the socket, recorded instead of sent.

#include "test_app_support.h"

#include "quizapp/App.h"
#include "quizapp/scorereport.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"
#include "quizapp/wSplash.h"
#include "scriptedplatform.h"
#include "windows.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QtTest>

using namespace quillory;

using zav::testing::bringToFront;

namespace {
// Every expected line ends with this fixed moment, written in the given locale's short time and
// date formats, so the lines can be compared exactly.
const QDateTime kWhen(QDate(2026, 3, 14), QTime(9, 30));
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

// QHostAddress built from a quint32 reads it as an IPv4 address in host order, so the numbers that
// groupAddress and groupAddressFromHash return can be compared as dotted text.
QString dotted(quint32 address)
{
    return QHostAddress(address).toString();
}

// What Gathmere receives for a line: the scrambled line framed with 510.
QByteArray reportFor(const QString &line)
{
    // This builds the whole datagram the window is expected to send, so the comparison of sent
    // bytes checks the scrambling and the header together.
    return groupMessage(510, zav::listfile::ListGlobals::encodeWord(line).toUtf8());
}
} // namespace

// The pure helpers (report line, framing, hash, group address) are checked straight from their
// inputs; the later slots drive a real results window against a scripted platform whose messenger
// records each socket call as text instead of touching the network.
class TestScoreReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportLine_data();
    void reportLine();
    void longNameAndTitleAreCutToOneDatagram_data();
    void longNameAndTitleAreCutToOneDatagram();
    void framing_data();
    void framing();
    void hashWrapsAsASigned32BitInteger();
    void addressFromHash_data();
    void addressFromHash();
    void groupAddress_data();
    void groupAddress();

    void everyWayOutSendsOneReport_data();
    void everyWayOutSendsOneReport();
    void reportingOffOpensNoSocket();
    void unboundPortDropsTheReportSilently();
    void failedJoinStillSends();
    void longTypedNameStillFitsOneDatagram();
    void diagnosticSwitchShowsTheLine_data();
    void diagnosticSwitchShowsTheLine();

private:
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
    QTemporaryDir mDir;
};

void TestScoreReport::initTestCase()
{
    // The window writes the time and date in the default locale's formats.
    QLocale::setDefault(kBritish);
}

// Each test gets a fresh platform and app with reporting switched on, so every close reports
// unless the test turns it off; the group id set here is the one the expected group address in
// everyWayOutSendsOneReport is derived from.
void TestScoreReport::init()
{
    mPlatform = new zav::testing::ScriptedPlatform;
    mApp = new App;
    QVERIFY(mApp->Event_Open());
    mGlobals.bGathmereActive = true;
    mGlobals.sGathmereProgID = QStringLiteral("ABCDE");
    mGlobals.sListName = QStringLiteral("weather.spl");
    mGlobals.iAsked = 10;
    mGlobals.iAskWords = 10;
}

// Windows are closed while the app and platform still exist, since closing a results window may
// report through the platform; the platform is deleted last.
void TestScoreReport::cleanup()
{
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
}

void TestScoreReport::reportLine_data()
{
    QTest::addColumn<ScoreReport>("report");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::newRow("missed words, empty name")
        << ScoreReport{QString(), QStringLiteral("week3.spl"), 7, 10, false} << kBritish
        << QStringLiteral("NoName, Zav Quillory 1.8, week3.spl, Correct: 7, Total Words: 10, "
                          "09:30 14/03/2026");
    QTest::newRow("perfect score, typed name")
        << ScoreReport{QStringLiteral("Robin"), QStringLiteral("week3.spl"), 10, 10, true} << kBritish
        << QStringLiteral("Robin, Zav Quillory 1.8, week3.spl, Correct: 10, Total Words: 10, "
                          "Perfect Score!, 09:30 14/03/2026");
    // Only the time and date follow the locale; the German row shows a two-digit year and dots,
    // while the rest of the line stays the same.
    QTest::newRow("the locale's short formats")
        << ScoreReport{QStringLiteral("Robin"), QStringLiteral("week3.spl"), 7, 10, false}
        << QLocale(QLocale::German, QLocale::Germany)
        << QStringLiteral("Robin, Zav Quillory 1.8, week3.spl, Correct: 7, Total Words: 10, "
                          "09:30 14.03.26");
    // Fields are joined with ", " and never quoted or escaped, so commas inside the name or title
    // are sent as they are.
    QTest::newRow("blanks and commas stay")
        << ScoreReport{QStringLiteral(" Robin, Jones "), QStringLiteral("a, b.spl"), 0, 1, false}
        << kBritish
        << QStringLiteral(" Robin, Jones , Zav Quillory 1.8, a, b.spl, Correct: 0, Total Words: 1, "
                          "09:30 14/03/2026");
    QTest::newRow("blanks only are a name")
        << ScoreReport{QStringLiteral("  "), QStringLiteral("w.spl"), 1, 1, true} << kBritish
        << QStringLiteral("  , Zav Quillory 1.8, w.spl, Correct: 1, Total Words: 1, "
                          "Perfect Score!, 09:30 14/03/2026");
    // Characters in the name and title that would break the line become single blanks, one for
    // each, and the lengths stay as they were.
    QTest::newRow("control characters become blanks")
        << ScoreReport{QStringLiteral("Ro\tbin\n"), QString::fromUtf8("wk\r3\xe2\x80\xa8.spl"), 2, 3,
                       false}
        << kBritish
        << QStringLiteral("Ro bin , Zav Quillory 1.8, wk 3 .spl, Correct: 2, Total Words: 3, "
                          "09:30 14/03/2026");
}

void TestScoreReport::reportLine()
{
    QFETCH(ScoreReport, report);
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QCOMPARE(scoreReportLine(report, kWhen, locale), line);
}

// The line must fit one datagram of at most 1472 bytes after the 8-byte header, so at most 1464
// bytes of UTF-8; the rows use one-byte, two-byte, combining and four-byte characters to check
// that the cut lands on whole characters.
void TestScoreReport::longNameAndTitleAreCutToOneDatagram_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("titleWhole");
    // 3000 one-byte letters are far over the limit; the name is cut first, and while the name can
    // give up enough, the title stays whole.
    QTest::newRow("name cut, title kept")
        << QString(3000, QLatin1Char('n')) << QStringLiteral("week3.spl") << true;
    QTest::newRow("two-byte letters") << QString(1000, QChar(0xe9)) << QStringLiteral("week3.spl") << true;
    QTest::newRow("accent kept with its letter")
        << QString::fromUtf8("e\xcc\x81").repeated(700) << QStringLiteral("week3.spl") << true;
    QTest::newRow("letters beyond the basic plane")
        << QString::fromUtf8("\xf0\x9d\x92\x9c").repeated(500) << QStringLiteral("week3.spl") << true;
    // Cutting the name cannot make room for a 3000-letter title, so the title is cut as well.
    QTest::newRow("then the title") << QStringLiteral("Robin") << QString(3000, QLatin1Char('t')) << false;
}

void TestScoreReport::longNameAndTitleAreCutToOneDatagram()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, titleWhole);
    const QString line = scoreReportLine(ScoreReport{name, title, 7, 10, false}, kWhen, kBritish);
    const QByteArray bytes = line.toUtf8();

    // Fits behind the 8-byte header, cut no further than one character needs.
    QVERIFY2(bytes.size() <= 1472 - 8, QByteArray::number(bytes.size()));
    // The lower bound means at most 3 bytes are left unused, fewer than the 4 bytes a single UTF-8
    // character can take, so the cut removes no more than it needs.
    QVERIFY2(bytes.size() > 1472 - 8 - 4, QByteArray::number(bytes.size()));
    QCOMPARE(QString::fromUtf8(bytes), line);

    const QString program = QStringLiteral(", Zav Quillory 1.8, ");
    const QString score = QStringLiteral(", Correct: 7, Total Words: 10, 09:30 14/03/2026");
    QVERIFY(line.endsWith(score));
    const qsizetype programAt = line.indexOf(program);
    QVERIFY(programAt >= 0);
    const QString namePart = line.left(programAt);
    const QString titlePart = line.mid(programAt + program.size()).chopped(score.size());
    QVERIFY(name.startsWith(namePart));
    QVERIFY(title.startsWith(titlePart));
    QCOMPARE(titlePart == title, titleWhole);
    if (titleWhole)
        QVERIFY(!namePart.isEmpty());
    // Never within what the reader sees as one character.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    // Moving to the end of the name part and asking for a grapheme boundary catches a cut between
    // a letter and its combining accent, which UTF-8 alone would allow.
    finder.setPosition(namePart.size());
    QVERIFY(finder.isAtBoundary());
}

// The header comes first and is 8 bytes long; its first four bytes give the whole message length,
// big-endian, which is why "abc" gives 11 = 8 + 3 and the empty row is the header alone.
void TestScoreReport::framing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray::fromHex("0000000b000001fe616263");
    QTest::newRow("empty data") << QByteArray() << QByteArray::fromHex("00000008000001fe");
}

void TestScoreReport::framing()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, message);
    QCOMPARE(groupMessage(510, data), message);
}

// The hash ignores letter case, as the equal results for both cases show, and it is kept in a
// signed 32-bit integer that wraps on overflow instead of growing.
void TestScoreReport::hashWrapsAsASigned32BitInteger()
{
    QCOMPARE(groupIdHash(QStringLiteral("abcde")), 92599395);
    QCOMPARE(groupIdHash(QStringLiteral("ABCDE")), 92599395);
    // Long enough to wrap many times; negative where the top bit ends set.
    QCOMPARE(groupIdHash(QStringLiteral("Spelling group, Room 12")), 212130585);
    // Here the wrapped result ends with its top bit set, so the hash comes out negative.
    QCOMPARE(groupIdHash(QStringLiteral("224.1.2")), -1388556613);
}

// The hash is taken modulo 16,777,216 before it becomes an address, so hashes that differ by a
// multiple of it share an address; the result always lies in the multicast range starting at 224.
void TestScoreReport::addressFromHash_data()
{
    QTest::addColumn<qint32>("hash");
    QTest::addColumn<QString>("address");
    QTest::newRow("0") << 0 << "224.0.0.0";
    QTest::newRow("256") << 256 << "225.1.1.0";
    QTest::newRow("-5") << -5 << "238.254.250.246";
    QTest::newRow("16,777,215") << 16777215 << "239.254.254.254";
    QTest::newRow("abcde before the remainder") << 92599395 << "228.120.87.198";
    // 92599395 − 8713315 = 83886080 = 5 × 16,777,216, so both rows must give the same address.
    QTest::newRow("abcde after it") << 8713315 << "228.120.87.198";
    // −16,777,216 and the lowest 32-bit value are both exact multiples of 16,777,216, so both map
    // like 0.
    QTest::newRow("-16,777,216") << -16777216 << "224.0.0.0";
    QTest::newRow("lowest") << std::numeric_limits<qint32>::min() << "224.0.0.0";
}

void TestScoreReport::addressFromHash()
{
    QFETCH(qint32, hash);
    QFETCH(QString, address);
    QCOMPARE(dotted(groupAddressFromHash(hash)), address);
}

// A group id that is already a multicast address of exactly four decimal numbers, 224 to 239 first
// and each at most 255, is used as it stands; anything else, including near misses, is hashed like
// any other text.
void TestScoreReport::groupAddress_data()
{
    QTest::addColumn<QString>("groupId");
    QTest::addColumn<QString>("address");
    QTest::newRow("abcde") << "abcde" << "228.120.87.198";
    QTest::newRow("ABCDE") << "ABCDE" << "228.120.87.198";
    QTest::newRow("blanks count") << "abc  " << "235.111.205.196";
    QTest::newRow("wrapping hash") << "Spelling group, Room 12" << "235.127.244.50";
    QTest::newRow("class D used as it is") << "239.1.2.3" << "239.1.2.3";
    QTest::newRow("lowest class D") << "224.0.0.0" << "224.0.0.0";
    // Empty numbers between dots read as 0, so they still count toward the four numbers.
    QTest::newRow("empty numbers are 0") << "224..1." << "224.0.1.0";
    QTest::newRow("leading zero is decimal") << "224.010.1.2" << "224.10.1.2";
    // A first number of 240 falls outside the multicast range, so the text is hashed instead.
    QTest::newRow("240 is not class D") << "240.1.2.3" << "238.138.120.244";
    // The wrong count of numbers sends the text to the hash, both with three numbers and with
    // five.
    QTest::newRow("three numbers") << "224.1.2" << "237.138.9.118";
    QTest::newRow("five numbers") << "224.1.2.3.4" << "231.237.173.12";
    // A number counts by its value, read as decimal, not by its length.
    QTest::newRow("leading zero makes four digits") << "0224.1.2.3" << "224.1.2.3";
    QTest::newRow("four digits, value 1") << "224.0001.2.3" << "224.1.2.3";
    QTest::newRow("255 after zeros") << "239.1.2.000255" << "239.1.2.255";
    QTest::newRow("many leading zeros") << "0000000000000000000224.1.2.3" << "224.1.2.3";
    // Too large for any integer type: out of range, never wrapped into it.
    QTest::newRow("256 after zeros") << "224.1.2.0000000000000000000256" << "225.48.88.108";
    // Reading such a number into a fixed-width integer would wrap to a small value and wrongly
    // pass; these rows must instead fall back to the hash.
    QTest::newRow("2^32 would wrap to 0") << "224.4294967296.1.1" << "226.134.224.92";
    QTest::newRow("2^32 + 224 would wrap to 224") << "4294967520.1.2.3" << "237.115.172.188";
    QTest::newRow("23 nines") << "224.1.2.99999999999999999999999" << "238.116.213.76";
    QTest::newRow("above 255") << "239.256.1.1" << "225.183.4.134";
    // Blanks are not trimmed before parsing, so a trailing blank makes the text hashed.
    QTest::newRow("trailing blank") << "239.1.2.3 " << "229.173.177.120";
}

void TestScoreReport::groupAddress()
{
    QFETCH(QString, groupId);
    QFETCH(QString, address);
    QCOMPARE(dotted(quillory::groupAddress(groupId)), address);
}

// Each of the six ways out is tried for both results windows, twelve rows in all.
void TestScoreReport::everyWayOutSendsOneReport_data()
{
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<QString>("way");
    for (const bool perfect : {true, false}) {
        const char *window = perfect ? "wResults" : "wResults2";
        for (const char *way : {"New Quiz", "File > Close", "window manager", "Quit button",
                                "File > Quit", "list handed over"})
            QTest::addRow("%s, %s", window, way) << perfect << QString::fromLatin1(way);
    }
}

// Whichever way the window leaves, the messenger must see exactly one bind, join, send, leave and
// close, in that order, and the sent bytes must carry the score of the quiz that just ended.
void TestScoreReport::everyWayOutSendsOneReport()
{
    QFETCH(bool, perfect);
    QFETCH(QString, way);
    // A perfect score sets the score equal to the 10 asked in init, which chooses wResults;
    // otherwise wResults2 opens.
    mGlobals.iScore = perfect ? 10 : 7;
    mGlobals.sMissed = perfect ? QString() : QStringLiteral("cloud\nfrost\nthunder\n");
    const QString list = apptest::writeList(mDir.path(), QStringLiteral("pets.spl"),
                                            {QStringLiteral("kitten"), QStringLiteral("puppy")});
    // Both windows are used through their shared ResultsWindow base so the name field and buttons
    // are reached the same way.
    ResultsWindow *w = perfect ? static_cast<ResultsWindow *>(wResults::instance())
                               : static_cast<ResultsWindow *>(wResults2::instance());
    QVERIFY(bringToFront(w));
    QTest::keyClicks(w->efName, QStringLiteral("Robin"));

    if (way == QLatin1String("New Quiz"))
        QTest::mouseClick(w->cvNewQuiz, Qt::LeftButton);
    else if (way == QLatin1String("File > Close"))
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    else if (way == QLatin1String("window manager"))
        QVERIFY(w->close());
    else if (way == QLatin1String("Quit button"))
        QTest::mouseClick(w->cvQuit, Qt::LeftButton);
    else if (way == QLatin1String("File > Quit"))
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    else
        mApp->Event_OpenDocument(list);
    // Some ways out close the window through queued events, so they are run before checking that
    // the window has gone.
    QCoreApplication::processEvents();

    QVERIFY(!(perfect ? wResults::exists() : wResults2::exists()));
    const QString group = QStringLiteral("228.120.87.198");
    // The group is the address derived from the program id set in init, and the port is both bound
    // and sent to.
    QCOMPARE(mPlatform->messenger.calls,
             QStringList({QStringLiteral("bind 5563"), QStringLiteral("join ") + group,
                          QStringLiteral("send ") + group + QStringLiteral(":5563"),
                          QStringLiteral("leave ") + group, QStringLiteral("close")}));
    QVERIFY(!mPlatform->messenger.open);
    // The quiz just ended, whatever the way out reset before the close.
    const QString line = perfect
        ? QStringLiteral("Robin, Zav Quillory 1.8, weather.spl, Correct: 10, Total Words: 10, "
                         "Perfect Score!, 09:30 14/03/2026")
        : QStringLiteral("Robin, Zav Quillory 1.8, weather.spl, Correct: 7, Total Words: 10, "
                         "09:30 14/03/2026");
    QCOMPARE(mPlatform->messenger.sent, QList<QByteArray>{reportFor(line)});
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

// With reporting off the window still closes, but the messenger records no call at all, not even a
// bind.
void TestScoreReport::reportingOffOpensNoSocket()
{
    mGlobals.bGathmereActive = false;
    wResults2 *w = wResults2::instance();
    w->_FileClose_Action();
    QVERIFY(!wResults2::exists());
    QVERIFY(mPlatform->messenger.calls.isEmpty());
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

// A failed bind ends the report at once: no join, send or close follows, the user is not told, and
// the splash window still comes back.
void TestScoreReport::unboundPortDropsTheReportSilently()
{
    mPlatform->messenger.bindSucceeds = false;
    wResults *w = wResults::instance();
    w->_FileClose_Action();
    QVERIFY(!wResults::exists());
    QVERIFY(wSplash::exists());
    QCOMPARE(mPlatform->messenger.calls, QStringList{QStringLiteral("bind 5563")});
    QVERIFY(mPlatform->messenger.sent.isEmpty());
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

// Unlike a failed bind, a failed join does not stop the report: send, leave and close all still
// follow.
void TestScoreReport::failedJoinStillSends()
{
    mPlatform->messenger.joinSucceeds = false;
    mGlobals.sGathmereProgID = QStringLiteral("239.1.2.3");
    wResults2::instance()->_FileClose_Action();
    QCOMPARE(mPlatform->messenger.calls,
             QStringList({QStringLiteral("bind 5563"), QStringLiteral("join 239.1.2.3"),
                          QStringLiteral("send 239.1.2.3:5563"), QStringLiteral("leave 239.1.2.3"),
                          QStringLiteral("close")}));
    QCOMPARE(mPlatform->messenger.sent.size(), 1);
}

// A 5000-letter typed name goes through the same cut as scoreReportLine, so the framed message
// stays within 1472 bytes.
void TestScoreReport::longTypedNameStillFitsOneDatagram()
{
    wResults2 *w = wResults2::instance();
    w->efName->setText(QString(5000, QLatin1Char('R')));
    w->_FileClose_Action();
    QCOMPARE(mPlatform->messenger.sent.size(), 1);
    const QByteArray message = mPlatform->messenger.sent.constFirst();
    QVERIFY2(message.size() <= 1472, QByteArray::number(message.size()));
    // The first four bytes, read big-endian, must equal the length of the whole message, header
    // included.
    QCOMPARE(qFromBigEndian<quint32>(message.constData()), quint32(message.size()));
    QVERIFY(message.mid(8).startsWith(QByteArray(100, 'E'))); // R scrambled
}

void TestScoreReport::diagnosticSwitchShowsTheLine_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("reporting on") << true;
    QTest::newRow("reporting off") << false;
}

// With the diagnostic flag set, the scrambled line and the program id are shown as messages
// whether or not reporting is on; only with reporting on does a notice come first and a datagram
// go out.
void TestScoreReport::diagnosticSwitchShowsTheLine()
{
    QFETCH(bool, active);
    mGlobals.bGathmereActive = active;
    mGlobals.iScore = 7;
    wResults2 *w = wResults2::instance();
    // The flag is set only around the close, so opening the window shows no messages and later
    // tests start with it off.
    mGlobals.bTest = true;
    w->_FileClose_Action();
    mGlobals.bTest = false;

    const QString scrambled = zav::listfile::ListGlobals::encodeWord(
        QStringLiteral("NoName, Zav Quillory 1.8, weather.spl, Correct: 7, Total Words: 10, "
                       "09:30 14/03/2026"));
    QStringList expected{scrambled, QStringLiteral("progID ABCDE")};
    if (active)
        expected.prepend(QStringLiteral("bGathmereActive=TRUE passed"));
    QCOMPARE(mPlatform->dialogs.messages, expected);
    QCOMPARE(mPlatform->messenger.sent.size(), active ? 1 : 0);
}

QTEST_MAIN(TestScoreReport)
#include "test_scorereport.moc"
