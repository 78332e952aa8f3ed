// Building and changing a list item by item on the "Create List" tab.

#include "editorharness.h"

#include "editor/wSwap.h"

#include "common/pictures.h"
#include "common/widgets.h"

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>

using namespace tessik;
using namespace editortest;
using zav::listfile::kEmptyOrder;
using zav::listfile::kNullData;

// As in the display tests, one Session drives the window, and cleanup stops it after every test
// function and data row.
class TestEditing : public QObject {
    Q_OBJECT
    Session s;

private slots:
    void cleanup() { s.stop(); }

    void buildsAListThroughTheFields();
    void cursorTable_data();
    void cursorTable();
    void storedTexts_data();
    void storedTexts();
    void movingShowsStoredItemWithDefaultsHidden();
    void correctedWordTakesItsNewSpelling_data();
    void correctedWordTakesItsNewSpelling();
    void longTextsSurviveAStore();
    void tabMovesThroughTheItemFields();
    void deletingKeepsOrderNumbersInStep();
    void duplicateWordReport_data();
    void duplicateWordReport();
    void askWordsFollowUseAll();

    // Mended faults
    void fullListRefusesWithoutMoving();
    void cursorStaysInsideTheArrays();
    void quizLengthAfterDeleteOrStore_data();
    void quizLengthAfterDeleteOrStore();
    void emptyMarkerIsRefusedAsAWord_data();
    void emptyMarkerIsRefusedAsAWord();
    void blankWordDoesNotEnableOK();
    void returnInDefinitionStoresWithoutLineEnd();
    void pasteIntoTheDefinition_data();
    void pasteIntoTheDefinition();

    void swapNeedsTwoItems();
    void hearButtonsSpeakOnlyWithSpeechOn();
    void lightShowsWhileOKIsHeld();
};

// Starting from an empty list, three items are stored by the three ways a store can be set off,
// then every global array and label is checked.
void TestEditing::buildsAListThroughTheFields()
{
    s.start();
    wMain *w = s.w;
    QCOMPARE(w->stWord->text(), QStringLiteral("Word 1"));

    // First item with OK, second with Return in the word field, third with
    // Return in the definition field.
    enterItem(w, QStringLiteral("apple"), QStringLiteral("ap ul"), QStringLiteral("A fruit."));
    QCOMPARE(mGlobals.iTotalWords, 1);
    // After a store the fields are cleared, and focus returns to the word field for the next item.
    QVERIFY(w->efWord->text().isEmpty());
    QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->efWord));

    typeInto(w->efWord, QStringLiteral("bear"));
    QTest::keyClick(w->efWord, Qt::Key_Return);
    // Return in the word field stores like OK, and bear gets no pronunciation of its own.
    QCOMPARE(mGlobals.iTotalWords, 2);

    typeInto(w->efWord, QStringLiteral("cat"));
    typeInto(w->efWordDef, QStringLiteral("A pet."));
    QTest::keyClick(w->efWordDef, Qt::Key_Return);

    QCOMPARE(mGlobals.iTotalWords, 3);
    QCOMPARE(mGlobals.iAskWords, 3);
    // iCurrentWord counts items from 1 and iWordNumber is the zero-based slot, so the blank item
    // after three items is item 4 in slot 3.
    QCOMPARE(mGlobals.iCurrentWord, 4);
    QCOMPARE(mGlobals.iWordNumber, 3);
    QVERIFY(!mGlobals.bClean);
    const QStringList words{"apple", "bear", "cat"};
    // A missing pronunciation is stored as the word itself, and a missing definition as kNullData.
    const QStringList prons{"ap ul", "bear", "cat"};
    const QStringList defs{"A fruit.", kNullData, "A pet."};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(mGlobals.sWord[size_t(k)], words[k]);
        QCOMPARE(mGlobals.sWordPron[size_t(k)], prons[k]);
        QCOMPARE(mGlobals.sWordDef[size_t(k)], defs[k]);
        QCOMPARE(mGlobals.iWordOrder[size_t(k)], k + 1);
    }
    // The slot after the last item stays empty.
    QCOMPARE(mGlobals.sWord[3], kNullData);
    QCOMPARE(w->stWord->text(), QStringLiteral("Word 4"));
    QCOMPARE(w->stTotalWords->text(), QStringLiteral("There are 3 words in this list."));
    // In fixed order the blank item will be asked fourth.
    QCOMPARE(w->stOrder->text(), QStringLiteral("This item will be item 4 in non-randomized tests."));
    QVERIFY(w->pbPrev->isEnabled());
    QVERIFY(!w->pbNext->isEnabled());
    QVERIFY(!w->pbOK->isEnabled());
    // No dialog came up along the way.
    QVERIFY(s.platform->dialogs.messages.isEmpty());
}

