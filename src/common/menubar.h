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

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace zav {

class MenuBarBase;

// A menu item's name. Each program defines its items once, as constants in
// its menuitems.h (src/editor, src/quiz), so a misspelt item fails to compile
// instead of doing nothing; a name no menu holds fails loudly when used (an assertion in
// debug builds, a warning otherwise).
struct MenuItemId {
    const char *name;

    QLatin1StringView view() const { return QLatin1StringView(name); }
    QString text() const { return QString::fromLatin1(name); }
    friend bool operator==(MenuItemId a, MenuItemId b) { return qstrcmp(a.name, b.name) == 0; }
};

// The items the shared windows (help, about) handle; each program's menu
// bar holds them under these names.
namespace items {
inline constexpr MenuItemId FileClose{"FileClose"};
inline constexpr MenuItemId FilePrint{"FilePrint"};
inline constexpr MenuItemId FileQuit{"FileQuit"};
} // namespace items

// Implemented by every window that takes part in menu handling.
class MenuClient {
public:
    virtual ~MenuClient() = default;
    // Switch off (or on) the items this window cares about.
    virtual void Event_EnableMenuItems(MenuBarBase &) {}
    // True when the command is fully handled.
    virtual bool menuHandler(MenuItemId item) { Q_UNUSED(item); return false; }
};

class MenuBarBase : public QObject {
    Q_OBJECT
public:
    enum class Kind { Item, Quit, AppMenu };

    ~MenuBarBase() override;

    QAction *item(MenuItemId id) const;
    void setItemEnabled(MenuItemId id, bool on);
    QMenu *menu(const QString &name) const;
    QStringList itemNames(const QString &menuName) const;

    // Gives the window a menu bar that shows the shared menus.
    void attachTo(QMainWindow *window);

    // Application-level menu handling (Help, About) and enabling.
    std::function<bool(MenuItemId)> appHandler;
    std::function<void(MenuBarBase &)> appEnabler;
    // What a quit item does when no handler dealt with it.
    std::function<void()> platformQuit;

    // The window menu commands go to: the active window when it takes part
    // in menu handling, else the visible one shown or activated last.
    QWidget *frontWindow() const;

    void updateEnabling();
    // Runs an item's command as if it had been chosen; nothing while a
    // modal dialog is up.
    void dispatch(MenuItemId id);

protected:
    MenuBarBase();
    QMenu *addMenu(const QString &name, const QString &caption);
    QAction *addItem(const QString &menuName, MenuItemId id, const QString &caption,
                     const QString &shortcut, Kind kind = Kind::Item);
    void addSeparator(const QString &menuName, const QString &name);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The action of an item the menu bar must hold: fails loudly when not.
    QAction *knownItem(MenuItemId id) const;

    QHash<QString, QMenu *> mMenus;
    QStringList mMenuOrder;
    QHash<QString, QAction *> mItems;
    QHash<QString, QStringList> mItemOrder;
    QHash<QAction *, Kind> mKinds;
    // Menu windows, most recently shown or activated first: the front window
    // where no window manager reports an active one.
    QList<QPointer<QWidget>> mRecent;
};

} // namespace zav
