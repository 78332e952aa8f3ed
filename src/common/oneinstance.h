#pragma once
// Each window exists at most once: its accessor builds it on first use, runs
// its open event and shows it, and hands back the same window while it stays
// open. A window that has closed is gone; the next call builds a new one.
//
// Usage: class wHelp : public QMainWindow, public zav::OneInstance<wHelp>
// with a public Event_Open(); its closeEvent calls markClosed() once the
// close is accepted.

#include <QPointer>
#include <QWidget>

namespace zav {

template <class W>
class OneInstance {
public:
    static W *instance()
    {
        if (!exists()) {
            W *w = new W;
            w->setAttribute(Qt::WA_DeleteOnClose);
            sInstance = w;
            // The window is already the instance while its open event runs.
            w->Event_Open();
            w->show();
        }
        return sInstance.data();
    }

    static bool exists() { return sInstance && !sInstance->mClosed; }

    // The open window, or null; never builds one.
    static W *existing() { return exists() ? sInstance.data() : nullptr; }

protected:
    void markClosed() { mClosed = true; }
    bool isClosed() const { return mClosed; }

private:
    static inline QPointer<W> sInstance;
    bool mClosed = false;
};

} // namespace zav
