#pragma once
// The clickable static texts of the about and help windows: topic labels that
// act on release, and the link label that opens the product's web page. Both
// show the pointing hand over them, and both can be reached with Tab and
// worked with Return or Space, so the windows serve the keyboard too.

#include "widgets.h"

#include <QLabel>

namespace zav {

// A static text whose press is always claimed, so the release comes back to
// it wherever the pointer then is; the release acts.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void released();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};

// The red, underlined link to the product's web page (LinkLabel), with the
// same keyboard handling as ClickLabel.
class KeyLinkLabel : public LinkLabel {
    Q_OBJECT
public:
    KeyLinkLabel(const QString &text, const QUrl &url, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};

// The font family and size of the program's look, keeping the control's own
// underline, bold and italic as laid out.
void applyLookKeepingStyle(QWidget *control, const QFont &look);

} // namespace zav
