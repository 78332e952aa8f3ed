/*
 * Builds the help window shared by both programs and keeps the application's open flag in step
 * with it. The constructor lays a white canvas with the program's backdrop, a read-only text pane,
 * the web link and one underlined label per entry of kTopics. Releasing a label calls mShowText,
 * which fills the pane from helpText's cache. mMarkOpen and Event_Close set and clear bHelpIsOpen,
 * and menuHandler answers only print and close.
 */
#include "helpwindow.h"

#include "appstate.h"
#include "blockprinter.h"
#include "infolabels.h"
#include "pictures.h"
#include "systemcheck.h" // kHomePage, the product's web page
#include "widgets.h"

#include <QCloseEvent>
#include <QFile>
#include <QHash>
#include <QLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace zav {

QString helpText(const QString &name)
{
    // Function-local static, so every help window of the run shares this one cache.
    static QHash<QString, QString> texts;
    const auto found = texts.constFind(name);
    if (found != texts.constEnd())
        return *found;
    QString text;
    // For name "X" the path is ":/help/X.txt", a Qt resource built into the program rather than a
    // file on disk.
    QFile file(QStringLiteral(":/help/%1.txt").arg(name));
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    texts.insert(name, text);
    return text;
}

const std::array<HelpWindow::Topic, 7> HelpWindow::kTopics = {{
    {"StaticText2", 32, "General Information", "ReadMeFirstMac1"},
    {"StaticText3", 62, "System Requirements", "ReadMeFirstMac2"},
    {"StaticText4", 92, "What's new in this version?", "ReadMeFirstMac3"},
    {"StaticText5", 122, "Frequently Asked Questions", "ReadMeFirstMac4"},
    {"StaticText7", 182, "Support", "ReadMeFirstMac6"},
    {"StaticText8", 212, "Use and Distribution", "ReadMeFirstMac7"},
    {"StaticText9", 242, "Other Titles", "ReadMeFirstMac8"},
}};

namespace {
constexpr int kPaneTop = 8;
constexpr QSize kPaneSize(493, 461);
// The pane spans 8 to 469 (8 + 461), so the link starts 4 pixels below it and has the same 493
// width.
constexpr int kLinkTop = 473;
constexpr QSize kLinkSize(493, 20);
constexpr int kTopicLeft = 20;
constexpr QSize kTopicSize(175, 20);
} // namespace

HelpWindow::HelpWindow(AppState &state, MenuBarBase &menus, const HelpLayout &layout)
    : mState(state)
{
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // Each window gets its own QMenuBar showing the shared menus, so the same actions serve this
    // window too.
    menus.attachTo(this);
    // White under the picture, wherever it leaves anything uncovered.
    auto *canvas = new Canvas(this);
    canvas->setObjectName(QStringLiteral("cvBackdrop"));
    QPalette white = canvas->palette();
    white.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(white);
    canvas->setAutoFillBackground(true);
    canvas->setBackdrop(picture(layout.backdrop));
    canvas->setFixedSize(layout.size);
    setCentralWidget(canvas);
    // With a fixed-size canvas and the layout held to it, the window takes the canvas's size and
    // cannot be resized.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    EditField1 = new QTextEdit(canvas);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(QRect(QPoint(layout.paneLeft, kPaneTop), kPaneSize));
    EditField1->setReadOnly(true);
    // Read-only, yet the keyboard scrolls and selects (to copy) as the mouse does.
    EditField1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EditField1->setTabChangesFocus(true);
    EditField1->setAcceptRichText(false);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setLineWrapMode(QTextEdit::WidgetWidth);
    EditField1->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette pane = EditField1->palette();
    pane.setColor(QPalette::Base, Qt::white);
    pane.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(pane);

    StaticText1 = new KeyLinkLabel(QStringLiteral("-"), QUrl(kHomePage), canvas);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(QRect(QPoint(layout.linkLeft, kLinkTop), kLinkSize));
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Tab order runs pane, link, then the topic labels in kTopics order, chained through previous.
    setTabOrder(EditField1, StaticText1);

    QWidget *previous = StaticText1;
    for (const Topic &topic : kTopics) {
        auto *l = new ClickLabel(QLatin1String(topic.caption), canvas);
        l->setObjectName(QLatin1String(topic.label));
        l->setGeometry(QRect(QPoint(kTopicLeft, topic.top), kTopicSize));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        // The lambda captures this QString by value, so each label keeps its own topic name after
        // the loop moves on.
        const QString text = QLatin1String(topic.text);
        // The release shows the topic, wherever the pointer went after the
        // press: the label claimed it.
        connect(l, &ClickLabel::released, this, [this, text] { mShowText(text); });
        setTabOrder(previous, l);
        previous = l;
        mTopicLabels.append(l);
    }
    EditField1->setFocus();
}

ClickLabel *HelpWindow::topicLabel(const QString &name) const
{
    // Linear search by object name, which is the Topic's label string (e.g. "StaticText3");
    // nullptr when no label has that name.
    for (ClickLabel *l : mTopicLabels) {
        if (l->objectName() == name)
            return l;
    }
    return nullptr;
}

void HelpWindow::mMarkOpen()
{
    mState.bQuit = false;
    mState.bHelpIsOpen = true;
}

void HelpWindow::mShowText(const QString &name)
{
    EditField1->setPlainText(helpText(name));
    // Forced to the top so each newly picked topic is shown from its first line.
    EditField1->verticalScrollBar()->setValue(0);
    EditField1->viewport()->update();
}

void HelpWindow::mAppearanceUpdate()
{
    const QFont look = mState.mTheFont();
    // Only family and pixel size change, so the topic labels keep the underline set in the
    // constructor.
    applyLookKeepingStyle(EditField1, look);
    applyLookKeepingStyle(StaticText1, look);
    // The link shows "-" from construction until this call sets the web address.
    StaticText1->setText(kHomePage);
    for (ClickLabel *l : std::as_const(mTopicLabels))
        applyLookKeepingStyle(l, look);
}

void HelpWindow::Event_Close()
{
    mState.bHelpIsOpen = false;
}

bool HelpWindow::_FilePrint_Action()
{
    // What the pane shows now, in the program's font. The block printer holds
    // the window still (no close) until the last page is done.
    const auto text = plainPrintText(EditField1->toPlainText(), mState.sTheFont, mState.iTheFontSize);
    // Uses the default PrintPages, so each page carries one block at 50, 50. The outcome is
    // ignored because printBlocks reports a failure itself.
    printBlocks(*text, this);
    // A false result tells dispatch the item is not fully handled, so it goes on to the
    // application's handler.
    return false;
}

bool HelpWindow::_FileClose_Action()
{
    close();
    return false;
}

bool HelpWindow::menuHandler(MenuItemId item)
{
    if (item == items::FilePrint)
        return _FilePrint_Action();
    if (item == items::FileClose)
        return _FileClose_Action();
    return false;
}

void HelpWindow::closeEvent(QCloseEvent *e)
{
    // Always accepted; the subclass hook runs before Event_Close clears bHelpIsOpen.
    e->accept();
    mWindowClosed();
    Event_Close();
}

} // namespace zav
