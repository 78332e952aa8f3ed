// How a text is cut for speech: a sentence a piece, none longer than the
// limit, cut where a listener would pause, and nothing of the text lost.

#include "platform/speechpieces.h"

#include <QTest>

using zav::platform::media::kPieceChars;
using zav::platform::media::speechPieces;

namespace {
// A sentence of clauses, longer than a piece.
const QString kLongClauses = QStringLiteral(
    "The quick brown fox jumps over the lazy dog, while the cat sleeps on the warm mat; "
    "then the dog wakes up");
} // namespace

// Two kinds of cases: exact expected cuts for chosen short texts, and checks on long generated
// texts that no piece is empty or over kPieceChars and that nothing is lost.
class TestSpeechPieces : public QObject {
    Q_OBJECT
private slots:
    void pieces_data();
    void pieces();
    void noPieceTooLongAndNothingLost_data();
    void noPieceTooLongAndNothingLost();
};

void TestSpeechPieces::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // A text within the limit and with no sentence end comes back unchanged as a single piece.
    QTest::newRow("a word") << QStringLiteral("owl") << QStringList{QStringLiteral("owl")};
    // A null text gives an empty list, not a list with one empty piece.
    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("white space only") << QStringLiteral(" \t\n ") << QStringList();
    // Inner runs of blanks and line breaks become one space and the ends are trimmed, just as
    // QString::simplified does, which the property test below relies on.
    QTest::newRow("spaces and lines become one space")
        << QStringLiteral("  brown \n\n bear  ") << QStringList{QStringLiteral("brown bear")};
    // All three sentences would fit in one piece, but each sentence end followed by a space starts
    // a new piece.
    QTest::newRow("a sentence each")
        << QStringLiteral("It rains. Does it? Yes!")
        << QStringList{QStringLiteral("It rains."), QStringLiteral("Does it?"), QStringLiteral("Yes!")};
    QTest::newRow("a point inside a word ends nothing")
        << QStringLiteral("Version 1.5 of it.") << QStringList{QStringLiteral("Version 1.5 of it.")};
    QTest::newRow("their, as in their house")
        << QStringLiteral("their, as in their house") << QStringList{QStringLiteral("their, as in their house")};
    // The whole sentence is 104 characters. Cutting after "mat;" would give a first piece of 82
    // characters, which is over the limit that the word row below pins to between 80 and 87. So
    // the cut goes back to the comma after "dog", giving pieces of 44 and 59 characters.
    QTest::newRow("a long sentence cut after its last clause that fits, not its last word")
        << kLongClauses
        << QStringList{QStringLiteral("The quick brown fox jumps over the lazy dog,"),
                       QStringLiteral("while the cat sleeps on the warm mat; then the dog wakes up")};
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                                         "thirteen fourteen fifteen");
    // The expected first piece is exactly 80 characters, and adding " fifteen" would make it 88.
    // The row therefore holds only if kPieceChars is from 80 to 87, and a piece exactly at the
    // limit is accepted.
    QTest::newRow("no clause mark: cut after the last word that fits, right at the limit")
        << words
        << QStringList{QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen fourteen"),
                       QStringLiteral("fifteen")};
    // With no blank within reach, the word is cut hard at exactly kPieceChars, and the remaining
    // 20 characters form the second piece.
    const QString oneWord(kPieceChars + 20, QLatin1Char('a'));
    QTest::newRow("one word longer than a piece")
        << oneWord << QStringList{oneWord.left(kPieceChars), oneWord.mid(kPieceChars)};
    // A character outside the basic plane sits across the limit.
    const QString wide = QString(kPieceChars - 1, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x90\x9D") + QLatin1Char('b');
    // The character takes two UTF-16 units, at indices kPieceChars-1 and kPieceChars, so a cut at
    // the limit would split it. The first piece ends one unit early instead, and the whole
    // character starts the second piece together with the 'b'.
    QTest::newRow("never half a character")
        << wide << QStringList{wide.left(kPieceChars - 1), wide.mid(kPieceChars - 1)};
}

void TestSpeechPieces::pieces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // QCOMPARE on QStringList checks the order and exact text of every piece, so an extra empty
    // piece or an untrimmed one fails.
    QCOMPARE(speechPieces(text), expected);
}

void TestSpeechPieces::noPieceTooLongAndNothingLost_data()
{
    QTest::addColumn<QString>("text");
    QStringList sentences;
    // Each sentence is 66 characters, so it fits in one piece; 45 of them joined make about 3000
    // characters.
    for (int i = 0; i < 45; ++i)
        sentences.append(QStringLiteral("The quick brown fox jumps over the lazy dog, while the cat sleeps."));
    QTest::newRow("minutes of speech") << sentences.join(QLatin1Char(' '));
    QTest::newRow("clauses") << kLongClauses + QLatin1Char(' ') + kLongClauses;
    QString mixed;
    for (int i = 0; i < 300; ++i)
        mixed += QString(i % 37 + 1, QLatin1Char('x')) + QLatin1String(i % 5 ? " " : ", ") + (i % 11 ? "" : ". ");
    QTest::newRow("words of every length") << mixed;
}

// Whatever the text: no piece is empty or over the limit, and the pieces,
// joined by spaces, are the text with its white space made single.
void TestSpeechPieces::noPieceTooLongAndNothingLost()
{
    QFETCH(QString, text);
    const QStringList pieces = speechPieces(text);
    // Every row's text has words, so an empty result is a failure here.
    QVERIFY(!pieces.isEmpty());
    for (const QString &piece : pieces) {
        QVERIFY2(!piece.isEmpty() && piece.size() <= kPieceChars, qPrintable(piece));
        // No piece may have a blank at either end, so joining with one space below gives exactly
        // single spaces.
        QCOMPARE(piece, piece.trimmed());
    }
    // In these texts every cut falls at a blank, so joining the pieces with one space must rebuild
    // the simplified text character for character.
    QCOMPARE(pieces.join(QLatin1Char(' ')), text.simplified());
}

// The test runs without an application object, so speechPieces is exercised as a plain function.
QTEST_APPLESS_MAIN(TestSpeechPieces)
#include "test_speechpieces.moc"
