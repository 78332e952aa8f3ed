#pragma once
// Quillory's quiz window.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class wMain : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wMain> {
    Q_OBJECT
public:
    wMain();
    void Event_Open();
    void mUpdateMainDisplay();
};
