#pragma once
// The keyboard as the window system delivers it: each press and each release
// goes to the widget that has the focus in the active window at that moment.
// A test of typing sends keys only this way: the program must have put the
// focus where the user types.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zav::testing {

// Where the keyboard is, once activations have settled (and whatever they
// set off in turn); null when no widget has it.
inline QWidget *keyboardFocus()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// Presses and lets go of one key where the keyboard is; false (nothing
// sent) when no widget has the keyboard. A release that finds no window of
// the program active is lost, as it is on the desktop.
inline bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *to = keyboardFocus();
    if (!to)
        return false;
    QTest::keyPress(to, key, modifiers);
    if (QWidget *now = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow())
        QTest::keyRelease(now, key, modifiers);
    return true;
}

// Types text where the keyboard is, one key at a time.
inline bool typeText(const QString &text)
{
    for (const QChar c : text) {
        QWidget *to = keyboardFocus();
        if (!to)
            return false;
        QTest::keyClick(to, c.toLatin1());
    }
    return true;
}

} // namespace zav::testing
