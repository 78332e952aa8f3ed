/*
 * The perfect-score results window: the shared results window with the default design and its own
 * backdrop.
 */
#include "wResults.h"

namespace quillory {

namespace {
ResultsWindow::Design perfectScoreDesign()
{
    ResultsWindow::Design d;
    d.backdrop = QStringLiteral("pResults1_th1");
    d.size = QSize(453, 365);
    return d;
}
} // namespace

wResults::wResults() : ResultsWindow(perfectScoreDesign()) {}

} // namespace quillory
