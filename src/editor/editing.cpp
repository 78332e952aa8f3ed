// Tessik's item routines: moving the cursor through the list, storing the
// three fields into the slot under it, deleting an item and exchanging two.

#include "mGlobals.h"

#include "platform/platform.h"

#include <utility>

namespace tessik {

using namespace zav::listfile;

namespace {

QString shownText(const QString &stored)
{
    return isNullData(stored) ? QString() : stored;
}

// Puts a stored item into the fields as the cursor reaches it, the focus in
// the word field.
void showSlot(EditorView *v, const EditorGlobals &g, int slot)
{
    v->showItem(g.shownItem(slot));
    v->focusWord();
}

void clearFields(EditorView *v)
{
    v->clearItem();
    v->focusWord();
}

} // namespace

QString EditorGlobals::wordCountText(qint32 count)
{
    if (count == 0)
        return QStringLiteral("There are no words in this list.");
    if (count == 1)
        return QStringLiteral("There is 1 word in this list.");
    return QStringLiteral("There are %1 words in this list.").arg(count);
}

QString EditorGlobals::orderText() const
{
    return QStringLiteral("This item will be item %1 in non-randomized tests.").arg(iCurrentWord);
}

EditorItem EditorGlobals::shownItem(int slot) const
{
    EditorItem item;
    if (slot < 0 || slot >= kSlots)
        return item;
    const size_t s = size_t(slot);
    item.word = isFilled(slot) ? sWord[s] : QString();
    item.pron = sWordPron[s];
    if (isNullData(item.pron) || item.pron.compare(item.word, Qt::CaseInsensitive) == 0)
        item.pron.clear();
    item.def = shownText(sWordDef[s]);
    return item;
}

void EditorGlobals::nextWord()
{
    EditorView *w = bMainIsOpen ? mView : nullptr;
    const int next = iWordNumber + 1;
    // The cursor goes no further than the blank item after the last item,
    // however long the list a file brought.
    const bool inRange = next >= 1 && next <= iTotalWords && next < kSlots;
    if (w && inRange) {
        if (!isFilled(next)) {
            clearFields(w);
            ++iCurrentWord;
            ++iWordNumber;
        } else if (iCurrentWord < iTotalWords) {
            ++iCurrentWord;
            ++iWordNumber;
            showSlot(w, *this, iWordNumber);
        }
    }
    if (w)
        w->showOrder(orderText());
}

void EditorGlobals::previousWord()
{
    EditorView *w = bMainIsOpen ? mView : nullptr;
    if (w && iWordNumber > 0 && iWordNumber < kSlots) {
        --iCurrentWord;
        --iWordNumber;
        showSlot(w, *this, iWordNumber);
    }
    if (w)
        w->showOrder(orderText());
}

void EditorGlobals::mAddWord()
{
    if (isListFull() || iWordNumber < 0 || iWordNumber >= kSlots) {
        zav::platform::dialogs().messageBox(QStringLiteral("Maximum word list size achieved."));
        return;
    }
    if (!mView)
        return;
    const EditorItem typed = mView->readItem();
    const size_t s = size_t(iWordNumber);
    iWordOrder[s] = iCurrentWord;
    sWord[s] = typed.word.trimmed();
    sWordPron[s] = typed.pron.trimmed();
    sWordDef[s] = typed.def.trimmed();
    if (iTotalWords < iCurrentWord)
        ++iTotalWords;
    // A fixed quiz length stays as the teacher set it, also above the items
    // so far (a new list inherits the last one's): the settings tab and the
    // writer cut it to the items where it must be.
    if (bUseAll)
        iAskWords = iTotalWords;
    bClean = false;
}

void EditorGlobals::deleteWord()
{
    EditorView *w = mView;
    if (iWordNumber >= iTotalWords || iWordNumber < 0 || iTotalWords > kSlots) {
        if (w)
            clearFields(w);
        return;
    }
    bClean = false;
    for (int k = iWordNumber; k < iTotalWords - 1; ++k) {
        const size_t to = size_t(k);
        const size_t from = size_t(k) + 1;
        sWord[to] = sWord[from];
        sWordPron[to] = sWordPron[from];
        sWordDef[to] = sWordDef[from];
        iWordOrder[to] = iWordOrder[from] - 1;
    }
    const size_t last = size_t(iTotalWords) - 1;
    sWord[last] = kNullData;
    sWordPron[last] = kNullData;
    sWordDef[last] = kNullData;
    iWordOrder[last] = kEmptyOrder;
    --iTotalWords;

    if (iTotalWords == 0) {
        iWordNumber = 0;
        iCurrentWord = 1;
        // An empty list asks no words; a longer quiz length could not be met.
        iAskWords = 0;
        if (w)
            clearFields(w);
        return;
    }
    if (iWordNumber >= 1) {
        previousWord();
    } else if (w) {
        // The former second item; the focus stays where it was.
        w->showItem(shownItem(0));
    }
    if (iTotalWords < iAskWords)
        iAskWords = iTotalWords;
}

bool EditorGlobals::swapItems(int from, int to)
{
    const auto holdsItem = [this](int slot) {
        return slot >= 0 && slot < iTotalWords && slot < kSlots && isFilled(slot);
    };
    if (from == to || !holdsItem(from) || !holdsItem(to))
        return false;
    const size_t f = size_t(from), t = size_t(to);
    const auto same = [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) == 0;
    };
    if (iWordOrder[f] == iWordOrder[t] && same(sWord[f], sWord[t])
        && same(sWordPron[f], sWordPron[t]) && same(sWordDef[f], sWordDef[t]))
        return false; // the same item twice: nothing to exchange

    EditorView *w = bMainIsOpen ? mView : nullptr;
    if (w && (iWordNumber == from || iWordNumber == to)) {
        // The exchange shows the item on screen afresh, so what is being
        // typed there is stored first, as Save stores it; when OK refuses
        // it, nothing is exchanged.
        if (!w->storeItemBeingTyped(QStringLiteral("swapping the two words")))
            return false;
        // OK's messages wait for their answer: the editor may have closed,
        // or its list gone, meanwhile. Storing only adds items, so both
        // slots still hold the items chosen, one of them now as typed.
        if (!bMainIsOpen || mView != w || !holdsItem(from) || !holdsItem(to))
            return false;
    }

    // Order numbers stay with their slots, so the items exchange places.
    std::swap(sWord[f], sWord[t]);
    std::swap(sWordPron[f], sWordPron[t]);
    std::swap(sWordDef[f], sWordDef[t]);
    bClean = false;

    if (w) {
        // Only the item on screen is shown afresh: typing into any other
        // item stays as it is.
        if (iWordNumber == from || iWordNumber == to)
            w->showItem(shownItem(iWordNumber));
        w->showListState();
    }
    return true;
}

} // namespace tessik
