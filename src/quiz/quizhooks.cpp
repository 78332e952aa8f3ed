/*
 * Gives every caller the same QuizHooks object, created on first use.
 */
#include "quizhooks.h"

namespace quillory {

QuizHooks &quizHooks()
{
    // A function-local static, so all callers share one set of hooks.
    static QuizHooks hooks;
    return hooks;
}

} // namespace quillory
