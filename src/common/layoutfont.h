#pragma once
// Fonts at the sizes the windows' layouts give. The layouts count pixels, so
// sizes are pixel sizes: text keeps its designed size on any screen.

#include <QFont>
#include <QString>

namespace zav {

inline QFont layoutFont(const QString &family, int size, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

} // namespace zav
