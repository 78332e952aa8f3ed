/*
 * Holds the program's one set of editor hooks, built on first call.
 */
#include "editorhooks.h"

namespace tessik {

EditorHooks &editorHooks()
{
    static EditorHooks hooks;
    return hooks;
}

} // namespace tessik
