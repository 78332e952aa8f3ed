/*
 * Declares the one-instance window: st1, st2 and st3 show the value named by the caption label
 * placed above each.
 */
#pragma once
// A developer's window that follows the editor's list counters.

#include "common/oneinstance.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace tessik {

class wVariableTest : public QWidget, public zav::OneInstance<wVariableTest> {
    Q_OBJECT
public:
    wVariableTest();

    QLabel *stTotalWords = nullptr;
    QLabel *st1 = nullptr;
    QLabel *stCurrentWord = nullptr;
    QLabel *st2 = nullptr;
    QLabel *stWordNumber = nullptr;
    QLabel *st3 = nullptr;
    // Created with the window as parent; each timeout calls tmrVarTest_Action.
    QTimer *tmrVarTest = nullptr;

    void tmrVarTest_Action();
    void Event_Open();
    void mAppearanceUpdate();

protected:
    void closeEvent(QCloseEvent *e) override;
};

} // namespace tessik
