/*
 * Builds one QLabel from a LabelLook, setting only what the look or arguments give, so unset parts
 * keep QLabel's defaults.
 */
#include "labels.h"

namespace zav {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  const LabelLook &look)
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    if (!geometry.isNull())
        l->setGeometry(geometry);
    if (look.font)
        l->setFont(*look.font);
    // Alignment and wrapping are always applied, since the look always holds a value for each.
    l->setAlignment(look.align);
    l->setWordWrap(look.wraps);
    if (look.plainText)
        l->setTextFormat(Qt::PlainText);
    if (look.colour) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, *look.colour);
        l->setPalette(p);
    }
    return l;
}

} // namespace zav
