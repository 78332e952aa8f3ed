#pragma once
// The results window shown at the end of a quiz.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class wResults : public QMainWindow, public zav::MenuClient, public zav::OneInstance<wResults> {
    Q_OBJECT
public:
    wResults();
    void Event_Open();
};
