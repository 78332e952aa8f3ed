/*
 * Installs a messenger and an instance link, each made once on the first call.
 */
#include "networkservices.h"

namespace zav::platform {

void installNetworkServices()
{
    static DesktopMessenger messenger;
    static DesktopInstanceLink instanceLink;
    install(&messenger);
    install(&instanceLink);
}

} // namespace zav::platform
