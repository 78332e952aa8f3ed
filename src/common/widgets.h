#pragma once
// Controls both programs use: a canvas that shows a picture, a picture button
// that switches to its pressed picture while held, a link label and a
// multi-line field for plain text.

#include <QLabel>
#include <QTextEdit>
#include <QUrl>
#include <QWidget>

namespace zav {

// A canvas with a picture; reports presses and releases. A press is always
// claimed, so the release comes back to the canvas wherever it happens.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);
    void setBackdrop(const QPixmap *pm);
    const QPixmap *backdrop() const { return mBackdrop; }

signals:
    void mouseDown(QPoint pos);
    void mouseUp(QPoint pos);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    const QPixmap *mBackdrop = nullptr;
};

// Shows its normal picture, the pressed one while the mouse is held, and
// emits action() on release. It takes no keyboard focus unless its window
// asks (setKeyboardFocusable).
class PictureButton : public Canvas {
    Q_OBJECT
public:
    PictureButton(const QPixmap *normal, const QPixmap *pressed, QWidget *parent = nullptr);
    void setPictures(const QPixmap *normal, const QPixmap *pressed);

    // On: the button also works from the keyboard. Tab and the program's
    // setFocus() give it the focus (a click does not take the focus from
    // where the user types), a ring shows while it has it, and Return,
    // Enter or Space press it and let it go as the mouse does: mouseDown on
    // the key's press, mouseUp on its release, so the same handlers run.
    // Off at first.
    void setKeyboardFocusable(bool on);

signals:
    void action();

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    const QPixmap *mNormal;
    const QPixmap *mPressed;
    bool mKeyboard = false;
    // The key that pressed the button and is still held (0: none); only its
    // release acts.
    int mHeldKey = 0;
};

// A red, underlined static text with a pointing hand that opens an address in
// the browser when released.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &text, const QUrl &url, QWidget *parent = nullptr);
    QUrl url() const { return mUrl; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QUrl mUrl;
};

// A multi-line field that takes plain text alone from a paste or a drop.
// Qt 6.4's own paste reads the first format the data offers without asking
// whether there is one, and crashes on data that offers none, which is what
// the X clipboard hands over when nothing holds it.
class PlainTextField : public QTextEdit {
    Q_OBJECT
public:
    explicit PlainTextField(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace zav
