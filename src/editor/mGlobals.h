#pragma once
// Tessik's one module of global state: the list in memory, the editor's
// cursor and settings, the window flags, and the routines that work on them.

#include "editorview.h"

#include "common/appstate.h"
#include "listfile/wordlist.h"

#include <QFont>

namespace tessik {

class EditorGlobals : public zav::listfile::ListGlobals, public zav::AppState {
public:
    // The values the program starts with (mGlobals.cpp).
    EditorGlobals();

    qint32 iWordNumber = 0; // 0-based slot of the item on the editor's page
    bool bUseAll = true;    // the quiz asks every item
    // The swap dialog is open. Kept by the dialog itself: the one-instance
    // helper keeps only the flags both programs share (zav::AppState).
    bool bSwapIsOpen = false;

    // Everything back to the values the program starts with, as start-up
    // puts it and a test before each case: an empty, unnamed list without a
    // file, the cursor on its first item, the quiz settings and look of a new
    // program, no quit pending, no diagnostics. The window-open flags and the
    // view stay: the windows keep them (zav::OneInstance, and the swap dialog
    // its own).
    void mReset();

    // Saving. Each returns whether the list was written; a failure has been
    // told to the user and leaves the list unsaved and the old file intact.
    bool writeFile();   // into fOutputFile (a list without one is saved as)
    bool writeFileAs(); // asks for a file first

    // Asks for a list file and reads it into the (emptied) list. A file that
    // is refused or cannot be read leaves the list unnamed, without a file.
    void readFile();

    // The open editor window, through which the routines below show the list
    // and read the item being typed; null while no editor is open. The window
    // registers itself when it opens and leaves when it closes or goes.
    EditorView *view() const { return mView; }
    void setView(EditorView *view) { mView = view; }

    // Item editing on the editor's page (editing.cpp).
    void mAddWord();
    void nextWord();
    void previousWord();
    void deleteWord();
    // Exchanges the word, pronunciation and definition of the items in slots
    // `from` and `to`, each slot keeping its order number, so the two change
    // places in a quiz's order; the list is then unsaved. When the item on
    // the editor's page is one of the two, what is being typed into it is
    // stored first, as OK stores it, and the page shows its new content
    // afterwards. False when nothing was exchanged: a slot outside the
    // items, the same item twice, or a store that was refused.
    bool swapItems(int from, int to);

    // ---- Editor item helpers (editing.cpp) ----
    // The editor stores at most this many items.
    static constexpr qint32 kMaxEditorItems = 1000;
    // "There are N words in this list." and its singular and empty forms.
    static QString wordCountText(qint32 count);
    // The order line for the item under the cursor.
    QString orderText() const;
    // The quiz length as the list would be written now (the writer's rule: 0
    // stands for every item, a length above the items is cut to them). The
    // "List Settings" tab shows this without changing iAskWords, so looking
    // at the tab never changes what a save writes.
    qint32 askWordsAsWritten() const
    {
        return iAskWords == 0 || iAskWords > iTotalWords ? iTotalWords : iAskWords;
    }
    // The item in `slot` as the item fields show it, on every road that puts
    // a stored item there (moving, deleting, a return to "Create List", a
    // swap): a pronunciation equal to the word, letter case aside, and a
    // missing definition show empty, so that OK gives a corrected word its
    // new spelling as its pronunciation. A slot outside the arrays shows empty.
    EditorItem shownItem(int slot) const;
    // Whether OK here would add an item past the editor's limit. Items that a
    // longer list file brought can still be changed; only adding is refused.
    bool isListFull() const { return iWordNumber >= iTotalWords && iWordNumber >= kMaxEditorItems; }
    // ---- end of editor item helpers ----

    // The quiz settings the list carries, as the "List Settings" tab sets
    // them (listsettings.cpp). A setting set to the value it has changes
    // nothing; any other marks the list unsaved.
    void setRandom(bool random);
    // The say/show choice: whether the quiz speaks each word and whether it
    // shows each definition, set together.
    void setSayShow(bool speechOn, bool definitionsOn);
    void setShowCorrectSpelling(bool showCorrectSpelling);
    void setForceCorrect(bool forceCorrect);
    // "Use All" or "Use Only" alone: the quiz length stays as it is.
    void setUseAll(bool useAll);
    // "Use All" chosen: the quiz asks every item, its length their count.
    void askAllWords();
    // The arrows: the quiz length one word longer or shorter than the tab
    // shows it (askWordsAsWritten), within 1 and the item count. A step past
    // those is refused with a message and changes nothing. True when the
    // length changed.
    bool lengthenQuiz();
    bool shortenQuiz();

    // Leaving the start window for the editor (listopen.cpp).
    void openWordList();
    void newWordList();
    // The decision after a Quit chosen outside the editor window.
    void mQuitRoutine();
    // Changes that closing or quitting would lose: the list's own, or an
    // item being typed in the open editor and not yet stored.
    bool hasUnsavedChanges() const;

private:
    bool saveTo(const QString &chosenPath, const QByteArray &text);

    EditorView *mView = nullptr;
};

extern EditorGlobals mGlobals;

} // namespace tessik
