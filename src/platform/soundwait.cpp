// Waiting for a sound to end. The program runs its event loop meanwhile (the
// windows repaint), but the user's keys and clicks of that time are thrown
// away: delivered after the wait they would act on a window that has moved
// on, e.g. a double click on the check mark would skip the correct spelling
// that the first click brought up. A close from outside the program (the
// window manager's close button or Alt+F4) is held instead: the routine that
// waits goes on with its window afterwards, so the window must not close or
// be deleted under it, and the close is then decided on what the wait led to.

#include "platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace zav::platform {

namespace {
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Waits in progress, nested ones counted, and the windows whose close from
// outside came during one of them.
int gWaits = 0;
QList<QPointer<QWidget>> gHeldCloses;

bool isCloseFromOutside(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow();
}

// Closes the windows whose close was held, as the program's own close of a
// window the user asked to close, once no wait is in progress: the wait
// running now hands them on again when it ends. A window that has closed
// meanwhile (the end of the quiz) has nothing left to close.
void closeHeldWindows()
{
    if (gWaits > 0)
        return;
    const QList<QPointer<QWidget>> held = std::exchange(gHeldCloses, {});
    for (const QPointer<QWidget> &window : held) {
        if (window && window->isVisible())
            window->close();
    }
}

// While it lives, takes every key, click, wheel turn and touch before any
// window sees it, and holds every close from outside. Painting, timers and
// the pointer's moves go on.
class InputSink final : public QObject {
public:
    InputSink()
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~InputSink() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (isCloseFromOutside(watched, event)) {
            auto *window = static_cast<QWidget *>(watched);
            if (!gHeldCloses.contains(window))
                gHeldCloses.append(window);
            event->ignore(); // refused for now: the window stays open
            return true;
        }
        return isUserInput(event->type());
    }
};

// One pass of the event loop over what is queued now. A nested loop rather
// than processEvents(), so that a window closed during the wait is not
// deleted under the caller that is still using it.
void runQueuedEvents()
{
    if (!QCoreApplication::instance())
        return;
    QEventLoop loop;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
}
} // namespace

void Sound::playToEnd(const QString &name)
{
    {
        ++gWaits;
        InputSink sink;
        playAndWait(name);
        // Input that came in during the wait but is still queued goes the same way.
        runQueuedEvents();
        --gWaits;
    }
    // The held closes run once the routine that waited has finished with its
    // window and control is back in the event loop.
    if (gWaits == 0 && !gHeldCloses.isEmpty() && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &closeHeldWindows, Qt::QueuedConnection);
}

} // namespace zav::platform
