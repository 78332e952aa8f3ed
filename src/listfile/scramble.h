#pragma once
// The fixed, keyless substitution that hides word-list lines from a casual
// reader. It is its own inverse: ROT13 within a-z and within A-Z, and each
// digit d paired with (d + 5) mod 10. A teacher can undo it with
//   tr 'A-Za-z0-9' 'N-ZA-Mn-za-m5-90-4'
// Only ASCII letters and digits change, so the same substitution applies to
// UTF-8 bytes: the list file is scrambled and unscrambled as bytes. On texts
// it is the list's encodeWord and decodeWord (wordlist.h), defined in
// scramble.cpp beside the byte forms.

#include <QByteArray>
#include <QByteArrayView>

namespace zav::listfile {

// The scrambling on UTF-8 bytes, in place.
void scrambleBytes(char *data, qsizetype size);
inline void scrambleBytes(QByteArray &bytes) { scrambleBytes(bytes.data(), bytes.size()); }
// Which plain tag or header start a line begins with, ignoring case: its
// index among them, or -1. plainPrefixIndex("</worditem") gives a tag's index.
int plainPrefix(QByteArrayView line);
int plainPrefixIndex(const char *prefix);
inline bool beginsPlain(QByteArrayView line) { return plainPrefix(line) >= 0; }

// Whether a line's first ten characters are the ten-character tag, letter
// case ignored; tag is written in lower case.
bool hasTag(QByteArrayView line, const char *tag);

} // namespace zav::listfile
