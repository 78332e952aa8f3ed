// Every dialog hands the keyboard back to the window it came up over.

#include "platform.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QWidget>

namespace zav::platform {

namespace {
// The window a dialog last gave the keyboard back to. Its activation
// arrives from the window system a moment later: a dialog that follows at
// once (a message about the file just chosen) finds no window active yet,
// and comes up over this one.
QPointer<QWidget> gHandedBackTo;

// The window a dialog comes up over, kept while the dialog is up; once the
// dialog has gone the keyboard goes back to it, should it still be on
// screen. A window manager would do so itself; without one the keyboard
// stays nowhere.
class KeyboardComesBack {
public:
    explicit KeyboardComesBack(QWidget *over = nullptr)
        : mWindow(over ? over->window() : QApplication::activeWindow())
    {
        if (!mWindow)
            mWindow = gHandedBackTo;
    }
    ~KeyboardComesBack()
    {
        if (mWindow && mWindow->isVisible() && !mWindow->isMinimized()) {
            mWindow->raise();
            mWindow->activateWindow();
            gHandedBackTo = mWindow;
        }
    }
    QWidget *window() const { return mWindow; }

    KeyboardComesBack(const KeyboardComesBack &) = delete;
    KeyboardComesBack &operator=(const KeyboardComesBack &) = delete;

private:
    QPointer<QWidget> mWindow;
};
} // namespace

void Dialogs::messageBox(const QString &text)
{
    const KeyboardComesBack back;
    showMessageBox(back.window(), text);
}

bool Dialogs::askYesNo(const QString &text)
{
    const KeyboardComesBack back;
    return showYesNo(back.window(), text);
}

QString Dialogs::openFile(const QString &filter)
{
    const KeyboardComesBack back;
    return showOpenFile(back.window(), filter);
}

QString Dialogs::saveFile(const QString &filter, const QString &defaultName)
{
    const KeyboardComesBack back;
    return showSaveFile(back.window(), filter, defaultName);
}

std::unique_ptr<QPagedPaintDevice> Dialogs::choosePrinter(QWidget *parent)
{
    const KeyboardComesBack back(parent);
    return showPrinterDialog(back.window());
}

} // namespace zav::platform
