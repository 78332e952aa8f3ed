// Building the quiz window: frame, controls and their starting looks.

#include "wMain.h"

#include "mGlobals.h"
#include "quizlook.h"
#include "common/layoutfont.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "common/windowplace.h"
#include "quizapp/MenuBar1.h"

#include <QLineEdit>

using namespace zav::quiz;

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
} // namespace

wMain::wMain()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void wMain::Layout()
{
    auto *content = new zav::Canvas(this);
    content->setBackdrop(zav::picture(QStringLiteral("pMain_th1")));
    setCentralWidget(content);
    mContent = content;
    MenuBar1::instance()->attachTo(this);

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
    QWidget *p = mContent;
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    const QFont font18 = zav::layoutFont(zav::kTheFontFamily, 18);

    // Down to where the score line begins, so that the name's descenders
    // show in the fonts Linux has (they need more than the 20 points Geneva did).
    stListName = staticText(p, "stListName", QStringLiteral("Quiz Name:"), QRect(21, 18, 520, 24),
                            topLeft, false);
    stListName->setFont(font18);

    efWord = answerField(p, "efWord", QRect(21, 176, 510, 39));

    efWordDef = staticText(p, "efWordDef", QStringLiteral("Definition:"), QRect(131, 90, 400, 80),
                           topLeft, true);
    efWordDef->setFont(font18);
    efWordDef->hide();

    stShowCorrect = staticText(p, "stShowCorrect", QString(), QRect(21, 243, 508, 64), topCentre, true);
    stShowCorrect->setFont(zav::layoutFont(zav::kTheFontFamily, 18, true));
    setTextColor(stShowCorrect, kRed);
    // The check button covers the label's right end: wrap the text short of it.
    stShowCorrect->setContentsMargins(0, 0, 100, 0);
    stShowCorrect->hide();

    efForceCorrect = answerField(p, "efForceCorrect", QRect(21, 352, 510, 39));
    efForceCorrect->hide();
    efForceCorrect->setEnabled(false);

    cvHear = pictureButton(p, "cvHear", "pListenButton_th1", QRect(21, 88, 100, 76));
    cvHear->hide();
    cvHear->setEnabled(false);

    cvCheck = pictureButton(p, "cvCheck", "pCheckmarkButton_th1", QRect(429, 227, 100, 76));
    cvCheck->setEnabled(false);

    stMustCorrect = staticText(p, "stMustCorrect",
                               QStringLiteral("Enter the correct spelling of the word below to continue."),
                               QRect(12, 321, 529, 29), topCentre, true);
    stMustCorrect->setFont(font18);
    stMustCorrect->hide();

    cvContinue = pictureButton(p, "cvContinue", "pArrowButton_th1", QRect(429, 403, 100, 76));
    cvContinue->hide();
    cvContinue->setEnabled(false);

    stScore = staticText(p, "stScore",
                         QStringLiteral("Attempted: 0    Correct: 0    Words In This Quiz: 0"),
                         QRect(21, 42, 514, 34), topCentre, false);
    stScore->setFont(zav::layoutFont(zav::kTheFontFamily, 18, true));
    setTextColor(stScore, kGreen);

    // The keyboard only ever reaches the answer field.
    setTabOrder(efWord, efForceCorrect);

    efWord->installEventFilter(this);
    efForceCorrect->installEventFilter(this);
    connect(cvHear, &zav::Canvas::mouseDown, this, [this](QPoint p) { cvHear_MouseDown(p.x(), p.y()); });
    connect(cvHear, &zav::Canvas::mouseUp, this, [this](QPoint p) { cvHear_MouseUp(p.x(), p.y()); });
    connect(cvCheck, &zav::Canvas::mouseDown, this, [this](QPoint p) { cvCheck_MouseDown(p.x(), p.y()); });
    connect(cvCheck, &zav::Canvas::mouseUp, this, [this](QPoint p) { cvCheck_MouseUp(p.x(), p.y()); });
    stMustCorrect->installEventFilter(this);
    connect(cvContinue, &zav::Canvas::mouseDown, this,
            [this](QPoint p) { cvContinue_MouseDown(p.x(), p.y()); });
    connect(cvContinue, &zav::Canvas::mouseUp, this,
            [this](QPoint p) { cvContinue_MouseUp(p.x(), p.y()); });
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
    // A long name shrinks rather than losing its end.
    if (stListName->text().compare(mGlobals.sListName, Qt::CaseInsensitive) != 0)
        setFittedText(stListName, mGlobals.sListName, mGlobals.iTheFontSize + 6);
    mShowScore();
}

void wMain::mShowScore()
{
    setFittedText(stScore, mGlobals.mScoreLine(), 18);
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
