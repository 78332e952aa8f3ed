// Asking the words one by one, judging the answers, scoring, and showing or
// forcing the correct spelling after a miss.

#include "mGlobals.h"
#include "quizlook.h"
#include "wMain.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "listfile/listformat.h"
#include "platform/platform.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace zav::listfile;
namespace platform = zav::platform;

namespace {
const QString kLineEndText = QString(QLatin1Char(kLineEnd));

// The definition's text size shrinks as the definition grows.
int definitionTextSize(qsizetype length, int base)
{
    if (length < 85)
        return base + 6;
    if (length < 100)
        return base + 4;
    if (length < 120)
        return base + 2;
    if (length < 140)
        return base;
    return base - 2;
}

// An answer is right when it matches the word, blanks around either and
// letter case aside.
bool sameWord(const QString &typed, const QString &word)
{
    return typed.trimmed().compare(word.trimmed(), Qt::CaseInsensitive) == 0;
}

wMain *openQuizWindow()
{
    return mGlobals.bMainIsOpen ? wMain::existing() : nullptr;
}
} // namespace

void QuizGlobals::nextWord()
{
    ++iCurrentWord;
    int slot = -1;
    for (int k = 0; k < kSlots; ++k) {
        if (iWordOrder[size_t(k)] == iCurrentWord) {
            slot = k;
            break;
        }
    }
    if (slot < 0) {
        // No item carries this number (the loader prevents it): nothing to ask.
        sQuizWord.clear();
        sQuizPron.clear();
        sQuizDef = kNullData;
        return;
    }
    const size_t s = size_t(slot);
    sQuizWord = sWord[s];
    sQuizDef = sWordDef[s];
    sQuizPron = sWordPron[s];
    bAlreadyAsked[s] = true;

    if (wMain *w = openQuizWindow()) {
        if (bShowCorrectSpelling) {
            w->stShowCorrect->setEnabled(true);
            w->stShowCorrect->hide();
            w->stShowCorrect->setText(QStringLiteral("The correct spelling of this word is: ")
                                      + kLineEndText + sQuizWord);
        } else {
            w->stShowCorrect->hide();
            w->stShowCorrect->setText(kNullData);
            w->stShowCorrect->setEnabled(false);
        }
        if (bSpeechOn) {
            w->cvHear->setEnabled(true);
            w->cvHear->show();
            w->cvHear->update();
        } else {
            w->cvHear->hide();
            w->cvHear->setEnabled(false);
        }
        if (bDefinitionsOn) {
            QFont f = w->efWordDef->font();
            f.setPixelSize(definitionTextSize(sQuizDef.size(), iTheFontSize));
            w->efWordDef->setFont(f);
            if (isNullData(sQuizDef)) {
                w->efWordDef->hide();
            } else {
                w->efWordDef->show();
                // Smaller still where the whole definition needs it.
                zav::quiz::setWrappedFittedText(w->efWordDef,
                                                QStringLiteral("Definition: ") + kLineEndText + sQuizDef,
                                                f.pixelSize());
            }
        } else {
            w->efWordDef->hide();
            w->efWordDef->setText(kNullData);
        }
        w->efForceCorrect->hide();
        w->efForceCorrect->setText(bForceCorrect ? QString() : kNullData);
        w->efWord->setReadOnly(false);
        w->cvCheck->setEnabled(true);
        w->cvCheck->show();
        w->cvCheck->update();
        w->cvContinue->hide();
        w->cvContinue->setEnabled(false);
        w->cvContinue->update();
        w->efWord->setFocus();
    }
    scvCheckMode = kCheckModeOK;
    if (bSpeechOn)
        platform::speech().speak(sQuizPron);
}

void QuizGlobals::correct()
{
    if (bSoundOn)
        platform::sound().playToEnd(QStringLiteral("sndCorrect"));
    ++iScore;
    ++iAsked;
    if (wMain *w = openQuizWindow()) {
        w->mShowScore();
        w->efWord->clear();
    }
    if (iAsked >= iAskWords)
        mEndQuiz();
    else
        nextWord();
}

