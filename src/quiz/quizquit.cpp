// The decision after a Quit or Close chosen outside the quiz window.

#include "mGlobals.h"
#include "quizhooks.h"

#include "platform/platform.h"

namespace quillory {

void QuizGlobals::mQuitRoutine()
{
    // bClean stays false until a list is first opened.
    if (!bClean) {
        if (const auto &ask = quizHooks().askToEndQuiz)
            ask();
    } else if (bQuit) {
        zav::platform::system().quit();
    } else if (const auto &showStart = quizHooks().showStartWindow) {
        showStart();
    }
}

} // namespace quillory
