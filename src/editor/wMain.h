#pragma once
// Tessik's editor window: four tabs (create, settings, two views) over the
// list in memory.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class wMain : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wMain> {
    Q_OBJECT
public:
    wMain();
    ~wMain() override;

    // ---- Lifecycle and File menu (wMain_lifecycle.cpp) ----
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems(zav::MenuBarBase &menus) override;
    bool menuHandler(const QString &item) override;

    // ---- Display (wMain_display.cpp) ----
    void mUpdateMainDisplay();

protected:
    void closeEvent(QCloseEvent *e) override;
};
