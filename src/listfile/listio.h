#pragma once
// Reading a list file's bytes and saving them safely.

#include <QByteArray>
#include <QString>

namespace zav::listfile {

// The name a list is saved under: the chosen path, with ".spl" added unless
// its name already ends so (letter case ignored).
QString withListExtension(const QString &path);

// Writes bytes to a temporary file beside path and moves it over path, so a
// failed save leaves the old file as it was. Sets the list type and creator
// codes where the file system can hold them. On failure returns false and a
// reason in *error.
bool saveListFile(const QString &path, const QByteArray &bytes, QString *error);

// A list file is a few dozen bytes per item; anything far larger is not one.
inline constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;

// Reads a whole file; false with a reason when it cannot. Only a regular
// file is read, and never more than kMaxListFileBytes + 1 bytes: a named
// pipe or a device is refused without waiting on it.
bool loadListFile(const QString &path, QByteArray *bytes, QString *error);

} // namespace zav::listfile
