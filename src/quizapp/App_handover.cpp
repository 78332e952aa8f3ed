// One Quillory per user and display: lists opened while it runs (from the
// file manager, or `quillory other.spl`) are handed by the new copy to the
// running one, which opens them as lists given at launch.

#include "App.h"

#include "MenuBar1.h"

#include "common/showinfront.h"
#include "platform/platform.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <utility>

namespace quillory {

namespace {
// How often a hand-over that came during a wait looks again whether the
// wait is over.
constexpr int kWaitRetryMs = 100;
} // namespace

bool App::mListenForDocuments(const QStringList &documents)
{
    // Start-up runs from the event loop itself, outside any wait.
    mBaseLoopLevel = QThread::currentThread()->loopLevel();
    zav::platform::InstanceLink &link = zav::platform::instanceLink();
    const QPointer<App> self(this);
    const auto result = link.listen([self](const QStringList &paths) {
        if (self)
            self->mDocumentsHandedOver(paths);
    });
    // Another copy started at the same moment and listens: this one is the
    // second after all. Should that one be gone by now, this one runs.
    if (result == zav::platform::InstanceLink::ListenResult::AnotherCopyRuns
        && link.handOver(documents)) {
        zav::platform::system().quit();
        return false;
    }
    return true;
}

void App::mDocumentsHandedOver(const QStringList &paths)
{
    mHandedOver.append(paths);
    // Lists that pile up while the program waits (or come by the thousand)
    // must not fill its memory. Each list opened replaces the one before,
    // so the newest are the ones kept.
    if (mHandedOver.size() > kMaxHandedOverLists)
        mHandedOver.remove(0, mHandedOver.size() - kMaxHandedOverLists);
    mTakePending = true;
    // The student looks for the list just opened: the program comes forward
    // at once, even when the list must wait.
    mBringFrontWindowForward();
    // Never from inside the link's own reading.
    mScheduleTake(0);
}

void App::mScheduleTake(int delayMs)
{
    if (mTakeScheduled)
        return;
    mTakeScheduled = true;
    QTimer::singleShot(delayMs, this, [this] {
        mTakeScheduled = false;
        mTakeHandedOver();
    });
}

bool App::mIsWaiting() const
{
    // A routine that waits runs a nested event loop (a sound playing to its
    // end, a message box) and goes on with the quiz afterwards: a new list
    // opened meanwhile would be counted into by the old answer. A modal
    // question (end the quiz?) is answered about the quiz on screen.
    return QThread::currentThread()->loopLevel() > mBaseLoopLevel
        || QApplication::activeModalWidget() != nullptr;
}

void App::mTakeHandedOver()
{
    if (!mTakePending)
        return;
    if (mIsWaiting()) {
        mScheduleTake(kWaitRetryMs);
        return;
    }
    mTakePending = false;
    const QStringList paths = std::exchange(mHandedOver, {});
    for (const QString &path : paths)
        Event_OpenDocument(path);
    mBringFrontWindowForward();
}

void App::mBringFrontWindowForward()
{
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = MenuBar1::instance()->frontWindow();
    if (front)
        zav::showInFront(front);
}

} // namespace quillory
