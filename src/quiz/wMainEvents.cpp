// The quiz window's events: opening and closing, its File menu, the keys of
// the two answer fields, the picture buttons and the skip text.

#include "wMain.h"

#include "mGlobals.h"
#include "menuitems.h"
#include "quizhooks.h"
#include "wReally.h"
#include "wVars.h"

#include "common/showinfront.h"
#include "common/widgets.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace platform = zav::platform;

namespace quillory {

namespace {
// Only text a student can see goes into an answer.
bool isPrintable(const QString &text)
{
    if (text.isEmpty())
        return false;
    const auto codes = text.toUcs4();
    for (char32_t c : codes) {
        if (!QChar::isPrint(c))
            return false;
    }
    return true;
}
} // namespace

void wMain::AddMenuHandlers()
{
    // Commands reach the window through menuHandler(); nothing to bind here.
}

bool wMain::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileQuit)
        return _FileQuit_Action();
    if (item == items::FileClose)
        return _FileClose_Action();
    return false;
}

void wMain::Event_Open()
{
    mGlobals.setView(this);
    mGlobals.bQuit = false;
    mGlobals.scvCheckMode = kCheckModeOK;
    mSetHeight(kAskHeight);
    setWindowTitle(QStringLiteral("Zav Quillory v1.8"));
    if (mGlobals.bTest)
        wVars::instance()->show();
    mUpdateMainDisplay();
    if (mGlobals.iAskWords > 0) {
        mGlobals.nextWord();
    } else {
        platform::dialogs().messageBox(QStringLiteral("This quiz is set to ask 0 questions."));
        // The program ends; no word is asked.
        platform::system().quit();
    }
}

void wMain::Event_Close()
{
    if (mGlobals.view() == this)
        mGlobals.setView(nullptr);
    // The quiz is left: nothing more of its list is said. A list that
    // replaces it speaks once its own window is up.
    platform::speech().stop();
}

void wMain::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    bar.setItemEnabled(items::FileQuit, true);
    bar.setItemEnabled(items::FileClose, true);
    bar.setItemEnabled(items::FileOpen, false);
}

bool wMain::_FileQuit_Action()
{
    mGlobals.bQuit = true;
    if (mGlobals.iAsked < mGlobals.iAskWords && !mGlobals.bReallyQuit) {
        zav::showInFront(wReally::instance());
        return true;
    }
    return false; // the program quits
}

bool wMain::_FileClose_Action()
{
    mGlobals.bQuit = false;
    if (mGlobals.iAsked < mGlobals.iAskWords && !mGlobals.bReallyQuit) {
        zav::showInFront(wReally::instance());
        return true;
    }
    if (mGlobals.iAsked >= mGlobals.iAskWords) {
        // Every answer is judged: the quiz ends as the last answer ends it.
        mGlobals.mEndQuiz();
    } else {
        // The student already confirmed ending this quiz.
        mCloseWindow();
        if (const auto &showStart = quizHooks().showStartWindow)
            showStart();
    }
    return true;
}

void wMain::mCloseWindow()
{
    mCloseDecided = true;
    closeByProgram();
}

void wMain::closeEvent(QCloseEvent *event)
{
    if (!isClosingByProgram() && !mCloseDecided) {
        // The window has no close box: a close asked for from outside the
        // program is its File > Close, which may decide to close the window
        // (its own close request is swallowed while this one runs).
        _FileClose_Action();
        if (!mCloseDecided) {
            event->ignore();
            return;
        }
    }
    event->accept();
    Event_Close();
    markClosed();
}

bool wMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == efWord || watched == efForceCorrect) {
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            QString key = ke->text();
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
                key = QStringLiteral("\r");
            else if (ke->key() == Qt::Key_Backspace)
                key = QStringLiteral("\b");
            else if (ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                key.clear(); // a command key, not typing
            if (watched == efWord)
                efWord_KeyDown(key);
            else
                efForceCorrect_KeyDown(key);
            return true;
        }
        // No pasting of the selection with the middle button.
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            return true;
    } else if (watched == stMustCorrect) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            stMustCorrect_MouseDown(p.x(), p.y());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            stMustCorrect_MouseUp(p.x(), p.y());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool wMain::efWord_KeyDown(const QString &key)
{
    return answerKey(efWord, cvCheck, key, &wMain::mcvCheckButton);
}

bool wMain::efForceCorrect_KeyDown(const QString &key)
{
    return answerKey(efForceCorrect, cvContinue, key, &wMain::mcvContinueButton);
}

bool wMain::answerKey(QLineEdit *field, QWidget *gate, const QString &key, void (wMain::*action)())
{
    if (key.isEmpty())
        return true;
    const QChar c = key.at(0);
    if (c == u'\r') {
        if (!field->text().isEmpty() && gate->isEnabled())
            (this->*action)();
        return true;
    }
    if (!gate->isEnabled())
        return true;
    if (c == u'\b') {
        QString text = field->text();
        text.chop(1);
        field->setText(text);
    } else if (isPrintable(key)) {
        field->setText(field->text() + key);
    } else {
        return true;
    }
    field->setCursorPosition(int(field->text().size()));
    return true;
}

// The buttons show their pressed and rest pictures themselves; a handler
// paints the button at once, before anything slow (a sound) runs.
bool wMain::cvHear_MouseDown(int, int)
{
    cvHear->repaint();
    return true;
}

void wMain::cvHear_MouseUp(int, int)
{
    cvHear->repaint();
    if (mGlobals.bSpeechOn)
        platform::speech().speak(mGlobals.sQuizPron);
}

bool wMain::cvCheck_MouseDown(int, int)
{
    cvCheck->repaint();
    return true;
}

void wMain::cvCheck_MouseUp(int, int)
{
    cvCheck->repaint();
    mcvCheckButton();
}

bool wMain::cvContinue_MouseDown(int, int)
{
    cvContinue->repaint();
    return true;
}

void wMain::cvContinue_MouseUp(int, int)
{
    cvContinue->repaint();
    mcvContinueButton();
}

void wMain::mcvCheckButton()
{
    if (mJudging)
        return;
    QScopedValueRollback<bool> judging(mJudging, true);
    mGlobals.mCheck(efWord->text());
}

void wMain::mcvContinueButton()
{
    if (mJudging)
        return;
    QScopedValueRollback<bool> judging(mJudging, true);
    mGlobals.mCheckCorrection(efForceCorrect->text());
}

bool wMain::stMustCorrect_MouseDown(int, int)
{
    return true;
}

void wMain::stMustCorrect_MouseUp(int, int)
{
    if (mJudging)
        return;
    QScopedValueRollback<bool> judging(mJudging, true);
    moveOnAfterMiss();
}

void wMain::moveOnAfterMiss()
{
    mGlobals.mNextAfterMiss();
}

} // namespace quillory