// The list below: apple (own pronunciation, a definition), bear (own
// pronunciation), cat (pronounced as spelled, no definition).
static const QStringList kThree{"apple|ap ul|A fruit.", "bear|bair", "cat"};

// Each row loads the list, puts the cursor on startItem, optionally types into the word field,
// runs one command, and states where the cursor and the fields end up.
void TestEditing::cursorTable_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("startItem");
    QTest::addColumn<QString>("typed");   // typed into the word field first
    QTest::addColumn<QString>("command"); // ok, next, previous, delete
    QTest::addColumn<int>("endItem");
    QTest::addColumn<int>("endTotal");
    QTest::addColumn<QStringList>("fields"); // word, pronunciation, definition
    QTest::addColumn<int>("orderShown");     // 0: not set by the command

    // An empty definition and a pronunciation equal to the word both show as empty, so bear shows
    // no definition and cat shows only its word.
    const QStringList none{"", "", ""};
    const QStringList apple{"apple", "ap ul", "A fruit."};
    const QStringList bearMoved{"bear", "bair", ""};
    const QStringList cat{"cat", "", ""};

    QTest::newRow("next from the first") << kThree << 1 << "" << "next" << 2 << 3 << bearMoved << 2;
    QTest::newRow("next from the middle") << kThree << 2 << "" << "next" << 3 << 3 << cat << 3;
    QTest::newRow("next from the last") << kThree << 3 << "" << "next" << 4 << 3 << none << 4;
    QTest::newRow("previous from the middle") << kThree << 2 << "" << "previous" << 1 << 3 << apple << 1;
    // Previous is off on item 1, so cursorTable calls its routine directly, and the cursor must
    // stay put.
    QTest::newRow("previous from the first") << kThree << 1 << "" << "previous" << 1 << 3 << apple << 1;
    QTest::newRow("previous from the blank item") << kThree << 4 << "" << "previous" << 3 << 3 << cat << 3;
    QTest::newRow("previous on an empty list") << QStringList() << 1 << "" << "previous" << 1 << 0 << none << 1;
    // OK on the blank item stores the typed word and moves on to the next blank item, 5.
    QTest::newRow("ok on the blank item") << kThree << 4 << "dog" << "ok" << 5 << 4 << none << 5;
    QTest::newRow("ok on the middle item") << kThree << 2 << "" << "ok" << 3 << 3 << cat << 3;
    QTest::newRow("ok on the last item") << kThree << 3 << "" << "ok" << 4 << 3 << none << 4;
    QTest::newRow("ok on an empty list") << QStringList() << 1 << "dog" << "ok" << 2 << 1 << none << 2;
    // Deleting item 1 keeps the cursor there, showing the new first item and leaving the order
    // label alone. In the other rows the cursor steps back one, so deleting item 3 ends on bear at
    // item 2.
    QTest::newRow("delete the first") << kThree << 1 << "" << "delete" << 1 << 2 << bearMoved << 0;
    QTest::newRow("delete the middle") << kThree << 2 << "" << "delete" << 1 << 2 << apple << 1;
    QTest::newRow("delete the last") << kThree << 3 << "" << "delete" << 2 << 2 << bearMoved << 2;
    QTest::newRow("delete the only item") << QStringList{"solo"} << 1 << "" << "delete" << 1 << 0 << none << 0;
    // Delete on the blank item only clears the typing, and the cursor stays at 4.
    QTest::newRow("delete on the blank item") << kThree << 4 << "zzz" << "delete" << 4 << 3 << none << 0;

    // A list file may bring up to 1,250 items: every one of them can be
    // reached, changed and deleted.
    QStringList long1200;
    // The 1,200 words w1 to w1200 reach slots past item 1,000, the most that OK will store.
    for (int k = 1; k <= 1200; ++k)
        long1200 << QStringLiteral("w%1").arg(k);
    auto item = [](int k) { return QStringList{QStringLiteral("w%1").arg(k), "", ""}; };
    QTest::newRow("1,200 items: previous from the blank item") << long1200 << 1201 << "" << "previous" << 1200 << 1200 << item(1200) << 1200;
    QTest::newRow("1,200 items: next past item 1,000") << long1200 << 1001 << "" << "next" << 1002 << 1200 << item(1002) << 1002;
    // OK on item 1,100 stores "changed" there and then shows w1101.
    QTest::newRow("1,200 items: ok on item 1,100") << long1200 << 1100 << "changed" << "ok" << 1101 << 1200 << item(1101) << 1101;
    QTest::newRow("1,200 items: delete item 1,150") << long1200 << 1150 << "" << "delete" << 1149 << 1199 << item(1149) << 1149;
}

