// The ways from the start window into the editor, and the decision that ends
// work on a list.

#include "mGlobals.h"

#include "editorhooks.h"

#include "platform/platform.h"

namespace tessik {

namespace {
void resetForNewList(EditorGlobals &g)
{
    // Rows of the list going away must not be exchanged in the next one.
    if (const auto &closeSwap = editorHooks().closeSwapDialog)
        closeSwap();
    g.iCurrentWord = 1;
    g.iTotalWords = 0;
    g.iWordNumber = 0;
    g.bClean = true;
    g.resetSlots();
    g.sListName = zav::listfile::kNullData;
}

// The editor is shown before the start window closes: closing the start
// window with no editor open would end the program.
void showEditorInsteadOfStart()
{
    if (const auto &showEditor = editorHooks().showEditor)
        showEditor();
    if (const auto &closeStart = editorHooks().closeStartWindow)
        closeStart();
}
} // namespace

void EditorGlobals::openWordList()
{
    resetForNewList(*this);
    readFile();
    // A cancelled dialog, or a file that was refused or could not be read,
    // leaves the list unnamed: the start window stays.
    if (zav::listfile::isNullData(sListName))
        return;
    showEditorInsteadOfStart();
    if (bMainIsOpen && mView)
        mView->showListState();
}

void EditorGlobals::newWordList()
{
    resetForNewList(*this);
    showEditorInsteadOfStart();
}

bool EditorGlobals::hasUnsavedChanges() const
{
    if (!bClean)
        return true;
    const EditorView *editor = bMainIsOpen ? mView : nullptr;
    return editor && editor->itemBeingTyped();
}

void EditorGlobals::mQuitRoutine()
{
    if (hasUnsavedChanges()) {
        if (const auto &ask = editorHooks().askSaveChanges)
            ask();
        return;
    }
    if (bQuit) {
        zav::platform::system().quit();
        return;
    }
    if (const auto &showStart = editorHooks().showStartWindow)
        showStart();
}

} // namespace tessik
