#include "systemcheck.h"

namespace zav {

std::optional<QString> systemCheckMessage(bool queryOk, qint32 version, const QString &homePage)
{
    if (!queryOk || version >= kMinimumSystemVersion)
        return std::nullopt;
    return QStringLiteral("This version of this program requires Mac OS X 10.4 or higher.  "
                          "Please visit the program home page at ")
        + homePage + QStringLiteral(" for information about versions for other systems.");
}

} // namespace zav
