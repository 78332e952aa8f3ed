#pragma once
// The start-up check that the system is new enough, shared by both programs.
// The caller asks the platform for the version and passes the answer in; a
// query that failed passes, so Linux (which has no such query) always runs.

#include <QString>

#include <optional>

namespace zav {

// The home page the version message points to.
inline const QString kHomePage = QStringLiteral("https://zav.example.org/");

// Oldest supported version, 10.4.0 in the system's 0xMMmp notation.
inline constexpr qint32 kMinimumSystemVersion = 0x1040;

// The message to show before quitting, or nothing when the program may run.
std::optional<QString> systemCheckMessage(bool queryOk, qint32 version,
                                          const QString &homePage = kHomePage);

// The check each program makes as it starts: asks the platform for the
// version; when it is too old, shows the message and quits. True when the
// program may run.
bool checkSystemRequirements();
// The same with the platform's answer given.
bool checkSystemVersion(bool queryOk, qint32 version);

} // namespace zav
