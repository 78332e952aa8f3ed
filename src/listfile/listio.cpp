#include "listio.h"

#include "filetypes.h"
#include "platform/filecodes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zav::listfile {

namespace {
// A list file is a few dozen bytes per item; anything far larger is not one.
constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;

// A write that the disk fills part way returns what it wrote and sets no
// error (the reason would read "Unknown error"); writing the rest then fails
// at once and says why, just as a save onto a disk full from the start does.
// Unbuffered, so that no flush can be cut short the same way.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}
} // namespace

QString withListExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const QString ext = FileTypes1::zavq().extensions;
    if (name.right(ext.size()).compare(ext, Qt::CaseInsensitive) == 0)
        return path;
    return path + ext;
}

bool saveListFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // commit() alone can report success for a file cut short by a full disk:
    // check the size first.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                         && writeAll(file, bytes) && file.size() == bytes.size();
    if (!written || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    const FileType &type = FileTypes1::zavq();
    platform::setTypeAndCreator(path, type.macType, type.macCreator);
    return true;
}

bool loadListFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxListFileBytes) {
        if (error)
            *error = QStringLiteral("The file is too large to be a word list.");
        return false;
    }
    *bytes = file.readAll();
    return true;
}

} // namespace zav::listfile
