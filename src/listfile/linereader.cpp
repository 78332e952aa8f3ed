/*
 * Walks a pointer over the given bytes and returns each line as a view into them, without copying.
 */
#include "linereader.h"

namespace zav::listfile {

LineReader::LineReader(const QByteArray &bytes)
    : mPos(bytes.constData()), mEnd(bytes.constData() + bytes.size())
{
    if (QByteArrayView(bytes).startsWith("\xEF\xBB\xBF"))
        mPos += 3;
}

QByteArrayView LineReader::readLine()
{
    const char *start = mPos;
    while (mPos < mEnd && *mPos != '\n' && *mPos != '\r')
        ++mPos;
    const QByteArrayView line(start, mPos - start);
    if (mPos < mEnd) {
        // A CR directly followed by LF counts as one line end, so CRLF yields no extra empty line.
        if (*mPos == '\r' && mPos + 1 < mEnd && mPos[1] == '\n')
            ++mPos;
        ++mPos;
    }
    return line;
}

} // namespace zav::listfile
