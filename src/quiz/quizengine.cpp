// Asking the words one by one, judging the answers, scoring, and showing or
// forcing the correct spelling after a miss. The routines change the quiz's
// state and tell the quiz window (QuizView) what to show; the end of a quiz
// is announced to the program (QuizHooks), which shows the results.

#include "mGlobals.h"
#include "quizhooks.h"

#include "listfile/listformat.h"
#include "platform/platform.h"

using namespace zav::listfile;
namespace platform = zav::platform;

namespace quillory {

namespace {
// An answer is right when it matches the word, blanks around either and
// letter case aside.
bool sameWord(const QString &typed, const QString &word)
{
    return typed.trimmed().compare(word.trimmed(), Qt::CaseInsensitive) == 0;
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

    if (mView) {
        QuizView::Word word;
        word.hearable = bSpeechOn;
        if (bDefinitionsOn && !isNullData(sQuizDef))
            word.definition = sQuizDef;
        if (bShowCorrectSpelling)
            word.spelling = sQuizWord;
        mView->showWord(word);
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
    if (mView) {
        mView->showScore(mScoreLine());
        mView->clearAnswer();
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
    // No quiz window: no quiz being asked, so nothing follows the count.
    if (!mView)
        return;

    if (bForceCorrect) {
        scvCheckMode = kCheckModeOK;
        mView->showMustCorrect(bShowCorrectSpelling);
    } else if (bShowCorrectSpelling) {
        scvCheckMode = kCheckModeContinue;
        mView->showCorrectSpelling();
    } else if (iAsked >= iAskWords) {
        mEndQuiz();
        return;
    } else {
        nextWord();
    }

    // The score line shows the miss.
    if (mView) {
        mView->showListName(sListName);
        mView->showScore(mScoreLine());
    }
}

void QuizGlobals::mCheck(const QString &typed)
{
    if (scvCheckMode == kCheckModeOK) {
        // The test is on the text as typed: blanks alone are judged.
        if (typed.isEmpty())
            return;
        if (sameWord(typed, sQuizWord)) {
            correct();
        } else {
            sMissed += sQuizWord + kLineEndText;
            incorrect();
        }
    } else if (scvCheckMode == kCheckModeContinue) {
        mNextAfterMiss();
    }
}

void QuizGlobals::mCheckCorrection(const QString &typed)
{
    if (sameWord(typed, sQuizWord)) {
        if (bSoundOn)
            platform::sound().playToEnd(QStringLiteral("sndCorrect"));
        mNextAfterMiss();
    } else if (bSoundOn) {
        platform::sound().beep();
    }
}

void QuizGlobals::mNextAfterMiss()
{
    if (iAsked >= iAskWords)
        mEndQuiz();
    else
        nextWord();
}

void QuizGlobals::mEndQuiz()
{
    if (mQuizEnded)
        return;
    mQuizEnded = true;
    // The results first: the quiz window closes only once another window is up.
    if (const auto &ended = quizHooks().quizEnded)
        ended(iAsked == iScore);
    if (mView)
        mView->closeQuizWindow();
}

} // namespace quillory
