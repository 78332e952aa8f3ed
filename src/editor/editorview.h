#pragma once
// What the list routines of mGlobals (editing.cpp, listopen.cpp,
// listdocument.cpp) tell the editor window to show, and the item they read
// from it. The editor window implements it and registers itself with
// mGlobals while it is open, so the routines touch no control: they run
// against a recording view in tests, and a control can change type without
// them.

#include <QString>

namespace tessik {

// The three item fields of the "Create List" tab, as shown or as typed.
struct EditorItem {
    QString word;
    QString pron;
    QString def;
};

class EditorView {
public:
    virtual ~EditorView() = default;

    // The item fields as they stand, untrimmed.
    virtual EditorItem readItem() const = 0;
    // Fills the item fields with an item the list holds; what they then show
    // is the item as shown, which typing is measured against.
    virtual void showItem(const EditorItem &item) = 0;
    // Empties the item fields for the blank item (an undoable edit in the
    // word field, as its own clear is), which is then the item as shown.
    virtual void clearItem() = 0;
    // The keyboard focus to the word field, ready for the next word.
    virtual void focusWord() = 0;
    // The order line of the item under the cursor.
    virtual void showOrder(const QString &text) = 0;
    // Buttons, counts and the item label in line with the list.
    virtual void showListState() = 0;
    // The list's name above the tabs; the empty marker for a list not yet
    // saved.
    virtual void showListName(const QString &name) = 0;
    // Whether the item fields hold typing that is not yet stored.
    virtual bool itemBeingTyped() const = 0;
    // Stores the typing not yet stored as OK does, with OK's messages (which
    // wait for their answer); `waiting` names what waits for the store in
    // the message for an item without a word. False when it was refused and
    // the user told: the typing is still there.
    virtual bool storeItemBeingTyped(const QString &waiting) = 0;
};

} // namespace tessik
