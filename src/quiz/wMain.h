#pragma once
// Quillory's quiz window: one word at a time is heard or read, typed and
// judged, with the running score above it.

#include "quizview.h"

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
namespace zav {
class PictureButton;
}

namespace quillory {

class wMain : public QMainWindow,
              public zav::MenuClient,
              public QuizView,
              public zav::OneInstance<wMain, &zav::AppState::bMainIsOpen> {
    Q_OBJECT
public:
    // The two heights of the content area: asking, and a forced correction
    // that uncovers the lower band.
    static constexpr int kAskHeight = 317;
    static constexpr int kCorrectionHeight = 500;
    static constexpr int kWidth = 550;

    wMain();
    ~wMain() override;

    // Controls, named as the rest of the quiz reaches them.
    QLabel *stListName = nullptr;
    QLineEdit *efWord = nullptr;
    QLabel *efWordDef = nullptr;
    QLabel *stShowCorrect = nullptr;
    QLineEdit *efForceCorrect = nullptr;
    zav::PictureButton *cvHear = nullptr;
    zav::PictureButton *cvCheck = nullptr;
    QLabel *stMustCorrect = nullptr;
    zav::PictureButton *cvContinue = nullptr;
    QLabel *stScore = nullptr;

    // Window events (wMainEvents.cpp).
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;
    using zav::MenuClient::menuHandler;
    bool menuHandler(zav::MenuItemId item) override;
    bool _FileQuit_Action();
    bool _FileClose_Action();

    // Keys reaching the answer fields; always true (the key is consumed).
    bool efWord_KeyDown(const QString &key);
    bool efForceCorrect_KeyDown(const QString &key);

    // Picture buttons and the skip text. A picture button shows its pressed
    // picture itself while held; a press claims the release.
    bool cvHear_MouseDown(int x, int y);
    void cvHear_MouseUp(int x, int y);
    bool cvCheck_MouseDown(int x, int y);
    void cvCheck_MouseUp(int x, int y);
    bool cvContinue_MouseDown(int x, int y);
    void cvContinue_MouseUp(int x, int y);
    bool stMustCorrect_MouseDown(int x, int y);
    void stMustCorrect_MouseUp(int x, int y);

    // Building and showing (wMain.cpp).
    void mAppearanceUpdate();
    void mUpdateMainDisplay();
    // Writes the score line from the quiz state.
    void mShowScore();

    // What the quiz routines show (QuizView; wMain.cpp).
    void showWord(const Word &word) override;
    void showCorrectSpelling() override;
    void showMustCorrect(bool withSpelling) override;
    void showScore(const QString &line) override;
    void showListName(const QString &name) override;
    void clearAnswer() override;
    void closeQuizWindow() override;

    // The check and continue buttons hand the answer to the quiz routines
    // (wMainEvents.cpp).
    void mcvCheckButton();
    void mcvContinueButton();

    // The height of the content area, below the menu bar.
    void mSetHeight(int height);
    int mHeight() const;

    // Closes the window as the program does (end of the quiz, confirmed end).
    void mCloseWindow();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    bool answerKey(QLineEdit *field, QWidget *gate, const QString &key, void (wMain::*action)());
    // Leaving a miss for the next word, or the end of the quiz.
    void moveOnAfterMiss();
    // The check button's pictures: the check mark, or the arrow after a
    // shown spelling.
    void setCheckFace(bool arrow);

    QWidget *mContent = nullptr;
    // The program has decided the window closes. Kept beside
    // isClosingByProgram(): File > Close, run inside a close event asked
    // for from outside, may decide it while Qt refuses a second close, and
    // that event must then accept.
    bool mCloseDecided = false;
    // Set while an answer is being judged: a second Return or click that
    // arrives meanwhile (during a sound) must not judge again.
    bool mJudging = false;
};

} // namespace quillory
