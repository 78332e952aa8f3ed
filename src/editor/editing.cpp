// Tessik's item routines: moving the cursor through the list, storing the
// three fields into the slot under it and deleting an item.

#include "mGlobals.h"

#include "wMain.h"

#include "platform/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace tessik {

using namespace zav::listfile;

namespace {

// Puts a stored item into the fields as the cursor reaches it: a
// pronunciation equal to the word and a missing definition show as empty.
void showSlot(wMain *w, const EditorGlobals &g, int slot)
{
    const size_t s = size_t(slot);
    w->efWord->setText(g.isFilled(slot) ? g.sWord[s] : QString());
    QString pron = g.sWordPron[s];
    if (isNullData(pron) || pron.compare(w->efWord->text(), Qt::CaseInsensitive) == 0)
        pron.clear();
    w->efWordPron->setText(pron);
    const QString def = g.sWordDef[s];
    w->efWordDef->setPlainText(isNullData(def) ? QString() : def);
    w->mItemShown();
    w->efWord->setFocus();
}

void clearFields(wMain *w)
{
    w->efWord->clear();
    w->efWordPron->clear();
    w->efWordDef->clear();
    w->mItemShown();
    w->efWord->setFocus();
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

void EditorGlobals::nextWord()
{
    wMain *w = bMainIsOpen ? wMain::existing() : nullptr;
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
        w->stOrder->setText(orderText());
}

void EditorGlobals::previousWord()
{
    wMain *w = bMainIsOpen ? wMain::existing() : nullptr;
    if (w && iWordNumber > 0 && iWordNumber < kSlots) {
        --iCurrentWord;
        --iWordNumber;
        showSlot(w, *this, iWordNumber);
    }
    if (w)
        w->stOrder->setText(orderText());
}

void EditorGlobals::mAddWord()
{
    if (isListFull() || iWordNumber < 0 || iWordNumber >= kSlots) {
        zav::platform::dialogs().messageBox(QStringLiteral("Maximum word list size achieved."));
        return;
    }
    wMain *w = wMain::existing();
    if (!w)
        return;
    const size_t s = size_t(iWordNumber);
    iWordOrder[s] = iCurrentWord;
    sWord[s] = w->efWord->text().trimmed();
    sWordPron[s] = w->efWordPron->text().trimmed();
    sWordDef[s] = w->efWordDef->toPlainText().trimmed();
    if (iTotalWords < iCurrentWord)
        ++iTotalWords;
    if (bUseAll)
        iAskWords = iTotalWords;
    if (iAskWords > iTotalWords)
        iAskWords = iTotalWords;
    bClean = false;
}

void EditorGlobals::deleteWord()
{
    wMain *w = wMain::existing();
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
        w->efWord->setText(sWord[0]);
        w->efWordPron->setText(sWordPron[0]);
        w->efWordDef->setPlainText(isNullData(sWordDef[0]) ? QString() : sWordDef[0]);
        w->mItemShown();
    }
    if (iTotalWords < iAskWords)
        iAskWords = iTotalWords;
}

} // namespace tessik
