#pragma once
// A small pair of up and down arrows that step a number shown elsewhere.

#include <QWidget>

class QToolButton;

namespace tessik {

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QToolButton *upButton() const { return mUp; }
    QToolButton *downButton() const { return mDown; }

signals:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QToolButton *mUp;
    QToolButton *mDown;
};

} // namespace tessik
