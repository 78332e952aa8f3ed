#pragma once
// The static texts both programs lay over their windows, built one way.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <optional>

namespace zav {

// How a label looks; every field left out keeps QLabel's own default.
struct LabelLook {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    std::optional<QColor> colour; // the text colour (the palette's WindowText)
    std::optional<QFont> font;
    bool wraps = false;
    bool plainText = false; // shown as it is, never read as markup
};

// A static text child of parent. An empty name sets no object name; a null
// geometry leaves the label to a layout.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                  const QRect &geometry = QRect(), const LabelLook &look = {});

} // namespace zav
