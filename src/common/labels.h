#pragma once
// The static texts both programs lay over their windows, built one way.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <optional>

namespace zav {

// How a label looks; whatever is not set keeps QLabel's own default.
//     zav::LabelLook().aligned(Qt::AlignHCenter).coloured(Qt::white)
struct LabelLook {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    std::optional<QColor> colour; // the text colour (the palette's WindowText)
    std::optional<QFont> font;
    bool wraps = false;
    bool plainText = false; // shown as it is, never read as markup

    LabelLook &aligned(Qt::Alignment a) { align = a; return *this; }
    LabelLook &coloured(const QColor &c) { colour = c; return *this; }
    LabelLook &inFont(const QFont &f) { font = f; return *this; }
    LabelLook &wrapping(bool on = true) { wraps = on; return *this; }
    LabelLook &plain() { plainText = true; return *this; }
};

// A static text child of parent. An empty name sets no object name; a null
// geometry leaves the label to a layout.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                  const QRect &geometry = QRect(), const LabelLook &look = {});

} // namespace zav
