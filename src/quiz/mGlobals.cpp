#include "mGlobals.h"

#include "listfile/listformat.h"

#include <memory>

namespace quillory {

QuizGlobals mGlobals;

QuizGlobals::QuizGlobals()
{
    // The quiz's own start values where they differ from the editor's.
    iAskWords = 1;
    bRandom = false;
    bDefinitionsOn = false;
    bShowCorrectSpelling = false;
    bForceCorrect = false;
    bClean = false; // no list opening started yet
    mResetQuizSlots();
}

void QuizGlobals::mReset()
{
    // What the windows keep stays; all else is a fresh state's (built on
    // the heap: the slots are large).
    const zav::AppState windows = *this;
    QuizView *const openView = mView;
    *this = *std::make_unique<QuizGlobals>();
    takeWindowFlags(windows);
    mView = openView;
}

void QuizGlobals::mResetQuizSlots()
{
    resetTextSlots();
    bAlreadyAsked.fill(false);
}

void QuizGlobals::mForgetList()
{
    iAskWords = 1;
    sListName = zav::listfile::kNullData;
    bReallyQuit = false;
    bRandom = false;
    iCurrentWord = 0;
    sQuizWord.clear();
    sQuizPron.clear();
    sQuizDef.clear();
}

QString QuizGlobals::mScoreLine() const
{
    return QStringLiteral("Attempted: %1     Correct: %2     Words In This Quiz: %3")
        .arg(iAsked)
        .arg(iScore)
        .arg(iAskWords);
}

} // namespace quillory
