// Building the editor window: its frame, the tab panel and every control in
// its place, and the wiring of the controls' events to the handlers.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "editorapp/MenuBar1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kContentWidth = 644;
constexpr int kContentHeight = 590;

QFont designFont(int size = 12)
{
    QFont f(QStringLiteral("Geneva"));
    f.setPixelSize(size);
    return f;
}

QLabel *makeLabel(QWidget *parent, const QString &text, bool wraps = false)
{
    auto *l = new QLabel(text, parent);
    l->setFont(designFont());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(wraps);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QPushButton *makeButton(QWidget *parent, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setFont(designFont());
    b->setAutoDefault(false);
    return b;
}

QTextEdit *makeTextField(QWidget *parent, bool readOnly)
{
    auto *t = new QTextEdit(parent);
    t->setFont(designFont());
    t->setAcceptRichText(false);
    t->setReadOnly(readOnly);
    t->setTabChangesFocus(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setLineWrapMode(QTextEdit::WidgetWidth);
    return t;
}

QLineEdit *makeLineField(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setFont(designFont());
    return e;
}

void paintWhite(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

wMain::wMain()
{
    Layout();
    CreateControls();
}

wMain::~wMain() = default;

void wMain::Layout()
{
    auto *content = new zav::Canvas(this);
    content->setBackdrop(zav::picture(QStringLiteral("pMain_th1")));
    paintWhite(content);
    mContent = content;
    setCentralWidget(content);

    MenuBar1::instance()->attachTo(this);

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setFixedSize(kContentWidth, kContentHeight + menuHeight);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    setWindowTitle(QStringLiteral("Zav Quillory Tessik"));
}

void wMain::CreateControls()
{
    _CreateControls0();
    connectControls();
    placeControls();
    TabPanel1_Open();
}

void wMain::place(QWidget *w, const QRect &contentRect)
{
    mPlacements.push_back({w, contentRect});
}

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

    efViewWords = makeTextField(page2, true);
    efViewWords->setObjectName(QStringLiteral("efViewWords"));
    place(efViewWords, QRect(21, 51, 603, 502));
    efViewList = makeTextField(page3, true);
    efViewList->setObjectName(QStringLiteral("efViewList"));
    place(efViewList, QRect(21, 51, 603, 502));

    tmrOwlAnim = new QTimer(this);
    tmrOwlAnim->setObjectName(QStringLiteral("tmrOwlAnim"));
    tmrOwlAnim->setInterval(1000);
    tmrOwlAnim->setSingleShot(false);
    tmrOwlAnim->start();

    stListName = makeLabel(mContent, QStringLiteral("Current list:"));
    stListName->setObjectName(QStringLiteral("stListName"));
    QFont bold = designFont();
    bold.setBold(true);
    stListName->setFont(bold);
    place(stListName, QRect(11, 3, 593, 20));
}

void wMain::createCreateListPage(QWidget *page)
{
    Rectangle1 = new QFrame(page);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setFrameShape(QFrame::NoFrame);
    paintWhite(Rectangle1);
    place(Rectangle1, QRect(19, 51, 608, 522));
    QWidget *r = Rectangle1;

    auto label = [&](QLabel *&field, const char *name, const QString &text, const QRect &rect) {
        field = makeLabel(r, text);
        field->setObjectName(QLatin1String(name));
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
    place(efWordDef, QRect(32, 284, 582, 90));
    label(stWordDef, "stWordDef", QStringLiteral("Word Definition (optional)\n"),
          QRect(32, 261, 249, 20));
    label(stOrder, "stOrder", QStringLiteral("order"), QRect(267, 53, 335, 20));
    button(pbDelete, "pbDelete", QStringLiteral("Delete"), QRect(435, 383, 80, 20));
    pbDelete->setEnabled(false);
    button(bbSwap, "bbSwap", QStringLiteral("Swap Order"), QRect(317, 78, 234, 20));
    button(bbHear, "bbHear", QStringLiteral("Hear Phonetic Pronunciation"), QRect(380, 231, 234, 20));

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
    stMessage1 = makeLabel(r,
                           QStringLiteral("Listen to the spelled pronunciation of the word above.  "
                                          "If your computer does not pronounce it correctly enter "
                                          "a phonetic spelling in the field below."),
                           true);
    stMessage1->setObjectName(QStringLiteral("stMessage1"));
    stMessage1->setFont(designFont(10));
    place(stMessage1, QRect(115, 174, 418, 28));
}

void wMain::createSettingsPage(QWidget *page)
{
    auto label = [&](QLabel *&field, const char *name, const QString &text, const QRect &rect,
                     bool wraps) {
        field = makeLabel(page, text, wraps);
        field->setObjectName(QLatin1String(name));
        place(field, rect);
    };
    auto check = [&](QCheckBox *&field, const char *name, const QString &text, const QRect &rect,
                     bool checked) {
        field = new QCheckBox(text, page);
        field->setObjectName(QLatin1String(name));
        field->setFont(designFont());
        field->setChecked(checked);
        place(field, rect);
    };
    auto radio = [&](QRadioButton *&field, const char *name, const QString &text,
                     const QRect &rect) {
        field = new QRadioButton(text, page);
        field->setObjectName(QLatin1String(name));
        field->setFont(designFont());
        place(field, rect);
    };
    auto group = [&](QGroupBox *&field, const char *name, const QRect &rect) {
        field = new QGroupBox(page);
        field->setObjectName(QLatin1String(name));
        field->setFont(designFont());
        place(field, rect);
    };

    check(cbRandom, "cbRandom", QStringLiteral("Randomize Words"), QRect(31, 55, 391, 20), true);
    group(gbSCOptions, "gbSCOptions", QRect(18, 112, 607, 189));
    label(stSayShowInfo, "stSayShowInfo",
          QStringLiteral("If this item is selected students hear words and see the associated "
                         "definition."),
          QRect(52, 261, 548, 31), true);
    radio(rbSayWords, "rbSayWords", QStringLiteral("Say Words"), QRect(31, 127, 185, 20));
    radio(rbShowDef, "rbShowDef", QStringLiteral("Show Definitions"), QRect(31, 183, 185, 20));
    radio(rbSayShow, "rbSayShow", QStringLiteral("Say Words and Show Definitions"),
          QRect(31, 237, 265, 20));
    label(stSayWordsInfo, "stSayWordsInfo",
          QStringLiteral("If this item is selected Zav Quillory will read the word (as entered in "
                         "word pronunciation) to the student as words are selected."),
          QRect(52, 150, 548, 31), true);
    label(stShowDefInfo, "stShowDefInfo",
          QStringLiteral("If this item is selected the definition for a word will be visible."),
          QRect(52, 204, 548, 31), true);
    label(stRandomInfo, "stRandomInfo",
          QStringLiteral("If this item is checked students will be quizzed on spelling of words "
                         "in this list in random order."),
          QRect(52, 76, 548, 31), true);
    check(cbCorrect, "cbCorrect", QStringLiteral("Show Correct Spelling"), QRect(31, 311, 494, 20),
          false);
    check(cbForce, "cbForce", QStringLiteral("Force Corrected Entry to Continue"),
          QRect(31, 368, 501, 20), false);
    label(stCorrectInfo, "stCorrectInfo",
          QStringLiteral("If this item is checked students will be able to view the correct "
                         "spelling of a misspelled word before continuing."),
          QRect(52, 333, 548, 31), true);
    label(stForceInfo, "stForceInfo",
          QStringLiteral("If this item is checked students must enter the correct spelling of a "
                         "misspelled word before they are allowed to continue."),
          QRect(52, 391, 548, 31), true);
    group(gbQuestions, "gbQuestions", QRect(18, 430, 607, 123));
    radio(rbUseAll, "rbUseAll", QStringLiteral("Use All"), QRect(31, 440, 296, 20));
    radio(rbUseOnly, "rbUseOnly", QStringLiteral("Use Only"), QRect(31, 491, 296, 20));
    label(stUseAllInfo, "stUseAllInfo",
          QStringLiteral("If this item is selected students will be tested on all words in this "
                         "list."),
          QRect(52, 459, 548, 31), true);
    label(stUseOnlyInfo, "stUseOnlyInfo",
          QStringLiteral("If this item is selected students will be tested on"),
          QRect(52, 510, 285, 31), true);
    label(stNumInfo, "stNumInfo", QStringLiteral("- words."), QRect(362, 518, 201, 20), false);
    UpDownArrows1 = new UpDownArrows(page);
    UpDownArrows1->setObjectName(QStringLiteral("UpDownArrows1"));
    UpDownArrows1->setEnabled(false);
    place(UpDownArrows1, QRect(342, 512, 13, 23));

    // The buttons share one parent, so each group is made explicitly.
    grpSayShow = new QButtonGroup(this);
    grpSayShow->addButton(rbSayWords);
    grpSayShow->addButton(rbShowDef);
    grpSayShow->addButton(rbSayShow);
    grpQuestions = new QButtonGroup(this);
    grpQuestions->addButton(rbUseAll);
    grpQuestions->addButton(rbUseOnly);
    rbSayShow->setChecked(true);
    rbUseAll->setChecked(true);
}

void wMain::connectControls()
{
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });

    connect(pbOK, &QPushButton::clicked, this, [this] { pbOK_Action(); });
    connect(pbOK, &QPushButton::pressed, this, [this] { pbOK_MouseDown(0, 0); });
    connect(pbOK, &QPushButton::released, this, [this] { pbOK_MouseUp(0, 0); });
    connect(pbPrev, &QPushButton::clicked, this, [this] { pbPrev_Action(); });
    connect(pbNext, &QPushButton::clicked, this, [this] { pbNext_Action(); });
    connect(pbDelete, &QPushButton::clicked, this, [this] { pbDelete_Action(); });
    connect(pbDelete, &QPushButton::pressed, this, [this] { pbDelete_MouseDown(0, 0); });
    connect(pbDelete, &QPushButton::released, this, [this] { pbDelete_MouseUp(0, 0); });

    connect(efWord, &QLineEdit::textChanged, this, [this] { efWord_TextChange(); });
    connect(efWordPron, &QLineEdit::textChanged, this, [this] { efWordPron_TextChange(); });
    connect(efWordDef, &QTextEdit::textChanged, this, [this] { efWordDef_TextChange(); });
    // Return in a single-line field pushes the default button.
    connect(efWord, &QLineEdit::returnPressed, pbOK, &QPushButton::click);
    connect(efWordPron, &QLineEdit::returnPressed, pbOK, &QPushButton::click);
    efWord->installEventFilter(this);
    efWordPron->installEventFilter(this);
    efWordDef->installEventFilter(this);

    connect(bbSwap, &QPushButton::clicked, this, [this] { bbSwap_Action(); });
    connect(bbHear, &QPushButton::clicked, this, [this] { bbHear_Action(); });
    connect(bbHear1, &QPushButton::clicked, this, [this] { bbHear1_Action(); });

    connect(cbRandom, &QCheckBox::toggled, this, [this] { cbRandom_Action(); });
    connect(rbSayWords, &QRadioButton::toggled, this, [this] { rbSayWords_Action(); });
    connect(rbShowDef, &QRadioButton::toggled, this, [this] { rbShowDef_Action(); });
    connect(rbSayShow, &QRadioButton::toggled, this, [this] { rbSayShow_Action(); });
    connect(cbCorrect, &QCheckBox::toggled, this, [this] { cbCorrect_Action(); });
    connect(cbForce, &QCheckBox::toggled, this, [this] { cbForce_Action(); });
    connect(rbUseAll, &QRadioButton::toggled, this, [this] { rbUseAll_Action(); });
    connect(rbUseOnly, &QRadioButton::toggled, this, [this] { rbUseOnly_Action(); });
    connect(UpDownArrows1, &UpDownArrows::up, this, [this] { UpDownArrows1_Up(); });
    connect(UpDownArrows1, &UpDownArrows::down, this, [this] { UpDownArrows1_Down(); });

    connect(tmrOwlAnim, &QTimer::timeout, this, [this] { tmrOwlAnim_Action(); });
    connect(&mGlobals, &EditorGlobals::listNameChanged, this, [this] { mListNameDisplay(); });
}

bool wMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == efWord)
            efWord_GotFocus();
        else if (watched == efWordPron)
            efWordPron_GotFocus();
    } else if (event->type() == QEvent::KeyPress && watched == efWordDef) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (efWordDef_KeyDown(isReturn ? QStringLiteral("\r") : key->text()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
