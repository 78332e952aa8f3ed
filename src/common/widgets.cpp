#include "widgets.h"

#include "platform/platform.h"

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

void PictureButton::setHint(const QString &text)
{
    if (!mHint) {
        mHint = new QLabel(parentWidget());
        mHint->setStyleSheet(QStringLiteral(
            "QLabel { background: #fffbe6; color: #333; border: 1px solid #c9b76c;"
            " border-radius: 3px; padding: 1px 4px; }"));
        mHint->hide();
    }
    mHint->setText(text);
    mHint->adjustSize();
}

void PictureButton::enterEvent(QEnterEvent *e)
{
    Canvas::enterEvent(e);
    if (mHint) {
        mHint->move(x() + (width() - mHint->width()) / 2, y() + height() + 2);
        mHint->raise();
        mHint->show();
    }
}

void PictureButton::leaveEvent(QEvent *e)
{
    Canvas::leaveEvent(e);
    if (mHint)
        mHint->hide();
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

} // namespace zav
