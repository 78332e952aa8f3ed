#pragma once
// Builders for the quiz windows' picture buttons, and the colours and sizes of
// their texts.

#include <QColor>
#include <QFont>
#include <QLabel>

namespace zav {
class PictureButton;
}

namespace quillory {

void setTextColor(QWidget *w, const QColor &c);

// A picture button at left, top, width x height showing the named picture,
// and the pressed one while held; it never takes the keyboard focus.
zav::PictureButton *pictureButton(QWidget *parent, const char *name, const char *picture,
                                  const char *pressedPicture, QRect geometry);

// Sets a one-line label's text at the largest size up to maxSize that fits
// its width and height, so no part of the line is cut off in a wide font.
void setFittedText(QLabel *label, const QString &text, int maxSize);

// Sets a wrapping label's text at the largest size up to maxSize at which all
// of its lines fit the label. A text too long for the label even at the
// smallest size shows as much as fits there, ending in "…".
void setWrappedFittedText(QLabel *label, const QString &text, int maxSize);

} // namespace quillory
