#pragma once
// The fixed, keyless substitution that hides word-list lines from a casual
// reader. It is its own inverse: ROT13 within a-z and within A-Z, and each
// digit d paired with (d + 5) mod 10. A teacher can undo it with
//   tr 'A-Za-z0-9' 'N-ZA-Mn-za-m5-90-4'

#include <QString>

namespace zav::listfile {

QString encodeWord(const QString &s);
// Unscrambles a file line, but hands back unchanged a line that already
// begins (ignoring case) with one of the file's plain tags or its header.
QString decodeWord(const QString &s);

// A line's first ten characters, case-folded: the file's lines are told
// apart by them, letter case ignored. Compare with lower-case tags.
QString tagHead(QStringView line);

} // namespace zav::listfile
