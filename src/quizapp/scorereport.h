#pragma once
// The score report Gathmere collects: one line of text per finished quiz,
// scrambled, framed as a group message and sent as one UDP multicast
// datagram to the group the key file names. The line's layout, the framing,
// the port and the group-address derivation are what Gathmere expects, to
// the byte.

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace quillory {

inline constexpr quint16 kGathmerePort = 5563;
inline constexpr quint32 kScoreReportCommand = 510;
// The largest UDP payload an Ethernet frame carries unfragmented.
inline constexpr qsizetype kMaxGroupMessage = 1472;
inline constexpr qsizetype kGroupMessageHeader = 8;

struct ScoreReport {
    QString name;  // as typed; empty gives "NoName"
    QString title; // the quiz title the results window shows
    qint32 score = 0;
    qint32 asked = 0;
    bool perfect = false; // the perfect-score window
};

// The line before scrambling: name, program and version, title, score,
// total, the perfect-score mark, then the time and date in the locale's
// short formats. Control characters in the name and title become blanks, so
// the line stays one line; commas stay, the reader knows no escaping. The
// name, then the title, is cut (never within a character) so that the
// framed message fits kMaxGroupMessage bytes.
QString scoreReportLine(const ScoreReport &report, const QDateTime &when,
                        const QLocale &locale = QLocale());

// Length (header included) and command as big-endian 32-bit integers, then
// the data.
QByteArray groupMessage(quint32 command, const QByteArray &data);

// A group id written as a dotted class-D address (only digits and full
// stops, four decimal numbers, the first 224 to 239, the others up to 255 by
// value, leading zeros allowed, an empty number 0) is that address; nullopt
// for any other id.
std::optional<quint32> dottedClassD(const QString &groupId);
// The hash of a group id, lower-cased, over its characters' codes, wrapping
// as a signed 32-bit integer does.
qint32 groupIdHash(const QString &groupId);
// The multicast address Gathmere derives from a hash.
quint32 groupAddressFromHash(qint32 hash);
// The multicast address of a group id, as an IPv4 address in host order.
quint32 groupAddress(const QString &groupId);

// Binds the port, joins the group, sends one message and leaves the group,
// through the platform's messenger. A port that cannot be bound loses the
// message; nothing is reported.
void sendGroupMessage(const QString &groupId, quint32 command, const QByteArray &data);

} // namespace quillory
