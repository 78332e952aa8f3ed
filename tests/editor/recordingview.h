#pragma once
// An editor view without a window: it writes down what the list routines of
// mGlobals tell the editor, one line per call, and hands them the item as a
// test says it is typed.

#include "editor/editorview.h"

#include <QStringList>

#include <functional>

namespace editortest {

using tessik::EditorItem;

// The lines: "show word|pron|def", "clear", "focus", "order N" (the item
// number of the order line), "state", "name NAME", "store WAITING".
class RecordingView : public tessik::EditorView {
public:
    QStringList calls;
    EditorItem typed;        // what the fields hold when the routines read them
    bool beingTyped = false; // whether they hold typing not yet stored
    // What a store of the typing does and answers; unset, it stores.
    std::function<bool()> onStore;

    EditorItem readItem() const override { return typed; }
    void showItem(const EditorItem &item) override
    {
        calls << QStringLiteral("show %1|%2|%3").arg(item.word, item.pron, item.def);
    }
    void clearItem() override { calls << QStringLiteral("clear"); }
    void focusWord() override { calls << QStringLiteral("focus"); }
    void showOrder(const QString &text) override
    {
        calls << QStringLiteral("order %1").arg(text.section(QLatin1Char(' '), 5, 5));
    }
    void showListState() override { calls << QStringLiteral("state"); }
    void showListName(const QString &name) override { calls << QStringLiteral("name ") + name; }
    bool itemBeingTyped() const override { return beingTyped; }
    bool storeItemBeingTyped(const QString &waiting) override
    {
        calls << QStringLiteral("store ") + waiting;
        return onStore ? onStore() : true;
    }
};

} // namespace editortest
