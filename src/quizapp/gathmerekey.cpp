#include "gathmerekey.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillory {
namespace {
// Where the line starting at from ends (its line end excluded) and where
// the next line starts; next is -1 when the bytes end inside the line.
struct LineSpan {
    qsizetype end;
    qsizetype next;
};

LineSpan lineAt(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return {i, i + 1};
        if (bytes[i] == '\r')
            return {i, (i + 1 < bytes.size() && bytes[i + 1] == '\n') ? i + 2 : i + 1};
    }
    return {bytes.size(), -1};
}

// The file's first limit + 1 bytes (one more than is used tells whether the
// file goes on), or false when it is not a regular file we may read.
bool readPrefix(const QString &path, QByteArray &out)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO of that name cannot wait for a
    // writer; the type is checked on what was actually opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        out.resize(kGathmereKeyFileLimit + 1);
        qsizetype got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, size_t(out.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        out.truncate(got);
    }
    ::close(fd);
    return ok;
}
} // namespace

bool gathmereIdActive(const QString &progId)
{
    // Characters, not UTF-16 units: an id of letters outside the basic
    // plane counts each letter once.
    qsizetype characters = 0;
    for (qsizetype i = 0; i < progId.size(); ++i) {
        if (!(progId.at(i).isLowSurrogate() && i > 0 && progId.at(i - 1).isHighSurrogate()))
            ++characters;
    }
    return characters > 4;
}

GathmereKey parseGathmereKey(QByteArrayView bytes, bool truncated)
{
    GathmereKey key;
    if (bytes.isEmpty())
        return key;
    const LineSpan first = lineAt(bytes, 0);
    if (first.next < 0 || first.next >= bytes.size())
        return key; // one line or less: no group id
    const LineSpan second = lineAt(bytes, first.next);
    if (second.next < 0 && truncated)
        return key; // the id runs past what was read
    key.progId = QString::fromUtf8(bytes.sliced(first.next, second.end - first.next));
    key.active = gathmereIdActive(key.progId);
    return key;
}

GathmereKey readGathmereKeyFile(const QString &folder)
{
    QByteArray bytes;
    if (!readPrefix(QDir(folder).filePath(kGathmereKeyFileName), bytes))
        return {};
    const bool truncated = bytes.size() > kGathmereKeyFileLimit;
    if (truncated)
        bytes.truncate(kGathmereKeyFileLimit);
    return parseGathmereKey(bytes, truncated);
}

} // namespace quillory
