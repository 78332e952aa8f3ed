/*
 * Gives static labels a mouse and keyboard action and a dotted focus mark. ClickLabel turns a
 * release or an activation key into its released signal, and KeyLinkLabel turns an activation key
 * into opening its URL through the platform layer. Both paint as their base class does, then add
 * the mark while they hold focus.
 */
#include "infolabels.h"

#include "platform/platform.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zav {

namespace {
bool isActivationKey(const QKeyEvent *e)
{
    // Key_Enter is the keypad key, Key_Return the main one.
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}

// Labels draw no focus frame of their own: a dotted box in the text's colour
// shows where Tab has gone.
void paintFocusMark(QLabel *label)
{
    if (!label->hasFocus())
        return;
    // itemTextRect places the text's box inside the contents according to the label's alignment,
    // so the mark hugs the text, not the whole label.
    const QRect text = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                    int(label->alignment()), true, label->text());
    QPainter p(label);
    p.setPen(QPen(label->palette().color(label->foregroundRole()), 1, Qt::DotLine));
    // The box grows 2 pixels left and 1 right. Intersecting it with the rect shrunk by one keeps
    // the 1-pixel pen inside the widget.
    p.drawRect(text.adjusted(-2, 0, 1, -1) & label->rect().adjusted(0, 0, -1, -1));
}
} // namespace

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click does not leave a focus mark behind.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    emit released();
}

void ClickLabel::keyPressEvent(QKeyEvent *e)
{
    // Auto-repeats are dropped, so holding the key acts once; any other key goes on to QLabel.
    if (isActivationKey(e) && !e->isAutoRepeat()) {
        emit released();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    paintFocusMark(this);
}

KeyLinkLabel::KeyLinkLabel(const QString &text, const QUrl &url, QWidget *parent)
    : LinkLabel(text, url, parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
}

void KeyLinkLabel::keyPressEvent(QKeyEvent *e)
{
    if (isActivationKey(e) && !e->isAutoRepeat()) {
        platform::system().openUrl(url());
        return;
    }
    LinkLabel::keyPressEvent(e);
}

void KeyLinkLabel::paintEvent(QPaintEvent *e)
{
    LinkLabel::paintEvent(e);
    paintFocusMark(this);
}

void applyLookKeepingStyle(QWidget *control, const QFont &look)
{
    QFont f = control->font();
    f.setFamily(look.family());
    f.setPixelSize(look.pixelSize());
    control->setFont(f);
}

} // namespace zav
