/*
 * Tests ListGlobals::encodeWord, a pairing of characters that undoes itself, and decodeWord, which
 * reverses it on a whole line. encodeWord changes only ASCII letters and digits, each to a
 * different partner of the same class and case, and keeps the length. decodeWord returns a line
 * unchanged when its first ten characters match one of 29 plain tag prefixes in any case.
 * Otherwise it scrambles the line back, so values, short fragments and scrambled tags come out
 * unscrambled.
 */
#include "listfile/scramble.h"
#include "listfile/wordlist.h"

#include <QtTest>

using namespace zav::listfile;

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    void pairingIsAFixedPointFreeInvolutionWithinClasses();
    void pairingIsTheDocumentedTrTable();
    void otherCharactersPassUnchanged_data();
    void otherCharactersPassUnchanged();
    void scramblingTwiceGivesTheTextBack_data();
    void scramblingTwiceGivesTheTextBack();
    void plainPrefixesPassDecodeUnchanged_data();
    void plainPrefixesPassDecodeUnchanged();
    void shortAndOtherLinesAreUnscrambled_data();
    void shortAndOtherLinesAreUnscrambled();
    void scrambledTagLinesDecodeToPlainTags_data();
    void scrambledTagLinesDecodeToPlainTags();
};

void TestScramble::pairingIsAFixedPointFreeInvolutionWithinClasses()
{
    // The 62 ASCII letters and digits: each must map to a different character of the same class,
    // and that character must map back.
    const QString all = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QCOMPARE(all.size(), 62);
    for (QChar c : all) {
        const QChar p = ListGlobals::encodeWord(QString(c)).at(0);
        QVERIFY2(p != c, qPrintable(QString(c)));
        QCOMPARE(ListGlobals::encodeWord(QString(p)).at(0), c);
        QCOMPARE(p.isLower(), c.isLower());
        QCOMPARE(p.isUpper(), c.isUpper());
        QCOMPARE(p.isDigit(), c.isDigit());
        // An upper-case letter maps to the upper case of its lower-case partner.
        if (c.isLower())
            QCOMPARE(ListGlobals::encodeWord(QString(c.toUpper())).at(0), p.toUpper());
    }
}

// Files written by older copies of the programs must stay readable, so the
// pairing is pinned to the table a teacher can apply with tr.
void TestScramble::pairingIsTheDocumentedTrTable()
{
    // Letters map 13 places on within their own alphabet and digits 5 on, wrapping around, as this
    // table shows.
    QCOMPARE(ListGlobals::encodeWord(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")),
             QStringLiteral("nopqrstuvwxyzabcdefghijklmNOPQRSTUVWXYZABCDEFGHIJKLM5678901234"));
    // The marker's punctuation stays; only its letters change.
    QCOMPARE(ListGlobals::encodeWord(QStringLiteral("<nulldata/>")), QStringLiteral("<ahyyqngn/>"));
    // The minus sign stays, so a negative number keeps its sign.
    QCOMPARE(ListGlobals::encodeWord(QStringLiteral("-1250")), QStringLiteral("-6705"));
}

void TestScramble::otherCharactersPassUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("punctuation") << QStringLiteral(" <>/_?=\".,-\t\r\n");
    QTest::newRow("accented") << QStringLiteral("éàüßÉÑ");
    QTest::newRow("other scripts") << QStringLiteral("Ωλ Жж 漢字 ١٢٣");
    // Full-width digits and letters are not ASCII, so they pass unchanged.
    QTest::newRow("full-width digits") << QStringLiteral("１２３ＡＢＣ");
}

void TestScramble::otherCharactersPassUnchanged()
{
    QFETCH(QString, text);
    QCOMPARE(ListGlobals::encodeWord(text), text);
    // decodeWord returns these unchanged too, whether or not a prefix matches.
    QCOMPARE(ListGlobals::decodeWord(text), text);
}

void TestScramble::scramblingTwiceGivesTheTextBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("Necessary");
    QTest::newRow("mixed") << QStringLiteral("café No. 42 <b>x</b>");
    // The emoji is two UTF-16 units, neither ASCII, so both pass and the length holds.
    QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600z9");
    QTest::newRow("negative number") << QStringLiteral("-907");
}

