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

// Reads a whole file; false with a reason when it cannot.
bool loadListFile(const QString &path, QByteArray *bytes, QString *error);

} // namespace zav::listfile
