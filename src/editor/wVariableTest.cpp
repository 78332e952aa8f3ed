/*
 * Builds a fixed 300 by 300 window of six labels: three captions that name mGlobals counters, and
 * under each a value label that a 250 ms timer refreshes from iTotalWords, iCurrentWord and
 * iWordNumber. When it opens, it places itself beside the editor if the editor is open, then takes
 * the user's font.
 */
#include "wVariableTest.h"

#include "mGlobals.h"
#include "wMain.h"
#include "wMain_build.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace tessik {

wVariableTest::wVariableTest()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("wVariableTest"));
    setFixedSize(300, 300);

    auto label = [this](const QString &text, const QRect &rect) {
        auto *l = new QLabel(text, this);
        l->setFont(wmainbuild::designFont());
        l->setGeometry(rect);
        return l;
    };
    stTotalWords = label(QStringLiteral("iTotalWords"), QRect(24, 34, 100, 20));
    st1 = label(QStringLiteral("-"), QRect(69, 63, 100, 20));
    stCurrentWord = label(QStringLiteral("iCurrentWord - visible word list order number"),
                          QRect(26, 100, 268, 20));
    st2 = label(QStringLiteral("-"), QRect(68, 131, 100, 20));
    stWordNumber = label(QStringLiteral("iWordNumber - location in array"), QRect(23, 177, 221, 20));
    st3 = label(QStringLiteral("-"), QRect(68, 210, 100, 20));

    // The timer runs from construction on, so the values follow the list four times a second for
    // as long as the window exists, even before Event_Open.
    tmrVarTest = new QTimer(this);
    tmrVarTest->setInterval(250);
    connect(tmrVarTest, &QTimer::timeout, this, [this] { tmrVarTest_Action(); });
    tmrVarTest->start();
}

void wVariableTest::tmrVarTest_Action()
{
    st1->setText(QString::number(mGlobals.iTotalWords));
    st2->setText(QString::number(mGlobals.iCurrentWord));
    st3->setText(QString::number(mGlobals.iWordNumber));
}

void wVariableTest::Event_Open()
{
    if (mGlobals.bMainIsOpen) {
        if (wMain *editor = wMain::existing()) {
            const QRect frame = editor->frameGeometry();
            // With the editor's frame at left 400, the window goes to 75, so its 300-pixel width
            // ends 25 pixels short of the editor.
            move(frame.left() - 325, frame.top());
        }
    }
    mAppearanceUpdate();
}

void wVariableTest::mAppearanceUpdate()
{
    const QFont font = mGlobals.mTheFont();
    for (QLabel *l : {st1, st2, st3, stTotalWords, stCurrentWord, stWordNumber})
        l->setFont(font);
}

void wVariableTest::closeEvent(QCloseEvent *e)
{
    // Only a close that the base handler accepted marks the single instance closed.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        markClosed();
}

} // namespace tessik