void TestEditing::cursorTable()
{
    QFETCH(QStringList, items);
    QFETCH(int, startItem);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(int, endItem);
    QFETCH(int, endTotal);
    QFETCH(QStringList, fields);
    QFETCH(int, orderShown);

    s.start(items);
    wMain *w = s.w;
    placeCursor(w, startItem);
    // Presetting the order label lets rows with orderShown 0 show that their command did not write
    // it.
    w->stOrder->setText(QStringLiteral("untouched"));
    if (!typed.isEmpty())
        typeInto(w->efWord, typed);

    QPushButton *button = command == "ok" ? w->pbOK
        : command == "next"              ? w->pbNext
        : command == "previous"          ? w->pbPrev
                                         : w->pbDelete;
    // Only a button that is on gets clicked. Previous is the one command these rows run while its
    // button is off.
    if (button->isEnabled()) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // What the routine does when reached although its button is off.
        QVERIFY(command == "previous");
        w->pbPrev_Action();
    }

    QCOMPARE(mGlobals.iCurrentWord, endItem);
    // The slot always stays one below the one-based cursor.
    QCOMPARE(mGlobals.iWordNumber, endItem - 1);
    QCOMPARE(mGlobals.iTotalWords, endTotal);
    QCOMPARE(w->efWord->text(), fields[0]);
    QCOMPARE(w->efWordPron->text(), fields[1]);
    QCOMPARE(w->efWordDef->toPlainText(), fields[2]);
    QCOMPARE(w->stWord->text(), QStringLiteral("Word %1").arg(endItem));
    if (orderShown)
        QCOMPARE(w->stOrder->text(),
                 QStringLiteral("This item will be item %1 in non-randomized tests.").arg(orderShown));
    else
        QCOMPARE(w->stOrder->text(), QStringLiteral("untouched"));
    // Order numbers run from 1 to endTotal without gaps after every command.
    for (int k = 0; k < endTotal; ++k)
        QCOMPARE(mGlobals.iWordOrder[size_t(k)], k + 1);
    QVERIFY(!mGlobals.isFilled(endTotal));
    // For OK on a stored item, that slot holds the typed word or else the item's word part, the
    // section before the first bar, so "apple|ap ul|A fruit." gives apple.
    if (command == "ok" && startItem <= items.size())
        QCOMPARE(mGlobals.sWord[size_t(startItem - 1)],
                 typed.isEmpty() ? items[startItem - 1].section('|', 0, 0) : typed);
    QVERIFY(s.platform->dialogs.messages.isEmpty());
}

// Each row types the three fields and states what the arrays hold after OK.
void TestEditing::storedTexts_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pron");
    QTest::addColumn<QString>("def");
    QTest::addColumn<QString>("storedWord");
    QTest::addColumn<QString>("storedPron");
    QTest::addColumn<QString>("storedDef");

    QTest::newRow("empty pronunciation is the word") << "cat" << "" << "" << "cat" << "cat" << kNullData;
    // Blanks alone count as empty: the quiz would say nothing.
    QTest::newRow("blank pronunciation is the word") << "cat" << "  " << "" << "cat" << "cat" << kNullData;
    QTest::newRow("blank definition is none") << "cat" << "" << "   " << "cat" << "cat" << kNullData;
    // Outer blanks are trimmed from all three texts.
    QTest::newRow("outer blanks removed") << "  cat " << " kat  " << " A pet. " << "cat" << "kat" << "A pet.";
}

void TestEditing::storedTexts()
{
    QFETCH(QString, word);
    QFETCH(QString, pron);
    QFETCH(QString, def);
    s.start();
    enterItem(s.w, word, pron, def);
    QCOMPARE(mGlobals.iTotalWords, 1);
    QTEST(mGlobals.sWord[0], "storedWord");
    QTEST(mGlobals.sWordPron[0], "storedPron");
    QTEST(mGlobals.sWordDef[0], "storedDef");
}

void TestEditing::longTextsSurviveAStore()
{
    // Longer than a line field takes by default; a list file can carry it.
    const QString longWord = QString(40000, QLatin1Char('w'));
    const QString longPron = QString(50000, QLatin1Char('p'));
    // At 40,000 and 50,000 characters both texts exceed QLineEdit's default maximum of 32767.
    // Placing the cursor on item 1 must still show them whole, and OK must store them unchanged.
    s.start({longWord + "|" + longPron});
    placeCursor(s.w, 1);
    QCOMPARE(s.w->efWord->text(), longWord);
    QCOMPARE(s.w->efWordPron->text(), longPron);
    QTest::mouseClick(s.w->pbOK, Qt::LeftButton);
    QCOMPARE(mGlobals.sWord[0], longWord);
    QCOMPARE(mGlobals.sWordPron[0], longPron);
}

