/*
 * Stores and reads a file's type and creator codes as two user extended attributes, writing the
 * creator first.
 */
#include "filecodes.h"

#include <QFile>

#include <sys/xattr.h>

namespace zav::listfile {

namespace {
constexpr const char *kTypeAttr = "user.zav.filetype";
constexpr const char *kCreatorAttr = "user.zav.creator";

bool setAttr(const QString &path, const char *name, const QString &value)
{
    const QByteArray p = QFile::encodeName(path);
    const QByteArray v = value.toLatin1();
    return ::setxattr(p.constData(), name, v.constData(), size_t(v.size()), 0) == 0;
}

QString getAttr(const QString &path, const char *name)
{
    const QByteArray p = QFile::encodeName(path);
    // Only 16 bytes fit: a longer value, a missing attribute or any other error gives an empty
    // text.
    char buf[16];
    const ssize_t n = ::getxattr(p.constData(), name, buf, sizeof buf);
    return n > 0 ? QString::fromLatin1(buf, int(n)) : QString();
}
} // namespace

bool setTypeAndCreator(const QString &path, const QString &type, const QString &creator)
{
    // Both attributes are attempted even when the first fails; the result is true only when both
    // were stored.
    const bool c = setAttr(path, kCreatorAttr, creator);
    const bool t = setAttr(path, kTypeAttr, type);
    return c && t;
}

QString fileType(const QString &path) { return getAttr(path, kTypeAttr); }
QString fileCreator(const QString &path) { return getAttr(path, kCreatorAttr); }

} // namespace zav::listfile
