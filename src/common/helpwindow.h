#pragma once
// The help window both programs show: underlined topic labels on the left
// pick the text in a read-only pane, a link under the pane opens the
// product's web page, and File > Print prints what the pane shows. Each
// program's wHelp gives its own size, picture and texts, its own open steps
// and menu handling; what they share lives here (helpwindow.cpp).

#include "menubar.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>

class QTextEdit;

namespace zav {

struct AppState;
class ClickLabel;
class KeyLinkLabel;

// One help text, ":/help/<name>.txt" in the program's resources, read as
// UTF-8 on first use and kept for the rest of the run. A missing file is an
// empty text, and stays empty.
QString helpText(const QString &name);

struct HelpLayout {
    QSize size;
    QString backdrop;
    int paneLeft = 0; // left edge of the text pane
    int linkLeft = 0; // left edge of the link under it
};

class HelpWindow : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    struct Topic {
        const char *label;
        int top;
        const char *caption;
        const char *text;
    };
    // The topic labels in creation order, each with the help text it shows.
    static const std::array<Topic, 7> kTopics;
    // Shown when the window opens; it has no label.
    static inline const QString kIntroduction = QStringLiteral("ReadMeFirstMac0");

    QTextEdit *EditField1 = nullptr;
    KeyLinkLabel *StaticText1 = nullptr;
    ClickLabel *topicLabel(const QString &name) const;

    // Puts the named help text into the pane.
    void mShowText(const QString &name);

    void Event_Close();
    // Prints what the pane shows, a block of at most 432 x 576 points per page.
    bool _FilePrint_Action();
    bool _FileClose_Action();
    // Every control in the program's font and size; the link shows the
    // web address.
    void mAppearanceUpdate();

    bool menuHandler(MenuItemId item) override;

protected:
    HelpWindow(AppState &state, MenuBarBase &menus, const HelpLayout &layout);

    // The first two steps of each program's open event.
    void mMarkOpen();

    void closeEvent(QCloseEvent *e) override;
    // Called once the close is accepted; the program's window forgets its
    // one instance here.
    virtual void mWindowClosed() = 0;

    AppState &mState;

private:
    QList<ClickLabel *> mTopicLabels;
};

} // namespace zav
