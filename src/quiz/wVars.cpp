/*
 * Shows a read-only view of the quiz state in a text pane. A 250 ms timer rebuilds the whole text
 * from mGlobals. The timer starts when the window is built, not when it is shown. Event_Open sets
 * the font and places the window beside the quiz window. Closing stops the timer before the window
 * is marked closed.
 */
#include "wVars.h"

#include "mGlobals.h"
#include "quizlook.h"
#include "common/layoutfont.h"
#include "wMain.h"

#include "listfile/listformat.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace quillory {

wVars::wVars()
{
    Layout();
    CreateControls();
}

void wVars::Layout()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("wVars"));
    setFixedSize(548, 519);
}

void wVars::CreateControls()
{
    _CreateControls0();
}

void wVars::_CreateControls0()
{
    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(12, 7, 524, 505);
    EditField1->setFont(zav::layoutFont(zav::kTheFontFamily, 12));
    // Tab moves the focus instead of typing a tab into the pane.
    EditField1->setTabChangesFocus(true);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 250 ms gives four refreshes a second, and they run from construction on, before Event_Open.
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &wVars::Timer1_Action);
    Timer1->start();
}

void wVars::Event_Open()
{
    mAppearanceUpdate();
    // The window moves 550 pixels left of the quiz window, which is kWidth wide. Because this
    // window is 548 wide, a 2-pixel gap is left, and its own y is kept.
    if (wMain::exists())
        move(wMain::instance()->x() - 550, y());
}

void wVars::mAppearanceUpdate()
{
    EditField1->setFont(mGlobals.mTheFont());
}

void wVars::Timer1_Action()
{
    // Each tick replaces the whole text, so anything typed into the pane lasts at most a quarter
    // second.
    EditField1->setPlainText(mVarsText());
}

QString wVars::mVarsText()
{
    const QString &end = zav::listfile::kLineEndText;
    auto flag = [](bool b) { return b ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    QString t;
    t += QStringLiteral("bRandom ") + flag(mGlobals.bRandom) + end;
    t += QStringLiteral("bSpeechOn ") + flag(mGlobals.bSpeechOn) + end;
    t += QStringLiteral("bSpelling ") + flag(mGlobals.bShowCorrectSpelling) + end;
    t += QStringLiteral("bDefinitions ") + flag(mGlobals.bDefinitionsOn) + end;
    t += QStringLiteral("Force Correct ") + flag(mGlobals.bForceCorrect) + end;
    if (mGlobals.bUseAll)
        t += QStringLiteral("bUseAll TRUE") + end;
    else
        t += QStringLiteral("bUseAll FALSE") + end + end;
    t += QStringLiteral("TotalWords ") + QString::number(mGlobals.iTotalWords) + end;
    t += QStringLiteral("Ask Words ") + QString::number(mGlobals.iAskWords) + end;
    t += QStringLiteral("Current Word ") + QString::number(mGlobals.iCurrentWord) + end + end;
    t += QStringLiteral("sWord  ") + mGlobals.sQuizWord + end;
    t += QStringLiteral("sWordPron  ") + mGlobals.sQuizPron + end;
    t += QStringLiteral("sWordDef  ") + mGlobals.sQuizDef + end;
    return t;
}

void wVars::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Stopped so that no refresh runs against a window that is closing.
    Timer1->stop();
    markClosed();
}

} // namespace quillory
