#pragma once
// Splits a text file's bytes into lines: an optional UTF-8 byte-order mark
// skipped, and LF, CRLF or a lone CR all ending a line, so a list edited on
// another system reads the same. Line ends are ASCII and never occur inside
// a UTF-8 sequence, so the bytes are split as they stand.

#include <QByteArray>
#include <QByteArrayView>

namespace zav::listfile {

class LineReader {
public:
    explicit LineReader(const QByteArray &bytes);
    // The next line without its line end; an empty line at the end. The view
    // points into the bytes given to the constructor.
    QByteArrayView readLine();
    bool atEnd() const { return mPos >= mEnd; }

private:
    const char *mPos;
    const char *mEnd;
};

} // namespace zav::listfile
