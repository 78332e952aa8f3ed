/*
 * Holds the one list document type, which is filled on first use through zavq(). It also keeps a
 * set of type names, recorded each time a filter is built, which isRegisteredDocumentType
 * consults.
 */
#include "filetypes.h"

#include <QSet>

namespace zav::listfile {

namespace {
QSet<QString> &registry()
{
    static QSet<QString> names;
    return names;
}
} // namespace

FileType FileTypes1::pzavq;

QString FileType::filter() const
{
    registry().insert(name);
    return QStringLiteral("%1 (*%2)").arg(name, extensions);
}

void FileTypes1::_Initialize()
{
    pzavq = FileType{};
    pzavq.name = QStringLiteral("Zav Quillory 1.x Files");
    pzavq.extensions = QStringLiteral(".spl");
    pzavq.macType = QStringLiteral("JSw8");
    pzavq.macCreator = QStringLiteral("JSw8");
    (void)pzavq.filter();
}

const FileType &FileTypes1::zavq()
{
    // An empty name marks the type as not yet filled.
    if (pzavq.name.isEmpty())
        _Initialize();
    return pzavq;
}

bool isRegisteredDocumentType(const QString &name)
{
    return registry().contains(name);
}

} // namespace zav::listfile
