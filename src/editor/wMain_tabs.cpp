// The tab panel: filling the window from the list when it opens, and
// rebuilding a tab from the list each time it is chosen.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace zav::listfile;

namespace {

const QString kLineEnd = QStringLiteral("\n");

QString viewHeading()
{
    const QString name =
        isNullData(mGlobals.sListName) ? QStringLiteral("Unnamed Word List") : mGlobals.sListName;
    return name + kLineEnd + kLineEnd + kLineEnd;
}

int listedItems()
{
    return qBound(0, mGlobals.iTotalWords, kSlots);
}

QString wordLine(int slot)
{
    return QStringLiteral("%1.  %2").arg(slot + 1).arg(mGlobals.sWord[size_t(slot)]) + kLineEnd;
}

QString shownText(const QString &stored)
{
    return isNullData(stored) ? QString() : stored;
}

} // namespace

void wMain::TabPanel1_Open()
{
    mNumWordsDisplay();
    mListNameDisplay();

    stOrder->setText(mGlobals.orderText());
    stOrder->setVisible(!mGlobals.bRandom);
    bbSwap->setVisible(!mGlobals.bRandom);

    cbRandom->setChecked(mGlobals.bRandom);
    mShowSayShow(mGlobals.bSpeechOn, mGlobals.bDefinitionsOn);
    cbCorrect->setChecked(mGlobals.bShowCorrectSpelling);
    cbForce->setChecked(mGlobals.bForceCorrect);

    if (mGlobals.bUseAll) {
        rbUseAll->setChecked(true);
        mGlobals.iAskWords = mGlobals.iTotalWords;
    } else {
        rbUseOnly->setChecked(true);
    }
    stNumInfo->setText(QStringLiteral("%1 words.").arg(mGlobals.iAskWords));
    UpDownArrows1->setEnabled(rbUseOnly->isChecked());
}

void wMain::TabPanel1_Change()
{
    switch (TabPanel1->currentIndex()) {
    case 0: {
        // Typing not yet stored is kept as it was left; otherwise the item
        // is shown afresh from the list.
        if (!mItemBeingTyped()) {
            const int slot = qBound(0, mGlobals.iWordNumber, kSlots - 1);
            efWord->setText(shownText(mGlobals.sWord[size_t(slot)]));
            efWordPron->setText(shownText(mGlobals.sWordPron[size_t(slot)]));
            efWordDef->setPlainText(shownText(mGlobals.sWordDef[size_t(slot)]));
            mItemShown();
        }
        mUpdateMainDisplay();
        break;
    }
    case 1:
        if (mGlobals.iAskWords > mGlobals.iTotalWords)
            mGlobals.iAskWords = mGlobals.iTotalWords;
        if (!mGlobals.bUseAll && mGlobals.iAskWords == 0 && mGlobals.iTotalWords > 0)
            mGlobals.iAskWords = 1;
        stUseAllInfo->setText(
            QStringLiteral("If this item is selected students will be tested on all %1 words in "
                           "this list.")
                .arg(mGlobals.iTotalWords));
        stNumInfo->setText(QStringLiteral("%1 words.").arg(mGlobals.iAskWords));
        break;
    case 2:
        efViewWords->setPlainText(mViewWordsText());
        break;
    case 3:
        efViewList->setPlainText(mViewListText());
        break;
    default:
        break;
    }
}

QString wMain::mViewWordsText() const
{
    QString text = viewHeading();
    const int n = listedItems();
    for (int k = 0; k < n; ++k)
        text += wordLine(k);
    return text;
}

QString wMain::mViewListText() const
{
    QString text = viewHeading();
    const int n = listedItems();
    for (int k = 0; k < n; ++k) {
        text += wordLine(k);
        text += shownText(mGlobals.sWordDef[size_t(k)]) + kLineEnd;
        text += kLineEnd;
    }
    return text;
}