void TestScramble::scramblingTwiceGivesTheTextBack()
{
    QFETCH(QString, text);
    const QString once = ListGlobals::encodeWord(text);
    QCOMPARE(once.size(), text.size());
    QCOMPARE(ListGlobals::encodeWord(once), text);
    // Each position changes exactly when it holds an ASCII letter or digit.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool asciiAlnum = c.unicode() < 128 && c.isLetterOrNumber();
        QCOMPARE(once[i] != c, asciiAlnum);
    }
    // Upper-casing commutes with the pairing.
    QCOMPARE(ListGlobals::encodeWord(text.toUpper()), once.toUpper());
}

void TestScramble::plainPrefixesPassDecodeUnchanged_data()
{
    QTest::addColumn<QString>("prefix");
    const char *prefixes[] = {
        "<wordlist>", "</wordlist", "<?xml vers", "<setupnow>", "</setupnow",
        "<randword>", "</randword", "<say_word>", "</say_word", "<show_def>",
        "</show_def", "<showcorr>", "</showcorr", "<forccorr>", "</forccorr",
        "<totwords>", "</totwords", "<askwords>", "</askwords", "<worditem>",
        "</worditem", "<wordordr>", "</wordordr", "<the_word>", "</the_word",
        "<wordpron>", "</wordpron", "<word_def>", "</word_def",
    };
    // Each prefix is ten characters, so an opening tag fits whole and a closing tag loses its
    // final '>'.
    QCOMPARE(std::size(prefixes), size_t(29));
    for (const char *p : prefixes)
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestScramble::plainPrefixesPassDecodeUnchanged()
{
    QFETCH(QString, prefix);
    QCOMPARE(prefix.size(), 10);
    // A match holds in upper case and whatever follows the tenth character.
    for (const QString &line : {prefix, prefix.toUpper(), prefix + QStringLiteral("> and more 123"),
                                prefix.toUpper() + QStringLiteral("xyz")}) {
        QCOMPARE(ListGlobals::decodeWord(line), line);
    }
}

void TestScramble::shortAndOtherLinesAreUnscrambled_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // Nine characters fall short of a ten-character prefix, so the line is scrambled back.
    QTest::newRow("nine characters of a tag") << QStringLiteral("<wordlist") << QStringLiteral("<jbeqyvfg");
    QTest::newRow("plain value") << QStringLiteral("lrf") << QStringLiteral("yes");
    QTest::newRow("empty marker") << QStringLiteral("<ahyyqngn/>") << QStringLiteral("<nulldata/>");
    // A leading blank moves the tag off the start, so no prefix matches.
    QTest::newRow("blank before a tag") << QStringLiteral(" <wordlist>") << QStringLiteral(" <jbeqyvfg>");
    // A value whose scrambled form happens to look like a tag cannot be told
    // from one and comes back as stored.
    QTest::newRow("value stored as a tag") << QStringLiteral("<WordList>x") << QStringLiteral("<WordList>x");
}

void TestScramble::shortAndOtherLinesAreUnscrambled()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(ListGlobals::decodeWord(line), expected);
}

void TestScramble::scrambledTagLinesDecodeToPlainTags_data()
{
    QTest::addColumn<QString>("tag");
    // All 14 tag names, each as an opening and a closing tag.
    for (const char *name : {"wordlist", "setupnow", "randword", "say_word", "show_def", "showcorr",
                             "forccorr", "totwords", "askwords", "worditem", "wordordr", "the_word",
                             "wordpron", "word_def"}) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(name));
        const QString close = QStringLiteral("</%1>").arg(QLatin1String(name));
        QTest::newRow(qPrintable(open)) << open;
        QTest::newRow(qPrintable(close)) << close;
    }
}

void TestScramble::scrambledTagLinesDecodeToPlainTags()
{
    QFETCH(QString, tag);
    // A scrambled tag matches no plain prefix and so decodes back; a plain tag matches and is left
    // as is.
    QCOMPARE(ListGlobals::decodeWord(ListGlobals::encodeWord(tag)), tag);
    // Upper-casing before decoding yields the upper-cased tag, since decoding commutes with case.
    QCOMPARE(ListGlobals::decodeWord(ListGlobals::encodeWord(tag).toUpper()), tag.toUpper());
    QCOMPARE(ListGlobals::decodeWord(tag), tag);
}

QTEST_GUILESS_MAIN(TestScramble)
#include "test_scramble.moc"
