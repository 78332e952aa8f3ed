#pragma once
// The static texts both programs lay over their windows, built one way.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <optional>

namespace zav {

// How a label looks; whatever is not set keeps QLabel's own default. Each
// setter gives a new look, so one look can be the start of several:
//     const auto white = zav::LabelLook().coloured(Qt::white);
//     makeLabel(parent, name, text, rect, white.aligned(Qt::AlignHCenter));
struct LabelLook {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    std::optional<QColor> colour; // the text colour (the palette's WindowText)
    std::optional<QFont> font;
    bool wraps = false;
    bool plainText = false; // shown as it is, never read as markup

    [[nodiscard]] LabelLook aligned(Qt::Alignment a) const { LabelLook l = *this; l.align = a; return l; }
    [[nodiscard]] LabelLook coloured(const QColor &c) const { LabelLook l = *this; l.colour = c; return l; }
    [[nodiscard]] LabelLook inFont(const QFont &f) const { LabelLook l = *this; l.font = f; return l; }
    [[nodiscard]] LabelLook wrapping(bool on = true) const { LabelLook l = *this; l.wraps = on; return l; }
    [[nodiscard]] LabelLook plain() const { LabelLook l = *this; l.plainText = true; return l; }
};

// A static text child of parent. An empty name sets no object name; a null
// geometry leaves the label to a layout.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                  const QRect &geometry = QRect(), const LabelLook &look = {});

} // namespace zav
