#pragma once
// "Save Changes?": asked before unsaved changes would be lost.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QDialog>

class wSave : public QDialog, public zav::MenuClient, public zav::OneInstance<wSave> {
    Q_OBJECT
public:
    wSave();
    void Event_Open();
};
