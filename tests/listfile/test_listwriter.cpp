/*
 * Checks the list writer buildListText against exact expected bytes assembled with the headLines,
 * itemLines and fileBytes helpers. Each test fills a fresh list from emptyList with putItem and
 * sets its counters by hand. It then writes the list and compares both the bytes and what is left
 * in the list afterwards. The head and the closing tag take 26 lines and each written item adds
 * 14, so line counts are checked as 26 + 14 × items. Writing re-sorts the list in place and may
 * cap the asked count in the file, but only the sort stays in memory.
 */
#include "listtext.h"

#include "listfile/listformat.h"
#include "listfile/scramble.h"

#include <QtTest>

using namespace zav::listfile;
using namespace zav::testing;

class TestListWriter : public QObject {
    Q_OBJECT
private slots:
    void smallListGivesExactBytes_data();
    void smallListGivesExactBytes();
    void emptyListHasTwentySixLines();
    void wordsToAskCount_data();
    void wordsToAskCount();
    void emptyMarkerSlotIsNotWritten();
    void lineEndsInsideATextBecomeBlanks_data();
    void lineEndsInsideATextBecomeBlanks();
    void textsAreUtf8AndOnlyTheHeaderIsPlain();
};

void TestListWriter::smallListGivesExactBytes_data()
{
    // finalEmptyLine is buildListText's second argument; true appends one more "\n" after the
    // closing tag's own line end.
    QTest::addColumn<bool>("finalEmptyLine");
    QTest::newRow("save as: ends with the closing tag's line end") << false;
    QTest::newRow("save: one more empty line") << true;
}

void TestListWriter::smallListGivesExactBytes()
{
    QFETCH(bool, finalEmptyLine);
    auto list = emptyList();
    // Stored out of order: the writer re-sorts first.
    putItem(*list, 0, 2, "knight", "night", "A soldier on horseback");
    putItem(*list, 1, 1, "Apple", "apple");
    putItem(*list, 2, 3, "x-ray 7", "ex ray seven", "");
    list->iTotalWords = 3;
    list->iAskWords = 2;
    list->bRandom = false;
    list->bForceCorrect = true;

    Settings s;
    s.random = false;
    s.force = true;
    s.total = 3;
    s.ask = 2;
    // Apple was stored without a definition, so its definition line holds the empty marker, while
    // x-ray's empty definition is written as an empty value.
    QStringList lines = headLines(s);
    lines << itemLines("1", "Apple", "apple", "<nulldata/>")
          << itemLines("2", "knight", "night", "A soldier on horseback")
          << itemLines("3", "x-ray 7", "ex ray seven", "") << "</wordlist>";
    // Three items: 26 + 14 × 3 = 68 lines.
    QCOMPARE(lines.size(), 26 + 14 * 3);
    QByteArray expected = fileBytes(lines);
    if (finalEmptyLine)
        expected += "\n";

    const QByteArray written = buildListText(*list, finalEmptyLine);
    QCOMPARE(written, expected);
    QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<jbeqyvfg>\n<frghcabj>\n<enaqjbeq>\nab\n"));
    QCOMPARE(list->sWord[0], QStringLiteral("Apple")); // the list keeps the re-sort
}

void TestListWriter::emptyListHasTwentySixLines()
{
    auto list = emptyList();
    const QByteArray written = buildListText(*list, false);
    // With no items, only the 26 head and closing lines remain.
    QCOMPARE(written.count('\n'), 26);
    QCOMPARE(written, fileBytes(headLines(Settings{}) << "</wordlist>"));
    // An empty list asked for 0 keeps 0 in memory.
    QCOMPARE(list->iAskWords, 0);
}

void TestListWriter::wordsToAskCount_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("ask");
    QTest::addColumn<int>("expected"); // in the file
    QTest::addColumn<int>("kept");     // in the list afterwards
    // The file gets 0 replaced by the item count, and values above it capped to it; the list in
    // memory keeps any value other than 0.
    QTest::newRow("0 becomes the item count") << 7 << 0 << 7 << 7;
    QTest::newRow("fewer than the items kept") << 7 << 3 << 3 << 3;
    QTest::newRow("equal kept") << 7 << 7 << 7 << 7;
    // Only the file is cut: items added later may reach the length again.
    QTest::newRow("more than the items capped") << 7 << 9 << 7 << 9;
    QTest::newRow("empty list asks none") << 0 << 4 << 0 << 4;
    QTest::newRow("empty list, 0 stays 0") << 0 << 0 << 0 << 0;
}

