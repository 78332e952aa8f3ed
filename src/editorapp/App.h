#pragma once
// Tessik's application object: the start-up defaults and system check, the
// Help items, the Edit items (passed to the text field with the focus) and
// what a Quit that no window handled does.

#include <QObject>
#include <QString>

namespace zav {
class MenuBarBase;
struct MenuItemId;
}

namespace tessik {

class App : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar, binds the application's menu handlers and the
    // editor's hooks.
    App();
    ~App() override;

    // Runs once at start-up, before the start window opens. False when the
    // system check has asked the program to quit: the start window must not
    // open then.
    bool Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &menus);

    bool _HelpHelpwithTessik_Action();
    bool _HelpAboutTessik_Action();

    // The system check, on the version the platform reports: false (after
    // the message and the quit request) on a system that is too old.
    static bool mCheckSystemVersion(bool queryOk, qint32 version);

    // Lets the editor folder reach the menu bar and the start window, which
    // live here, and lets the list state reach the editor's windows. They
    // capture nothing of App, so they stay bound after it.
    static void mBindEditorHooks();

protected:
    bool mCheckMacSystemRequirements();
    void mSetGlobals();

private:
    bool mHandleEditItem(zav::MenuItemId item);
};

} // namespace tessik