void TestEditing::tabMovesThroughTheItemFields()
{
    s.start({"cat", "dog"});
    wMain *w = s.w;
    // Focus and Tab behave as they do for a user only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Item 3 is the blank item after cat and dog, and typing eel there turns Delete on, so Tab can
    // reach it.
    placeCursor(w, 3);
    w->efWord->setFocus();
    QTest::keyClicks(w->efWord, "eel");
    // Tab goes on to the next field; it is never typed into a field.
    const QList<QWidget *> chain = {w->efWordPron, w->efWordDef, w->pbDelete};
    for (QWidget *next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QVERIFY(w->efWordPron->text().isEmpty());
    // The definition field is a multi-line text field, where a Tab could otherwise land as a
    // character; it stays empty.
    QVERIFY(w->efWordDef->toPlainText().isEmpty());
}

void TestEditing::movingShowsStoredItemWithDefaultsHidden()
{
    // cAT matches Cat apart from letter case.
    s.start({"Cat|cAT", "dog|dog|A pet."});
    wMain *w = s.w;
    // Two Previous clicks from the blank item 3 reach item 1.
    placeCursor(w, 3);
    QTest::mouseClick(w->pbPrev, Qt::LeftButton);
    QTest::mouseClick(w->pbPrev, Qt::LeftButton);
    // A pronunciation equal to the word in another case shows as empty, and
    // so does a missing definition.
    QCOMPARE(w->efWord->text(), QStringLiteral("Cat"));
    QVERIFY(w->efWordPron->text().isEmpty());
    QVERIFY(w->efWordDef->toPlainText().isEmpty());

    // Storing it again stores the word itself as its pronunciation.
    QTest::mouseClick(w->pbOK, Qt::LeftButton);
    QCOMPARE(mGlobals.sWordPron[0], QStringLiteral("Cat"));
    // Storing item 1 again adds no item but still marks the list as changed.
    QCOMPARE(mGlobals.iTotalWords, 2);
    QVERIFY(!mGlobals.bClean);

    // Typing into a stored item and moving away drops the typing.
    typeInto(w->efWord, QStringLiteral("changed"));
    QTest::mouseClick(w->pbPrev, Qt::LeftButton);
    QCOMPARE(mGlobals.sWord[1], QStringLiteral("dog"));
    QCOMPARE(w->efWord->text(), QStringLiteral("Cat"));
}

// road names how the fields reach the item early, and slot is the zero-based slot where it then
// sits.
void TestEditing::correctedWordTakesItsNewSpelling_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("road"); // how the stored item reaches the fields
    QTest::addColumn<int>("slot");     // where it is then

    const QStringList early{"early", "late"};
    QTest::newRow("previous") << early << "previous" << 0;
    // From late and early, two Previous clicks reach late, and Next reaches early in slot 1.
    QTest::newRow("next") << QStringList{"late", "early"} << "next" << 1;
    QTest::newRow("back to Create List") << early << "tab" << 0;
    QTest::newRow("back to Create List, other letter case") << QStringList{"Early|eARLY", "late"} << "tab" << 0;
    // Three Previous clicks from the blank item 4 reach gone, and deleting it leaves early shown
    // in slot 0.
    QTest::newRow("the first item deleted") << QStringList{"gone", "early", "late"} << "delete" << 0;
    // Swapping items 1 and 2 while on item 1 brings early onto the screen in slot 0.
    QTest::newRow("swapped onto the screen") << QStringList{"late", "early"} << "swap" << 0;
}

