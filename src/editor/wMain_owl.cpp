// The owl on the "Create List" tab: a base picture with two others at fixed
// ticks during the first minute, then a second pair for as long as the
// window stays open.

#include "wMain.h"

#include "common/pictures.h"
#include "common/widgets.h"

namespace tessik {

namespace {

void showOwl(zav::Canvas *owl, const char *name, bool onlyIfChanged)
{
    const QPixmap *pm = zav::picture(QLatin1String(name));
    if (onlyIfChanged && owl->backdrop() == pm)
        return;
    owl->setBackdrop(pm);
}

} // namespace

void wMain::tmrOwlAnim_Action()
{
    const qint32 n = ++iOwlAnim;
    const qint32 every10 = n % 10;
    const qint32 every7 = n % 7;
    if (n <= 60) {
        if (every10 == 0)
            showOwl(cvOwl, "pOwlanim2_th1", false);
        else if (every7 == 0)
            showOwl(cvOwl, "pOwlanim4_th1", false);
        else
            showOwl(cvOwl, "pOwlanim1_th1", true);
    } else if (every10 == 0) {
        showOwl(cvOwl, "pOwlanim5_th1", true);
    } else {
        showOwl(cvOwl, "pOwlanim3_th1", true);
    }
    // Falling back to the start of the second pattern keeps it going forever.
    if (n > 999999)
        iOwlAnim = 60;
}

} // namespace tessik
