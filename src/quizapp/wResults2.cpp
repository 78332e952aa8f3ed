/*
 * The words-to-study results window: the shared results window given a taller backdrop, the
 * missed-words box and shifted positions.
 */
#include "wResults2.h"

namespace quillory {

namespace {
ResultsWindow::Design wordsToStudyDesign()
{
    ResultsWindow::Design d;
    d.backdrop = QStringLiteral("pResults2_th1");
    d.size = QSize(453, 513);
    d.withMissedWords = true;
    d.scoreWidth = 349;
    d.yourNameTop = 279;
    d.nameTop = 307;
    d.buttonsTop = 417;
    d.quitLeft = 177;
    d.forPrintLeft = 473;
    d.quitShowsPressed = true;
    d.labelsTop = 493;
    d.againLabelLeft = 31;
    d.printLabelLeft = 323;
    // Its score report never carries the perfect-score mark.
    d.reportsPerfectScore = false;
    return d;
}
} // namespace

wResults2::wResults2() : ResultsWindow(wordsToStudyDesign()) {}

} // namespace quillory
