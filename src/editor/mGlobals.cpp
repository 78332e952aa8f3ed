#include "mGlobals.h"

#include <memory>

namespace tessik {

EditorGlobals mGlobals;

EditorGlobals::EditorGlobals()
{
    // The editor's own start values where the list's defaults differ: every
    // slot empty and the cursor on the first item.
    resetSlots();
    iCurrentWord = 1;
}

void EditorGlobals::mReset()
{
    // What the windows keep stays; all else is a fresh state's (built on
    // the heap: the slots are large).
    const zav::AppState windows = *this;
    const bool swapIsOpen = bSwapIsOpen;
    EditorView *const openView = mView;
    *this = *std::make_unique<EditorGlobals>();
    takeWindowFlags(windows);
    bSwapIsOpen = swapIsOpen;
    mView = openView;
}

} // namespace tessik
