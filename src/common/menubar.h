#pragma once
// One menu bar per program serves every window. The items are shared
// QActions, found by name; every window shows the same menus in its own
// QMenuBar. Before a menu shows, when a window becomes active and after each
// command, every item is enabled again and then the front window (and the
// application) may switch items off: the old desktop's "automatic enabling".
// A chosen item goes to the front window's handler first, then the
// application's; a quit item nobody handled quits the program.

#include <QHash>
#include <QLatin1StringView>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace zav {

class MenuBarBase;

// A menu item's name. Each program defines its items once, as constants in
// its MenuBar1.h, so a misspelt item fails to compile instead of doing
// nothing; a name no menu holds fails loudly when used (an assertion in
// debug builds, a warning otherwise).
struct MenuItemId {
    const char *name;

    QLatin1StringView view() const { return QLatin1StringView(name); }
    QString text() const { return QString::fromLatin1(name); }
    friend bool operator==(MenuItemId a, MenuItemId b) { return qstrcmp(a.name, b.name) == 0; }

    // Transitional: lets handlers still written for names as strings take an
    // item. Goes once every handler takes MenuItemId.
    operator QString() const { return text(); }
};

// The items the shared windows (help, about) handle; each program's menu
// bar holds them under these names.
namespace items {
inline constexpr MenuItemId FileClose{"FileClose"};
inline constexpr MenuItemId FilePrint{"FilePrint"};
inline constexpr MenuItemId FileQuit{"FileQuit"};
} // namespace items

// The application's handler of items no window handled. Transitional: it
// may also be called with a name as a string (for the id's lifetime of the
// call only); the base class is the handler's final type.
struct AppItemHandler : std::function<bool(MenuItemId)> {
    using std::function<bool(MenuItemId)>::function;
    using std::function<bool(MenuItemId)>::operator=;
    using std::function<bool(MenuItemId)>::operator();
    bool operator()(const QString &name) const
    {
        const QByteArray latin1 = name.toLatin1();
        return (*this)(MenuItemId{latin1.constData()});
    }
};

// Implemented by every window that takes part in menu handling.
class MenuClient {
public:
    virtual ~MenuClient() = default;
    // Switch off (or on) the items this window cares about.
    virtual void Event_EnableMenuItems(MenuBarBase &) {}
    // True when the command is fully handled.
    virtual bool menuHandler(MenuItemId item) { return menuHandler(item.text()); }
    // Transitional: the handler of a window that still takes names as
    // strings; the typed handler above hands each item on to it.
    virtual bool menuHandler(const QString &item) { Q_UNUSED(item); return false; }
};

class MenuBarBase : public QObject {
    Q_OBJECT
public:
    enum class Kind { Item, Quit, AppMenu };

    ~MenuBarBase() override;

    QAction *item(MenuItemId id) const;
    void setItemEnabled(MenuItemId id, bool on);
    // Transitional string forms: a name the menu bar lacks gives null or is
    // ignored, as before items had types.
    QAction *item(const QString &name) const;
    void setItemEnabled(const QString &name, bool on);
    QMenu *menu(const QString &name) const;
    QStringList itemNames(const QString &menuName) const;

    // Gives the window a menu bar that shows the shared menus.
    void attachTo(QMainWindow *window);

    // Application-level menu handling (Help, About) and enabling.
    AppItemHandler appHandler;
    std::function<void(MenuBarBase &)> appEnabler;
    // What a quit item does when no handler dealt with it.
    std::function<void()> platformQuit;

    // The window menu commands go to: the active window when it takes part
    // in menu handling, else the visible one shown or activated last.
    QWidget *frontWindow() const;

    void updateEnabling();
    // Runs an item's command as if it had been chosen.
    void dispatch(MenuItemId id);
    // Transitional: a name no menu holds still reaches the handlers.
    void dispatch(const QString &name);

protected:
    MenuBarBase();
    QMenu *addMenu(const QString &name, const QString &caption);
    QAction *addItem(const QString &menuName, MenuItemId id, const QString &caption,
                     const QString &shortcut, Kind kind = Kind::Item);
    // Transitional: an item named by a string.
    QAction *addItem(const QString &menuName, const QString &name, const QString &caption,
                     const QString &shortcut, Kind kind = Kind::Item);
    void addSeparator(const QString &menuName, const QString &name);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The action of an item the menu bar must hold: fails loudly when not.
    QAction *knownItem(MenuItemId id) const;
    // An id for a name given as a string, kept as long as the menu bar.
    MenuItemId internedId(const QString &name);
    // Offers the item to the front window, then the application; an
    // unhandled quit item (action is the item's own) quits.
    void dispatchTo(MenuItemId id, QAction *action);

    QHash<QString, QMenu *> mMenus;
    QStringList mMenuOrder;
    QHash<QString, QAction *> mItems;
    QHash<QString, MenuItemId> mIds;
    std::deque<QByteArray> mInternedNames;
    QHash<QString, QStringList> mItemOrder;
    QHash<QAction *, Kind> mKinds;
    // Menu windows, most recently shown or activated first: the front window
    // where no window manager reports an active one.
    QList<QPointer<QWidget>> mRecent;
};

} // namespace zav
