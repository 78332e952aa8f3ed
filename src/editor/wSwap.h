#pragma once
// "Swap Question Order": exchanges the places of two items of the list (their
// word, pronunciation and definition; each slot keeps its order number), which
// changes the order a non-randomized quiz asks them in. Not modal: the editor
// stays usable, so the list may change under the dialog, and OK checks that
// both chosen rows still name the items they showed before it exchanges.

#include "common/oneinstance.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tessik {

class wSwap : public QWidget, public zav::OneInstance<wSwap> {
    Q_OBJECT
public:
    wSwap();

    // ---- Building and handlers (wSwap.cpp) ----
    void Layout();
    void CreateControls();
    void pmFrom_Open();
    void pmFrom_Change();
    void pmTo_Open();
    void pmTo_Change();
    void pbOK_Action();
    void Event_Open();
    void Event_Close();
    void mAppearanceUpdate();

    // Closes the dialog if it is open: the list it shows is going away (the
    // editor closes, or another list is opened or started).
    static void mCloseForOtherList();

    // The row text for slot i: its number, a blank and its word.
    static QString mRowText(int slot, const QString &word);

    qint32 iFromValue = 0; // row chosen in pmFrom: the first item's slot
    qint32 iToValue = 0;   // row chosen in pmTo: the second item's slot

    QComboBox *pmFrom = nullptr;
    QComboBox *pmTo = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *pbOK = nullptr;
    QFrame *Rectangle1 = nullptr;

protected:
    bool bFromChanged = false; // a row has been chosen in pmFrom since it was filled
    bool bToChanged = false;   // a row has been chosen in pmTo since it was filled

    void closeEvent(QCloseEvent *e) override;

private:
    // Fills a menu with one row per item of the list as it stands now.
    void mFillMenu(QComboBox *menu);
    // Whether row still names the item it named when the menus were filled.
    bool mRowStillNames(int row) const;
    // Both menus again from the list; OK waits for two new choices.
    void mRefill();
    void mFollowChoices();

    QStringList mFilledWords; // the word of each row, as the menus were filled
};

} // namespace tessik
