#pragma once
// Reading and writing whole files in tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <QtGlobal>

namespace zav::testing {

// A file's bytes, or "<unreadable>" so a comparison fails visibly.
inline QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The example lists shipped in examples/ (ZAV_FIXTURES names the tests'
// own fixtures, beside them).
inline QString examplesDir()
{
    return QDir(QStringLiteral(ZAV_FIXTURES "/../../examples")).absolutePath();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace zav::testing
