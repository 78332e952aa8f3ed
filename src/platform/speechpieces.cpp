#include "speechpieces.h"

namespace zav::platform::media {

namespace {

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

bool endsClause(QChar c)
{
    return c == u',' || c == u';' || c == u':';
}

// Where the next piece of rest (simplified, not empty) ends: after its
// first sentence if that fits, else at the last break that fits, a clause
// mark's before a word's.
qsizetype pieceEnd(const QString &rest)
{
    const qsizetype fits = qMin(rest.size(), kPieceChars);
    for (qsizetype i = 1; i <= fits; ++i) {
        if (endsSentence(rest.at(i - 1)) && (i == rest.size() || rest.at(i) == u' '))
            return i;
    }
    if (rest.size() <= kPieceChars)
        return rest.size();
    // rest.at(kPieceChars) exists: a space there ends a word that fits.
    const auto lastBreak = [&rest](auto isBreak) -> qsizetype {
        for (qsizetype i = kPieceChars; i > 0; --i) {
            if (rest.at(i) == u' ' && isBreak(rest.at(i - 1)))
                return i;
        }
        return -1;
    };
    qsizetype end = lastBreak(endsClause);
    if (end < 0)
        end = lastBreak([](QChar) { return true; });
    if (end < 0) // one word longer than a piece; never half a character
        end = rest.at(kPieceChars - 1).isHighSurrogate() ? kPieceChars - 1 : kPieceChars;
    return end;
}

} // namespace

QStringList speechPieces(const QString &text)
{
    QStringList pieces;
    QString rest = text.simplified();
    while (!rest.isEmpty()) {
        const qsizetype end = pieceEnd(rest);
        pieces.append(rest.left(end).trimmed());
        rest = rest.mid(end).trimmed();
    }
    return pieces;
}

} // namespace zav::platform::media
