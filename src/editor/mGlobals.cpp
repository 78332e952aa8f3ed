#include "mGlobals.h"

EditorGlobals mGlobals;

QFont EditorGlobals::mTheFont(int sizeChange) const
{
    QFont font(sTheFont);
    font.setPixelSize(iTheFontSize + sizeChange);
    return font;
}
