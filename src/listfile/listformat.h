#pragma once
// The word-list file: building its text from a list in memory and reading a
// list back from its bytes. No files, dialogs or windows here.

#include "wordlist.h"

#include <QByteArray>

namespace zav::listfile {

inline const QString kHeaderLine = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
inline constexpr char kLineEnd = '\n';
// The same line end as a text, for the texts of several lines the windows
// and routines build.
inline const QString kLineEndText = QString(QLatin1Char(kLineEnd));

// Re-sorts the list, turns a words-to-ask count of 0 into the item count
// (the list keeps that change) and returns the file's UTF-8 text. A count
// above the items written is cut to them in the file only. Every line
// ends with a line end; finalEmptyLine adds one more, as File > Save does.
QByteArray buildListText(ListGlobals &list, bool finalEmptyLine);

enum class ReadMode {
    Editor, // lines, values and header checks trimmed
    Quiz,   // lines taken as decoded; only the random-order value is trimmed
};

enum class ReadStatus { Ok, BadHeader1, BadHeader2, TooManyItems };

// The message a refused file is answered with; empty for Ok.
QString readStatusMessage(ReadStatus status);

// Reads a list from a file's bytes into `list`, replacing its items;
// settings the file does not carry keep their values. Nothing changes
// unless the whole file is accepted. On success the items stand in slots
// 0..n-1 in file order, carrying the order numbers 1..n in the order of the
// file's numbers (file order breaks ties), every later slot is empty and
// iTotalWords is n: the caller may shuffle the numbers, then re-sorts.
ReadStatus parseListText(const QByteArray &bytes, ReadMode mode, ListGlobals &list);

} // namespace zav::listfile
