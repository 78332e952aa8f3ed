#pragma once
// The key file Gathmere leaves next to Quillory: its second line names the
// group the score reports go to. No key file, no reports.

#include <QByteArrayView>
#include <QString>

namespace quillory {

inline const QString kGathmereKeyFileName = QStringLiteral("GathmereKeyFile");

// A key file holds a few short lines; reading stops after this many bytes.
inline constexpr qsizetype kGathmereKeyFileLimit = 4096;

struct GathmereKey {
    QString progId; // line 2 without its line end, as written
    bool active = false;
};

// Reporting is on for a group id of five characters or more.
bool gathmereIdActive(const QString &progId);

// The key from the file's first bytes. LF, CRLF and CR each end a line;
// line 1 is skipped. truncated: the file goes on past bytes, so a line 2
// that does not end within them is unusable (reporting off) rather than
// read as a shorter group id.
GathmereKey parseGathmereKey(QByteArrayView bytes, bool truncated = false);

// Reads kGathmereKeyFileName in folder. Only a regular file is read (a
// folder or a FIFO of that name leaves reporting off, without waiting on
// it); anything missing or unreadable leaves reporting off.
GathmereKey readGathmereKeyFile(const QString &folder);

} // namespace quillory
