// The tab panel: filling the window from the list when it opens, and
// rebuilding a tab from the list each time it is chosen.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include "listfile/listformat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace tessik {

using namespace zav::listfile;

namespace {

QString viewHeading()
{
    const QString name =
        isNullData(mGlobals.sListName) ? QStringLiteral("Unnamed Word List") : mGlobals.sListName;
    return name + kLineEndText + kLineEndText + kLineEndText;
}

int listedItems()
{
    return qBound(0, mGlobals.iTotalWords, kSlots);
}

QString wordLine(int slot)
{
    return QStringLiteral("%1.  %2").arg(slot + 1).arg(mGlobals.sWord[size_t(slot)]) + kLineEndText;
}

QString shownText(const QString &stored)
{
    return isNullData(stored) ? QString() : stored;
}

// A text field lays each paragraph out whole before it shows any of it, and
// a run with no place to break costs it time in the square of the run's
// length: one long definition held the window for many seconds. A view line
// longer than this is therefore shown as several paragraphs, so the field
// lays out what is on screen first and the rest a step at a time.
constexpr qsizetype kShownParagraph = 4000;

// text with a line end put into every line longer than kShownParagraph:
// after the last blank in the second half of the piece, or where the piece
// is full when it has no blank. Nothing is dropped or moved.
QString inShortParagraphs(const QString &text)
{
    QString shown;
    qsizetype copied = 0; // text before this is in shown
    qsizetype start = 0;  // where the paragraph being measured starts
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            start = i + 1;
            continue;
        }
        if (i - start < kShownParagraph)
            continue;
        qsizetype cut = i;
        for (qsizetype j = i; j > start + kShownParagraph / 2; --j) {
            if (text[j - 1].isSpace()) {
                cut = j;
                break;
            }
        }
        if (text[cut - 1].isHighSurrogate())
            --cut;
        if (shown.isEmpty())
            shown.reserve(text.size() + text.size() / (kShownParagraph / 2) + 1);
        shown += QStringView(text).mid(copied, cut - copied);
        shown += u'\n';
        copied = start = cut;
        i = cut - 1;
    }
    if (copied == 0)
        return text;
    shown += QStringView(text).mid(copied);
    return shown;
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
        // The list may become unsaved here; the window's open event, which
        // follows, marks a freshly opened editor clean.
        mGlobals.askAllWords();
    } else {
        rbUseOnly->setChecked(true);
    }
    mShowAskWords();
    UpDownArrows1->setEnabled(rbUseOnly->isChecked());
}

void wMain::TabPanel1_Change()
{
    switch (TabPanel1->currentIndex()) {
    case 0: {
        // Typing not yet stored is kept as it was left; otherwise the item
        // is shown afresh from the list.
        if (!mItemBeingTyped())
            showItem(mGlobals.shownItem(qBound(0, mGlobals.iWordNumber, kSlots - 1)));
        mUpdateMainDisplay();
        break;
    }
    case 1:
        stUseAllInfo->setText(
            QStringLiteral("If this item is selected students will be tested on all %1 words in "
                           "this list.")
                .arg(mGlobals.iTotalWords));
        mShowAskWords();
        break;
    case 2:
        efViewWords->setPlainText(inShortParagraphs(mViewWordsText()));
        break;
    case 3:
        efViewList->setPlainText(inShortParagraphs(mViewListText()));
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
        text += shownText(mGlobals.sWordDef[size_t(k)]) + kLineEndText;
        text += kLineEndText;
    }
    return text;
}

} // namespace tessik
