#pragma once
// What the quiz routines of mGlobals (quizengine.cpp, quizload.cpp) tell the
// quiz window to show. The quiz window implements it and registers itself
// with mGlobals while it is open, so the routines touch no control: they run
// against a recording view in tests, and a control can change type without
// them.

#include <QString>

#include <optional>

namespace quillory {

class QuizView {
public:
    virtual ~QuizView() = default;

    // A word being asked, as the window shows it.
    struct Word {
        // Whether the word is spoken: the hear button shows.
        bool hearable = false;
        // The definition to show, if any.
        std::optional<QString> definition;
        // The word as shown after a miss, if the list shows it.
        std::optional<QString> spelling;
    };

    // Asks a word: the answer field empty, ready for typing and focused, the
    // check mark ready, no correction below; the hear button, the definition
    // and the spelling kept back for a miss as word says.
    virtual void showWord(const Word &word) = 0;

    // After a miss the answer stays in its field, no longer editable, and:
    // the word's spelling shows, and the check button becomes the arrow
    // that moves on, with the keyboard focus (Return or Space works it as
    // a click does);
    virtual void showCorrectSpelling() = 0;
    // or the band below opens for the word to be typed again, focused, the
    // spelling above it when the list shows it.
    virtual void showMustCorrect(bool withSpelling) = 0;

    // The score line and the list's name above the word.
    virtual void showScore(const QString &line) = 0;
    virtual void showListName(const QString &name) = 0;

    // Empties the answer field (a right answer).
    virtual void clearAnswer() = 0;

    // The quiz is over or given up: the window closes. It stops being the
    // view as it closes.
    virtual void closeQuizWindow() = 0;
};

} // namespace quillory
