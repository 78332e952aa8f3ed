/*
 * Keeps one set of named menus and actions for the program and routes them to windows. Builders
 * add menus and items, and attachTo shows the same QMenu objects in each window's own bar. An
 * application-wide event filter records which menu-client windows were shown or activated last,
 * and frontWindow falls back on that list. A triggered item calls dispatch, which offers it to the
 * front window, then the application handler, then the platform's quit, and finally re-runs
 * updateEnabling.
 */
#include "menubar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace zav {

namespace {
// "Cmd+Shift+S" in the old notation is Ctrl+Shift+S here.
QKeySequence toKeySequence(const QString &shortcut)
{
    QString s = shortcut;
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    // PortableText reads "Ctrl" as the Command key on macOS, so "Cmd+Q" becomes Command+Q there
    // and Ctrl+Q elsewhere.
    return QKeySequence::fromString(s, QKeySequence::PortableText);
}

MenuClient *asClient(QWidget *w)
{
    // Null for any window that is not a MenuClient, so such windows never count as the front
    // window.
    return w ? dynamic_cast<MenuClient *>(w) : nullptr;
}
} // namespace

MenuBarBase::MenuBarBase()
{
    qApp->installEventFilter(this);
}

MenuBarBase::~MenuBarBase()
{
    // The menus are created without a parent, so this object deletes them; the windows' bars only
    // show them.
    qDeleteAll(mMenus);
}

QAction *MenuBarBase::knownItem(MenuItemId id) const
{
    QAction *a = mItems.value(id.text());
    if (!a) {
        // In release builds the null comes back after the warning, and setItemEnabled then does
        // nothing.
        qWarning("No menu holds an item named %s", id.name);
        Q_ASSERT_X(a, "MenuBarBase", "an item name no menu holds");
    }
    return a;
}

QAction *MenuBarBase::item(MenuItemId id) const { return knownItem(id); }
void MenuBarBase::setItemEnabled(MenuItemId id, bool on)
{
    if (QAction *a = knownItem(id))
        a->setEnabled(on);
}

QMenu *MenuBarBase::menu(const QString &name) const { return mMenus.value(name); }
QStringList MenuBarBase::itemNames(const QString &menuName) const { return mItemOrder.value(menuName); }

QMenu *MenuBarBase::addMenu(const QString &name, const QString &caption)
{
    auto *m = new QMenu(caption);
    m->setObjectName(name);
    connect(m, &QMenu::aboutToShow, this, &MenuBarBase::updateEnabling);
    mMenus.insert(name, m);
    mMenuOrder.append(name);
    return m;
}

QAction *MenuBarBase::addItem(const QString &menuName, MenuItemId id, const QString &caption,
                              const QString &shortcut, Kind kind)
{
    const QString name = id.text();
    Q_ASSERT_X(!mItems.contains(name), "MenuBarBase::addItem", "an item name used twice");
    QMenu *m = mMenus.value(menuName);
    Q_ASSERT(m);
    QAction *a = m->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(toKeySequence(shortcut));
        // Application-wide, so the shortcut works from whichever window is active, not only the
        // one whose bar holds it.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (kind == Kind::Quit)
        a->setMenuRole(QAction::QuitRole);
    else if (kind == Kind::AppMenu)
        a->setMenuRole(QAction::AboutRole);
    else
        a->setMenuRole(QAction::NoRole);
    connect(a, &QAction::triggered, this, [this, id] { dispatch(id); });
    mItems.insert(name, a);
    mItemOrder[menuName].append(name);
    mKinds.insert(a, kind);
    return a;
}

void MenuBarBase::addSeparator(const QString &menuName, const QString &name)
{
    // Separators are named only in mItemOrder, so itemNames lists them while item() does not know
    // them.
    QAction *a = mMenus.value(menuName)->addSeparator();
    a->setObjectName(name);
    mItemOrder[menuName].append(name);
}

void MenuBarBase::attachTo(QMainWindow *window)
{
    auto *bar = new QMenuBar(window);
    for (const QString &name : std::as_const(mMenuOrder))
        bar->addMenu(mMenus.value(name));
    window->setMenuBar(bar);
}

QWidget *MenuBarBase::frontWindow() const
{
    QWidget *active = QApplication::activeWindow();
    // The active window wins when it is a client; otherwise mRecent is walked front to back,
    // skipping deleted and hidden windows.
    if (asClient(active))
        return active;
    for (const QPointer<QWidget> &w : mRecent) {
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

void MenuBarBase::updateEnabling()
{
    // Every item is switched on first, then the application and then the front window switch
    // theirs off, so the front window has the final say.
    for (QAction *a : std::as_const(mItems))
        a->setEnabled(true);
    if (appEnabler)
        appEnabler(*this);
    if (MenuClient *c = asClient(frontWindow()))
        c->Event_EnableMenuItems(*this);
}

void MenuBarBase::dispatch(MenuItemId id)
{
    // A dialog is up (a file, printer or message dialog, or a question of
    // ours): the program waits for its answer, and a command run behind it
    // could close the window that owns it. Qt lets the shortcuts through
    // while a pop-up is open inside the dialog (a context menu, a drop-down
    // list).
    if (QApplication::activeModalWidget())
        return;
    QAction *action = knownItem(id);
    QPointer<QWidget> front = frontWindow();
    bool handled = false;
    if (MenuClient *c = asClient(front))
        handled = c->menuHandler(id);
    if (!handled && appHandler)
        handled = appHandler(id);
    // The quit fallback applies only to items added with Kind::Quit.
    if (!handled && action && mKinds.value(action) == Kind::Quit && platformQuit)
        platformQuit();
    // Re-run after every command, since the command may have changed what the front window allows.
    updateEnabling();
}

bool MenuBarBase::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::Show) && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow() && asClient(w)) {
            // Drops deleted entries and any earlier entry for w, so each window appears once, at
            // the front.
            mRecent.removeIf([w](const QPointer<QWidget> &p) { return !p || p == w; });
            mRecent.prepend(w);
            updateEnabling();
        }
    } else if (type == QEvent::Hide && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // The window behind comes to the front: its items count now.
        if (w->isWindow() && asClient(w))
            QMetaObject::invokeMethod(this, &MenuBarBase::updateEnabling, Qt::QueuedConnection);
    }
    return false;
}

} // namespace zav