// A pronunciation equal to the word, letter case aside, shows empty on every
// road to an item, so OK gives a corrected word its new spelling to speak.
void TestEditing::correctedWordTakesItsNewSpelling()
{
    QFETCH(QStringList, items);
    QFETCH(QString, road);
    QFETCH(int, slot);
    s.start(items);
    wMain *w = s.w;
    if (road == "previous") {
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
    } else if (road == "next") {
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->pbNext, Qt::LeftButton);
    } else if (road == "tab") {
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        w->TabPanel1->setCurrentIndex(1);
        w->TabPanel1->setCurrentIndex(0);
    } else if (road == "delete") {
        for (int k = 0; k < 3; ++k)
            QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->pbDelete, Qt::LeftButton);
    } else {
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->pbPrev, Qt::LeftButton);
        QTest::mouseClick(w->bbSwap, Qt::LeftButton);
        wSwap *d = wSwap::existing();
        QVERIFY(d);
        d->pmFrom->setCurrentIndex(0);
        // QComboBox emits activated only for a user's choice and not for setCurrentIndex, so the
        // test emits it itself to let the dialog see the choice.
        emit d->pmFrom->activated(0);
        d->pmTo->setCurrentIndex(1);
        emit d->pmTo->activated(1);
        QTest::mouseClick(d->pbOK, Qt::LeftButton);
        // OK on the swap dialog closes it.
        QVERIFY(!wSwap::exists());
    }
    QCOMPARE(mGlobals.iWordNumber, slot);
    // The word is compared in lower case because one row stores Early.
    QCOMPARE(w->efWord->text().toLower(), QStringLiteral("early"));
    QVERIFY(w->efWordPron->text().isEmpty());

    typeInto(w->efWord, QStringLiteral("earlier"));
    QTest::mouseClick(w->pbOK, Qt::LeftButton);
    QCOMPARE(mGlobals.sWord[size_t(slot)], QStringLiteral("earlier"));
    // The pronunciation follows the new spelling, not the old word or its stored variant in
    // another case.
    QCOMPARE(mGlobals.sWordPron[size_t(slot)], QStringLiteral("earlier"));
}

void TestEditing::deletingKeepsOrderNumbersInStep()
{
    s.start({"a", "b", "c", "d", "e"});
    wMain *w = s.w;
    // The cursor starts on c, item 3 of five.
    placeCursor(w, 3);
    // bClean is set true so that the check below shows deleting marks the list as changed.
    mGlobals.bClean = true;
    QTest::mouseClick(w->pbDelete, Qt::LeftButton);

    QCOMPARE(mGlobals.iTotalWords, 4);
    const QStringList left{"a", "b", "d", "e"};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(mGlobals.sWord[size_t(k)], left[k]);
        QCOMPARE(mGlobals.iWordOrder[size_t(k)], k + 1);
    }
    // The freed last slot gets the empty markers in every array.
    QCOMPARE(mGlobals.sWord[4], kNullData);
    QCOMPARE(mGlobals.sWordPron[4], kNullData);
    QCOMPARE(mGlobals.iWordOrder[4], kEmptyOrder);
    // The cursor steps back to b, item 2.
    QCOMPARE(mGlobals.iCurrentWord, 2);
    QCOMPARE(w->efWord->text(), QStringLiteral("b"));
    QVERIFY(!mGlobals.bClean);
    QCOMPARE(w->stTotalWords->text(), QStringLiteral("There are 4 words in this list."));

    // Delete on the blank item only clears the fields.
    placeCursor(w, 5);
    mGlobals.bClean = true;
    typeInto(w->efWord, QStringLiteral("typed"));
    QTest::mouseClick(w->pbDelete, Qt::LeftButton);
    QCOMPARE(mGlobals.iTotalWords, 4);
    QVERIFY(mGlobals.bClean);
    QVERIFY(w->efWord->text().isEmpty());
}

// The count includes the word just stored and ignores letter case. The message quotes the word as
// stored, without outer blanks.
void TestEditing::duplicateWordReport_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("startItem");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("second in another case")
        << QStringList{"cat"} << 2 << "Cat"
        << QStringList{"The previously entered word, 'Cat', appears in this word list 2 times."};
    QTest::newRow("third")
        << QStringList{"cat", "Cat"} << 3 << "CAT"
        << QStringList{"The previously entered word, 'CAT', appears in this word list 3 times."};
    // Storing cat over itself at item 1 counts it once, so no message comes up.
    QTest::newRow("an item stored again counts once") << QStringList{"cat", "dog"} << 1 << "cat"
                                                       << QStringList();
    QTest::newRow("a new word") << QStringList{"cat"} << 2 << "dog" << QStringList();
    // The stored word has no outer blanks, so neither has the compared one.
    QTest::newRow("typed with a trailing blank")
        << QStringList{"cat"} << 2 << "cat "
        << QStringList{"The previously entered word, 'cat', appears in this word list 2 times."};
}

void TestEditing::duplicateWordReport()
{
    QFETCH(QStringList, items);
    QFETCH(int, startItem);
    QFETCH(QString, typed);
    s.start(items);
    placeCursor(s.w, startItem);
    QStringList seenTotals;
    // Records the item total at the moment each message shows.
    s.platform->dialogs.onMessage = [&](const QString &) {
        seenTotals << QString::number(mGlobals.iTotalWords);
    };
    typeInto(s.w->efWord, typed);
    QTest::mouseClick(s.w->pbOK, Qt::LeftButton);
    QTEST(s.platform->dialogs.messages, "messages");
    // The report comes after the store.
    for (const QString &t : seenTotals)
        QCOMPARE(t.toInt(), mGlobals.iTotalWords);
}

