// Wiring the editor window's controls to their handlers.

#include "wMain.h"

#include "mGlobals.h"
#include "wMain_arrows.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace tessik {

void wMain::connectControls()
{
    // Each handler runs through a lambda, so the signal's own arguments are dropped.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });

    connect(pbOK, &QPushButton::clicked, this, [this] { pbOK_Action(); });
    // Pressing OK or Delete lights the light and releasing turns it off; clicked does the work.
    // The zeros fill the unused position arguments.
    connect(pbOK, &QPushButton::pressed, this, [this] { pbOK_MouseDown(0, 0); });
    connect(pbOK, &QPushButton::released, this, [this] { pbOK_MouseUp(0, 0); });
    connect(pbPrev, &QPushButton::clicked, this, [this] { pbPrev_Action(); });
    connect(pbNext, &QPushButton::clicked, this, [this] { pbNext_Action(); });
    connect(pbDelete, &QPushButton::clicked, this, [this] { pbDelete_Action(); });
    connect(pbDelete, &QPushButton::pressed, this, [this] { pbDelete_MouseDown(0, 0); });
    connect(pbDelete, &QPushButton::released, this, [this] { pbDelete_MouseUp(0, 0); });

    // textChanged also fires when showItem or clearItem sets the text, so the buttons follow a
    // stored or shown item as well as typing.
    connect(efWord, &QLineEdit::textChanged, this, [this] { efWord_TextChange(); });
    connect(efWordPron, &QLineEdit::textChanged, this, [this] { efWordPron_TextChange(); });
    connect(efWordDef, &QTextEdit::textChanged, this, [this] { efWordDef_TextChange(); });
    // Return in a single-line field pushes the default button.
    connect(efWord, &QLineEdit::returnPressed, pbOK, &QPushButton::click);
    connect(efWordPron, &QLineEdit::returnPressed, pbOK, &QPushButton::click);
    // The filter brings each field's focus-in, and the definition's key presses, to eventFilter
    // below.
    efWord->installEventFilter(this);
    efWordPron->installEventFilter(this);
    efWordDef->installEventFilter(this);

    connect(bbSwap, &QPushButton::clicked, this, [this] { bbSwap_Action(); });
    connect(bbHear, &QPushButton::clicked, this, [this] { bbHear_Action(); });
    connect(bbHear1, &QPushButton::clicked, this, [this] { bbHear1_Action(); });

    // toggled fires for the button turned off as well as for the one turned on. For that reason
    // the radio handlers test isChecked themselves, except rbUseOnly_Action, which uses both
    // states.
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
        // Return and the keypad's Enter both reach efWordDef_KeyDown as "\r"; any other key passes
        // its own text.
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A true answer means Return clicked OK, and the key is kept from the definition field.
        if (efWordDef_KeyDown(isReturn ? QStringLiteral("\r") : key->text()))
            return true;
    }
    // All other events, focus-ins included, go on to the base class, so the fields still take the
    // focus normally.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tessik
