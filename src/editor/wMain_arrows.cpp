/*
 * Builds a column of two arrow buttons that never take the focus and turns their clicks into the
 * up and down signals; each resize splits the widget's height between them.
 */
#include "wMain_arrows.h"

#include <QToolButton>

namespace tessik {

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent), mUp(new QToolButton(this)), mDown(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    mUp->setArrowType(Qt::UpArrow);
    mDown->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {mUp, mDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        b->setIconSize(QSize(7, 7));
        b->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    }
    connect(mUp, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(mDown, &QToolButton::clicked, this, &UpDownArrows::down);
}

void UpDownArrows::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    // An odd height gives the lower button the extra pixel: a height of 23 makes 11 for up and 12
    // for down.
    mDown->setGeometry(0, half, width(), height() - half);
}

} // namespace tessik
