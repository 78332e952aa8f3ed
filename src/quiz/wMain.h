#pragma once
// Quillory's quiz window: one word at a time is heard or read, typed and
// judged, with the running score above it.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
namespace zav {
class Canvas;
}

class wMain : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wMain> {
    Q_OBJECT
public:
    // The two heights of the content area: asking, and a forced correction
    // that uncovers the lower band.
    static constexpr int kAskHeight = 317;
    static constexpr int kCorrectionHeight = 500;
    static constexpr int kWidth = 550;

    wMain();

    // Controls, named as the rest of the quiz reaches them.
    QLabel *stListName = nullptr;
    QLineEdit *efWord = nullptr;
    QLabel *efWordDef = nullptr;
    QLabel *stShowCorrect = nullptr;
    QLineEdit *efForceCorrect = nullptr;
    zav::Canvas *cvHear = nullptr;
    zav::Canvas *cvCheck = nullptr;
    QLabel *stMustCorrect = nullptr;
    zav::Canvas *cvContinue = nullptr;
    QLabel *stScore = nullptr;

    // Window events.
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;
    bool menuHandler(const QString &item) override;
    bool _FileQuit_Action();
    bool _FileClose_Action();

    // Keys reaching the answer fields; always true (the key is consumed).
    bool efWord_KeyDown(const QString &key);
    bool efForceCorrect_KeyDown(const QString &key);

    // Picture buttons and the skip text.
    bool cvHear_MouseDown(int x, int y);
    void cvHear_MouseUp(int x, int y);
    bool cvCheck_MouseDown(int x, int y);
    void cvCheck_MouseUp(int x, int y);
    bool cvContinue_MouseDown(int x, int y);
    void cvContinue_MouseUp(int x, int y);
    bool stMustCorrect_MouseDown(int x, int y);
    void stMustCorrect_MouseUp(int x, int y);

    void mAppearanceUpdate();
    void mUpdateMainDisplay();
    // Writes the score line from the quiz state.
    void mShowScore();

    // Judging (quizengine.cpp).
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

    bool answerKey(QLineEdit *field, zav::Canvas *gate, const QString &key,
                   void (wMain::*action)());
    // Leaving a miss for the next word, or the end of the quiz.
    void moveOnAfterMiss();

    QWidget *mContent = nullptr;
    bool mClosingByProgram = false;
    // Set while an answer is being judged: a second Return or click that
    // arrives meanwhile (during a sound) must not judge again.
    bool mJudging = false;
};
