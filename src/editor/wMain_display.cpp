// Bringing the "Create List" tab's buttons and labels into line with the list
// and the fields, and the window's fonts.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tessik {

void wMain::mAppearanceUpdate()
{
    // Fonts are read from the list state again on each call, so calling this after a font change
    // brings every listed control into line.
    const QFont base = mGlobals.mTheFont();

    QFont bold = base;
    bold.setBold(true);
    stListName->setFont(bold);

    TabPanel1->tabBar()->setFont(mGlobals.mTheFont(-2));

    const QList<QWidget *> plain = {
        stTotalWords, pbPrev,   pbNext,         stOrder,       bbSwap,        stWord,
        efWord,       stWordPron, efWordPron,   bbHear,        stWordDef,     efWordDef,
        pbDelete,     pbOK,     cbRandom,       stRandomInfo,  rbSayWords,    stSayWordsInfo,
        rbShowDef,    stShowDefInfo, rbSayShow, stSayShowInfo, cbCorrect,     stCorrectInfo,
        cbForce,      stForceInfo, rbUseAll,    stUseAllInfo,  rbUseOnly,     stUseOnlyInfo,
        stNumInfo,    efViewWords, efViewList};
    for (QWidget *w : plain)
        w->setFont(base);
    // A new font changes the width of the Use Only sentence, so the arrows and the count beside it
    // are placed again.
    mFlowUseOnlySentence();
}

void wMain::mPrevNextButtons()
{
    // Word 1 is the first item, so Prev needs a current item of 2 or more. Next stays on up to one
    // past the last item: with 5 words, Next is on at items 1 to 5 and off at 6.
    pbPrev->setEnabled(mGlobals.iCurrentWord >= 2);
    pbNext->setEnabled(mGlobals.iCurrentWord <= mGlobals.iTotalWords);
}

void wMain::mNumWordsDisplay()
{
    // A negative count leaves the label with the text it had.
    if (mGlobals.iTotalWords < 0)
        return;
    stTotalWords->setText(EditorGlobals::wordCountText(mGlobals.iTotalWords));
}

void wMain::mOKDeleteButtons()
{
    const QString word = efWord->text();
    // Every edit of the three fields calls this and turns the light off.
    mLightTo("pLightOff");
    // A word of blanks alone cannot be stored; it can still be deleted.
    pbOK->setEnabled(!word.trimmed().isEmpty());
    // A word of blanks alone still turns Delete on.
    pbDelete->setEnabled(!word.isEmpty());
}

void wMain::mSpeakButton()
{
    bbHear->setEnabled(!efWordPron->text().isEmpty());
}

void wMain::mSpeakButton2()
{
    bbHear1->setEnabled(!efWord->text().isEmpty());
}

void wMain::mSwap()
{
    // In random order, the swap button and the order label are hidden and Swap is off. In fixed
    // order, Swap needs at least two words.
    if (mGlobals.bRandom) {
        bbSwap->setEnabled(false);
        bbSwap->setVisible(false);
        stOrder->setVisible(false);
    } else {
        bbSwap->setVisible(true);
        bbSwap->setEnabled(mGlobals.iTotalWords >= 2);
        stOrder->setVisible(true);
    }
}

void wMain::mUpdateMainDisplay()
{
    // After closeEvent's markClosed, bMainIsOpen is false and nothing here changes.
    if (!mGlobals.bMainIsOpen)
        return;
    mPrevNextButtons();
    mOKDeleteButtons();
    mSpeakButton();
    mSwap();
    mNumWordsDisplay();
    stWord->setText(QStringLiteral("Word %1").arg(mGlobals.iCurrentWord));
}

void wMain::mListNameDisplay()
{
    showListName(mGlobals.sListName);
}

} // namespace tessik
