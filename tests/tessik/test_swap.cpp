// "Swap Question Order": its menus and OK button, the exchange of two items,
// and what it does when the list changes in the editor while it is open.

#include "editorharness.h"
#include "keyboard.h"
#include "withoutwindowmanager.h"

#include "editor/wSwap.h"
#include "editorapp/wSplash.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using namespace tessik;
using namespace editortest;

namespace {

QStringList rows(const QComboBox *menu)
{
    QStringList out;
    for (int i = 0; i < menu->count(); ++i)
        out << menu->itemText(i);
    return out;
}

// A choice as the menu's pop-up reports it: also for the row already shown.
void choose(QComboBox *menu, int row)
{
    menu->setCurrentIndex(row);
    emit menu->activated(row);
}

QString item(int slot)
{
    const size_t s = size_t(slot);
    return mGlobals.sWord[s] + QLatin1Char('|') + mGlobals.sWordPron[s] + QLatin1Char('|')
        + mGlobals.sWordDef[s] + QLatin1Char('|') + QString::number(mGlobals.iWordOrder[s]);
}

const QStringList kThree{"cat|kat|a small pet", "dog|dog|a loyal pet", "emu|eemew|a big bird"};

} // namespace

class TestSwap : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void swapOrderNeedsTwoItems();
    void dialogListsEveryItem();
    void askedAgainTheSameDialogComesForward();
    void okFollowsBothChoices_data();
    void okFollowsBothChoices();
    void okExchangesTwoItems();
    void byKeyboardAlone_data();
    void byKeyboardAlone();
    void closeButtonChangesNothing();
    void listChangedUnderTheDialog_data();
    void listChangedUnderTheDialog();
    void dialogGoesWithItsList_data();
    void dialogGoesWithItsList();
    void fieldsRefreshOnlyForTheItemOnScreen_data();
    void fieldsRefreshOnlyForTheItemOnScreen();

private:
    wSwap *openSwap(const QStringList &items = kThree);
    Session mSession;
};

void TestSwap::cleanup()
{
    if (wSwap *d = wSwap::existing())
        delete d;
    if (wSplash *s = wSplash::existing())
        delete s;
    mSession.stop();
}

wSwap *TestSwap::openSwap(const QStringList &items)
{
    mSession.start(items);
    QTest::mouseClick(mSession.w->bbSwap, Qt::LeftButton);
    wSwap *d = wSwap::existing();
    return d;
}

void TestSwap::swapOrderNeedsTwoItems()
{
    mSession.start({"cat"});
    mSession.w->bbSwap_Action();
    QCOMPARE(mSession.platform->dialogs.messages,
             QStringList{"At least two questions must be in the list in order to swap question order."});
    QVERIFY(!wSwap::exists());
}

