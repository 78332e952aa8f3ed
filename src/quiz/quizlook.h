#pragma once
// The quiz windows' text look: the program's font at a size in points of the
// layout (one point per pixel, as the layouts are measured).

#include <QColor>
#include <QFont>
#include <QLabel>

namespace zav::quiz {

QFont textFont(const QString &family, int size, bool bold = false);

// A static text at left, top, width x height.
QLabel *staticText(QWidget *parent, const char *name, const QString &text, QRect geometry,
                   Qt::Alignment align, bool wraps);
void setTextColor(QWidget *w, const QColor &c);

// Sets a one-line label's text at the largest size up to maxSize that fits
// its width, so no part of the line is cut off in a wide font.
void setFittedText(QLabel *label, const QString &text, int maxSize);

} // namespace zav::quiz
