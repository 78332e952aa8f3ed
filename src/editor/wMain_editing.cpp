// The "Create List" tab's handlers: store, move, delete, hear and the light.

#include "wMain.h"

#include "mGlobals.h"
#include "wSwap.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "platform/platform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace tessik {

using namespace zav::listfile;
namespace platform = zav::platform;

void wMain::pbOK_Action()
{
    const QString word = efWord->text().trimmed();
    if (word.isEmpty())
        return; // blanks alone are never stored
    if (mGlobals.isListFull()) {
        // Refused: the cursor and the typed texts stay where they are.
        mGlobals.mAddWord();
        return;
    }
    if (isNullData(word)) {
        platform::dialogs().messageBox(
            QStringLiteral("\"%1\" cannot be used as a word. Please type another word.").arg(word));
        return;
    }
    // Blanks alone are stored trimmed, as nothing: they count as empty, or
    // the quiz would say nothing for the word.
    if (efWordPron->text().trimmed().isEmpty())
        efWordPron->setText(efWord->text());
    if (efWordDef->toPlainText().trimmed().isEmpty())
        efWordDef->setPlainText(kNullData);
    mGlobals.mAddWord();
    mGlobals.nextWord();
    mUpdateMainDisplay();

    int count = 0;
    const int lastSlot = qMin(mGlobals.iTotalWords, kSlots - 1);
    for (int k = 0; k <= lastSlot; ++k) {
        if (mGlobals.sWord[size_t(k)].compare(word, Qt::CaseInsensitive) == 0)
            ++count;
    }
    if (count > 1) {
        platform::dialogs().messageBox(
            QStringLiteral("The previously entered word, '%1', appears in this word list %2 times.")
                .arg(word)
                .arg(count));
    }
}

void wMain::mItemShown()
{
    mShownWord = efWord->text();
    mShownPron = efWordPron->text();
    mShownDef = efWordDef->toPlainText();
}

bool wMain::mItemBeingTyped() const
{
    const int slot = qBound(0, mGlobals.iWordNumber, kSlots - 1);
    if (slot >= mGlobals.iTotalWords || !mGlobals.isFilled(slot)) {
        // The blank item: blanks alone are nothing OK would store.
        return !efWord->text().trimmed().isEmpty() || !efWordPron->text().trimmed().isEmpty()
            || !efWordDef->toPlainText().trimmed().isEmpty();
    }
    return efWord->text() != mShownWord || efWordPron->text() != mShownPron
        || efWordDef->toPlainText() != mShownDef;
}

bool wMain::mStoreItemBeingTyped(const QString &waiting)
{
    if (!mItemBeingTyped())
        return true;
    if (efWord->text().trimmed().isEmpty()) {
        // OK cannot store it (its button is off), and going on without it
        // would drop it unannounced.
        platform::dialogs().messageBox(
            QStringLiteral("The item being typed on \"Create List\" has no word. Type its word "
                           "before %1.")
                .arg(waiting));
        return false;
    }
    pbOK_Action();
    if (mItemBeingTyped())
        return false; // refused, and told
    // Saved from another tab: that tab shows the list with the item in it.
    if (TabPanel1->currentIndex() != 0)
        TabPanel1_Change();
    return true;
}

bool wMain::mStoreItemBeforeSave()
{
    if (!mItemBeingTyped())
        return true;
    // OK's own refusal alone ("Maximum word list size achieved.") would
    // leave the teacher believing the list saved.
    const QString word = efWord->text().trimmed();
    QString refusal;
    if (word.isEmpty()) {
        refusal = QStringLiteral("The list was not saved: the item being typed on \"Create List\" "
                                 "has no word. Type its word, then save again.");
    } else if (mGlobals.isListFull()) {
        refusal = QStringLiteral("Maximum word list size achieved. The list was not saved: it "
                                 "cannot take the word being typed on \"Create List\". Clear the "
                                 "typed item, or delete an item first, then save again.");
    } else if (isNullData(word)) {
        refusal = QStringLiteral("The list was not saved: \"%1\" cannot be used as a word. Type "
                                 "another word, then save again.")
                      .arg(word);
    }
    if (!refusal.isEmpty()) {
        platform::dialogs().messageBox(refusal);
        return false;
    }
    return mStoreItemBeingTyped();
}

