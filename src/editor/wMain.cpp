// Building the editor window: its frame, the tab panel and every control of
// the "Create List" and view pages in its place.

#include "wMain.h"

#include "editorhooks.h"
#include "mGlobals.h"
#include "wMain_arrows.h"
#include "wMain_build.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "common/windowplace.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>

namespace tessik {

namespace {

// The content area's size; Layout adds the menu bar's height to the height only, so the window's
// width stays this value.
constexpr int kContentWidth = 644;
constexpr int kContentHeight = 590;

} // namespace

using namespace wmainbuild;

// Layout runs first because it creates mContent, which every control, and every placement in
// content coordinates, needs as its root.
wMain::wMain()
{
    Layout();
    CreateControls();
}

wMain::~wMain()
{
    // Gone without a close (a test's clean-up): no routine may reach it.
    if (mGlobals.view() == this)
        mGlobals.setView(nullptr);
}

// Gives the window a white content canvas with its backdrop picture, attaches the menu bar through
// the hook when one is set, and only then fixes the size: the bar's height must be known first, or
// it would cover the top of the content.
void wMain::Layout()
{
    auto *content = new zav::Canvas(this);
    content->setBackdrop(zav::picture(QStringLiteral("pMain_th1")));
    paintWhite(content);
    mContent = content;
    setCentralWidget(content);

    if (editorHooks().attachMenuBar)
        editorHooks().attachMenuBar(this);

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setFixedSize(kContentWidth, kContentHeight + menuHeight);
    zav::centreWindow(this, size());
    setWindowTitle(QStringLiteral("Zav Quillory Tessik"));
}

// The order matters: the controls must exist before they are connected and placed. The placing
// here uses the pages' offsets from the forced layout in _CreateControls0, and showEvent places
// everything again once the real offsets are known.
void wMain::CreateControls()
{
    _CreateControls0();
    connectControls();
    placeControls();
    TabPanel1_Open();
}

// Only records the rectangle; nothing moves until placeControls, so a control can be recorded
// before its parent page has an offset.
void wMain::place(QWidget *w, const QRect &contentRect)
{
    mPlacements.push_back({w, contentRect});
}

// Each control's parent origin, mapped into mContent, is subtracted from its content rectangle.
// For example, if the parent sits at (12, 40) in the content, (21, 51, 603, 502) becomes (9, 11,
// 603, 502). It always starts from the stored rectangle, so running it again is harmless. Every
// parent must lie inside mContent.
void wMain::placeControls()
{
    for (const Placement &p : mPlacements) {
        const QPoint origin = p.widget->parentWidget()->mapTo(mContent, QPoint(0, 0));
        p.widget->setGeometry(p.content.translated(-origin));
    }
}

void wMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // The tab pages have their final offsets only once the panel is shown.
    placeControls();
}

// The order of addTab gives the tabs their indices 0 to 3, and page 0, "Create List", is the one
// shown first.
void wMain::_CreateControls0()
{
    TabPanel1 = new QTabWidget(mContent);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setFont(designFont());
    TabPanel1->setGeometry(10, 15, 624, 565);
    auto *page0 = new QWidget;
    auto *page1 = new QWidget;
    auto *page2 = new QWidget;
    auto *page3 = new QWidget;
    TabPanel1->addTab(page0, QStringLiteral("Create List"));
    TabPanel1->addTab(page1, QStringLiteral("List Settings"));
    TabPanel1->addTab(page2, QStringLiteral("View Words"));
    TabPanel1->addTab(page3, QStringLiteral("View List"));
    TabPanel1->setCurrentIndex(0);
    // Lay the panel out now so the pages' offsets are known before showing.
    QResizeEvent resize(TabPanel1->size(), QSize());
    QCoreApplication::sendEvent(TabPanel1, &resize);

    createCreateListPage(page0);
    createSettingsPage(page1);

    // Both view pages use the same content rectangle, so their text fields sit in the same place
    // on each tab.
    efViewWords = makeTextField(page2, true);
    efViewWords->setObjectName(QStringLiteral("efViewWords"));
    place(efViewWords, QRect(21, 51, 603, 502));
    efViewList = makeTextField(page3, true);
    efViewList->setObjectName(QStringLiteral("efViewList"));
    place(efViewList, QRect(21, 51, 603, 502));

    // The timer repeats every 1000 ms and starts at construction, not at show, so ticks can arrive
    // before the window is visible.
    tmrOwlAnim = new QTimer(this);
    tmrOwlAnim->setObjectName(QStringLiteral("tmrOwlAnim"));
    tmrOwlAnim->setInterval(1000);
    tmrOwlAnim->setSingleShot(false);
    tmrOwlAnim->start();

    QFont bold = designFont();
    bold.setBold(true);
    // The label is made with an empty geometry and is parented on the content rather than on a
    // page, so it stays visible over every tab; place gives it its real rectangle.
    stListName = zav::makeLabel(mContent, QStringLiteral("stListName"), QStringLiteral("Current list:"),
                                QRect(), labelLook().inFont(bold));
    place(stListName, QRect(11, 3, 593, 20));
}

