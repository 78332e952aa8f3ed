#pragma once
// Quillory's start window: "Open Quiz". Each time it opens it puts the quiz
// state back to that of a program with no list loaded (the score of the last
// quiz stays until a list is opened).

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>

class QLabel;
class QPushButton;
namespace zav { class PictureButton; }

namespace quillory {

class wSplash : public QMainWindow,
                public zav::MenuClient,
                public zav::OneInstance<wSplash, &zav::AppState::bSplashIsOpen> {
    Q_OBJECT
public:
    wSplash();
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;
    using zav::MenuClient::menuHandler;
    bool menuHandler(zav::MenuItemId item) override;

    void pbSelect_Action();
    bool _FileOpen_Action();
    void mAppearanceUpdate();

    zav::PictureButton *cvSelect = nullptr;
    QLabel *stCopyright = nullptr;
    QLabel *stVersion = nullptr;
    QPushButton *pbSelect = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cvSelect_MouseUp();
};

} // namespace quillory