void TestSwap::dialogListsEveryItem()
{
    wSwap *d = openSwap();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Swap Question Order"));
    QCOMPARE(d->size(), QSize(463, 81));
    QCOMPARE(d->StaticText2->text(), QStringLiteral("Exchange this word:"));
    QCOMPARE(d->StaticText3->text(), QStringLiteral("with this one:"));
    QCOMPARE(d->pbOK->text(), QStringLiteral("OK"));
    const QStringList expected{"1 cat", "2 dog", "3 emu"};
    QCOMPARE(rows(d->pmFrom), expected);
    QCOMPARE(rows(d->pmTo), expected);
    QVERIFY(!d->pbOK->isEnabled());
    QVERIFY(mGlobals.bSwapIsOpen);
    QVERIFY(mSession.platform->dialogs.messages.isEmpty());
    // Not modal: the editor stays usable.
    QVERIFY(!d->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestSwap::askedAgainTheSameDialogComesForward()
{
    wSwap *d = openSwap();
    choose(d->pmFrom, 2);
    QTest::mouseClick(mSession.w->bbSwap, Qt::LeftButton);
    QCOMPARE(wSwap::existing(), d);
    QCOMPARE(d->pmFrom->currentIndex(), 2);
    QCOMPARE(d->iFromValue, 2);
}

void TestSwap::okFollowsBothChoices_data()
{
    // Choices in turn: "f2" chooses row 2 in the first menu, "t0" row 0 in
    // the second.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("none") << QStringList() << false;
    QTest::newRow("first menu only") << QStringList{"f2"} << false;
    QTest::newRow("second menu only") << QStringList{"t1"} << false;
    QTest::newRow("the same row in both") << QStringList{"f1", "t1"} << false;
    QTest::newRow("different rows") << QStringList{"f0", "t2"} << true;
    QTest::newRow("the first row, already shown, counts as a choice")
        << QStringList{"t2", "f0"} << true;
    QTest::newRow("then the row the other menu shows") << QStringList{"f0", "t2", "f2"} << false;
    QTest::newRow("and away again") << QStringList{"f0", "t2", "f2", "t1"} << true;
}

void TestSwap::okFollowsBothChoices()
{
    QFETCH(QStringList, choices);
    QFETCH(bool, okEnabled);
    wSwap *d = openSwap();
    for (const QString &c : choices)
        choose(c.startsWith('f') ? d->pmFrom : d->pmTo, c.mid(1).toInt());
    QCOMPARE(d->pbOK->isEnabled(), okEnabled);
}

// Rows 1 cat and 3 emu: the two items change places, each slot keeping its
// order number; dog is untouched, the list is changed, the dialog closes.
void TestSwap::okExchangesTwoItems()
{
    wSwap *d = openSwap();
    choose(d->pmFrom, 0);
    choose(d->pmTo, 2);
    QTest::mouseClick(d->pbOK, Qt::LeftButton);

    QCOMPARE(item(0), QStringLiteral("emu|eemew|a big bird|1"));
    QCOMPARE(item(1), QStringLiteral("dog|dog|a loyal pet|2"));
    QCOMPARE(item(2), QStringLiteral("cat|kat|a small pet|3"));
    QVERIFY(!mGlobals.bClean);
    QVERIFY(!wSwap::exists());
    QVERIFY(!mGlobals.bSwapIsOpen);
    QVERIFY(mSession.platform->dialogs.messages.isEmpty());
}

// The dialog opens with the first menu ready for the keyboard; arrows choose,
// Tab moves on, Space presses OK.
void TestSwap::byKeyboardAlone_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("window manager") << true;
    QTest::newRow("no window manager") << false;
}

// Swapped without a mouse; then the keyboard is back in the editor, whose
// menu shortcuts work again.
void TestSwap::byKeyboardAlone()
{
    QFETCH(bool, windowManager);
    std::unique_ptr<zav::testing::WithoutWindowManager> bareDisplay;
    if (!windowManager)
        bareDisplay = std::make_unique<zav::testing::WithoutWindowManager>();
    wSwap *d = openSwap();
    QCOMPARE(zav::testing::keyboardFocus(), d->pmFrom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // 2 dog
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);   // 1 cat
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d->pmTo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // 3 emu
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d->pbOK);
    QVERIFY(d->pbOK->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(mGlobals.sWord[0], QStringLiteral("emu"));
    QCOMPARE(mGlobals.sWord[2], QStringLiteral("cat"));
    QVERIFY(!wSwap::exists());

    QWidget *focus = zav::testing::keyboardFocus();
    QVERIFY(focus);
    QCOMPARE(focus->window(), static_cast<QWidget *>(mSession.w));
}

void TestSwap::closeButtonChangesNothing()
{
    wSwap *d = openSwap();
    choose(d->pmFrom, 0);
    choose(d->pmTo, 1);
    QVERIFY(d->close());
    QCOMPARE(item(0), QStringLiteral("cat|kat|a small pet|1"));
    QCOMPARE(item(1), QStringLiteral("dog|dog|a loyal pet|2"));
    QVERIFY(mGlobals.bClean);
    QVERIFY(!wSwap::exists());
    QVERIFY(!mGlobals.bSwapIsOpen);
}

void TestSwap::listChangedUnderTheDialog_data()
{
    // The change made in the editor after rows 1 and 3 were chosen.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("exchanged");
    QTest::newRow("an item added at the end: rows still name their items") << "add" << true;
    QTest::newRow("the third item deleted") << "delete" << false;
    QTest::newRow("the first item's word changed") << "rename" << false;
    QTest::newRow("the first two items swapped already") << "reorder" << false;
}

// OK exchanges only while both rows name the items they showed; otherwise
// both menus are filled afresh, OK waits for two new choices, and the user
// is told. No slot outside the list is ever touched.
void TestSwap::listChangedUnderTheDialog()
{
    QFETCH(QString, change);
    QFETCH(bool, exchanged);
    wSwap *d = openSwap();
    choose(d->pmFrom, 0);
    choose(d->pmTo, 2);

    wMain *w = mSession.w;
    if (change == QLatin1String("add")) {
        enterItem(w, QStringLiteral("fox"));
    } else if (change == QLatin1String("delete")) {
        placeCursor(w, 3);
        QTest::mouseClick(w->pbDelete, Qt::LeftButton);
    } else if (change == QLatin1String("rename")) {
        placeCursor(w, 1);
        enterItem(w, QStringLiteral("cow"), QStringLiteral("cow"), QStringLiteral("a farm animal"));
    } else {
        std::swap(mGlobals.sWord[0], mGlobals.sWord[1]);
    }
    const QStringList before{item(0), item(1), item(2), item(3)};
    const int total = mGlobals.iTotalWords;
    mSession.platform->dialogs.messages.clear();

    QTest::mouseClick(d->pbOK, Qt::LeftButton);
    if (exchanged) {
        QCOMPARE(mGlobals.sWord[0], QStringLiteral("emu"));
        QCOMPARE(mGlobals.sWord[2], QStringLiteral("cat"));
        QCOMPARE(mGlobals.sWord[3], QStringLiteral("fox"));
        QVERIFY(!wSwap::exists());
        return;
    }
    QCOMPARE((QStringList{item(0), item(1), item(2), item(3)}), before);
    QCOMPARE(mGlobals.iTotalWords, total);
    QCOMPARE(mSession.platform->dialogs.messages,
             QStringList{"The list has changed. Choose the two words again."});
    QCOMPARE(wSwap::existing(), d);
    QVERIFY(!d->pbOK->isEnabled());
    QStringList now;
    for (int i = 0; i < total; ++i)
        now << wSwap::mRowText(i, mGlobals.sWord[size_t(i)]);
    QCOMPARE(rows(d->pmFrom), now);
    QCOMPARE(rows(d->pmTo), now);
    // Two new choices make OK usable again, and it exchanges what they show.
    choose(d->pmFrom, 0);
    choose(d->pmTo, 1);
    QVERIFY(d->pbOK->isEnabled());
    const QString first = mGlobals.sWord[0], second = mGlobals.sWord[1];
    QTest::mouseClick(d->pbOK, Qt::LeftButton);
    QCOMPARE(mGlobals.sWord[0], second);
    QCOMPARE(mGlobals.sWord[1], first);
}

void TestSwap::dialogGoesWithItsList_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("the editor closes") << "close";
    QTest::newRow("a new list is started") << "new";
}

