/*
 * Tests ListGlobals slot storage: resetting slots, isFilled and the re-sort correctOrder. Items
 * are placed with putItem at a slot with an order number, and correctOrder is run on them. The
 * test then checks that each item moved to slot order − 1 with its pronunciation and definition.
 * Every other slot must hold kNullData and kEmptyOrder, and a second re-sort must change nothing.
 */
#include "listtext.h"

#include "listfile/wordlist.h"

#include <QtTest>

using namespace zav::listfile;
using zav::testing::emptyList;
using zav::testing::putItem;

namespace {
// One item as a row lists it: the slot it sits in, its order number and its word.
struct Placed {
    int slot;
    qint32 order;
    QString word;
};
} // namespace
// QFETCH needs QList<Placed> registered as a metatype.
Q_DECLARE_METATYPE(QList<Placed>)

class TestWordList : public QObject {
    Q_OBJECT
private slots:
    void slotResetEmptiesEverySlot();
    void resortPutsItemsWhereTheirNumbersSay_data();
    void resortPutsItemsWhereTheirNumbersSay();
    void resortCarriesPronunciationAndDefinition();
    void emptyMarkerInAnyCaseEmptiesTheSlot();
};

void TestWordList::slotResetEmptiesEverySlot()
{
    // A fresh ListGlobals starts with empty strings and zero orders; only resetSlots fills in the
    // empty marker and kEmptyOrder.
    ListGlobals list;
    QCOMPARE(list.sWord[0], QString());
    QCOMPARE(list.iWordOrder[1250], 0);
    list.sWord[1250] = QStringLiteral("late");
    list.resetSlots();
    for (int k = 0; k < kSlots; ++k) {
        const size_t s = size_t(k);
        QCOMPARE(list.sWord[s], kNullData);
        QCOMPARE(list.sWordPron[s], kNullData);
        QCOMPARE(list.sWordDef[s], kNullData);
        QCOMPARE(list.iWordOrder[s], kEmptyOrder);
        QVERIFY(!list.isFilled(k));
    }
    // resetTextSlots leaves order numbers as they are.
    list.iWordOrder[7] = 8;
    list.resetTextSlots();
    QCOMPARE(list.iWordOrder[7], 8);
}

void TestWordList::resortPutsItemsWhereTheirNumbersSay_data()
{
    QTest::addColumn<QList<Placed>>("before");
    QTest::addColumn<QList<Placed>>("after");

    QTest::newRow("empty list") << QList<Placed>{} << QList<Placed>{};
    QTest::newRow("3,1,2") << QList<Placed>{{0, 3, "c"}, {1, 1, "a"}, {2, 2, "b"}}
                           << QList<Placed>{{0, 1, "a"}, {1, 2, "b"}, {2, 3, "c"}};
    // Order 4 lands in slot 3, so slot 2 is left empty.
    QTest::newRow("gap leaves an empty slot")
        << QList<Placed>{{0, 1, "a"}, {1, 2, "b"}, {2, 4, "d"}}
        << QList<Placed>{{0, 1, "a"}, {1, 2, "b"}, {3, 4, "d"}};
    // Slot 1100 with number 5 moves down to slot 4.
    QTest::newRow("slot 1100 numbered 5") << QList<Placed>{{1100, 5, "far"}}
                                          << QList<Placed>{{4, 5, "far"}};
    QTest::newRow("editor's list unchanged")
        << QList<Placed>{{0, 1, "a"}, {1, 2, "b"}, {2, 3, "c"}, {3, 4, "d"}}
        << QList<Placed>{{0, 1, "a"}, {1, 2, "b"}, {2, 3, "c"}, {3, 4, "d"}};
    // Order 1251 lands in the last slot, 1250.
    QTest::newRow("last slot") << QList<Placed>{{0, 1251, "last"}, {1, 1, "first"}}
                               << QList<Placed>{{0, 1, "first"}, {1250, 1251, "last"}};
    // Numbers outside the arrays never reach them from a reader; if one
    // did, the re-sort must not write outside the arrays.
    QTest::newRow("numbers outside the arrays are dropped")
        << QList<Placed>{{0, 0, "zero"}, {1, -4, "neg"}, {2, 1252, "big"}, {3, kEmptyOrder, "empty"},
                         {4, 2, "two"}}
        << QList<Placed>{{1, 2, "two"}};
}

void TestWordList::resortPutsItemsWhereTheirNumbersSay()
{
    QFETCH(QList<Placed>, before);
    QFETCH(QList<Placed>, after);
    auto list = emptyList();
    for (const Placed &p : before)
        putItem(*list, p.slot, p.order, p.word, p.word + "-pron");
    // A nonzero counter shows that correctOrder leaves it alone.
    list->iTotalWords = 17;

    list->correctOrder();
    QCOMPARE(list->iTotalWords, 17); // counters are not the re-sort's business
    // Copy of the first result, compared against after a second re-sort.
    auto once = std::make_unique<ListGlobals>(*list);

    QList<int> filled;
    for (const Placed &p : after) {
        const size_t s = size_t(p.slot);
        QCOMPARE(list->sWord[s], p.word);
        QCOMPARE(list->sWordPron[s], p.word + "-pron");
        QCOMPARE(list->iWordOrder[s], p.order);
        filled << p.slot;
    }
    // Every slot not named in the after row must be empty.
    for (int k = 0; k < kSlots; ++k) {
        if (filled.contains(k))
            continue;
        QVERIFY2(!list->isFilled(k), qPrintable(QString::number(k)));
        QCOMPARE(list->iWordOrder[size_t(k)], kEmptyOrder);
        QCOMPARE(list->sWordPron[size_t(k)], kNullData);
    }

    list->correctOrder();
    QVERIFY(list->sWord == once->sWord);
    QVERIFY(list->iWordOrder == once->iWordOrder);
}

void TestWordList::resortCarriesPronunciationAndDefinition()
{
    auto list = emptyList();
    putItem(*list, 0, 2, "knight", "night", "A soldier on horseback");
    putItem(*list, 1, 1, "gnome", "nome");
    list->correctOrder();
    QCOMPARE(list->sWord[1], QStringLiteral("knight"));
    QCOMPARE(list->sWordPron[1], QStringLiteral("night"));
    QCOMPARE(list->sWordDef[1], QStringLiteral("A soldier on horseback"));
    // Slot 0 now holds gnome, which was given no definition, so knight's definition did not stay
    // behind.
    QCOMPARE(list->sWordDef[0], kNullData);
}

void TestWordList::emptyMarkerInAnyCaseEmptiesTheSlot()
{
    auto list = emptyList();
    // The marker in any case marks the slot empty, even with text beside it.
    putItem(*list, 0, 1, "<NULLDATA/>", "hidden pron", "hidden def");
    putItem(*list, 1, 2, "<NullData/>", "x", "y");
    QVERIFY(!list->isFilled(0));
    // The re-sort resets such slots fully, pronunciation, definition and order included.
    list->correctOrder();
    for (size_t s : {size_t(0), size_t(1)}) {
        QCOMPARE(list->sWord[s], kNullData);
        QCOMPARE(list->sWordPron[s], kNullData);
        QCOMPARE(list->sWordDef[s], kNullData);
        QCOMPARE(list->iWordOrder[s], kEmptyOrder);
    }
}

QTEST_GUILESS_MAIN(TestWordList)
#include "test_wordlist.moc"
