#pragma once
// Pictures shipped in the program's resources (":/pictures/<name>.png",
// rendered by the build from resources/<program>/pictures/<name>.svg), each
// loaded on first use and the same object returned after, so a control's
// picture can be compared with an item by identity.

#include <QPixmap>
#include <QString>

namespace zav {

const QPixmap *picture(const QString &name);

} // namespace zav
