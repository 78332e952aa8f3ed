#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace zav {

namespace {
QPixmap load(const QString &name)
{
    const QString svg = QStringLiteral(":/pictures/%1.svg").arg(name);
    if (QFile::exists(svg)) {
        QSvgRenderer renderer(svg);
        QPixmap pm(renderer.defaultSize());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        renderer.render(&p);
        return pm;
    }
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name));
}
} // namespace

const QPixmap *picture(const QString &name)
{
    static QHash<QString, std::shared_ptr<QPixmap>> cache;
    auto &slot = cache[name];
    if (!slot)
        slot = std::make_shared<QPixmap>(load(name));
    return slot.get();
}

} // namespace zav
