// Loading a list file for the quiz: the two entry routines, the reader and
// the shuffle. A list read starts its quiz in a fresh quiz window.

#include "mGlobals.h"
#include "quizhooks.h"

#include "listfile/filetypes.h"
#include "listfile/listformat.h"
#include "listfile/listio.h"
#include "platform/platform.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

using namespace zav::listfile;
namespace platform = zav::platform;

namespace quillory {

namespace {
QString couldNotOpenMessage(const QString &listName, const QString &reason)
{
    return QStringLiteral("The list \"%1\" could not be opened. %2").arg(listName, reason);
}

// Reads the list file at path into list as the quiz reads it: an empty
// text, or the message the file is refused with. The reader is pure (bytes
// in, a status and a list out) and changes the list only when it accepts
// the whole file, so a read into a list of its own checks a file without
// changing anything.
QString readList(const QString &path, ListGlobals &list)
{
    QByteArray bytes;
    QString error;
    if (!loadListFile(path, &bytes, &error))
        return couldNotOpenMessage(QFileInfo(path).fileName(), error);
    const ReadStatus status = parseListText(bytes, ReadMode::Quiz, list);
    return status == ReadStatus::Ok ? QString() : readStatusMessage(status);
}
} // namespace

void QuizGlobals::openWordList()
{
    if (bSoundOn)
        platform::sound().play(QStringLiteral("sndSelect"));
    loadWith(&QuizGlobals::readFile);
}

void QuizGlobals::dclickedWordList(const std::function<void()> &beforeReset)
{
    // Read and checked before anything is reset: a list the reader refuses
    // (damaged, missing, a pipe or a device) gets its message and a quiz
    // under way goes on as it was. An empty reference changes nothing.
    if (fOutputFile.isEmpty())
        return;
    const auto trial = std::make_unique<ListGlobals>();
    if (const QString refusal = readList(fOutputFile, *trial); !refusal.isEmpty()) {
        platform::dialogs().messageBox(refusal);
        return;
    }
    if (beforeReset)
        beforeReset();
    loadWith(&QuizGlobals::dclickedReadFile);
}

void QuizGlobals::loadWith(void (QuizGlobals::*reader)())
{
    iCurrentWord = 1;
    iTotalWords = 0;
    iWordNumber = 0;
    iScore = 0;
    iAsked = 0;
    mQuizEnded = false;
    bClean = true;
    sMissed.clear();
    resetSlots();
    sListName = kNullData;

    (this->*reader)();

    // Only a list that was read completely names itself.
    if (isNullData(sListName)) {
        mLeaveEmptiedQuiz();
        return;
    }
    // A quiz under way does not go on with the new list: the word on screen
    // and the window's state are the old quiz's. The new list starts its own
    // quiz in a fresh window, from its own first word.
    if (mView)
        mView->closeQuizWindow();
    if (const auto &openQuiz = quizHooks().openQuizWindow)
        openQuiz();
    if (const auto &closeStart = quizHooks().closeStartWindow)
        closeStart();
}

void QuizGlobals::mLeaveEmptiedQuiz()
{
    // The reset above has emptied the list a quiz under way was asking from
    // (a list handed over that asks more words than it holds: the program
    // is ending; or one that changed on disk since it was checked). That
    // quiz cannot go on, so it ends without results and the start window
    // comes back.
    if (!mView)
        return;
    mView->closeQuizWindow();
    if (const auto &showStart = quizHooks().showStartWindow)
        showStart();
}

void QuizGlobals::readFile()
{
    fOutputFile.clear();
    fOutputFile = platform::dialogs().openFile(FileTypes1::zavq().filter());
    if (fOutputFile.isEmpty())
        return;
    readListFile();
}

void QuizGlobals::dclickedReadFile()
{
    if (fOutputFile.isEmpty())
        return;
    readListFile();
}

void QuizGlobals::readListFile()
{
    sListName = QFileInfo(fOutputFile).fileName();

    // A refused file starts no quiz: the list stays empty and unnamed.
    auto refuse = [this](const QString &message) {
        sListName = kNullData;
        platform::dialogs().messageBox(message);
    };

    if (const QString refusal = readList(fOutputFile, *this); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }

    iCurrentWord = 0;
    bClean = true;
    if (iTotalWords < iAskWords) {
        // The program ends here; nothing of this list may go on to a quiz.
        refuse(QStringLiteral("Error. Words to ask can not exceed total words. [19E]"));
        platform::system().quit();
        return;
    }
    if (bRandom)
        randomizeOrder();
    correctOrder();
}

void QuizGlobals::randomizeOrder()
{
    if (!bRandom)
        return;
    const int n = iTotalWords;
    for (int i = 0; i <= 3 * n; ++i)
        swapWords();
}

void QuizGlobals::swapWords()
{
    const int n = std::min<int>(iTotalWords, kSlots);
    // An empty or one-item list has nothing to exchange.
    if (n < 2)
        return;
    const auto a = size_t(iRandom1.bounded(n));
    const auto b = size_t(iRandom1.bounded(n));
    std::swap(iWordOrder[a], iWordOrder[b]);
}

} // namespace quillory
