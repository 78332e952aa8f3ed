#pragma once
// Drives the desktop's own modal dialogs (a file dialog, the printer dialog,
// a message box) as a person at the keyboard would, from inside the event
// loop the dialog runs: each step runs once the screen is ready for it, so
// nothing blocks and nothing waits on the clock. Only a test gone wrong
// meets the driver's time limit, and fails then instead of hanging; a
// dialog still up once the last step has returned fails it at once.

#include "platform/desktopservices.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace zav::testing {

// The desktop's own dialogs in place of the scripted ones while it lives;
// then those it was given again.
class DesktopDialogsInstalled {
public:
    explicit DesktopDialogsInstalled(platform::Dialogs &afterwards) : mAfterwards(afterwards)
    {
        platform::install(&mDesktop);
    }
    ~DesktopDialogsInstalled() { platform::install(&mAfterwards); }
    DesktopDialogsInstalled(const DesktopDialogsInstalled &) = delete;
    DesktopDialogsInstalled &operator=(const DesktopDialogsInstalled &) = delete;

private:
    platform::DesktopDialogs mDesktop;
    platform::Dialogs &mAfterwards;
};

class DialogDriver {
public:
    // The steps left undone or unfinished, once the driver was given up on:
    // a dialog that never came, a step whose screen never showed, or a step
    // that never returned (it brought up a window no step answers).
    int givenUp = 0;
    // The dialogs the steps drove that were still up once the last step had
    // returned: no step closed them, so the driver did.
    int leftUp = 0;

    DialogDriver()
    {
        mLimit.setSingleShot(true);
        mLimit.setInterval(kLimitMs);
        QObject::connect(&mLimit, &QTimer::timeout, &mLimit, [this] { giveUp(); });
        mAfterLast.setInterval(0);
        QObject::connect(&mAfterLast, &QTimer::timeout, &mAfterLast, [this] { checkAfterLast(); });
    }
    ~DialogDriver() { qDeleteAll(mTimers); }
    DialogDriver(const DialogDriver &) = delete;
    DialogDriver &operator=(const DialogDriver &) = delete;

    // Runs step once ready() holds, looking again on every pass of whatever
    // event loop runs then (a modal dialog's own). Steps run in the order
    // given: each waits for the one before it to return, so a step that
    // brings up a modal window stops the rest until the driver gives up.
    void then(std::function<bool()> ready, std::function<void()> step)
    {
        mSteps.append({std::move(ready), std::move(step)});
        mAfterLast.stop();
        if (mSteps.size() == 1)
            arm();
    }

    // A person at a dialog that has come up: opens a pop-up inside it, presses
    // keys meant for the windows behind, closes the pop-up with Escape and
    // then answers the dialog.
    void pressBehindAPopup(const QKeySequence &behind, std::function<void()> answer)
    {
        then(dialogUp, openPopup);
        then(popupUp, [behind] { press(behind); });
        then([] { return true; }, [] { press(Qt::Key_Escape); });
        then([] { return !popupUp(); }, std::move(answer));
    }

    // The key pressed and let go as the window system delivers it: to the
    // window with the keyboard, the pop-up while one is open (it takes every
    // key then). Through the window, as the platform sends it, Qt makes the
    // Menu key a context menu and tries the shortcuts.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::activeWindow();
        if (to && to->windowHandle())
            QTest::keyClick(to->windowHandle(), key, modifiers);
    }

    static void press(const QKeySequence &keys)
    {
        const QKeyCombination k = keys[0];
        press(k.key(), k.keyboardModifiers());
    }

    // Opens a pop-up inside the dialog from the keyboard: a drop-down list
    // where the focus is on one, else the context menu of the Menu key
    // (which the window system, not Qt, makes of that key: it is sent here
    // as the window system hands it to the widget with the keyboard).
    static void openPopup()
    {
        QWidget *focus = QApplication::focusWidget();
        if (qobject_cast<QComboBox *>(focus)) {
            press(Qt::Key_F4);
        } else if (focus) {
            const QPoint at = focus->rect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
            QCoreApplication::sendEvent(focus, &menuKey);
        }
    }

    // A modal dialog is up and has the keyboard.
    static bool dialogUp()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        return dialog && QApplication::activeWindow() == dialog;
    }
    static bool popupUp() { return QApplication::activePopupWidget() != nullptr; }

