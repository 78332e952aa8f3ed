#pragma once
// What the quiz folder asks of the program around it. The start window, the
// results windows and the menu bar belong to the application (quizapp/),
// which this folder does not include: Quillory's App binds these hooks, and
// the quiz calls them. A hook left unbound does nothing.

#include <functional>

class QMainWindow;

namespace quillory {

struct QuizHooks {
    // Gives a window the program's menu bar.
    std::function<void(QMainWindow *)> attachMenuBar;
    // Opens the quiz window on the list just read, in front with the
    // keyboard; it asks the first word as it opens.
    std::function<void()> openQuizWindow;
    // Every answer of the quiz has been judged: its results show (perfect:
    // every answer was right at the first try). The quiz window closes next.
    std::function<void(bool perfect)> quizEnded;
    // Brings back the start window, building it afresh if closed, in front
    // with the keyboard.
    std::function<void()> showStartWindow;
    // Closes the start window, if open, for the quiz window that has just
    // opened.
    std::function<void()> closeStartWindow;
    // Asks the student, in front with the keyboard, whether to end the quiz
    // (the confirm-end dialog); the answer finishes the close or quit that
    // asked, as mGlobals.bQuit tells.
    std::function<void()> askToEndQuiz;
};

// The program's one set of hooks.
QuizHooks &quizHooks();

} // namespace quillory
