#pragma once
// Where a window opens: centred on the main screen, or over the window in
// front.

#include <QSize>

class QWidget;

namespace zav {

// Moves window so that a frame of size is centred over `over`, or on the
// main screen's free area when over is null.
void centreWindow(QWidget *window, QSize size, const QWidget *over = nullptr);

} // namespace zav