// With bUseAll as s.start leaves it, the quiz length follows the item total. With bUseAll off, a
// new item leaves the length as it was set.
void TestEditing::askWordsFollowUseAll()
{
    s.start({"a", "b"});
    enterItem(s.w, QStringLiteral("c"));
    QCOMPARE(mGlobals.iAskWords, 3);

    s.start({"a", "b", "c"});
    mGlobals.bUseAll = false;
    mGlobals.iAskWords = 2;
    enterItem(s.w, QStringLiteral("d"));
    QCOMPARE(mGlobals.iTotalWords, 4);
    QCOMPARE(mGlobals.iAskWords, 2);
}

void TestEditing::fullListRefusesWithoutMoving()
{
    QStringList many;
    for (int k = 1; k <= 999; ++k)
        many << QStringLiteral("w%1").arg(k);
    // 999 items are loaded so that the item entered next is the 1,000th.
    s.start(many);
    wMain *w = s.w;

    // The 1,000th item is stored.
    enterItem(w, QStringLiteral("last"));
    QCOMPARE(mGlobals.iTotalWords, 1000);
    QCOMPARE(mGlobals.iCurrentWord, 1001);
    QVERIFY(s.platform->dialogs.messages.isEmpty());

    // One more is refused: the cursor and the typed texts stay.
    for (int press = 0; press < 3; ++press) {
        typeInto(w->efWord, QStringLiteral("extra"));
        typeInto(w->efWordPron, QStringLiteral("ex tra"));
        typeInto(w->efWordDef, QStringLiteral("One too many."));
        // bClean is set before each press, so a refused store is seen to mark nothing as changed.
        mGlobals.bClean = true;
        QTest::mouseClick(w->pbOK, Qt::LeftButton);
        // Every press brings up the refusal again, one message each time.
        QCOMPARE(s.platform->dialogs.messages.size(), press + 1);
        QCOMPARE(s.platform->dialogs.messages.last(),
                 QStringLiteral("Maximum word list size achieved."));
        QCOMPARE(mGlobals.iTotalWords, 1000);
        QCOMPARE(mGlobals.iCurrentWord, 1001);
        QCOMPARE(mGlobals.iWordNumber, 1000);
        QCOMPARE(w->efWord->text(), QStringLiteral("extra"));
        QCOMPARE(w->efWordPron->text(), QStringLiteral("ex tra"));
        QCOMPARE(w->efWordDef->toPlainText(), QStringLiteral("One too many."));
        QVERIFY(mGlobals.bClean);
        QVERIFY(!mGlobals.isFilled(1000));
    }

    // A longer list read from a file: adding after its last item is refused
    // the same way, in the last slot of the arrays.
    for (int k = int(many.size()) + 1; k <= zav::listfile::kMaxListItems; ++k)
        many << QStringLiteral("w%1").arg(k);
    s.start(many);
    w = s.w;
    // Loaded with kMaxListItems items, the blank item's slot is kSlots - 1, the last slot.
    QCOMPARE(mGlobals.iWordNumber, zav::listfile::kSlots - 1);
    typeInto(w->efWord, QStringLiteral("extra"));
    QTest::mouseClick(w->pbOK, Qt::LeftButton);
    QCOMPARE(s.platform->dialogs.messages, QStringList{"Maximum word list size achieved."});
    QCOMPARE(mGlobals.iTotalWords, zav::listfile::kMaxListItems);
    QCOMPARE(mGlobals.iWordNumber, zav::listfile::kSlots - 1);
    QCOMPARE(w->efWord->text(), QStringLiteral("extra"));
}

void TestEditing::cursorStaysInsideTheArrays()
{
    QStringList many;
    for (int k = 1; k <= 1000; ++k)
        many << QStringLiteral("w%1").arg(k);
    // With a full list of 1,000 items, s.start leaves the cursor on the blank item 1001.
    s.start(many);
    wMain *w = s.w;
    // However often the routines are reached, the cursor never passes the
    // blank item after a full list.
    for (int k = 0; k < 300; ++k) {
        // The routines are called directly, whatever their buttons' states.
        w->pbNext_Action();
        w->pbOK_Action();
    }
    QCOMPARE(mGlobals.iWordNumber, 1000);
    QCOMPARE(mGlobals.iCurrentWord, 1001);
    QCOMPARE(mGlobals.iTotalWords, 1000);

    // From the last slot a move forward reads nothing beyond the arrays.
    mGlobals.iWordNumber = zav::listfile::kSlots - 1;
    mGlobals.iCurrentWord = zav::listfile::kSlots;
    w->pbNext_Action();
    w->pbOK_Action();
    w->pbDelete_Action();
    w->TabPanel1->setCurrentIndex(1);
    w->TabPanel1->setCurrentIndex(0);
    // Next, OK, Delete and a tab round trip from the last slot leave the cursor and the items
    // where they were.
    QCOMPARE(mGlobals.iWordNumber, zav::listfile::kSlots - 1);
    QCOMPARE(mGlobals.iTotalWords, 1000);
}

