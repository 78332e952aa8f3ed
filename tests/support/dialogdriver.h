#pragma once
// Drives the desktop's own modal dialogs (a file dialog, the printer dialog,
// a message box) as a person at the keyboard would, from inside the event
// loop the dialog runs: each step runs once the screen is ready for it, so
// nothing blocks and nothing waits on the clock.

#include "platform/desktopservices.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QList>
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
    // The steps left undone, once a driver was given up on: a dialog that
    // never came, or a step whose screen never showed.
    int givenUp = 0;

    ~DialogDriver() { qDeleteAll(mTimers); }

    // Runs step once ready() holds, looking again on every pass of whatever
    // event loop runs then (a modal dialog's own). Steps run in the order
    // given: each waits for the one before it.
    void then(std::function<bool()> ready, std::function<void()> step)
    {
        mSteps.append({std::move(ready), std::move(step)});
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

    // Passes of the event loop a step may wait before the driver gives up,
    // taking down what is open so that the test goes on and fails.
    static constexpr int kMaxPasses = 20000;

    void arm()
    {
        auto *timer = new QTimer;
        mTimers.append(timer);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            if (mSteps.isEmpty()) {
                timer->stop();
                return;
            }
            if (!mSteps.constFirst().ready()) {
                if (++mPasses < kMaxPasses)
                    return;
                giveUp();
                timer->stop();
                return;
            }
            mPasses = 0;
            const Step step = mSteps.takeFirst();
            if (mSteps.isEmpty())
                timer->stop();
            step.run();
        });
        timer->start();
    }

    void giveUp()
    {
        givenUp = int(mSteps.size());
        mSteps.clear();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        while (QWidget *dialog = QApplication::activeModalWidget()) {
            dialog->close();
            if (QApplication::activeModalWidget() == dialog)
                break;
        }
    }

    QList<Step> mSteps;
    QList<QTimer *> mTimers;
    int mPasses = 0;
};

} // namespace zav::testing
