// Waiting for a sound to end. The program runs its event loop meanwhile (the
// windows repaint), but the user's keys and clicks of that time are thrown
// away: delivered after the wait they would act on a window that has moved
// on, e.g. a double click on the check mark would skip the correct spelling
// that the first click brought up.

#include "platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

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

// While it lives, takes every key, click, wheel turn and touch before any
// window sees it. Painting, timers and the pointer's moves go on.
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
    bool eventFilter(QObject *, QEvent *event) override { return isUserInput(event->type()); }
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
    InputSink sink;
    playAndWait(name);
    // Input that came in during the wait but is still queued goes the same way.
    runQueuedEvents();
}

} // namespace zav::platform