// askWords is the quiz length set with bUseAll off, and askAfter is what it holds after one
// command on item 1.
void TestEditing::quizLengthAfterDeleteOrStore_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("askWords");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("askAfter");

    QTest::newRow("delete the only item") << 1 << 1 << "delete" << 0;
    // Deleting cuts the length only when it would exceed the items left: 3 asked of 3 items
    // becomes 2, while 1 asked stays 1.
    QTest::newRow("delete below the quiz length") << 3 << 3 << "delete" << 2;
    QTest::newRow("delete above the quiz length") << 3 << 1 << "delete" << 1;
    // Kept as set: the tab and the file show it cut to the items.
    QTest::newRow("store over an item of a too long quiz") << 2 << 5 << "ok" << 5;
}

void TestEditing::quizLengthAfterDeleteOrStore()
{
    QFETCH(int, items);
    QFETCH(int, askWords);
    QFETCH(QString, command);
    QStringList list;
    for (int k = 1; k <= items; ++k)
        list << QStringLiteral("w%1").arg(k);
    s.start(list);
    mGlobals.bUseAll = false;
    mGlobals.iAskWords = askWords;
    placeCursor(s.w, 1);
    QTest::mouseClick(command == "ok" ? s.w->pbOK : s.w->pbDelete, Qt::LeftButton);
    QTEST(mGlobals.iAskWords, "askAfter");
    // Whatever iAskWords holds, askWordsAsWritten must not exceed the item total, even in the last
    // row, which holds 5 over 2 items.
    QVERIFY(mGlobals.askWordsAsWritten() <= mGlobals.iTotalWords);
}

void TestEditing::emptyMarkerIsRefusedAsAWord_data()
{
    QTest::addColumn<QString>("typed");
    // The empty marker as written, in another letter case, and with outer blanks.
    QTest::newRow("as written") << "<nulldata/>";
    QTest::newRow("other case") << "<NullData/>";
    QTest::newRow("with blanks") << "  <NULLDATA/> ";
}

void TestEditing::emptyMarkerIsRefusedAsAWord()
{
    QFETCH(QString, typed);
    s.start({"cat"});
    wMain *w = s.w;
    mGlobals.bClean = true;
    typeInto(w->efWord, typed);
    // The marker turns OK on as any word does, and the refusal comes only at the store.
    QVERIFY(w->pbOK->isEnabled());
    QTest::mouseClick(w->pbOK, Qt::LeftButton);
    QCOMPARE(s.platform->dialogs.messages.size(), 1);
    // The message quotes the typed marker without its outer blanks.
    QVERIFY(s.platform->dialogs.messages[0].contains(typed.trimmed()));
    QCOMPARE(mGlobals.iTotalWords, 1);
    // The cursor stays on the blank item 2, nothing is stored, and the typing stays in the field.
    QCOMPARE(mGlobals.iCurrentWord, 2);
    QVERIFY(!mGlobals.isFilled(1));
    QVERIFY(mGlobals.bClean);
    QCOMPARE(w->efWord->text(), typed);
}

void TestEditing::blankWordDoesNotEnableOK()
{
    s.start({"cat"});
    wMain *w = s.w;
    typeInto(w->efWord, QStringLiteral("   "));
    QVERIFY(!w->pbOK->isEnabled());
    QVERIFY(w->bbHear1->isEnabled());
    // Return in either field, and the routine called directly, all leave a blank word unstored.
    QTest::keyClick(w->efWord, Qt::Key_Return);
    typeInto(w->efWordDef, QStringLiteral("text"));
    QTest::keyClick(w->efWordDef, Qt::Key_Return);
    w->pbOK_Action();
    QCOMPARE(mGlobals.iTotalWords, 1);
    QVERIFY(!mGlobals.isFilled(1));
    // Blanks around a real letter do turn OK on.
    typeInto(w->efWord, QStringLiteral(" x "));
    QVERIFY(w->pbOK->isEnabled());
}

