/*
 * Checks at start-up that the system is new enough: checkSystemRequirements asks the platform, and
 * checkSystemVersion shows the message and quits when one comes back.
 */
#include "systemcheck.h"

#include "platform/platform.h"

namespace zav {

std::optional<QString> systemCheckMessage(bool queryOk, qint32 version, const QString &homePage)
{
    // A failed query never refuses; otherwise a version below the minimum, such as 0x1039 against
    // 0x1040, gets the message.
    if (!queryOk || version >= kMinimumSystemVersion)
        return std::nullopt;
    return QStringLiteral("This version of this program requires Mac OS X 10.4 or higher.  "
                          "Please visit the program home page at ")
        + homePage + QStringLiteral(" for information about versions for other systems.");
}

bool checkSystemRequirements()
{
    qint32 version = 0;
    const bool known = platform::system().systemVersion(version);
    return checkSystemVersion(known, version);
}

bool checkSystemVersion(bool queryOk, qint32 version)
{
    const auto message = systemCheckMessage(queryOk, version);
    if (!message)
        return true;
    platform::dialogs().messageBox(*message);
    platform::system().quit();
    return false;
}

} // namespace zav
