#include "quizlook.h"

namespace zav::quiz {

QFont textFont(const QString &family, int size, bool bold)
{
    QFont f(family);
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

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

} // namespace zav::quiz
