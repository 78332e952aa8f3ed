// The quiz settings of the list, as the "List Settings" tab changes them:
// the window reads its controls and hands their values here.

#include "mGlobals.h"

#include "platform/platform.h"

namespace tessik {

namespace {

// Takes a new value for a setting; only a real change marks the list unsaved.
void takeSetting(EditorGlobals &g, bool &setting, bool value)
{
    if (setting == value)
        return;
    setting = value;
    g.bClean = false;
}

void tellEmptyList()
{
    zav::platform::dialogs().messageBox(
        QStringLiteral("Enter some words into the list.  Then adjust the quiz length."));
}

} // namespace

void EditorGlobals::setRandom(bool random)
{
    takeSetting(*this, bRandom, random);
}

void EditorGlobals::setSayShow(bool speechOn, bool definitionsOn)
{
    takeSetting(*this, bSpeechOn, speechOn);
    takeSetting(*this, bDefinitionsOn, definitionsOn);
}

void EditorGlobals::setShowCorrectSpelling(bool showCorrectSpelling)
{
    takeSetting(*this, bShowCorrectSpelling, showCorrectSpelling);
}

void EditorGlobals::setForceCorrect(bool forceCorrect)
{
    takeSetting(*this, bForceCorrect, forceCorrect);
}

void EditorGlobals::setUseAll(bool useAll)
{
    takeSetting(*this, bUseAll, useAll);
}

void EditorGlobals::askAllWords()
{
    if (bUseAll && iAskWords == iTotalWords)
        return;
    bUseAll = true;
    iAskWords = iTotalWords;
    bClean = false;
}

// The arrows step from the length the tab shows, which may stand for an
// unset one or one above the items.
bool EditorGlobals::lengthenQuiz()
{
    const qint32 shown = askWordsAsWritten();
    if (iTotalWords <= 0) {
        tellEmptyList();
        return false;
    }
    if (shown >= iTotalWords) {
        zav::platform::dialogs().messageBox(QStringLiteral(
            "Number of questions to ask can not exceed total number of questions in list."));
        return false;
    }
    iAskWords = shown + 1;
    bClean = false;
    return true;
}

bool EditorGlobals::shortenQuiz()
{
    const qint32 shown = askWordsAsWritten();
    if (iTotalWords <= 0) {
        tellEmptyList();
        return false;
    }
    if (shown == 1) {
        zav::platform::dialogs().messageBox(QStringLiteral("Quiz length of 0 words is not allowed."));
        return false;
    }
    if (shown < 1) {
        zav::platform::dialogs().messageBox(QStringLiteral("Negative values are not allowed."));
        return false;
    }
    iAskWords = shown - 1;
    bClean = false;
    return true;
}

} // namespace tessik