void TestEditing::returnInDefinitionStoresWithoutLineEnd()
{
    s.start();
    wMain *w = s.w;
    typeInto(w->efWord, QStringLiteral("owl"));
    typeInto(w->efWordDef, QStringLiteral("A bird"));
    // Return stores the item, and Enter then reaches the new blank item.
    QTest::keyClick(w->efWordDef, Qt::Key_Return);
    QTest::keyClick(w->efWordDef, Qt::Key_Enter);
    QCOMPARE(mGlobals.iTotalWords, 1);
    QCOMPARE(mGlobals.sWordDef[0], QStringLiteral("A bird"));
    // The new blank item's definition did not receive the key either.
    QVERIFY(w->efWordDef->toPlainText().isEmpty());
    QVERIFY(!mGlobals.isFilled(1));
}

void TestEditing::pasteIntoTheDefinition_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pasted");
    // Qt 6.4's paste crashed on data that offers no format at all, which is
    // what the X clipboard hands over when nothing holds it.
    QTest::newRow("nothing holds the clipboard") << "none" << "";
    QTest::newRow("data without any format") << "no format" << "";
    // Rows offering empty text or only a format other than text paste nothing; with both HTML and
    // plain text, the plain text is pasted.
    QTest::newRow("empty text") << "empty text" << "";
    QTest::newRow("another format only") << "other" << "";
    QTest::newRow("plain text") << "text" << "A small pet.";
    QTest::newRow("rich text with its plain text") << "html" << "A small pet.";
}

void TestEditing::pasteIntoTheDefinition()
{
    QFETCH(QString, clipboard);
    QClipboard *board = QGuiApplication::clipboard();
    // Emptied first so that the "none" row finds nothing on the clipboard.
    board->clear();
    if (clipboard != "none") {
        auto *data = new QMimeData;
        if (clipboard == "empty text") {
            data->setText(QString());
        } else if (clipboard == "other") {
            data->setData(QStringLiteral("application/octet-stream"), QByteArray("A small pet."));
        } else if (clipboard == "text") {
            data->setText(QStringLiteral("A small pet."));
        } else if (clipboard == "html") {
            data->setHtml(QStringLiteral("<b>A small</b> pet."));
            data->setText(QStringLiteral("A small pet."));
        }
        // The clipboard takes ownership of data.
        board->setMimeData(data);
    }

    s.start();
    wMain *w = s.w;
    // Focus lands as a user would see it only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The road a teacher takes: the window readies the word field, Tab twice
    // reaches the definition, Ctrl+V pastes.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->efWord));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->efWordDef));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // Emptied again so that this row's data does not reach the next one.
    board->clear();

    QTEST(w->efWordDef->toPlainText(), "pasted");
}

void TestEditing::swapNeedsTwoItems()
{
    // With one item the swap button shows, yet its routine refuses with a message.
    s.start({"cat"});
    QVERIFY(s.w->bbSwap->isVisible());
    s.w->bbSwap_Action();
    QCOMPARE(s.platform->dialogs.messages,
             QStringList{"At least two questions must be in the list in order to swap question order."});
}

void TestEditing::hearButtonsSpeakOnlyWithSpeechOn()
{
    s.start();
    wMain *w = s.w;
    typeInto(w->efWord, QStringLiteral("knight"));
    typeInto(w->efWordPron, QStringLiteral("nite"));
    QTest::mouseClick(w->bbHear1, Qt::LeftButton);
    QTest::mouseClick(w->bbHear, Qt::LeftButton);
    // bbHear1 speaks the word and bbHear the pronunciation, once each.
    QCOMPARE(s.platform->speech.spoken, (QStringList{"knight", "nite"}));

    mGlobals.bSpeechOn = false;
    QTest::mouseClick(w->bbHear1, Qt::LeftButton);
    QTest::mouseClick(w->bbHear, Qt::LeftButton);
    // With speech off neither click adds to what was spoken, while the button stays on.
    QCOMPARE(s.platform->speech.spoken.size(), 2);
    QVERIFY(w->bbHear->isEnabled());
}

void TestEditing::lightShowsWhileOKIsHeld()
{
    s.start();
    wMain *w = s.w;
    const QPixmap *on = zav::picture(QStringLiteral("pLightOn"));
    const QPixmap *off = zav::picture(QStringLiteral("pLightOff"));
    QCOMPARE(w->cvLight->backdrop(), off);
    typeInto(w->efWord, QStringLiteral("cat"));
    // Pressing OK lights the lamp, and the release completes the click, which turns it off again
    // and stores cat.
    QTest::mousePress(w->pbOK, Qt::LeftButton);
    QCOMPARE(w->cvLight->backdrop(), on);
    QTest::mouseRelease(w->pbOK, Qt::LeftButton);
    QCOMPARE(w->cvLight->backdrop(), off);
    QCOMPARE(mGlobals.iTotalWords, 1);
}

QTEST_MAIN(TestEditing)
#include "test_editing.moc"
