#pragma once
// Quillory's start window: "Open Quiz".

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class wSplash : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wSplash> {
    Q_OBJECT
public:
    wSplash();
    void Event_Open();
};
