#pragma once
// Pictures shipped in the program's resources (":/pictures/<name>.png",
// rendered by the build from resources/<program>/pictures/<name>.svg), each
// loaded on first use and the same object returned after, so a control's
// picture can be compared with an item by identity.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace zav {

const QPixmap *picture(const QString &name);

// A PNG file (or resource) read by Qt's own PNG reader, or a null image. Read
// by its name alone, a file makes Qt load every image format plugin it has,
// the SVG one with Qt Svg among them, to ask each whether it reads the file.
QImage readPng(const QString &path);

} // namespace zav
