#pragma once
// The about window both programs show: a fixed window over a picture with a
// few one-line texts and the link to the product's web page. Each program's
// wAbout gives its own size, picture, labels and texts, and its own menu
// handling; what they share lives here (aboutwindow.cpp).

#include "menubar.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSize>

class QLabel;

namespace zav {

struct AppState;
class KeyLinkLabel;

struct AboutLayout {
    struct Label {
        QString name;
        QRect rect;
        QColor colour;
        QString text; // as laid out; the open event sets the others
    };
    QSize size;
    QString backdrop;
    // In creation order, which is also the tab order. The one named
    // kLinkName is the link label (red, underlined, opens the web page).
    QList<Label> labels;
};

class AboutWindow : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    static inline const QString kLinkName = QStringLiteral("stURL");

    QLabel *label(const QString &name) const;
    KeyLinkLabel *stURL() const { return mLink; }

    void Event_Close();
    bool _FileClose_Action();
    // Every label in the program's font at its size - 2.
    void mAppearanceUpdate();

    bool menuHandler(MenuItemId item) override;

protected:
    // Lays the window out and places it centred over the window in front
    // of menus when it opens (on the screen when there is none).
    AboutWindow(AppState &state, MenuBarBase &menus, const AboutLayout &layout);

    // The first step of each program's open event.
    void mMarkOpen();
    // Fills the texts the open event sets: the version line, the rights
    // notice, the web address and the artwork credit.
    void mSetTexts(const QString &versionLabel, const QString &version, const QString &rights,
                   const QString &credit);

    void closeEvent(QCloseEvent *e) override;
    // Called once the close is accepted; the program's window forgets its
    // one instance here.
    virtual void mWindowClosed() = 0;

    AppState &mState;

private:
    QList<QLabel *> mLabels;
    KeyLinkLabel *mLink = nullptr;
};

} // namespace zav
