/*
 * Shows a quiz's results. The constructor lays out the widgets from a Design: the size, the
 * positions and whether there is a words-to-study field. Event_Open then fills them from mGlobals.
 * Three picture buttons lead to a new quiz, quit or print, and this window's event filter shows
 * each button's hover label. Leaving sets mLeaving, and mStartShown makes sure the start window
 * opens at most once. closeEvent does its work only on the first close: it sends the score report
 * and emits resultsClosed.
 */
#include "resultswindow.h"

#include "App.h"
#include "MenuBar1.h"
#include "scorereport.h"
#include "quiz/mGlobals.h"
#include "quiz/quizlook.h"
#include "windowframe.h"
#include "wSplash.h"

#include "common/pictures.h"
#include "common/showinfront.h"
#include "common/widgets.h"
#include "listfile/listformat.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

namespace quillory {

namespace {
const QString kChime = QStringLiteral("chime");
const QString kClick = QStringLiteral("sndSelect");
} // namespace

// The perfect-score flag comes from the design and is carried into each score report.
ResultsWindow::ResultsWindow(const Design &d) : mReportsPerfectScore(d.reportsPerfectScore)
{
    zav::Canvas *canvas = makeFixedWindow(this, d.backdrop, d.size);
    setWindowTitle(QStringLiteral("Results"));

    // 24 high rather than 20, around the same middle: the fonts Linux has
    // need more than 20 for a line at 18 with its descenders, and the name
    // is to shrink only when it is too wide.
    stTitle = zav::makeLabel(canvas, QStringLiteral("stTitle"), QString(), QRect(31, 19, 393, 24),
                             lineLook(Qt::white, Qt::AlignLeft));
    stScore = zav::makeLabel(canvas, QStringLiteral("stScore"), QString(), QRect(31, 60, d.scoreWidth, 20),
                             lineLook(Qt::white, Qt::AlignLeft));

    efName = new QLineEdit(canvas);
    efName->setObjectName(QStringLiteral("efName"));
    efName->setGeometry(31, d.nameTop, 393, 34);

    // Each button has this window as its event filter, which drives its hover label. NoFocus means
    // a click leaves keyboard focus where it is, in the name field.
    const auto button = [this, canvas, &d](const QString &name, int left, const QString &normal,
                                           const QString &pressed) {
        auto *b = new zav::PictureButton(zav::picture(normal), zav::picture(pressed), canvas);
        b->setObjectName(name);
        b->setGeometry(left, d.buttonsTop, 100, 76);
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        return b;
    };
    cvPrint = button(QStringLiteral("cvPrint"), 323, QStringLiteral("pPrinterButton_th1"),
                     QStringLiteral("pPrinterButtondepressed_th1"));
    // The perfect-score window's door does not change while pressed.
    cvQuit = button(QStringLiteral("cvQuit"), d.quitLeft, QStringLiteral("pDoorButton_th1"),
                    d.quitShowsPressed ? QStringLiteral("pDoorButtondepressed_th1")
                                       : QStringLiteral("pDoorButton_th1"));
    cvNewQuiz = button(QStringLiteral("cvNewQuiz"), 31, QStringLiteral("pAgainButtonGraphic_th1"),
                       QStringLiteral("pAgainButtonGraphicdepressed_th1"));
    connect(cvPrint, &zav::PictureButton::action, this, &ResultsWindow::cvPrint_MouseUp);
    connect(cvQuit, &zav::PictureButton::action, this, &ResultsWindow::cvQuit_MouseUp);
    connect(cvNewQuiz, &zav::PictureButton::action, this, &ResultsWindow::cvNewQuiz_MouseUp);

    stYourName = zav::makeLabel(canvas, QStringLiteral("stYourName"), QStringLiteral("Your Name:"),
                                QRect(32, d.yourNameTop, 389, 20), lineLook(Qt::white, Qt::AlignLeft));

    // When the design has no words-to-study field, efMissedWords stays null. Event_Open,
    // mAppearanceUpdate and mPrint each check for that.
    if (d.withMissedWords) {
        // Plain text alone: Qt's own paste crashes on clipboard data that
        // offers no format (nothing holds the X clipboard).
        efMissedWords = new zav::PlainTextField(canvas);
        efMissedWords->setObjectName(QStringLiteral("efMissedWords"));
        efMissedWords->setGeometry(31, 108, 393, 161);
        efMissedWords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    // The print buffer: out of sight beyond the right edge.
    efForPrint = new QTextEdit(canvas);
    efForPrint->setObjectName(QStringLiteral("efForPrint"));
    efForPrint->setGeometry(d.forPrintLeft, 112, 393, 161);
    efForPrint->setEnabled(false);
    efForPrint->hide();

    // The labels start hidden and are shown only while the pointer is over their button.
    const auto hoverLabel = [canvas, &d](const QString &name, int left, const QString &text) {
        QLabel *l = zav::makeLabel(canvas, name, text, QRect(left, d.labelsTop, 100, 20),
                                   lineLook(Qt::black, Qt::AlignHCenter));
        l->hide();
        return l;
    };
    stAgain = hoverLabel(QStringLiteral("stAgain"), d.againLabelLeft, QStringLiteral("New Quiz"));
    stQuit = hoverLabel(QStringLiteral("stQuit"), 176, QStringLiteral("Quit"));
    stPrint = hoverLabel(QStringLiteral("stPrint"), d.printLabelLeft, QStringLiteral("Print"));
}

QLabel *ResultsWindow::hoverLabelOf(QObject *button) const
{
    if (button == cvNewQuiz)
        return stAgain;
    if (button == cvQuit)
        return stQuit;
    if (button == cvPrint)
        return stPrint;
    // Returning null for any other object means the filter leaves its events alone.
    return nullptr;
}

bool ResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (QLabel *label = hoverLabelOf(watched)) {
        if (event->type() == QEvent::Enter)
            label->show();
        else if (event->type() == QEvent::Leave)
            label->hide();
    }
    // The Enter or Leave event is always passed on, never consumed.
    return QMainWindow::eventFilter(watched, event);
}

// For a score of 8 out of 10 asked, this gives "Correct: 8     Total Words: 10", with five spaces
// between the parts.
QString ResultsWindow::mScoreLine(qint32 score, qint32 asked)
{
    return QStringLiteral("Correct: ") + QString::number(score) + QStringLiteral("     Total Words: ")
        + QString::number(asked);
}

void ResultsWindow::Event_Open()
{
    // The look is applied first, so that the name below is fitted in the current font. For a base
    // size of 12, for example, the title is fitted at 18.
    mAppearanceUpdate();
    if (efMissedWords)
        efMissedWords->setPlainText(QStringLiteral("Words to study:")
                                    + zav::listfile::kLineEndText + mGlobals.sMissed);
    // A long name shrinks rather than losing its end, as in the quiz window.
    setFittedText(stTitle, mGlobals.sListName, mGlobals.iTheFontSize + 6);
    stScore->setText(mScoreLine(mGlobals.iScore, mGlobals.iAsked));
    // The name field is cleared and focused each time, so the next student types into an empty
    // field.
    efName->clear();
    efName->setFocus();
    if (mGlobals.bSoundOn)
        zav::platform::sound().play(kChime);
}

void ResultsWindow::mAppearanceUpdate()
{
    if (efMissedWords)
        applyLook(efMissedWords, 6);
    for (QWidget *w : {static_cast<QWidget *>(stTitle), static_cast<QWidget *>(stScore),
                       static_cast<QWidget *>(stYourName), static_cast<QWidget *>(efName)})
        applyLook(w, 6);
    applyLook(efForPrint, 2);
    for (QWidget *w : {static_cast<QWidget *>(stAgain), static_cast<QWidget *>(stQuit),
                       static_cast<QWidget *>(stPrint)})
        applyLook(w, -2);
}

void ResultsWindow::cvNewQuiz_MouseUp()
{
    // mLeaving makes a second click do nothing, including one made while the click sound plays to
    // its end.
    if (mLeaving)
        return;
    mLeaving = true;
    // Draws the pressed picture now, before the sound blocks.
    cvNewQuiz->repaint();
    if (mGlobals.bSoundOn) {
        QPointer<ResultsWindow> self(this);
        zav::platform::sound().playToEnd(kClick);
        // The nested loop inside playToEnd may have deleted or closed this window; in either case,
        // nothing more is done.
        if (!self || isWindowClosed())
            return;
    }
    mShowStartAndClose();
}

void ResultsWindow::cvQuit_MouseUp()
{
    App::mQuit();
}

void ResultsWindow::cvPrint_MouseUp()
{
    // Print has no mLeaving guard, so it can be used any number of times.
    cvPrint->repaint();
    if (mGlobals.bSoundOn)
        zav::platform::sound().play(kClick);
    mPrint();
}

bool ResultsWindow::_FileClose_Action()
{
    // File Close takes the same way out as New Quiz, but without the click sound.
    if (!mLeaving) {
        mLeaving = true;
        mShowStartAndClose();
    }
    return false;
}

bool ResultsWindow::_FilePrint_Action()
{
    mPrint();
    return false;
}

void ResultsWindow::mShowStartWindow()
{
    // Both New Quiz and closeEvent lead here, and this flag keeps the start window from being
    // shown twice.
    if (mStartShown)
        return;
    mStartShown = true;
    zav::showInFront(wSplash::instance());
}

void ResultsWindow::mShowStartAndClose()
{
    mShowStartWindow();
    // close() runs closeEvent, which finds mStartShown already set.
    close();
}

void ResultsWindow::mCloseWithoutStartWindow()
{
    // closeEvent shows the start window only when isClosingByProgram() is false.
    mLeaving = true;
    closeByProgram();
}

void ResultsWindow::closeEvent(QCloseEvent *e)
{
    if (!isWindowClosed()) {
        // Any close but the program's own leads back to the start window,
        // whatever started it (the window manager's close acts as File >
        // Close), so the program is never left without a window.
        mLeaving = true;
        if (!isClosingByProgram())
            mShowStartWindow();
        // Closed from here on: a close asked for while the score report
        // goes out does nothing more.
        markWindowClosed();
        Event_Close();
    }
    // Every close is accepted; only the first one runs the body above.
    e->accept();
}

void ResultsWindow::Event_Close()
{
    mSendScoreReport();
    emit resultsClosed();
}

void ResultsWindow::mSendScoreReport()
{
    // The title comes from the window: New Quiz has already put the start
    // window's reset through, which forgets the list's name.
    const ScoreReport report{efName->text(), stTitle->text(), mGlobals.iScore,
                             mGlobals.iAsked, mReportsPerfectScore};
    const QString line = QuizGlobals::mEncodeWordReverse(
        scoreReportLine(report, zav::platform::system().now()));
    // In test mode, message boxes show whether reporting is on, the encoded line and the group id.
    zav::platform::Dialogs *diagnostics = mGlobals.bTest ? &zav::platform::dialogs() : nullptr;
    // A report goes to the group only when reporting was turned on at start-up.
    if (mGlobals.bGathmereActive) {
        if (diagnostics)
            diagnostics->messageBox(QStringLiteral("bGathmereActive=TRUE passed"));
        sendGroupMessage(mGlobals.sGathmereProgID, kScoreReportCommand, line.toUtf8());
    }
    if (diagnostics) {
        diagnostics->messageBox(line);
        diagnostics->messageBox(QStringLiteral("progID ") + mGlobals.sGathmereProgID);
    }
}

void ResultsWindow::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    // Enables the two items this window handles in menuHandler.
    bar.setItemEnabled(items::FileClose, true);
    bar.setItemEnabled(items::FilePrint, true);
}

bool ResultsWindow::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileClose)
        return _FileClose_Action();
    if (item == items::FilePrint)
        return _FilePrint_Action();
    // Any other item is left unhandled here.
    return false;
}

} // namespace quillory