void TestListWriter::wordsToAskCount()
{
    QFETCH(int, items);
    QFETCH(int, ask);
    QFETCH(int, expected);
    QFETCH(int, kept);
    auto list = emptyList();
    for (int k = 0; k < items; ++k)
        putItem(*list, k, k + 1, QStringLiteral("w%1").arg(k), QStringLiteral("p%1").arg(k));
    list->iTotalWords = items;
    list->iAskWords = ask;
    const QStringList lines = QString::fromUtf8(buildListText(*list, false)).split('\n');
    QCOMPARE(lines.at(19 - 1), trScramble("<totwords>"));
    QCOMPARE(lines.at(20 - 1), trScramble(QString::number(items)));
    QCOMPARE(lines.at(22 - 1), trScramble("<askwords>"));
    QCOMPARE(lines.at(23 - 1), trScramble(QString::number(expected)));
    QCOMPARE(list->iAskWords, kept);
}

void TestListWriter::emptyMarkerSlotIsNotWritten()
{
    auto list = emptyList();
    putItem(*list, 0, 1, "one", "one");
    // The empty marker in another case makes the writer skip this slot, pronunciation and
    // definition included.
    putItem(*list, 1, 2, "<NullData/>", "ghost pron", "ghost def");
    putItem(*list, 2, 3, "three", "three");
    list->iTotalWords = 3;
    list->iAskWords = 3;
    const QByteArray written = buildListText(*list, false);
    QVERIFY(!written.contains(trScramble("ghost").toUtf8()));
    QCOMPARE(written.count(trScramble("</worditem>").toUtf8()), 2);
    // Two items written: the count asked in the file may not exceed them.
    QVERIFY(written.startsWith(fileBytes(headLines(Settings{true, true, true, true, false, 3, 2}))));
    // Memory keeps 3 even though the file was capped to 2.
    QCOMPARE(list->iAskWords, 3);
}

void TestListWriter::lineEndsInsideATextBecomeBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("LF") << QStringLiteral("two\nlines") << QStringLiteral("two lines");
    QTest::newRow("CRLF") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a b");
    // A trailing line end also becomes a blank rather than being dropped.
    QTest::newRow("trailing") << QStringLiteral("end\n") << QStringLiteral("end ");
}

void TestListWriter::lineEndsInsideATextBecomeBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    auto list = emptyList();
    putItem(*list, 0, 1, text, text, text);
    list->iTotalWords = 1;
    const QByteArray written = buildListText(*list, false);
    // With blanks in place of line ends the item stays at exactly 14 lines, and no "\r" is left
    // anywhere.
    QCOMPARE(written.count('\n'), 26 + 14);
    QCOMPARE(written.count('\r'), 0);
    QStringList lines = headLines(Settings{true, true, true, true, false, 1, 1});
    lines << itemLines("1", stored, stored, stored) << "</wordlist>";
    QCOMPARE(written, fileBytes(lines));
    QCOMPARE(list->sWord[0], text); // the list in memory keeps what was typed
}

void TestListWriter::textsAreUtf8AndOnlyTheHeaderIsPlain()
{
    auto list = emptyList();
    putItem(*list, 0, 1, QStringLiteral("café"), QStringLiteral("ka fay"), QStringLiteral("Ωmega"));
    list->iTotalWords = 1;
    const QByteArray written = buildListText(*list, true);
    // No UTF-8 byte order mark goes before the declaration.
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    // Accented and Greek letters pass the scramble unchanged and are written as UTF-8, while the
    // ASCII letters around them change.
    QVERIFY(written.contains(QStringLiteral("pnsé").toUtf8()));
    QVERIFY(written.contains(QStringLiteral("Ωzrtn").toUtf8()));
    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.size(), 26 + 14 + 2); // the final empty line, and split's empty tail
    // Starting at index 1 leaves out the declaration, the only plain line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        if (line.isEmpty())
            continue;
        // Scrambled lines are never plain tags or values; unscrambling gives them.
        QCOMPARE(ListGlobals::encodeWord(line) == line, false);
    }
}

QTEST_GUILESS_MAIN(TestListWriter)
#include "test_listwriter.moc"
