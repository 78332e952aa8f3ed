// The "List Settings" tab: each control stands for one quiz setting of the
// list, which the list state's setters take (listsettings.cpp); a click that
// changes a setting marks the list unsaved.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace tessik {

void wMain::cbRandom_Action()
{
    mGlobals.setRandom(cbRandom->isChecked());
    mSwap();
}

void wMain::rbSayWords_Action()
{
    if (rbSayWords->isChecked())
        mGlobals.setSayShow(true, false);
}

void wMain::rbShowDef_Action()
{
    if (rbShowDef->isChecked())
        mGlobals.setSayShow(false, true);
}

void wMain::rbSayShow_Action()
{
    if (rbSayShow->isChecked())
        mGlobals.setSayShow(true, true);
}

void wMain::cbCorrect_Action()
{
    mGlobals.setShowCorrectSpelling(cbCorrect->isChecked());
}

void wMain::cbForce_Action()
{
    mGlobals.setForceCorrect(cbForce->isChecked());
}

void wMain::rbUseAll_Action()
{
    if (rbUseAll->isChecked())
        mGlobals.askAllWords();
}

void wMain::rbUseOnly_Action()
{
    const bool selected = rbUseOnly->isChecked();
    mGlobals.setUseAll(!selected);
    UpDownArrows1->setEnabled(selected);
}

void wMain::UpDownArrows1_Up()
{
    if (mGlobals.lengthenQuiz())
        mShowAskWords();
}

void wMain::UpDownArrows1_Down()
{
    if (mGlobals.shortenQuiz())
        mShowAskWords();
}

void wMain::mShowAskWords()
{
    stNumInfo->setText(QStringLiteral("%1 words.").arg(mGlobals.askWordsAsWritten()));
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
