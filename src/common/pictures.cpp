#include "pictures.h"

#include <QHash>
#include <QImageReader>

#include <memory>

namespace zav {

const QPixmap *picture(const QString &name)
{
    static QHash<QString, std::shared_ptr<QPixmap>> cache;
    auto &slot = cache[name];
    if (!slot)
        slot = std::make_shared<QPixmap>(
            QPixmap::fromImage(readPng(QStringLiteral(":/pictures/%1.png").arg(name))));
    return slot.get();
}

QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace zav
