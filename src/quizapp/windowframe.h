#pragma once
// Building blocks the start and results windows share: a fixed-size window
// without a close box whose backdrop is a picture, and the plain labels and
// fonts laid over it; and, for the help and about windows, the keyboard
// handed on as they close.

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QMainWindow;
class QWidget;
namespace zav { class Canvas; }

namespace quillory {

// Gives the window its frame (title bar without close or maximise box), the
// menu bar and a backdrop canvas of exactly size; returns the canvas, which
// is the parent of every control.
zav::Canvas *makeFixedWindow(QMainWindow *window, const QString &backdrop, QSize size);

// A one-line static text at rect.
QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &rect, const QColor &colour,
                  Qt::Alignment alignment, const QString &text = QString());

// The program's look at base size + delta (layout points, one per pixel).
void applyLook(QWidget *control, int delta);

// Once a window the student closed has gone, the window in front of the
// rest gets the keyboard, as a window manager would hand it on; without
// one the keyboard would be nowhere.
void handKeyboardToFrontWindow();

} // namespace quillory
