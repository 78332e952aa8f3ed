#pragma once
// Classic Mac type and creator codes have no place on Linux; we carry them as
// extended attributes so a list keeps its identity when copied with them.

#include <QString>

namespace zav::listfile {

// Sets both codes; silently does nothing where the file system has no
// extended attributes. Returns whether both were stored.
bool setTypeAndCreator(const QString &path, const QString &type, const QString &creator);
// The stored codes, or empty texts when there are none.
QString fileType(const QString &path);
QString fileCreator(const QString &path);

} // namespace zav::listfile
