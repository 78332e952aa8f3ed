#include "quizlook.h"

#include "common/pictures.h"
#include "common/widgets.h"

#include <QFontMetrics>

namespace zav::quiz {

QLabel *staticText(QWidget *parent, const char *name, const QString &text, QRect geometry,
                   Qt::Alignment align, bool wraps)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(align);
    l->setWordWrap(wraps);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void setTextColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

zav::Canvas *pictureButton(QWidget *parent, const char *name, const char *pictureName, QRect geometry)
{
    auto *c = new zav::Canvas(parent);
    c->setObjectName(QLatin1String(name));
    c->setBackdrop(zav::picture(QLatin1String(pictureName)));
    c->setGeometry(geometry);
    c->setFocusPolicy(Qt::NoFocus);
    c->setCursor(Qt::PointingHandCursor);
    return c;
}

void setFittedText(QLabel *label, const QString &text, int maxSize)
{
    QFont f = label->font();
    int size = maxSize;
    for (; size > 8; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= label->width())
            break;
    }
    f.setPixelSize(size);
    label->setFont(f);
    label->setText(text);
}

} // namespace zav::quiz
