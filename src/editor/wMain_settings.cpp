// The "List Settings" tab: each control stands for one quiz setting of the
// list; a click that changes a setting marks the list unsaved.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include "platform/platform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace tessik {

namespace platform = zav::platform;

namespace {

// Takes a new value for a setting; only a real change marks the list unsaved.
void takeSetting(bool &setting, bool value)
{
    if (setting == value)
        return;
    setting = value;
    mGlobals.bClean = false;
}

void takeSayShow(bool speechOn, bool definitionsOn)
{
    if (mGlobals.bSpeechOn == speechOn && mGlobals.bDefinitionsOn == definitionsOn)
        return;
    mGlobals.bSpeechOn = speechOn;
    mGlobals.bDefinitionsOn = definitionsOn;
    mGlobals.bClean = false;
}

QString askWordsText()
{
    return QStringLiteral("%1 words.").arg(mGlobals.iAskWords);
}

} // namespace

void wMain::cbRandom_Action()
{
    takeSetting(mGlobals.bRandom, cbRandom->isChecked());
    mSwap();
}

void wMain::rbSayWords_Action()
{
    if (rbSayWords->isChecked())
        takeSayShow(true, false);
}

void wMain::rbShowDef_Action()
{
    if (rbShowDef->isChecked())
        takeSayShow(false, true);
}

void wMain::rbSayShow_Action()
{
    if (rbSayShow->isChecked())
        takeSayShow(true, true);
}

void wMain::cbCorrect_Action()
{
    takeSetting(mGlobals.bShowCorrectSpelling, cbCorrect->isChecked());
}

void wMain::cbForce_Action()
{
    takeSetting(mGlobals.bForceCorrect, cbForce->isChecked());
}

void wMain::rbUseAll_Action()
{
    if (!rbUseAll->isChecked())
        return;
    if (!mGlobals.bUseAll || mGlobals.iAskWords != mGlobals.iTotalWords) {
        mGlobals.bUseAll = true;
        mGlobals.iAskWords = mGlobals.iTotalWords;
        mGlobals.bClean = false;
    }
}

void wMain::rbUseOnly_Action()
{
    const bool selected = rbUseOnly->isChecked();
    takeSetting(mGlobals.bUseAll, !selected);
    UpDownArrows1->setEnabled(selected);
}

// The arrows step from the length the tab shows, which may stand for an
// unset one or one above the items.
void wMain::UpDownArrows1_Up()
{
    const qint32 shown = mGlobals.askWordsAsWritten();
    if (mGlobals.iTotalWords <= 0) {
        platform::dialogs().messageBox(
            QStringLiteral("Enter some words into the list.  Then adjust the quiz length."));
    } else if (shown < mGlobals.iTotalWords) {
        mGlobals.iAskWords = shown + 1;
        mGlobals.bClean = false;
        stNumInfo->setText(askWordsText());
    } else {
        platform::dialogs().messageBox(QStringLiteral(
            "Number of questions to ask can not exceed total number of questions in list."));
    }
}

void wMain::UpDownArrows1_Down()
{
    const qint32 shown = mGlobals.askWordsAsWritten();
    if (mGlobals.iTotalWords <= 0) {
        platform::dialogs().messageBox(
            QStringLiteral("Enter some words into the list.  Then adjust the quiz length."));
    } else if (shown > 1) {
        mGlobals.iAskWords = shown - 1;
        mGlobals.bClean = false;
        stNumInfo->setText(askWordsText());
    } else if (shown == 1) {
        platform::dialogs().messageBox(QStringLiteral("Quiz length of 0 words is not allowed."));
    } else {
        platform::dialogs().messageBox(QStringLiteral("Negative values are not allowed."));
    }
}

void wMain::mShowSayShow(bool speechOn, bool definitionsOn)
{
    QRadioButton *choice = nullptr;
    if (speechOn && definitionsOn)
        choice = rbSayShow;
    else if (speechOn)
        choice = rbSayWords;
    else if (definitionsOn)
        choice = rbShowDef;
    if (choice) {
        choice->setChecked(true);
        return;
    }
    // Neither speech nor definitions: none of the three may look chosen.
    grpSayShow->setExclusive(false);
    for (QAbstractButton *b : grpSayShow->buttons())
        b->setChecked(false);
    grpSayShow->setExclusive(true);
}

} // namespace tessik
