#pragma once
// Building blocks the start and results windows share: a fixed-size window
// without a close box whose backdrop is a picture, and the look of the plain
// labels and fonts laid over it; and, for the help and about windows, the
// keyboard handed on as they close.

#include "common/labels.h"

#include <QColor>
#include <QString>

class QMainWindow;
class QWidget;
namespace zav { class Canvas; }

namespace quillory {

// Gives the window its frame (title bar without close or maximise box), the
// menu bar and a backdrop canvas of exactly size; returns the canvas, which
// is the parent of every control.
zav::Canvas *makeFixedWindow(QMainWindow *window, const QString &backdrop, QSize size);

// The look of a one-line static text over the backdrop: shown as it is
// (a list's file name is never markup), centred from top to bottom.
zav::LabelLook lineLook(const QColor &colour, Qt::Alignment alignment);

// The program's look at base size + delta (layout points, one per pixel).
void applyLook(QWidget *control, int delta);

// Once a window the student closed has gone, the window in front of the
// rest gets the keyboard, as a window manager would hand it on; without
// one the keyboard would be nowhere.
void handKeyboardToFrontWindow();

} // namespace quillory
