#pragma once
// The developer's window: the quiz settings, counters and the word being
// asked, refreshed four times a second while the diagnostic switch is on.

#include "common/oneinstance.h"

#include <QWidget>

class QPlainTextEdit;
class QTimer;

namespace quillory {

class wVars : public QWidget, public zav::OneInstance<wVars> {
    Q_OBJECT
public:
    wVars();

    QPlainTextEdit *EditField1 = nullptr;
    QTimer *Timer1 = nullptr;

    void Event_Open();
    void mAppearanceUpdate();
    void Timer1_Action();

    // The pane's text for the quiz state as it stands.
    static QString mVarsText();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

} // namespace quillory
