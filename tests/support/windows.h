#pragma once
// Windows and menus as a person reaches them: a window brought to the front,
// an item chosen from the menu bar, and what a closed window leaves behind
// (its deferred deletion, queued work) let through.

#include "common/menubar.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace zav::testing {

// Makes w the window that receives menu commands and shortcuts.
inline bool bringToFront(QWidget *w)
{
    w->raise();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Deletes what was handed to deleteLater (a window that closed itself), and
// runs nothing else.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets queued work run and deferred deletions happen.
inline void settle()
{
    QCoreApplication::processEvents();
    flushDeletes();
    QCoreApplication::processEvents();
}

// Chooses an item of the program's menu bar in the front window, as a
// person would: the menus are brought up to date first, and a disabled item
// does nothing. What the command set going is let settle.
inline void choose(MenuBarBase &bar, MenuItemId item)
{
    bar.updateEnabling();
    QAction *a = bar.item(item);
    QVERIFY2(a, item.name);
    if (a->isEnabled())
        a->trigger();
    settle();
}

} // namespace zav::testing
