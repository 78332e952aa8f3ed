#pragma once
// Tessik's start window: "Open Existing List" or "Create New List". Each time
// it opens it empties the list in memory; closing it with no editor open ends
// the program.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class QLabel;
class QPushButton;

namespace tessik {

class wSplash : public QMainWindow,
                public zav::MenuClient,
                public zav::OneInstance<wSplash, &zav::AppState::bSplashIsOpen> {
    Q_OBJECT
public:
    wSplash();
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems(zav::MenuBarBase &menus) override;
    bool menuHandler(zav::MenuItemId item) override;

    void PushButton1_Action();
    void PushButton2_Action();
    bool _FileOpen_Action();
    bool _FileNew_Action();
    bool _FileClose_Action();
    bool _FileQuit_Action();
    void mAppearanceUpdate();

    // Closes the window for the editor that has just opened.
    void mCloseForEditor();

    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *stCopyright = nullptr;
    QLabel *stVersion = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Layout();
    void CreateControls();
};

} // namespace tessik
