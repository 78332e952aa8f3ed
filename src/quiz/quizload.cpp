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

// Reads a list file and checks it as the quiz's reader will: false, with
// the message the reader refuses it with, when it would be refused. The
// reader is pure (bytes in, a status and a list out), so a trial read
// says what the read into the quiz will say, and nothing changes meanwhile.
bool readAndCheck(const QString &path, QByteArray *bytes, QString *refusal)
{
    QString error;
    if (!loadListFile(path, bytes, &error)) {
        *refusal = couldNotOpenMessage(QFileInfo(path).fileName(), error);
        return false;
    }
    const auto trial = std::make_unique<ListGlobals>();
    const ReadStatus status = parseListText(*bytes, ReadMode::Quiz, *trial);
    if (status != ReadStatus::Ok) {
        *refusal = readStatusMessage(status);
        return false;
    }
    return true;
}
} // namespace

void QuizGlobals::openWordList()
{
    if (bSoundOn)
        platform::sound().play(QStringLiteral("sndSelect"));
    loadWith([this] { readFile(); });
}

void QuizGlobals::dclickedWordList(const std::function<void()> &beforeReset)
{
    // Read and checked before anything is reset: a list the reader refuses
    // (damaged, missing, a pipe or a device) gets its message and a quiz
    // under way goes on as it was. An empty reference changes nothing.
    if (fOutputFile.isEmpty())
        return;
    QByteArray bytes;
    QString refusal;
    if (!readAndCheck(fOutputFile, &bytes, &refusal)) {
        platform::dialogs().messageBox(refusal);
        return;
    }
    if (beforeReset)
        beforeReset();
    loadWith([this, &bytes] {
        sListName = QFileInfo(fOutputFile).fileName();
        parseListText(bytes, ReadMode::Quiz, *this);
        mFinishRead();
    });
}

void QuizGlobals::loadWith(const std::function<void()> &reader)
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

    reader();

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
    // is ending). That quiz cannot go on, so it ends without results and
    // the start window comes back.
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

    QByteArray bytes;
    QString error;
    if (!loadListFile(fOutputFile, &bytes, &error)) {
        refuse(couldNotOpenMessage(sListName, error));
        return;
    }
    const ReadStatus status = parseListText(bytes, ReadMode::Quiz, *this);
    if (status != ReadStatus::Ok) {
        refuse(readStatusMessage(status));
        return;
    }
    mFinishRead();
}

void QuizGlobals::mFinishRead()
{
    iCurrentWord = 0;
    bClean = true;
    if (iTotalWords < iAskWords) {
        // The program ends here; nothing of this list may go on to a quiz.
        sListName = kNullData;
        platform::dialogs().messageBox(QStringLiteral("Error. Words to ask can not exceed total words. [19E]"));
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
