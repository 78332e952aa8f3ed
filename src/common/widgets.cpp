#include "widgets.h"

#include "platform/platform.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace zav {

Canvas::Canvas(QWidget *parent) : QWidget(parent) {}

void Canvas::setBackdrop(const QPixmap *pm)
{
    mBackdrop = pm;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!mBackdrop)
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, *mBackdrop);
}

void Canvas::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (isEnabled())
        emit mouseDown(e->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (isEnabled())
        emit mouseUp(e->position().toPoint());
}

PictureButton::PictureButton(const QPixmap *normal, const QPixmap *pressed, QWidget *parent)
    : Canvas(parent), mNormal(normal), mPressed(pressed)
{
    setBackdrop(mNormal);
    setCursor(Qt::PointingHandCursor);
    connect(this, &Canvas::mouseDown, this, [this] { setBackdrop(mPressed); });
    connect(this, &Canvas::mouseUp, this, [this] {
        setBackdrop(mNormal);
        emit action();
    });
}

void PictureButton::setPictures(const QPixmap *normal, const QPixmap *pressed)
{
    mNormal = normal;
    mPressed = pressed;
    setBackdrop(mNormal);
}

void PictureButton::setKeyboardFocusable(bool on)
{
    mKeyboard = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    if (!on && mHeldKey) {
        mHeldKey = 0;
        setBackdrop(mNormal);
    }
    update();
}

namespace {
// The keys that work a focused button, as a click does.
bool isPressKey(const QKeyEvent *e)
{
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}
} // namespace

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    if (!mKeyboard || !isPressKey(e)) {
        Canvas::keyPressEvent(e);
        return;
    }
    e->accept();
    // A held key repeats: only its first press counts, as one press of the
    // mouse button does.
    if (e->isAutoRepeat() || mHeldKey || !isEnabled())
        return;
    mHeldKey = e->key();
    emit mouseDown(rect().center());
}

void PictureButton::keyReleaseEvent(QKeyEvent *e)
{
    if (!mKeyboard || !isPressKey(e)) {
        Canvas::keyReleaseEvent(e);
        return;
    }
    e->accept();
    // Only the key that pressed the button acts as it is let go: a key
    // pressed elsewhere and let go here (the Return that brought the button
    // up) does nothing.
    if (e->isAutoRepeat() || e->key() != mHeldKey)
        return;
    mHeldKey = 0;
    if (isEnabled())
        emit mouseUp(rect().center());
}

void PictureButton::focusOutEvent(QFocusEvent *e)
{
    // The focus went elsewhere with the key still held: its release will
    // not come here, so the press is let go without acting.
    if (mHeldKey) {
        mHeldKey = 0;
        setBackdrop(mNormal);
    }
    Canvas::focusOutEvent(e);
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    Canvas::paintEvent(e);
    if (!mKeyboard || !hasFocus())
        return;
    // A ring around the picture shows which button the keyboard works.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Highlight), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
}

LinkLabel::LinkLabel(const QString &text, const QUrl &url, QWidget *parent)
    : QLabel(text, parent), mUrl(url)
{
    setStyleSheet(QStringLiteral("QLabel { color: red; text-decoration: underline; }"));
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    platform::system().openUrl(mUrl);
}

PlainTextField::PlainTextField(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

void PlainTextField::insertFromMimeData(const QMimeData *source)
{
    if (!source || !(textInteractionFlags() & Qt::TextEditable) || !source->hasText())
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

} // namespace zav
