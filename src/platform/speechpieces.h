#pragma once
// How a text is cut for speech (speechpieces.cpp): the media module
// synthesizes one piece at a time, so the first sound comes quickly and a
// newer text, a stop or the end of the program never waits for more than
// one piece's synthesis. Qt Core only.

#include <QStringList>

namespace zav::platform::media {

// The longest piece: some five seconds of speech, a tenth of a second to
// synthesize.
inline constexpr qsizetype kPieceChars = 80;

// The text's pieces in order: a sentence each, where one is longer than
// kPieceChars cut after its last clause mark or word that fits, and a word
// longer than that cut where it must be. Runs of white space become one
// space; a text of white space has no pieces.
QStringList speechPieces(const QString &text);

} // namespace zav::platform::media