// Every control here is parented on the white frame Rectangle1, but its rectangle is given in
// content coordinates, as on every page.
void wMain::createCreateListPage(QWidget *page)
{
    Rectangle1 = new QFrame(page);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setFrameShape(QFrame::NoFrame);
    paintWhite(Rectangle1);
    place(Rectangle1, QRect(19, 51, 608, 522));
    QWidget *r = Rectangle1;

    // The member pointer is passed by reference, so each call both sets the window's field and
    // records the control's placement.
    auto label = [&](QLabel *&field, const char *name, const QString &text, const QRect &rect) {
        field = zav::makeLabel(r, QLatin1String(name), text, QRect(), labelLook());
        place(field, rect);
    };
    auto button = [&](QPushButton *&field, const char *name, const QString &text,
                      const QRect &rect) {
        field = makeButton(r, text);
        field->setObjectName(QLatin1String(name));
        place(field, rect);
    };

    label(stTotalWords, "stTotalWords", QStringLiteral("There are _ words in this list."),
          QRect(32, 51, 570, 20));
    button(pbOK, "pbOK", QStringLiteral("OK"), QRect(533, 383, 80, 20));
    pbOK->setEnabled(false);
    pbOK->setDefault(true);
    button(pbPrev, "pbPrev", QStringLiteral("Previous"), QRect(32, 79, 80, 20));
    pbPrev->setEnabled(false);
    button(pbNext, "pbNext", QStringLiteral("Next"), QRect(124, 79, 80, 20));
    pbNext->setEnabled(false);
    efWord = makeLineField(r);
    efWord->setObjectName(QStringLiteral("efWord"));
    place(efWord, QRect(32, 141, 338, 22));
    label(stWord, "stWord", QStringLiteral("Word 1"), QRect(32, 117, 207, 20));
    efWordPron = makeLineField(r);
    efWordPron->setObjectName(QStringLiteral("efWordPron"));
    place(efWordPron, QRect(32, 231, 338, 22));
    label(stWordPron, "stWordPron", QStringLiteral("Word Pronunciation"), QRect(32, 207, 237, 20));
    efWordDef = makeTextField(r, false);
    efWordDef->setObjectName(QStringLiteral("efWordDef"));
    breakLongRunsAnywhere(efWordDef);
    place(efWordDef, QRect(32, 284, 582, 90));
    label(stWordDef, "stWordDef", QStringLiteral("Word Definition (optional)\n"),
          QRect(32, 261, 249, 20));
    label(stOrder, "stOrder", QStringLiteral("order"), QRect(267, 53, 335, 20));
    button(pbDelete, "pbDelete", QStringLiteral("Delete"), QRect(435, 383, 80, 20));
    pbDelete->setEnabled(false);
    button(bbSwap, "bbSwap", QStringLiteral("Swap Order"), QRect(317, 78, 234, 20));
    button(bbHear, "bbHear", QStringLiteral("Hear Phonetic Pronunciation"), QRect(380, 231, 234, 20));

    // The owl and light canvases take no focus, so tabbing through the item fields passes over
    // them.
    cvOwl = new zav::Canvas(r);
    cvOwl->setObjectName(QStringLiteral("cvOwl"));
    cvOwl->setBackdrop(zav::picture(QStringLiteral("pOwlanim1_th1")));
    cvOwl->setFocusPolicy(Qt::NoFocus);
    place(cvOwl, QRect(198, 388, 163, 182));
    cvLight = new zav::Canvas(r);
    cvLight->setObjectName(QStringLiteral("cvLight"));
    cvLight->setBackdrop(zav::picture(QStringLiteral("pLightOff")));
    cvLight->setFocusPolicy(Qt::NoFocus);
    place(cvLight, QRect(32, 392, 162, 175));

    button(bbHear1, "bbHear1", QStringLiteral("Hear Spelled Pronunciation"), QRect(380, 141, 234, 20));
    // A wrapping label in a smaller font, so its long sentence breaks within its 418-pixel width
    // and fits the 28-pixel height.
    stMessage1 = zav::makeLabel(r, QStringLiteral("stMessage1"),
                                QStringLiteral("Listen to the spelled pronunciation of the word above.  "
                                               "If your computer does not pronounce it correctly enter "
                                               "a phonetic spelling in the field below."),
                                QRect(), labelLook().inFont(designFont(10)).wrapping());
    place(stMessage1, QRect(115, 174, 418, 28));
}

} // namespace tessik