void QuizGlobals::incorrect()
{
    if (bSoundOn)
        platform::sound().playToEnd(QStringLiteral("sndIncorrect"));
    ++iAsked;
    wMain *w = openQuizWindow();
    if (!w)
        return;

    w->efWord->setReadOnly(true);
    if (bShowCorrectSpelling) {
        w->stShowCorrect->setEnabled(true);
        w->stShowCorrect->show();
        w->stShowCorrect->update();
    } else {
        w->stShowCorrect->hide();
    }

    if (bForceCorrect) {
        w->cvCheck->hide();
        w->cvCheck->setEnabled(false);
        scvCheckMode = kCheckModeOK;
        w->mSetHeight(wMain::kCorrectionHeight);
        w->stMustCorrect->show();
        w->efForceCorrect->show();
        w->efForceCorrect->setEnabled(true);
        w->efForceCorrect->setReadOnly(false);
        w->efForceCorrect->clear();
        w->cvContinue->setEnabled(true);
        w->cvContinue->show();
        w->cvContinue->update();
    } else {
        w->cvCheck->setEnabled(true);
        w->cvCheck->show();
        w->cvCheck->update();
        w->mSetHeight(wMain::kAskHeight);
        w->stMustCorrect->hide();
        w->efForceCorrect->hide();
        w->efForceCorrect->setEnabled(false);
        w->efForceCorrect->setText(kNullData);
        w->efForceCorrect->setReadOnly(true);
        w->cvContinue->hide();
        w->cvContinue->setEnabled(false);
        if (bShowCorrectSpelling) {
            scvCheckMode = kCheckModeContinue;
            w->cvCheck->setBackdrop(zav::picture(QStringLiteral("pArrowButton_th1")));
            w->cvCheck->show();
            w->efWord->setEnabled(false);
        } else if (iAsked >= iAskWords) {
            mEndQuiz();
            return;
        } else {
            w->mSetHeight(wMain::kAskHeight);
            w->efWord->clear();
            nextWord();
        }
    }

    // The score line shows the miss; the focus goes where the student types next.
    if (wMain *open = openQuizWindow()) {
        open->mUpdateMainDisplay();
        if (bForceCorrect)
            open->efForceCorrect->setFocus();
    }
}

void QuizGlobals::mEndQuiz()
{
    // A results window still up from an earlier quiz (a list handed over
    // while it showed) is brought up to this quiz's results.
    if (iAsked == iScore) {
        if (wResults *earlier = wResults::existing())
            earlier->Event_Open();
        wResults::instance()->show();
    } else {
        if (wResults2 *earlier = wResults2::existing())
            earlier->Event_Open();
        wResults2::instance()->show();
    }
    if (wMain *w = openQuizWindow())
        w->mCloseWindow();
}

void wMain::mcvCheckButton()
{
    if (mJudging)
        return;
    QScopedValueRollback<bool> judging(mJudging, true);

    if (mGlobals.scvCheckMode == kCheckModeOK) {
        // The test is on the text as typed: blanks alone are judged.
        if (efWord->text().isEmpty())
            return;
        if (sameWord(efWord->text(), mGlobals.sQuizWord)) {
            mGlobals.correct();
        } else {
            mGlobals.sMissed += mGlobals.sQuizWord + kLineEndText;
            mGlobals.incorrect();
        }
    } else if (mGlobals.scvCheckMode == kCheckModeContinue) {
        if (mGlobals.iAsked >= mGlobals.iAskWords) {
            mGlobals.mEndQuiz();
            return;
        }
        mSetHeight(kAskHeight);
        efWord->setEnabled(true);
        efWord->clear();
        efWord->setFocus();
        cvCheck->setBackdrop(zav::picture(QStringLiteral("pCheckmarkButton_th1")));
        mGlobals.nextWord();
    }
}

void wMain::mcvContinueButton()
{
    if (mJudging)
        return;
    QScopedValueRollback<bool> judging(mJudging, true);

    if (sameWord(efForceCorrect->text(), mGlobals.sQuizWord)) {
        if (mGlobals.bSoundOn)
            platform::sound().playToEnd(QStringLiteral("sndCorrect"));
        moveOnAfterMiss();
    } else if (mGlobals.bSoundOn) {
        platform::sound().beep();
    }
}

bool wMain::stMustCorrect_MouseDown(int, int)
{
    return true;
}

void wMain::stMustCorrect_MouseUp(int, int)
{
    if (mJudging)
        return;
    QScopedValueRollback<bool> judging(mJudging, true);
    moveOnAfterMiss();
}

void wMain::moveOnAfterMiss()
{
    if (mGlobals.iAsked >= mGlobals.iAskWords) {
        mGlobals.mEndQuiz();
        return;
    }
    mSetHeight(kAskHeight);
    efWord->clear();
    mGlobals.nextWord();
}
