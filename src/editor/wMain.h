#pragma once
// Tessik's editor window: four tabs (create, settings, two views) over the
// list in memory.

#include "editorview.h"

#include "common/menubar.h"
#include "common/oneinstance.h"

#include <QMainWindow>
#include <QRect>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace zav {
class Canvas;
}

namespace tessik {

class UpDownArrows;

class wMain : public QMainWindow,
              public zav::MenuClient,
              public zav::OneInstance<wMain, &zav::AppState::bMainIsOpen>,
              public EditorView {
    Q_OBJECT
public:
    wMain();
    ~wMain() override;

    // ---- Controls ----
    QTabWidget *TabPanel1 = nullptr;

    // "Create List"
    QFrame *Rectangle1 = nullptr;
    QLabel *stTotalWords = nullptr;
    QPushButton *pbOK = nullptr;
    QPushButton *pbPrev = nullptr;
    QPushButton *pbNext = nullptr;
    QLineEdit *efWord = nullptr;
    QLabel *stWord = nullptr;
    QLineEdit *efWordPron = nullptr;
    QLabel *stWordPron = nullptr;
    QTextEdit *efWordDef = nullptr;
    QLabel *stWordDef = nullptr;
    QLabel *stOrder = nullptr;
    QPushButton *pbDelete = nullptr;
    QPushButton *bbSwap = nullptr;
    QPushButton *bbHear = nullptr;
    zav::Canvas *cvOwl = nullptr;
    zav::Canvas *cvLight = nullptr;
    QPushButton *bbHear1 = nullptr;
    QLabel *stMessage1 = nullptr;

    // "List Settings"
    QCheckBox *cbRandom = nullptr;
    QGroupBox *gbSCOptions = nullptr;
    QLabel *stSayShowInfo = nullptr;
    QRadioButton *rbSayWords = nullptr;
    QRadioButton *rbShowDef = nullptr;
    QRadioButton *rbSayShow = nullptr;
    QLabel *stSayWordsInfo = nullptr;
    QLabel *stShowDefInfo = nullptr;
    QLabel *stRandomInfo = nullptr;
    QCheckBox *cbCorrect = nullptr;
    QCheckBox *cbForce = nullptr;
    QLabel *stCorrectInfo = nullptr;
    QLabel *stForceInfo = nullptr;
    QGroupBox *gbQuestions = nullptr;
    QRadioButton *rbUseAll = nullptr;
    QRadioButton *rbUseOnly = nullptr;
    QLabel *stUseAllInfo = nullptr;
    QLabel *stUseOnlyInfo = nullptr;
    QLabel *stNumInfo = nullptr;
    UpDownArrows *UpDownArrows1 = nullptr;
    QButtonGroup *grpSayShow = nullptr;
    QButtonGroup *grpQuestions = nullptr;

    // "View Words", "View List"
    QTextEdit *efViewWords = nullptr;
    QTextEdit *efViewList = nullptr;

    // On no page
    QTimer *tmrOwlAnim = nullptr;
    QLabel *stListName = nullptr;

    qint32 iOwlAnim = 0; // owl animation ticks since the window opened

    // ---- Building (wMain.cpp) ----
    void Layout();
    void CreateControls();

    // ---- Tab panel (wMain_tabs.cpp) ----
    void TabPanel1_Open();
    void TabPanel1_Change();
    QString mViewWordsText() const;
    QString mViewListText() const;

    // ---- "Create List" handlers (wMain_editing.cpp) ----
    void pbOK_Action();
    bool pbOK_MouseDown(qint32 x, qint32 y);
    bool pbOK_MouseUp(qint32 x, qint32 y);
    void pbPrev_Action();
    void pbNext_Action();
    void pbDelete_Action();
    bool pbDelete_MouseDown(qint32 x, qint32 y);
    bool pbDelete_MouseUp(qint32 x, qint32 y);
    void efWord_TextChange();
    void efWord_GotFocus();
    void efWordPron_TextChange();
    void efWordPron_GotFocus();
    void efWordDef_TextChange();
    bool efWordDef_KeyDown(const QString &key);
    void bbSwap_Action();
    void bbHear_Action();
    void bbHear1_Action();

    // ---- The item being typed (wMain_editing.cpp) ----
    // Notes the item fields as the list has just filled them.
    void mItemShown();
    // Whether the item fields hold typing not yet stored: fields that differ
    // from the item as last shown, or any text on the blank item.
    bool mItemBeingTyped() const;
    // Stores the item being typed as OK does, with OK's messages. False when
    // it was refused (the user has been told): the typing is still there.
    // `waiting` names what waits for the store in the message for an item
    // without a word.
    bool mStoreItemBeingTyped(const QString &waiting = QStringLiteral("saving the list"));
    // The same before a save: where the item cannot be stored, one message
    // says that the list was not saved and what to do. False then.
    bool mStoreItemBeforeSave();
    // Gives the typing up: the fields show the item as last shown.
    void mDropItemBeingTyped();

    // ---- What mGlobals's routines see of the window (wMain_editing.cpp) ----
    EditorItem readItem() const override;
    void showItem(const EditorItem &item) override;
    void clearItem() override;
    void focusWord() override;
    void showOrder(const QString &text) override;
    void showListState() override;
    void showListName(const QString &name) override;
    bool itemBeingTyped() const override;
    bool storeItemBeingTyped(const QString &waiting) override;

    // ---- "List Settings" handlers (wMain_settings.cpp) ----
    void cbRandom_Action();
    void rbSayWords_Action();
    void rbShowDef_Action();
    void rbSayShow_Action();
    void cbCorrect_Action();
    void cbForce_Action();
    void rbUseAll_Action();
    void rbUseOnly_Action();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    // Shows the pair (speech, definitions) in the say/show group; both off
    // selects none of the three.
    void mShowSayShow(bool speechOn, bool definitionsOn);
    // Shows the quiz length as the list would be written.
    void mShowAskWords();

    // ---- Owl (wMain_owl.cpp) ----
    void tmrOwlAnim_Action();

    // ---- Lifecycle and File menu (wMain_lifecycle.cpp) ----
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems(zav::MenuBarBase &menus) override;
    bool menuHandler(zav::MenuItemId item) override;
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FileClose_Action();
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _FileQuit_Action();

    // ---- Printing (wMain_print.cpp) ----
    // Prints the tab that is showing.
    bool _FilePrint_Action();
    void mPrintTab0();
    void mPrintTab1();
    void mPrintTab2();
    void mPrintTab3();

    // ---- Display (wMain_display.cpp) ----
    void mAppearanceUpdate();
    void mPrevNextButtons();
    void mNumWordsDisplay();
    void mOKDeleteButtons();
    void mSpeakButton();
    void mSwap();
    void mUpdateMainDisplay();
    void mSpeakButton2();
    void mListNameDisplay();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the light picture `picture` unless the light already shows it.
    void mLightTo(const char *picture);

    void _CreateControls0();
    void createCreateListPage(QWidget *page);
    void createSettingsPage(QWidget *page);
    // Keeps the "Use Only" sentence on one line through the arrows in the
    // labels' present font (wMain_settingspage.cpp).
    void mFlowUseOnlySentence();
    void connectControls();
    // Controls are placed in the window's content coordinates whatever their
    // parent; the offsets of the tab pages are known only once laid out.
    void place(QWidget *w, const QRect &contentRect);
    void placeControls();

    struct Placement {
        QWidget *widget;
        QRect content;
    };
    std::vector<Placement> mPlacements;
    QWidget *mContent = nullptr;
    // The item fields as last filled from the list (mItemShown).
    QString mShownWord, mShownPron, mShownDef;
};

} // namespace tessik
