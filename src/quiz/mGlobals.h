#pragma once
// Quillory's one module of global state: the list in memory, the quiz in
// progress, the window flags, and the routines that load and ask a list.

#include "quizview.h"

#include "common/appstate.h"
#include "listfile/wordlist.h"

#include <QRandomGenerator>

#include <array>
#include <functional>

namespace quillory {

// The two modes of the quiz window's check button.
inline const QString kCheckModeOK = QStringLiteral("<OK/>");
inline const QString kCheckModeContinue = QStringLiteral("<Continue/>");

class QuizGlobals : public zav::listfile::ListGlobals, public zav::AppState {
public:
    QuizGlobals();

    // Everything back to the values the program starts with, as start-up
    // puts it (and a test before each case). The window-open flags stay:
    // the windows keep them (zav::OneInstance).
    void mReset();

    // The quiz window while it is open, which the routines below tell what
    // to show; null while none is.
    QuizView *view() const { return mView; }
    void setView(QuizView *view) { mView = view; }

    // Not used by the quiz; kept so every list counter exists in both programs.
    qint32 iWordNumber = 0;

    // Quiz progress since the counters were last zeroed together.
    qint32 iAsked = 0;      // answers judged (first answers only)
    qint32 iScore = 0;      // right at the first try
    QString sMissed;        // missed words, each followed by a line end

    // The word being asked.
    QString sQuizWord;
    QString sQuizPron;
    QString sQuizDef;
    std::array<bool, zav::listfile::kSlots> bAlreadyAsked{};

    // What the check button does: kCheckModeOK or kCheckModeContinue.
    QString scvCheckMode = kCheckModeOK;

    // The editor's ask-all flag; the quiz never sets it.
    bool bUseAll = false;

    bool bSoundOn = true;
    QRandomGenerator iRandom1{QRandomGenerator::securelySeeded()};

    bool bStartByFileDrop = false; // the desktop handed the program a list
    bool bReallyQuit = false;      // the student confirmed ending the quiz

    // Score report.
    bool bGathmereActive = false;
    QString sGathmereProgID;

    // Loading a list (quizload.cpp). After a load the list is ready for the
    // quiz exactly when sListName is no longer the empty marker.
    void openWordList();
    // The list in fOutputFile, handed over by the desktop. It is read and
    // checked first: a list the reader refuses gets its message and changes
    // nothing. An accepted one runs beforeReset (if any), then replaces any
    // quiz under way with its own.
    void dclickedWordList(const std::function<void()> &beforeReset = {});
    void readFile();
    void dclickedReadFile();
    void randomizeOrder();
    void swapWords();

    // Asking and judging (quizengine.cpp).
    void nextWord();
    void correct();
    void incorrect();
    // The check button (or Return in the answer field) with the answer as
    // typed: judges it, or after a shown spelling moves on.
    void mCheck(const QString &typed);
    // The word typed again after a miss: right moves on, wrong beeps.
    void mCheckCorrection(const QString &typed);
    // Leaves a miss for the next word, or the end of the quiz.
    void mNextAfterMiss();
    // The quiz has ended: its results show and the quiz window closes. Once
    // per quiz: a later call (a close that reached the window as the quiz
    // ended) does nothing.
    void mEndQuiz();

    // A Quit or Close chosen outside the quiz window: the confirm-end
    // dialog asks, the program quits or the start window comes back
    // (quizquit.cpp).
    void mQuitRoutine();

    // Every slot's texts and asked flag back to empty (the start window).
    void mResetQuizSlots();
    // No list loaded and no word asked: what the start window puts back
    // (the score stays).
    void mForgetList();

    // The score line of the quiz window.
    QString mScoreLine() const;

    // Quillory's name for encodeWord, which the score report calls: the same
    // scrambling, and it does not reverse the text.
    static QString mEncodeWordReverse(const QString &s) { return encodeWord(s); }

private:
    void readListFile();
    void loadWith(void (QuizGlobals::*reader)());
    void mLeaveEmptiedQuiz();

    QuizView *mView = nullptr;
    // The quiz read last has ended (mEndQuiz).
    bool mQuizEnded = false;
};

extern QuizGlobals mGlobals;

} // namespace quillory
