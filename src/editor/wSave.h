#pragma once
// "Save Changes?": asked before unsaved changes would be lost, while the
// editor (if open) is still on screen. "Yes" saves and "No" drops the
// changes; either then finishes the close or quit that asked, as
// mGlobals.bQuit tells. A save that does not happen ends nothing: the list
// stays as it was, unsaved, and the close or quit is called off.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;

namespace tessik {

class wSave : public QDialog, public zav::MenuClient, public zav::OneInstance<wSave> {
    Q_OBJECT
public:
    wSave();
    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &menus) override;
    bool menuHandler(zav::MenuItemId item) override;

    void pbSave_Action();
    void pbCancel_Action();
    void mAppearanceUpdate();

    QLabel *stSaveChanges = nullptr;
    QPushButton *pbSave = nullptr;
    QPushButton *pbCancel = nullptr;
    QFrame *Rectangle1 = nullptr;

public slots:
    // Escape does not answer the question.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Layout();
    void CreateControls();
    // Closes the dialog, then lets the close or quit go on.
    void mFinish();

    // The window the question came from: the editor, or the window whose
    // Quit asked. A save that does not happen hands the keyboard back to it.
    QPointer<QWidget> mAskedFrom;
};

} // namespace tessik
