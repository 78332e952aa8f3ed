#pragma once
// Splits a text file's bytes into lines: UTF-8, an optional byte-order mark
// skipped, and LF, CRLF or a lone CR all ending a line, so a list edited on
// another system reads the same.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zav::listfile {

class LineReader {
public:
    explicit LineReader(const QByteArray &bytes);
    // The next line without its line end; an empty text at the end.
    QString readLine();
    bool atEnd() const { return mNext >= mLines.size(); }

private:
    QStringList mLines;
    qsizetype mNext = 0;
};

} // namespace zav::listfile
