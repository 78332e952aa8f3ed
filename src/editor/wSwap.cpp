#include "wSwap.h"

#include "mGlobals.h"
#include "wMain.h"

#include "listfile/wordlist.h"
#include "common/showinfront.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace tessik {

using namespace zav::listfile;

namespace {
const QSize kSize(463, 81);
} // namespace

wSwap::wSwap()
{
    Layout();
    CreateControls();
}

void wSwap::Layout()
{
    setObjectName(QStringLiteral("wSwap"));
    setWindowTitle(QStringLiteral("Swap Question Order"));
    // Close and minimize buttons only: the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(kSize);
}

void wSwap::CreateControls()
{
    pmFrom = new QComboBox(this);
    pmFrom->setObjectName(QStringLiteral("pmFrom"));
    pmFrom->setGeometry(30, 41, 145, 20);
    pmTo = new QComboBox(this);
    pmTo->setObjectName(QStringLiteral("pmTo"));
    pmTo->setGeometry(200, 41, 145, 20);

    StaticText2 = new QLabel(QStringLiteral("Exchange this word:"), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setGeometry(30, 14, 164, 20);
    StaticText3 = new QLabel(QStringLiteral("with this one:"), this);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setGeometry(200, 14, 161, 20);
    for (QLabel *l : {StaticText2, StaticText3}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: black;"));
    }

    pbOK = new QPushButton(QStringLiteral("OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setGeometry(373, 41, 80, 20);
    pbOK->setAutoDefault(false);
    pbOK->setDefault(false);
    pbOK->setEnabled(false);

    // A red strip down the left edge.
    Rectangle1 = new QFrame(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(-1, -1, 23, 100);
    Rectangle1->setStyleSheet(QStringLiteral(
        "background: #FF0000; border: 1px solid; border-color: #FF0000 black black #FF0000;"));

    setTabOrder(pmFrom, pmTo);
    setTabOrder(pmTo, pbOK);

    // "activated", not a change of the current row: a menu shows its first
    // row without reporting it, and the user must be able to choose that row.
    connect(pmFrom, &QComboBox::activated, this, &wSwap::pmFrom_Change);
    connect(pmTo, &QComboBox::activated, this, &wSwap::pmTo_Change);
    connect(pbOK, &QPushButton::clicked, this, &wSwap::pbOK_Action);

    pmFrom_Open();
    pmTo_Open();
}

QString wSwap::mRowText(int slot, const QString &word)
{
    return QString::number(slot + 1) + QLatin1Char(' ') + word;
}

void wSwap::mFillMenu(QComboBox *menu)
{
    const int items = qBound(0, mGlobals.iTotalWords, kSlots);
    menu->clear();
    mFilledWords.clear();
    for (int i = 0; i < items; ++i) {
        mFilledWords.append(mGlobals.sWord[size_t(i)]);
        menu->insertItem(i, mRowText(i, mGlobals.sWord[size_t(i)]));
    }
}

void wSwap::pmFrom_Open()
{
    mFillMenu(pmFrom);
}

void wSwap::pmTo_Open()
{
    mFillMenu(pmTo);
}

void wSwap::mFollowChoices()
{
    // OK waits until both menus have been used; then it follows every choice.
    if (bFromChanged && bToChanged)
        pbOK->setEnabled(iFromValue != iToValue);
}

void wSwap::pmFrom_Change()
{
    iFromValue = pmFrom->currentIndex();
    bFromChanged = true;
    mFollowChoices();
    if (mGlobals.bTest)
        zav::platform::dialogs().messageBox(QStringLiteral("iFromValue= ") + QString::number(iFromValue));
}

void wSwap::pmTo_Change()
{
    iToValue = pmTo->currentIndex();
    bToChanged = true;
    mFollowChoices();
    if (mGlobals.bTest)
        zav::platform::dialogs().messageBox(QStringLiteral("iToValue= ") + QString::number(iToValue));
}

bool wSwap::mRowStillNames(int row) const
{
    return row >= 0 && row < mFilledWords.size() && row < mGlobals.iTotalWords && row < kSlots
        && mGlobals.isFilled(row) && mGlobals.sWord[size_t(row)] == mFilledWords[row];
}

void wSwap::mRefill()
{
    mFillMenu(pmFrom);
    mFillMenu(pmTo);
    iFromValue = 0;
    iToValue = 0;
    bFromChanged = false;
    bToChanged = false;
    pbOK->setEnabled(false);
}

void wSwap::pbOK_Action()
{
    const int f = iFromValue;
    const int t = iToValue;
    if (!bFromChanged || !bToChanged || f == t || !mRowStillNames(f) || !mRowStillNames(t)) {
        // The list changed in the editor since the menus were filled: an
        // exchange now could move the wrong item or an empty slot.
        mRefill();
        zav::platform::dialogs().messageBox(
            QStringLiteral("The list has changed. Choose the two words again."));
        return;
    }
    // OK's messages (storing the item being typed) wait for their answer:
    // the dialog may have closed meanwhile.
    const QPointer<wSwap> alive(this);
    if (mGlobals.swapItems(f, t) && alive)
        closeByProgram();
}

void wSwap::Event_Open()
{
    mGlobals.bSwapIsOpen = true;
    bFromChanged = false;
    bToChanged = false;
    mAppearanceUpdate();
    pmFrom->setFocus();
}

void wSwap::Event_Close()
{
    mGlobals.bSwapIsOpen = false;
}

void wSwap::closeEvent(QCloseEvent *e)
{
    e->accept();
    if (!isClosed()) {
        const bool hadKeyboard = isActiveWindow();
        markClosed();
        Event_Close();
        // The teacher goes on in the editor. A window manager would hand it
        // the keyboard itself; without one the keyboard would stay nowhere.
        if (hadKeyboard)
            zav::handKeyboardBack(wMain::existing());
    }
}

void wSwap::mCloseForOtherList()
{
    if (wSwap *w = existing())
        w->closeByProgram();
}

void wSwap::mAppearanceUpdate()
{
    const QFont font = mGlobals.mTheFont();
    for (QWidget *w : {static_cast<QWidget *>(pmFrom), static_cast<QWidget *>(pmTo),
                       static_cast<QWidget *>(pbOK), static_cast<QWidget *>(StaticText2),
                       static_cast<QWidget *>(StaticText3)})
        w->setFont(font);
}

} // namespace tessik
