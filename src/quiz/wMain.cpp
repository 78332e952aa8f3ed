// Building the quiz window: frame, controls and their starting looks, and
// what the quiz routines have it show.

#include "wMain.h"

#include "mGlobals.h"
#include "quizhooks.h"
#include "quizlook.h"
#include "common/layoutfont.h"

#include "common/labels.h"
#include "common/pictures.h"
#include "common/widgets.h"
#include "common/windowplace.h"
#include "listfile/listformat.h"

#include <QLineEdit>

namespace quillory {

namespace {
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x40);

QLineEdit *answerField(QWidget *parent, const char *name, QRect geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    e->setFont(zav::layoutFont(zav::kTheFontFamily, 18));
    // Typing is the key handlers' alone: no pasting, dropping or composing
    // text into the middle of an answer.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setAcceptDrops(false);
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
    return e;
}

// The definition's text size shrinks as the definition grows.
int definitionTextSize(qsizetype length, int base)
{
    if (length < 85)
        return base + 6;
    if (length < 100)
        return base + 4;
    if (length < 120)
        return base + 2;
    if (length < 140)
        return base;
    return base - 2;
}
} // namespace

wMain::wMain()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

wMain::~wMain()
{
    // Deleted without a close (the program's end): no routine may reach it.
    if (mGlobals.view() == this)
        mGlobals.setView(nullptr);
}

void wMain::Layout()
{
    auto *content = new zav::Canvas(this);
    content->setBackdrop(zav::picture(QStringLiteral("pMain_th1")));
    setCentralWidget(content);
    mContent = content;
    if (const auto &attach = quizHooks().attachMenuBar)
        attach(this);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Zav Quillory vX.x"));
    mSetHeight(kAskHeight);
    zav::centreWindow(this, size());
}

void wMain::CreateControls()
{
    _CreateControls0();
}

void wMain::_CreateControls0()
{
    QWidget *area = mContent;
    // The texts are shown as they are, never read as markup.
    const auto topLeft = zav::LabelLook().aligned(Qt::AlignLeft | Qt::AlignTop).plain();
    const auto topCentre = zav::LabelLook().aligned(Qt::AlignHCenter | Qt::AlignTop).plain();
    const QFont font18 = zav::layoutFont(zav::kTheFontFamily, 18);

    // Down to where the score line begins, so that the name's descenders
    // show in the fonts Linux has (they need more than the 20 points Geneva did).
    stListName = zav::makeLabel(area, QStringLiteral("stListName"), QStringLiteral("Quiz Name:"),
                                QRect(21, 18, 520, 24), topLeft);
    stListName->setFont(font18);

    efWord = answerField(area, "efWord", QRect(21, 176, 510, 39));

    efWordDef = zav::makeLabel(area, QStringLiteral("efWordDef"), QStringLiteral("Definition:"),
                               QRect(131, 90, 400, 80), topLeft.wrapping());
    efWordDef->setFont(font18);
    efWordDef->hide();

    stShowCorrect = zav::makeLabel(area, QStringLiteral("stShowCorrect"), QString(), QRect(21, 243, 508, 64),
                                   topCentre.wrapping());
    stShowCorrect->setFont(zav::layoutFont(zav::kTheFontFamily, 18, true));
    setTextColor(stShowCorrect, kRed);
    // The check button covers the label's right end: wrap the text short of it.
    stShowCorrect->setContentsMargins(0, 0, 100, 0);
    stShowCorrect->hide();

    efForceCorrect = answerField(area, "efForceCorrect", QRect(21, 352, 510, 39));
    efForceCorrect->hide();
    efForceCorrect->setEnabled(false);

    cvHear = pictureButton(area, "cvHear", "pListenButton_th1", "pListenButtondepressed_th1",
                           QRect(21, 88, 100, 76));
    cvHear->hide();
    cvHear->setEnabled(false);

    cvCheck = pictureButton(area, "cvCheck", "pCheckmarkButton_th1", "pCheckmarkButtondepressed_th1",
                            QRect(429, 227, 100, 76));
    cvCheck->setEnabled(false);

    stMustCorrect = zav::makeLabel(area, QStringLiteral("stMustCorrect"),
                                   QStringLiteral("Enter the correct spelling of the word below to continue."),
                                   QRect(12, 321, 529, 29), topCentre.wrapping());
    stMustCorrect->setFont(font18);
    stMustCorrect->hide();

    cvContinue = pictureButton(area, "cvContinue", "pArrowButton_th1", "pArrowButtondepressed_th1",
                               QRect(429, 403, 100, 76));
    cvContinue->hide();
    cvContinue->setEnabled(false);

    stScore = zav::makeLabel(area, QStringLiteral("stScore"),
                             QStringLiteral("Attempted: 0    Correct: 0    Words In This Quiz: 0"),
                             QRect(21, 42, 514, 34), topCentre);
    stScore->setFont(zav::layoutFont(zav::kTheFontFamily, 18, true));
    setTextColor(stScore, kGreen);

    // The keyboard only ever reaches the answer field.
    setTabOrder(efWord, efForceCorrect);

    efWord->installEventFilter(this);
    efForceCorrect->installEventFilter(this);
    stMustCorrect->installEventFilter(this);
    // Each button has shown its picture for the press or the release before
    // its handler runs.
    const auto bind = [this](zav::PictureButton *button, bool (wMain::*down)(int, int),
                             void (wMain::*up)(int, int)) {
        connect(button, &zav::Canvas::mouseDown, this, [this, down](QPoint at) { (this->*down)(at.x(), at.y()); });
        connect(button, &zav::Canvas::mouseUp, this, [this, up](QPoint at) { (this->*up)(at.x(), at.y()); });
    };
    bind(cvHear, &wMain::cvHear_MouseDown, &wMain::cvHear_MouseUp);
    bind(cvCheck, &wMain::cvCheck_MouseDown, &wMain::cvCheck_MouseUp);
    bind(cvContinue, &wMain::cvContinue_MouseDown, &wMain::cvContinue_MouseUp);
}

