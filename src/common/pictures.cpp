#include "pictures.h"

#include <QHash>

#include <memory>

namespace zav {

const QPixmap *picture(const QString &name)
{
    static QHash<QString, std::shared_ptr<QPixmap>> cache;
    auto &slot = cache[name];
    if (!slot)
        slot = std::make_shared<QPixmap>(QStringLiteral(":/pictures/%1.png").arg(name));
    return slot.get();
}

} // namespace zav
