#pragma once
// The confirm-end dialog: asked before an unfinished quiz is closed or quit.

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
namespace zav {
class PictureButton;
}

namespace quillory {

class wReally : public QDialog, public zav::MenuClient, public zav::OneInstance<wReally> {
    Q_OBJECT
public:
    wReally();

    QLabel *stReally = nullptr;
    zav::PictureButton *cvYes = nullptr;
    zav::PictureButton *cvNo = nullptr;
    QFrame *Rectangle1 = nullptr;
    QFrame *Rectangle2 = nullptr;
    QFrame *Rectangle3 = nullptr;
    QFrame *Rectangle4 = nullptr;

    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;
    void mAppearanceUpdate();

    void cvYes_MouseUp(int x, int y);
    bool cvYes_MouseDown(int x, int y);
    bool cvNo_MouseDown(int x, int y);
    void cvNo_MouseUp(int x, int y);

public slots:
    // Esc answers No.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void closeDialog();

    // An answer is being acted on: a second click meanwhile (during the
    // click's sound) does nothing, and the dialog cannot be closed from
    // outside.
    bool mAnswered = false;
    // The window in front when the question came up. No hands the keyboard
    // back to it: without a window manager nothing else would.
    QPointer<QWidget> mAskedFrom;
    // The program has decided the dialog closes. Kept beside
    // isClosingByProgram(): No, run inside a close event asked for from
    // outside, decides it while Qt refuses a second close, and that event
    // must then accept.
    bool mCloseDecided = false;
};

} // namespace quillory
