#include "scorereport.h"

#include "platform/platform.h"

#include <QHostAddress>
#include <QTextBoundaryFinder>
#include <QtEndian>

#include <algorithm>

namespace quillory {
namespace {
const QString kProgram = QStringLiteral("Zav Quillory 1.8");
const QString kSeparator = QStringLiteral(", ");
constexpr qsizetype kMaxLineBytes = kMaxGroupMessage - kGroupMessageHeader;

// The name and title travel on one line of the report.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        const QChar::Category kind = c.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line
            || kind == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

qsizetype utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

// The longest start of text, ending between two characters as the reader
// sees them, whose UTF-8 form fits maxBytes.
QString cutToBytes(const QString &text, qsizetype maxBytes)
{
    if (utf8Size(text) <= maxBytes)
        return text;
    if (maxBytes <= 0)
        return QString();
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype pos = finder.toNextBoundary(); pos > 0; pos = finder.toNextBoundary())
        ends.append(pos);
    // The ends grow with their byte counts: find the last that fits.
    const auto firstTooLong = std::partition_point(ends.begin(), ends.end(), [&](qsizetype end) {
        return utf8Size(QStringView(text).left(end)) <= maxBytes;
    });
    if (firstTooLong == ends.begin())
        return QString();
    return text.left(*(firstTooLong - 1));
}
} // namespace

QString scoreReportLine(const ScoreReport &report, const QDateTime &when, const QLocale &locale)
{
    QString name = report.name.isEmpty() ? QStringLiteral("NoName") : oneLine(report.name);
    QString title = oneLine(report.title);
    const QString afterTitle = QStringLiteral("Correct: ") + QString::number(report.score)
        + QStringLiteral(", Total Words: ") + QString::number(report.asked)
        + (report.perfect ? QStringLiteral(", Perfect Score!, ") : kSeparator)
        + locale.toString(when.time(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.date(), QLocale::ShortFormat);
    const QString beforeTitle = kSeparator + kProgram + kSeparator;

    const qsizetype room = kMaxLineBytes - utf8Size(beforeTitle) - utf8Size(kSeparator)
        - utf8Size(afterTitle);
    const qsizetype titleBytes = utf8Size(title);
    if (utf8Size(name) + titleBytes > room) {
        name = cutToBytes(name, room - titleBytes);
        title = cutToBytes(title, room - utf8Size(name));
    }
    return name + beforeTitle + title + kSeparator + afterTitle;
}

QByteArray groupMessage(quint32 command, const QByteArray &data)
{
    QByteArray message(kGroupMessageHeader, '\0');
    qToBigEndian<quint32>(quint32(kGroupMessageHeader + data.size()), message.data());
    qToBigEndian<quint32>(command, message.data() + 4);
    message += data;
    return message;
}

std::optional<quint32> dottedClassD(const QString &groupId)
{
    // Read here rather than by an address parser, which may take a leading
    // 0 for octal. Each number counts by its value, however many leading
    // zeros it has; a value past 255 stays at 256, so that no run of digits
    // can wrap round into range.
    quint32 numbers[4] = {0, 0, 0, 0};
    int index = 0;
    for (const QChar c : groupId) {
        if (c == QLatin1Char('.')) {
            if (++index > 3)
                return std::nullopt;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            numbers[index] = std::min<quint32>(numbers[index] * 10 + quint32(c.unicode() - '0'), 256);
        } else {
            return std::nullopt;
        }
    }
    if (index != 3 || numbers[0] < 224 || numbers[0] > 239)
        return std::nullopt;
    for (quint32 n : numbers) {
        if (n > 255)
            return std::nullopt;
    }
    return (numbers[0] << 24) | (numbers[1] << 16) | (numbers[2] << 8) | numbers[3];
}

qint32 groupIdHash(const QString &groupId)
{
    // Unsigned arithmetic wraps as the signed hash Gathmere computes is
    // defined to, without the undefined behaviour of a signed overflow. The
    // empty text before the first character adds code 0.
    quint32 h = 0;
    for (const char32_t code : groupId.toLower().toUcs4())
        h = 31u * h + quint32(code);
    return qint32(h);
}

quint32 groupAddressFromHash(qint32 hash)
{
    // The remainder takes the hash's sign, as C++'s % does.
    const quint32 h = quint32(hash % 16777216);
    const quint32 b0 = h & 0xff;
    const quint32 b1 = (h >> 8) & 0xff;
    const quint32 b2 = (h >> 16) & 0xff;
    const quint32 b3 = (h >> 24) & 0xff;
    return ((224 + (b3 + b1) % 16) << 24) | (((b2 + b1) % 256) << 16) | (((b0 + b1) % 256) << 8)
        | ((2 * b0) % 256);
}

quint32 groupAddress(const QString &groupId)
{
    if (const auto dotted = dottedClassD(groupId))
        return *dotted;
    return groupAddressFromHash(groupIdHash(groupId));
}

void sendGroupMessage(const QString &groupId, quint32 command, const QByteArray &data)
{
    zav::platform::GroupMessenger &messenger = zav::platform::messenger();
    if (!messenger.bind(kGathmerePort))
        return;
    const QHostAddress group(groupAddress(groupId));
    // A failed join still lets the message go out.
    messenger.join(group);
    messenger.send(group, kGathmerePort, groupMessage(command, data));
    messenger.leave(group);
    messenger.close();
}

} // namespace quillory
