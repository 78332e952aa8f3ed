#pragma once
// The results window shown at the end of a quiz.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class wResults2 : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wResults2> {
    Q_OBJECT
public:
    wResults2();
    void Event_Open();
};