private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> run;
    };

    // How long the driver waits for the next step's screen, or for a step
    // that brought up a window to be answered, before it gives up. Far more
    // than any dialog takes to come up, even under a sanitizer on a busy
    // machine: a safety net, never a wait.
    static constexpr int kLimitMs = 10000;
    // Passes of the event loop a dialog answered by the last step is given
    // to go: it may close through posted events rather than at once.
    static constexpr int kPassesToClose = 3;

    void arm()
    {
        mLimit.start();
        auto *timer = new QTimer;
        mTimers.append(timer);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            if (mSteps.isEmpty()) {
                timer->stop();
                return;
            }
            if (!mSteps.constFirst().ready())
                return;
            const Step step = mSteps.takeFirst();
            if (mSteps.isEmpty())
                timer->stop();
            noteDialog();
            ++mStarted;
            ++mRunning;
            mLimit.start();
            step.run();
            --mRunning;
            if (mSteps.isEmpty() && mRunning == 0) {
                mLimit.stop();
                mPassesAfterLast = 0;
                mAfterLast.start();
            } else {
                mLimit.start();
            }
        });
        timer->start();
    }

    // The dialog a step is about to act on counts as driven: the steps are
    // there to answer it.
    void noteDialog()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog && !mDriven.contains(dialog))
            mDriven.append(dialog);
    }

    // Once every step has returned, a dialog they drove that is still up
    // would hold the test inside its event loop for good, with no step left
    // to time out: the driver fails the test, naming it, and closes it.
    void checkAfterLast()
    {
        if (!mSteps.isEmpty() || mRunning > 0 || givenUp > 0) {
            mAfterLast.stop();
            return;
        }
        QStringList up;
        for (const QPointer<QWidget> &dialog : std::as_const(mDriven)) {
            if (dialog && dialog->isVisible())
                up.append(describe(dialog));
        }
        if (up.isEmpty()) {
            mAfterLast.stop();
            return;
        }
        if (++mPassesAfterLast < kPassesToClose)
            return;
        mAfterLast.stop();
        leftUp = int(up.size());
        const QString message = QStringLiteral("The dialog driver's last step has returned, but a dialog "
                                               "its steps drove is still up: %1; closed: %2")
                                    .arg(up.join(QStringLiteral(", ")), closeAll());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }

    // Takes down the pop-up and every modal window, the top one first, so
    // that the event loops they run return; says what it closed. A window
    // that refuses to close (a question only its buttons take away) is
    // hidden: the test has failed, and must still come to its end.
    static QString closeAll()
    {
        QStringList closed;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            closed.append(describe(popup));
            popup->close();
        }
        while (QWidget *dialog = QApplication::activeModalWidget()) {
            closed.append(describe(dialog));
            dialog->close();
            if (QApplication::activeModalWidget() == dialog) {
                if (auto *refusing = qobject_cast<QDialog *>(dialog))
                    refusing->reject();
            }
            if (QApplication::activeModalWidget() == dialog)
                dialog->hide();
            if (QApplication::activeModalWidget() == dialog)
                break;
        }
        return closed.isEmpty() ? QStringLiteral("nothing") : closed.join(QStringLiteral(", "));
    }

    // Fails the test, says where the driver stopped and takes down what is
    // open, so that the event loops the steps run in return and the test
    // goes on to its end.
    void giveUp()
    {
        if (mSteps.isEmpty() && mRunning == 0)
            return;
        givenUp = int(mSteps.size()) + mRunning;
        const int steps = mStarted + int(mSteps.size());
        // No step starts while one runs: the driver's timer is still in it.
        const QString where = mRunning > 0
            ? QStringLiteral("step %1 of %2 has not returned: it brought up a window %3")
                  .arg(mStarted)
                  .arg(steps)
                  .arg(mSteps.isEmpty() ? QStringLiteral("that no step answers")
                                        : QStringLiteral("and the steps after it wait for it to return"))
            : QStringLiteral("the screen step %1 of %2 waits for never came").arg(mStarted + 1).arg(steps);
        mSteps.clear();
        const QString message = QStringLiteral("The dialog driver gave up after %1 s: %2; closed: %3")
                                    .arg(kLimitMs / 1000)
                                    .arg(where, closeAll());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }

    static QString describe(const QWidget *window)
    {
        const QString title = window->windowTitle();
        return QString::fromLatin1(window->metaObject()->className())
            + (title.isEmpty() ? QString() : QStringLiteral(" \"") + title + QLatin1Char('"'));
    }

    QList<Step> mSteps;
    QList<QTimer *> mTimers;
    QTimer mLimit;
    QTimer mAfterLast; // looks for a driven dialog still up once the last step has returned
    QList<QPointer<QWidget>> mDriven;
    int mPassesAfterLast = 0;
    int mStarted = 0; // steps begun so far
    int mRunning = 0; // steps begun and not yet returned
};

} // namespace zav::testing
