#pragma once
// Each window exists at most once: its accessor builds it on first use, runs
// its open event and shows it, and hands back the same window while it stays
// open. A window that has closed is gone; the next call builds a new one.
//
// Usage: class wHelp : public QMainWindow, public zav::OneInstance<wHelp>
// with a public Event_Open(); its closeEvent calls markClosed() once the
// close is accepted. Given one of AppState's open flags,
//     zav::OneInstance<wHelp, &zav::AppState::bHelpIsOpen>
// keeps it: true from just before the open event until markClosed() (or
// until the window goes without closing), in the program's one state.
//
// Windows whose close box is refused unless the program itself closes them
// close through closeByProgram() and ask isClosingByProgram() in their
// closeEvent (ProgramClose below; every OneInstance window has it).

#include "appstate.h"

#include <QPointer>
#include <QWidget>

namespace zav {

// A close the program starts, told apart from one the user asks for.
// Inherited virtually, so a shared base class of two one-instance windows
// (the results windows) can use it too: all share the one flag.
class ProgramClose {
public:
    virtual ~ProgramClose() = default;

    // Closes the window as the program: its closeEvent sees
    // isClosingByProgram() true. Returns what close() returns.
    bool closeByProgram()
    {
        auto *self = dynamic_cast<QWidget *>(this);
        Q_ASSERT(self);
        const QPointer<QWidget> alive(self);
        mClosingByProgram = true;
        const bool closed = self->close();
        if (alive)
            mClosingByProgram = false;
        return closed;
    }

    bool isClosingByProgram() const { return mClosingByProgram; }

private:
    bool mClosingByProgram = false;
};

template <class W, bool AppState::*OpenFlag = nullptr>
class OneInstance : public virtual ProgramClose {
public:
    static W *instance()
    {
        if (!exists()) {
            W *w = new W;
            w->setAttribute(Qt::WA_DeleteOnClose);
            sInstance = w;
            w->mCountsAsOpen = true;
            setOpenFlag(true);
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
    OneInstance() = default;
    ~OneInstance() override
    {
        // Gone without a close (deleted by its owner): no longer open.
        if (mCountsAsOpen && !mClosed)
            setOpenFlag(false);
    }

    void markClosed()
    {
        if (mCountsAsOpen && !mClosed)
            setOpenFlag(false);
        mClosed = true;
    }
    bool isClosed() const { return mClosed; }

private:
    static void setOpenFlag(bool open)
    {
        if constexpr (OpenFlag != nullptr) {
            if (AppState *state = AppState::current())
                state->*OpenFlag = open;
        }
    }

    static inline QPointer<W> sInstance;
    bool mClosed = false;
    // Built by instance(), so it keeps the open flag.
    bool mCountsAsOpen = false;
};

} // namespace zav
