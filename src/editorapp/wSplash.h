#pragma once
// Tessik's start window: "Open Existing List" or "Create New List".

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class wSplash : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wSplash> {
    Q_OBJECT
public:
    wSplash();
    void Event_Open();
};