void wMain::mAppearanceUpdate()
{
    const QFont f = mGlobals.mTheFont(6);
    for (QWidget *w : {static_cast<QWidget *>(stListName), static_cast<QWidget *>(efWord),
                       static_cast<QWidget *>(efWordDef), static_cast<QWidget *>(stShowCorrect),
                       static_cast<QWidget *>(stMustCorrect), static_cast<QWidget *>(efForceCorrect)}) {
        QFont wf = f;
        wf.setBold(w->font().bold());
        w->setFont(wf);
    }
}

void wMain::mUpdateMainDisplay()
{
    showListName(mGlobals.sListName);
    mShowScore();
}

void wMain::mShowScore()
{
    showScore(mGlobals.mScoreLine());
}

void wMain::showListName(const QString &name)
{
    // A long name shrinks rather than losing its end.
    if (stListName->text().compare(name, Qt::CaseInsensitive) != 0)
        setFittedText(stListName, name, mGlobals.iTheFontSize + 6);
}

void wMain::showScore(const QString &line)
{
    setFittedText(stScore, line, 18);
}

void wMain::showWord(const Word &word)
{
    if (mHeight() != kAskHeight)
        mSetHeight(kAskHeight);

    // The spelling waits, hidden, for a miss.
    stShowCorrect->hide();
    stShowCorrect->setEnabled(word.spelling.has_value());
    stShowCorrect->setText(word.spelling ? QStringLiteral("The correct spelling of this word is: ")
                                               + zav::listfile::kLineEndText + *word.spelling
                                         : zav::listfile::kNullData);

    cvHear->setVisible(word.hearable);
    cvHear->setEnabled(word.hearable);

    if (word.definition) {
        QFont f = efWordDef->font();
        f.setPixelSize(definitionTextSize(word.definition->size(), mGlobals.iTheFontSize));
        efWordDef->setFont(f);
        efWordDef->show();
        // Smaller still where the whole definition needs it.
        setWrappedFittedText(efWordDef,
                             QStringLiteral("Definition: ") + zav::listfile::kLineEndText + *word.definition,
                             f.pixelSize());
    } else {
        efWordDef->hide();
        efWordDef->setText(zav::listfile::kNullData);
    }

    stMustCorrect->hide();
    efForceCorrect->hide();
    efForceCorrect->clear();
    cvContinue->hide();
    cvContinue->setEnabled(false);

    setCheckFace(false);
    cvCheck->setEnabled(true);
    cvCheck->show();

    efWord->setEnabled(true);
    efWord->setReadOnly(false);
    efWord->clear();
    efWord->setFocus();
}

void wMain::showCorrectSpelling()
{
    setCheckFace(true);
    efWord->setReadOnly(true);
    efWord->setEnabled(false);
    stShowCorrect->setEnabled(true);
    stShowCorrect->show();
    // The answer field no longer takes keys: the arrow has them, so the
    // student goes on with Return or Space as with a click.
    cvCheck->setFocus();
}

void wMain::showMustCorrect(bool withSpelling)
{
    efWord->setReadOnly(true);
    if (withSpelling) {
        stShowCorrect->setEnabled(true);
        stShowCorrect->show();
    }
    cvCheck->hide();
    cvCheck->setEnabled(false);
    mSetHeight(kCorrectionHeight);
    stMustCorrect->show();
    efForceCorrect->setEnabled(true);
    efForceCorrect->setReadOnly(false);
    efForceCorrect->clear();
    efForceCorrect->show();
    cvContinue->setEnabled(true);
    cvContinue->show();
    efForceCorrect->setFocus();
}

void wMain::clearAnswer()
{
    efWord->clear();
}

void wMain::closeQuizWindow()
{
    mCloseWindow();
}

void wMain::setCheckFace(bool arrow)
{
    // Only the arrow works from the keyboard: the check mark leaves Return
    // to the answer field, and a click on it keeps the focus there.
    cvCheck->setKeyboardFocusable(arrow);
    if (arrow)
        cvCheck->setPictures(zav::picture(QStringLiteral("pArrowButton_th1")),
                             zav::picture(QStringLiteral("pArrowButtondepressed_th1")));
    else
        cvCheck->setPictures(zav::picture(QStringLiteral("pCheckmarkButton_th1")),
                             zav::picture(QStringLiteral("pCheckmarkButtondepressed_th1")));
}

void wMain::mSetHeight(int height)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    mContent->setFixedSize(kWidth, height);
    adjustSize();
    setFixedSize(size());
}

int wMain::mHeight() const
{
    return mContent->height();
}

} // namespace quillory
