#pragma once
// A display without a window manager, as far as the keyboard goes.
//
// The offscreen platform makes every window it shows the active one, as a
// window manager does. Without a window manager a window that appears gets
// no keyboard: the keyboard stays with the window that had it (or nowhere,
// once that one has gone) until the program raises a window and asks for it
// to be active, as zav::showInFront does. While a WithoutWindowManager
// lives, a window that was shown but not raised by the program gives the
// activation it got from showing back to the window active before it.
//
// Raising stands for the program's request here: activateWindow() itself
// leaves no trace a test can see, and the program's one helper does both.

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace zav::testing {

class WithoutWindowManager final : public QObject {
public:
    WithoutWindowManager()
    {
        // Where the keyboard is when no window of the program has it: a
        // window of no widget, so the program never sees it.
        mNowhere = std::make_unique<QWindow>();
        mNowhere->setFlags(Qt::FramelessWindowHint);
        mNowhere->setGeometry(-100, -100, 1, 1);
        mNowhere->show();
        qApp->installEventFilter(this);
    }
    ~WithoutWindowManager() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            mShown.insert(w, QApplication::activeWindow());
            mRaised.remove(w);
            break;
        case QEvent::ZOrderChange:
            if (w->isVisible())
                mRaised.insert(w);
            break;
        case QEvent::Hide:
            mShown.remove(w);
            mRaised.remove(w);
            break;
        case QEvent::WindowActivate:
            if (mShown.contains(w) && !mRaised.contains(w)) {
                // Activated only because it was shown: the keyboard goes
                // back, once this activation has run its course.
                const QPointer<QWidget> before = mShown.take(w);
                QMetaObject::invokeMethod(
                    this,
                    [this, before] {
                        if (before && before->isVisible())
                            before->activateWindow();
                        else
                            mNowhere->requestActivate();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Windows shown and not yet activated, with the window active before.
    QHash<QWidget *, QPointer<QWidget>> mShown;
    // Windows the program has raised since they were shown.
    QSet<QWidget *> mRaised;
    std::unique_ptr<QWindow> mNowhere;
};

} // namespace zav::testing
