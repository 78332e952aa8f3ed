#pragma once
// What the two results windows have in common: the quiz title, the score
// line, the name field and the New Quiz, Quit and Print picture buttons.
// wResults (every answer right) and wResults2 (with the words to study)
// differ only in the design they hand in.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QTextEdit;
namespace zav { class PictureButton; }

namespace quillory {

// The program closes the window itself (closeByProgram) only when it ends or
// another quiz has already begun: no start window then.
class ResultsWindow : public QMainWindow, public zav::MenuClient, public virtual zav::ProgramClose {
    Q_OBJECT
public:
    struct Design {
        QString backdrop;
        QSize size;
        bool withMissedWords = false;
        int scoreWidth = 393;
        int yourNameTop = 116;
        int nameTop = 144;
        int buttonsTop = 271;
        int quitLeft = 176;
        int forPrintLeft = 468;
        bool quitShowsPressed = false;
        // The hover labels under the buttons.
        int labelsTop = 347;
        int againLabelLeft = 30;
        int printLabelLeft = 324;
        // The score report marks the score as perfect.
        bool reportsPerfectScore = true;
    };

    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;
    using zav::MenuClient::menuHandler;
    bool menuHandler(zav::MenuItemId item) override;
    bool _FileClose_Action();
    bool _FilePrint_Action();
    void mAppearanceUpdate();
    // Prints the results through the printer dialog (resultsprint.cpp).
    void mPrint();

    void cvNewQuiz_MouseUp();
    void cvQuit_MouseUp();
    void cvPrint_MouseUp();

    // Closes the window without bringing back the start window: the program
    // is about to end, or another quiz has already begun.
    void mCloseWithoutStartWindow();

    // The score line for score answers right out of asked.
    static QString mScoreLine(qint32 score, qint32 asked);

    QLabel *stTitle = nullptr;
    QLabel *stScore = nullptr;
    QLineEdit *efName = nullptr;
    zav::PictureButton *cvPrint = nullptr;
    zav::PictureButton *cvQuit = nullptr;
    zav::PictureButton *cvNewQuiz = nullptr;
    QLabel *stYourName = nullptr;
    QTextEdit *efMissedWords = nullptr; // only in the window with words to study
    QTextEdit *efForPrint = nullptr;
    // Each shows only while the pointer is over its button.
    QLabel *stAgain = nullptr;
    QLabel *stQuit = nullptr;
    QLabel *stPrint = nullptr;

signals:
    // The close event has run (once per window).
    void resultsClosed();

protected:
    explicit ResultsWindow(const Design &design);
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tells the window's one-instance accessor that the window has gone,
    // and asks it whether it has.
    virtual void markWindowClosed() = 0;
    virtual bool isWindowClosed() const = 0;

private:
    QLabel *hoverLabelOf(QObject *button) const;
    void Event_Close();
    // Builds the result line and, with score reporting on, sends it to the
    // Gathmere group (scorereport.h).
    void mSendScoreReport();
    // New Quiz and File > Close: the start window first, then this window
    // closes (its close event still finds the score in the globals).
    void mShowStartAndClose();
    void mShowStartWindow();

    const bool mReportsPerfectScore;
    // A way out has been chosen: a second click or File > Close meanwhile
    // (during New Quiz's click) does nothing.
    bool mLeaving = false;
    bool mStartShown = false;
};

} // namespace quillory
