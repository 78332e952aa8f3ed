#include "pictures.h"

#include <QHash>
#include <QImageReader>

#include <memory>

namespace zav {

namespace {
// Read by Qt's own PNG reader. Read by its name alone, a file makes Qt load
// every image format plugin it has, the SVG one with Qt Svg among them, to
// ask each whether it reads the file.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

const QPixmap *picture(const QString &name)
{
    static QHash<QString, std::shared_ptr<QPixmap>> cache;
    auto &slot = cache[name];
    if (!slot)
        slot = std::make_shared<QPixmap>(
            QPixmap::fromImage(readPng(QStringLiteral(":/pictures/%1.png").arg(name))));
    return slot.get();
}

} // namespace zav