void TestSwap::dialogGoesWithItsList()
{
    QFETCH(QString, event);
    openSwap();
    QVERIFY(wSwap::exists());
    if (event == QLatin1String("close")) {
        QVERIFY(mSession.w->close());
    } else {
        mGlobals.newWordList();
    }
    QVERIFY(!wSwap::exists());
    QVERIFY(!mGlobals.bSwapIsOpen);
}

void TestSwap::fieldsRefreshOnlyForTheItemOnScreen_data()
{
    // Rows 1 cat and 3 emu are chosen, then OK pressed, with the cursor on
    // an item and, where given, a word typed into its word field.
    QTest::addColumn<int>("onScreen");      // 1-based item; 4 is the blank one
    QTest::addColumn<QStringList>("typed"); // the word typed, if any
    QTest::addColumn<QStringList>("words"); // slots 0 to 2 afterwards
    QTest::addColumn<int>("shown");         // the item on screen afterwards
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("messages");

    const QStringList exchanged{"emu", "dog", "cat"};
    const QStringList untouched{"cat", "dog", "emu"};
    const QStringList none;
    QTest::newRow("on screen: one of the two")
        << 1 << none << exchanged << 1 << QStringList{"emu", "eemew", "a big bird"} << none;
    QTest::newRow("on screen: the other one of the two")
        << 3 << none << exchanged << 3 << QStringList{"cat", "kat", "a small pet"} << none;
    // Typing into one of the two is stored first, exactly as OK stores it
    // (the cursor moves on), and then exchanged.
    QTest::newRow("typed into one of the two")
        << 1 << QStringList{"cow"} << QStringList{"emu", "dog", "cow"} << 2
        << QStringList{"dog", "", "a loyal pet"} << none;
    QTest::newRow("typed into the other one, the last item")
        << 3 << QStringList{"owl"} << QStringList{"owl", "dog", "cat"} << 4
        << QStringList{"", "", ""} << none;
    QTest::newRow("typed: a duplicate is reported")
        << 1 << QStringList{"Dog"} << QStringList{"emu", "dog", "Dog"} << 2
        << QStringList{"dog", "", "a loyal pet"}
        << QStringList{"The previously entered word, 'Dog', appears in this word list 2 times."};
    // When OK refuses, nothing is exchanged and the typing stays.
    QTest::newRow("typed: the word cleared")
        << 1 << QStringList{""} << untouched << 1 << QStringList{"", "kat", "a small pet"}
        << QStringList{"The item being typed on \"Create List\" has no word. Type its word "
                       "before swapping the two words."};
    QTest::newRow("typed: the empty marker")
        << 3 << QStringList{"<nulldata/>"} << untouched << 3
        << QStringList{"<nulldata/>", "eemew", "a big bird"}
        << QStringList{"\"<nulldata/>\" cannot be used as a word. Please type another word."};
    // Typing into any other item is left as it is, unstored.
    QTest::newRow("on screen: another item, being edited")
        << 2 << QStringList{"typed"} << exchanged << 2 << QStringList{"typed", "", "a loyal pet"}
        << none;
    QTest::newRow("on screen: the blank item, being typed")
        << 4 << QStringList{"typed"} << exchanged << 4 << QStringList{"typed", "", ""} << none;
}

