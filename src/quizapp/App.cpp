#include "App.h"

#include "MenuBar1.h"
#include "gathmerekey.h"
#include "quiz/mGlobals.h"
#include "quiz/quizhooks.h"
#include "quiz/wMain.h"
#include "quiz/wReally.h"
#include "wAbout.h"
#include "wHelp.h"
#include "wResults.h"
#include "wResults2.h"
#include "wSplash.h"

#include "common/showinfront.h"
#include "common/systemcheck.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QTimer>

#include <utility>

namespace quillory {

App::App()
{
    MenuBar1 *bar = MenuBar1::instance();
    bar->appHandler = [this](zav::MenuItemId item) {
        if (item == items::HelpAbout)
            return _HelpAbout_Action();
        if (item == items::HelpZavQuilloryHelp)
            return _HelpZavQuilloryHelp_Action();
        return false;
    };
    bar->appEnabler = [this](zav::MenuBarBase &b) { Event_EnableMenuItems(b); };
    bar->platformQuit = &App::mQuit;

    // What the quiz folder announces, the application acts on.
    QuizHooks &hooks = quizHooks();
    hooks.attachMenuBar = [](QMainWindow *window) { MenuBar1::instance()->attachTo(window); };
    // Every window that opens for the student comes in front with the
    // keyboard, with or without a window manager.
    hooks.openQuizWindow = [] { zav::showInFront(wMain::instance()); };
    hooks.quizEnded = &App::mShowResults;
    hooks.showStartWindow = [] { zav::showInFront(wSplash::instance()); };
    hooks.closeStartWindow = [] {
        if (wSplash *start = wSplash::existing())
            start->closeByProgram();
    };
    hooks.askToEndQuiz = [] { zav::showInFront(wReally::instance()); };

    // Documents opened from the desktop arrive as file-open events on some
    // platforms.
    qApp->installEventFilter(this);
}

App::~App()
{
    MenuBar1 *bar = MenuBar1::instance();
    bar->appHandler = nullptr;
    bar->appEnabler = nullptr;
    bar->platformQuit = nullptr;
    quizHooks() = QuizHooks();
}

void App::mStartUp(const QStringList &documents)
{
    if (!mListenForDocuments(documents))
        return;
    if (!Event_Open())
        return;
    // Set before the window shows: a platform may draw it at once.
    mLaunchDocuments = documents;
    zav::showInFront(wSplash::instance());
}

bool App::Event_Open()
{
    mGlobals.sTheFont = zav::kTheFontFamily;
    mGlobals.iTheFontSize = 12;
    if (!mCheckMacSystemRequirements())
        return false;
    mSetGlobals();
    mCheckForGathmere();
    return true;
}

bool App::mCheckMacSystemRequirements()
{
    return zav::checkSystemRequirements();
}

void App::mSetGlobals()
{
    // Everything as a fresh program has it: sound and speech on, no list,
    // no score, empty slots, no score reporting until the key file says so,
    // a new seed. The reset takes well under a millisecond, so it runs in
    // one go: yielding to the event loop part way would let a click start
    // loading a list that the rest of the reset then wipes.
    mGlobals.mReset();
}

void App::mCheckForGathmere()
{
    // The program's own folder, never the current one: a key file left
    // wherever the program happens to be started must not send students'
    // names over the network.
    const GathmereKey key
        = readGathmereKeyFile(QCoreApplication::applicationDirPath());
    mGlobals.sGathmereProgID = key.progId;
    mGlobals.bGathmereActive = key.active;
}

void App::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    bar.setItemEnabled(items::HelpAbout, true);
    bar.setItemEnabled(items::HelpZavQuilloryHelp, true);
}

void App::mShowResults(bool perfect)
{
    // A results window still up from an earlier quiz (a list handed over
    // while it showed) is brought up to this quiz's results.
    if (perfect) {
        if (wResults *earlier = wResults::existing())
            earlier->Event_Open();
        zav::showInFront(wResults::instance());
    } else {
        if (wResults2 *earlier = wResults2::existing())
            earlier->Event_Open();
        zav::showInFront(wResults2::instance());
    }
}

void App::Event_OpenDocument(const QString &path)
{
    mGlobals.fOutputFile = path;
    mGlobals.bStartByFileDrop = true;
    // A results window left open would be handed back unchanged at the end
    // of the new quiz, showing the old score. Once the new list is accepted
    // it is left as File > Close leaves it (its close event still sees the
    // old score); a list the reader refuses leaves it up, with the name the
    // student is typing, as it leaves a quiz under way.
    mGlobals.dclickedWordList([] {
        if (wResults *w = wResults::existing())
            w->_FileClose_Action();
        if (wResults2 *w = wResults2::existing())
            w->_FileClose_Action();
    });
    if (mGlobals.bTest)
        zav::platform::dialogs().messageBox(QStringLiteral("end of openDocument=TRUE"));
}

// A second command brings the open window to the front as it is.
bool App::_HelpAbout_Action()
{
    zav::showInFront(wAbout::instance());
    return false;
}

bool App::_HelpZavQuilloryHelp_Action()
{
    zav::showInFront(wHelp::instance());
    return false;
}

void App::mQuit()
{
    // A quiz under way is not lost without a question, whichever window the
    // quit came from: it takes the quiz window's own File > Quit, which asks
    // while the quiz is unfinished and not yet confirmed (the dialog's Yes
    // quits, No leaves everything as it was).
    if (wMain *quiz = wMain::existing()) {
        if (quiz->_FileQuit_Action())
            return;
    }
    mCloseResultsWindows();
    zav::platform::system().quit();
}

void App::mCloseResultsWindows()
{
    if (wResults *w = wResults::existing())
        w->mCloseWithoutStartWindow();
    if (wResults2 *w = wResults2::existing())
        w->mCloseWithoutStartWindow();
}

QStringList App::documentsFromArguments(const QStringList &arguments)
{
    QStringList documents;
    for (const QString &arg : arguments) {
        if (arg.isEmpty())
            continue;
        const QFileInfo info(arg);
        // Quillory has no options of its own (Qt has taken its own out):
        // what looks like one and names nothing is not a list.
        if (!info.exists() && !info.isSymLink() && arg.startsWith(u'-'))
            continue;
        if (info.isDir())
            continue;
        // Not only regular files: a list that does not exist, a pipe or a
        // device named on the command line is handed on, for the reader to
        // refuse with its message rather than drop unseen.
        documents.append(info.absoluteFilePath());
    }
    return documents;
}

bool App::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FileOpen && watched == qApp) {
        const QString file = static_cast<QFileOpenEvent *>(event)->file();
        if (!file.isEmpty())
            Event_OpenDocument(file);
        return true;
    }
    // The start window's first frame is being drawn: the lists named at
    // launch open once it is on screen, from the event loop.
    if (event->type() == QEvent::Paint && !mLaunchDocuments.isEmpty()) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        wSplash *start = wSplash::existing();
        if (widget && start && widget->window() == start) {
            QTimer::singleShot(0, this, [this, documents = std::exchange(mLaunchDocuments, {})] {
                for (const QString &path : documents)
                    Event_OpenDocument(path);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillory
