#include "mGlobals.h"

namespace tessik {

EditorGlobals mGlobals;

void EditorGlobals::mReset()
{
    resetSlots();
    iTotalWords = 0;
    iAskWords = 0;
    iCurrentWord = 1;
    iWordNumber = 0;
    bRandom = true;
    bSpeechOn = true;
    bDefinitionsOn = true;
    bShowCorrectSpelling = true;
    bForceCorrect = false;
    bUseAll = true;
    sListName = zav::listfile::kNullData;
    fOutputFile.clear();
    bClean = true;
    bQuit = false;
    bTest = false;
    sTheFont = zav::kTheFontFamily;
    iTheFontSize = 12;
}

} // namespace tessik