void TestSwap::fieldsRefreshOnlyForTheItemOnScreen()
{
    QFETCH(int, onScreen);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, words);
    QFETCH(int, shown);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, messages);
    mSession.start(kThree);
    wMain *w = mSession.w;
    placeCursor(w, onScreen);
    if (!typed.isEmpty())
        typeInto(w->efWord, typed[0]);
    QTest::mouseClick(w->bbSwap, Qt::LeftButton);
    wSwap *d = wSwap::existing();
    QVERIFY(d);
    choose(d->pmFrom, 0);
    choose(d->pmTo, 2);
    QTest::mouseClick(d->pbOK, Qt::LeftButton);

    QCOMPARE(mSession.platform->dialogs.messages, messages);
    QCOMPARE((QStringList{mGlobals.sWord[0], mGlobals.sWord[1], mGlobals.sWord[2]}), words);
    QCOMPARE(mGlobals.iTotalWords, 3);
    QCOMPARE((QStringList{w->efWord->text(), w->efWordPron->text(), w->efWordDef->toPlainText()}),
             fields);
    QCOMPARE(w->stWord->text(), QStringLiteral("Word %1").arg(shown));
    QCOMPARE(mGlobals.iCurrentWord, shown);
    // Refused, the dialog stays for another try; otherwise it has closed.
    const bool refused = words == QStringList{"cat", "dog", "emu"};
    QCOMPARE(wSwap::exists(), refused);
    QCOMPARE(mGlobals.bClean, refused);
}

QTEST_MAIN(TestSwap)
#include "test_swap.moc"
