#include "listio.h"

#include "filetypes.h"
#include "filecodes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zav::listfile {

namespace {
QString tooLargeReason()
{
    return QStringLiteral("The file is too large to be a word list.");
}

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

// Closes a descriptor on every way out of the reader.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};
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
    setTypeAndCreator(path, type.macType, type.macCreator);
    return true;
}

bool loadListFile(const QString &path, QByteArray *bytes, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Without O_NONBLOCK, opening a named pipe waits for a writer for good.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(qt_error_string(errno));
    const FdCloser closer{fd};
    // Asked of the open file, not its name, so nothing can be swapped in
    // between: a pipe or device could block the reads or never end.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("It is not an ordinary file."));
    if (info.st_size > kMaxListFileBytes)
        return fail(tooLargeReason());

    // The file may still grow while it is read: stop one byte past the limit.
    QByteArray data;
    data.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    while (data.size() <= kMaxListFileBytes) {
        const qint64 room = kMaxListFileBytes + 1 - data.size();
        const ssize_t got = ::read(fd, chunk, size_t(qMin<qint64>(qint64(sizeof chunk), room)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(qt_error_string(errno));
        if (got == 0)
            break;
        data.append(chunk, qsizetype(got));
    }
    if (data.size() > kMaxListFileBytes)
        return fail(tooLargeReason());
    *bytes = std::move(data);
    return true;
}

} // namespace zav::listfile