void wMain::mDropItemBeingTyped()
{
    showItem({mShownWord, mShownPron, mShownDef});
}

EditorItem wMain::readItem() const
{
    return {efWord->text(), efWordPron->text(), efWordDef->toPlainText()};
}

void wMain::showItem(const EditorItem &item)
{
    efWord->setText(item.word);
    efWordPron->setText(item.pron);
    efWordDef->setPlainText(item.def);
    mItemShown();
}

void wMain::clearItem()
{
    efWord->clear();
    efWordPron->clear();
    efWordDef->clear();
    mItemShown();
}

void wMain::focusWord()
{
    efWord->setFocus();
}

void wMain::showOrder(const QString &text)
{
    stOrder->setText(text);
}

void wMain::showListState()
{
    mUpdateMainDisplay();
}

void wMain::showListName(const QString &name)
{
    if (isNullData(name))
        stListName->setText(QStringLiteral("Current list: This list has not been saved."));
    else
        stListName->setText(QStringLiteral("Current list: ") + name);
}

bool wMain::itemBeingTyped() const
{
    return mItemBeingTyped();
}

bool wMain::storeItemBeingTyped(const QString &waiting)
{
    return mStoreItemBeingTyped(waiting);
}

void wMain::mLightTo(const char *picture)
{
    // Pictures are loaded once, so the same one shown again needs no redraw.
    const QPixmap *pm = zav::picture(QLatin1String(picture));
    if (cvLight->backdrop() != pm)
        cvLight->setBackdrop(pm);
}

bool wMain::pbOK_MouseDown(qint32, qint32)
{
    mLightTo("pLightOn");
    return false;
}

bool wMain::pbOK_MouseUp(qint32, qint32)
{
    mLightTo("pLightOff");
    return false;
}

bool wMain::pbDelete_MouseDown(qint32, qint32)
{
    mLightTo("pLightOn");
    return false;
}

bool wMain::pbDelete_MouseUp(qint32, qint32)
{
    mLightTo("pLightOff");
    return false;
}

void wMain::pbPrev_Action()
{
    mGlobals.previousWord();
    mUpdateMainDisplay();
}

void wMain::pbNext_Action()
{
    mGlobals.nextWord();
    mUpdateMainDisplay();
}

void wMain::pbDelete_Action()
{
    mGlobals.deleteWord();
    mUpdateMainDisplay();
}

void wMain::efWord_TextChange()
{
    mOKDeleteButtons();
    mSpeakButton2();
}

void wMain::efWord_GotFocus()
{
    mSpeakButton2();
}

void wMain::efWordPron_TextChange()
{
    mOKDeleteButtons();
    mSpeakButton();
}

void wMain::efWordPron_GotFocus()
{
    mSpeakButton();
}

void wMain::efWordDef_TextChange()
{
    mOKDeleteButtons();
}

bool wMain::efWordDef_KeyDown(const QString &key)
{
    if (key != QStringLiteral("\r"))
        return false;
    pbOK->click();
    // Return stores the item; it never becomes part of a definition.
    return true;
}

void wMain::bbSwap_Action()
{
    if (mGlobals.iTotalWords < 2) {
        platform::dialogs().messageBox(QStringLiteral(
            "At least two questions must be in the list in order to swap question order."));
        return;
    }
    // Asked again while open, the same dialog comes forward as it was.
    wSwap *swap = wSwap::instance();
    swap->raise();
    swap->activateWindow();
}

void wMain::bbHear_Action()
{
    if (mGlobals.bSpeechOn)
        platform::speech().speak(efWordPron->text());
}

void wMain::bbHear1_Action()
{
    if (mGlobals.bSpeechOn)
        platform::speech().speak(efWord->text());
}

} // namespace tessik
