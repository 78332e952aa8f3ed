#pragma once
// Quillory's application object: start-up defaults and system check, lists
// handed over by the desktop, the Help items and the program's one way out.

#include <QObject>
#include <QString>
#include <QStringList>

namespace zav { class MenuBarBase; }

namespace quillory {

class App : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar and binds the application-wide menu handlers.
    App();
    ~App() override;

    // The whole start-up once the event loop runs: the link that later
    // copies of the program hand their lists to, the open event, the start
    // window, then each list named on the command line, opened from the
    // event loop once the start window has drawn its first frame (so the
    // student sees the program at once, before the list is read). A copy that starts
    // at the same moment as another and loses the race for the link hands
    // its lists over and quits instead.
    void mStartUp(const QStringList &documents);

    // Runs once at start-up, before the start window opens. False when the
    // system check has asked the program to quit.
    bool Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &bar);
    // A list file the desktop (or the command line) hands to the program.
    void Event_OpenDocument(const QString &path);

    // Lists handed over by a later copy of the program, each opened as
    // Event_OpenDocument opens it; then the window in front comes forward
    // (all it does for an empty list). Lists that come while the program
    // waits (a sound playing to its end, a question or message on screen)
    // are opened once the wait is over (App_handover.cpp).
    void mDocumentsHandedOver(const QStringList &paths);
    // Lists handed over and not yet opened are kept up to this many, the
    // newest; older ones are dropped unopened.
    static constexpr qsizetype kMaxHandedOverLists = 32;

    bool _HelpAbout_Action();
    bool _HelpZavQuilloryHelp_Action();

    // False (after showing the message and asking to quit) on a system that
    // is too old.
    bool mCheckMacSystemRequirements();
    void mSetGlobals();
    // Score reporting is on when the Gathmere key file next to the program
    // names a group; read once, at start-up.
    void mCheckForGathmere();

    // The end of a quiz, announced by the quiz routines: the results window
    // that fits the score (perfect: every answer right at the first try).
    static void mShowResults(bool perfect);

    // Quits the program, wherever the quit was chosen. During a quiz not
    // yet finished or confirmed the quiz window's File > Quit asks first
    // instead. An open results window is closed first, so its close event
    // runs once before the program ends.
    static void mQuit();

    // The command-line arguments that name a list, as absolute paths: every
    // argument but a folder, an empty one and what looks like an option and
    // names nothing. A list that does not exist is kept, so the reader says
    // so.
    static QStringList documentsFromArguments(const QStringList &arguments);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void mCloseResultsWindows();

    // Hand-overs from later copies (App_handover.cpp).
    bool mListenForDocuments(const QStringList &documents);
    void mTakeHandedOver();
    void mScheduleTake(int delayMs);
    bool mIsWaiting() const;
    static void mBringFrontWindowForward();

    QStringList mHandedOver;    // not yet opened
    bool mTakePending = false;  // a hand-over awaits mTakeHandedOver
    bool mTakeScheduled = false;
    int mBaseLoopLevel = 0;     // the event loop's depth outside any wait
    // Named at launch, opened after the start window's first frame.
    QStringList mLaunchDocuments;
};

} // namespace quillory
