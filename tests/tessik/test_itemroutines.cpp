// The item routines of mGlobals without an editor window: what each tells the
// window's view to show, what it reads from it, and that none of them acts
// while no editor is open; and what the routines that open and leave a list
// ask of the program's windows through the hooks.

#include "../editor/recordingview.h"

#include "editor/editorhooks.h"
#include "editor/mGlobals.h"

#include "scriptedplatform.h"

#include <QtTest>

using namespace tessik;
using editortest::RecordingView;
using zav::listfile::kNullData;

namespace {

// apple (own pronunciation, a definition), bear (pronounced as spelled in
// other letter case, no definition), cat (pronounced as spelled).
void fillThree()
{
    const QStringList words{"apple", "bear", "cat"};
    const QStringList prons{"ap ul", "BEAR", "cat"};
    const QStringList defs{"A fruit.", kNullData, kNullData};
    for (int k = 0; k < 3; ++k) {
        mGlobals.sWord[size_t(k)] = words[k];
        mGlobals.sWordPron[size_t(k)] = prons[k];
        mGlobals.sWordDef[size_t(k)] = defs[k];
        mGlobals.iWordOrder[size_t(k)] = k + 1;
    }
    mGlobals.iTotalWords = 3;
    mGlobals.iAskWords = 3;
}

void placeCursor(int item)
{
    mGlobals.iCurrentWord = item;
    mGlobals.iWordNumber = item - 1;
}

} // namespace

class TestItemRoutines : public QObject {
    Q_OBJECT
    std::unique_ptr<zav::testing::ScriptedPlatform> platform;
    RecordingView view;

private slots:
    void init()
    {
        platform = std::make_unique<zav::testing::ScriptedPlatform>();
        mGlobals.mReset();
        fillThree();
        view.calls.clear();
        view.typed = {};
        view.beingTyped = false;
        view.onStore = nullptr;
        mGlobals.setView(&view);
        mGlobals.bMainIsOpen = true;
    }
    void cleanup()
    {
        editorHooks() = EditorHooks();
        mGlobals.setView(nullptr);
        // No window of these tests is open, whatever a test pretended.
        static_cast<zav::AppState &>(mGlobals) = zav::AppState();
        mGlobals.bSwapIsOpen = false;
        platform.reset();
    }

    void whatTheWindowIsTold_data();
    void whatTheWindowIsTold();
    void storesTheTypedItemTrimmed();
    void quizLengthAfterAStore_data();
    void quizLengthAfterAStore();
    void nothingActsWithoutAnOpenEditor_data();
    void nothingActsWithoutAnOpenEditor();
    void resetKeepsOnlyWhatTheWindowsKeep();
    void whatTheProgramIsAsked_data();
    void whatTheProgramIsAsked();
    void swapExchangesTwoItems_data();
    void swapExchangesTwoItems();
};

void TestItemRoutines::whatTheWindowIsTold_data()
{
    QTest::addColumn<int>("startItem");
    QTest::addColumn<QString>("routine");
    QTest::addColumn<int>("endItem");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("next to a stored item") << 1 << "next" << 2 << QStringList{"show bear||", "focus", "order 2"};
    QTest::newRow("next to the blank item") << 3 << "next" << 4 << QStringList{"clear", "focus", "order 4"};
    QTest::newRow("next on the blank item") << 4 << "next" << 4 << QStringList{"order 4"};
    QTest::newRow("previous") << 2 << "previous" << 1 << QStringList{"show apple|ap ul|A fruit.", "focus", "order 1"};
    QTest::newRow("previous on the first") << 1 << "previous" << 1 << QStringList{"order 1"};
    // The former second item, shown as a move shows it; no focus.
    QTest::newRow("delete the first") << 1 << "delete" << 1 << QStringList{"show bear||"};
    QTest::newRow("delete the last") << 3 << "delete" << 2 << QStringList{"show bear||", "focus", "order 2"};
    QTest::newRow("delete on the blank item") << 4 << "delete" << 4 << QStringList{"clear", "focus"};
}

void TestItemRoutines::whatTheWindowIsTold()
{
    QFETCH(int, startItem);
    QFETCH(QString, routine);
    QFETCH(int, endItem);
    QFETCH(QStringList, calls);

    placeCursor(startItem);
    if (routine == QLatin1String("next"))
        mGlobals.nextWord();
    else if (routine == QLatin1String("previous"))
        mGlobals.previousWord();
    else
        mGlobals.deleteWord();

    QCOMPARE(view.calls, calls);
    QCOMPARE(mGlobals.iCurrentWord, endItem);
    QCOMPARE(mGlobals.iWordNumber, endItem - 1);
}

void TestItemRoutines::storesTheTypedItemTrimmed()
{
    placeCursor(4);
    view.typed = {QStringLiteral("  dog "), QStringLiteral(" dawg"), QStringLiteral("A pet.\n")};
    mGlobals.mAddWord();
    QVERIFY(view.calls.isEmpty()); // storing shows nothing
    QCOMPARE(mGlobals.sWord[3], QStringLiteral("dog"));
    QCOMPARE(mGlobals.sWordPron[3], QStringLiteral("dawg"));
    QCOMPARE(mGlobals.sWordDef[3], QStringLiteral("A pet."));
    QCOMPARE(mGlobals.iWordOrder[3], 4);
    QCOMPARE(mGlobals.iTotalWords, 4);
    QVERIFY(!mGlobals.bClean);
}

void TestItemRoutines::quizLengthAfterAStore_data()
{
    QTest::addColumn<bool>("useAll");
    QTest::addColumn<int>("askWords");
    QTest::addColumn<int>("askAfter");

    QTest::newRow("use all follows the items") << true << 3 << 4;
    QTest::newRow("use only, shorter than the items") << false << 2 << 2;
    // As a new list inherits it: kept for the items still to come.
    QTest::newRow("use only, longer than the items") << false << 7 << 7;
}

void TestItemRoutines::quizLengthAfterAStore()
{
    QFETCH(bool, useAll);
    QFETCH(int, askWords);
    mGlobals.bUseAll = useAll;
    mGlobals.iAskWords = askWords;
    placeCursor(4);
    view.typed = {QStringLiteral("dog"), QStringLiteral("dog"), kNullData};
    mGlobals.mAddWord();
    QCOMPARE(mGlobals.iTotalWords, 4);
    QTEST(mGlobals.iAskWords, "askAfter");
    QCOMPARE(mGlobals.bUseAll, useAll);
}

void TestItemRoutines::nothingActsWithoutAnOpenEditor_data()
{
    QTest::addColumn<bool>("registered"); // the view is there, only the flag says closed
    QTest::newRow("no view") << false;
    QTest::newRow("editor flagged closed") << true;
}

void TestItemRoutines::nothingActsWithoutAnOpenEditor()
{
    QFETCH(bool, registered);
    if (!registered)
        mGlobals.setView(nullptr);
    mGlobals.bMainIsOpen = false;
    placeCursor(2);
    mGlobals.nextWord();
    mGlobals.previousWord();
    QCOMPARE(mGlobals.iCurrentWord, 2);
    QVERIFY(view.calls.isEmpty());
    QVERIFY(!mGlobals.hasUnsavedChanges());
    if (!registered) {
        // Nothing to read the item from: nothing is stored.
        view.typed = {QStringLiteral("dog"), QStringLiteral("dog"), QString()};
        mGlobals.mAddWord();
        QCOMPARE(mGlobals.sWord[1], QStringLiteral("bear"));
        QVERIFY(mGlobals.bClean);
    }
}

// The list, its settings, the quit and the look start afresh; the windows'
// open flags and the view are theirs, and a reset while they are open must
// not take them away.
void TestItemRoutines::resetKeepsOnlyWhatTheWindowsKeep()
{
    placeCursor(2);
    mGlobals.bRandom = false;
    mGlobals.bSpeechOn = false;
    mGlobals.bUseAll = false;
    mGlobals.iAskWords = 2;
    mGlobals.sListName = QStringLiteral("pets.spl");
    mGlobals.fOutputFile = QStringLiteral("/tmp/pets.spl");
    mGlobals.bClean = false;
    mGlobals.bQuit = true;
    mGlobals.iTheFontSize = 20;
    mGlobals.bSplashIsOpen = true;
    mGlobals.bHelpIsOpen = true;
    mGlobals.bAboutIsOpen = true;
    mGlobals.bSwapIsOpen = true;

    mGlobals.mReset();

    QCOMPARE(mGlobals.iTotalWords, 0);
    QCOMPARE(mGlobals.sWord[0], kNullData);
    QCOMPARE(mGlobals.iWordOrder[0], zav::listfile::kEmptyOrder);
    QCOMPARE(mGlobals.iCurrentWord, 1);
    QCOMPARE(mGlobals.iWordNumber, 0);
    QCOMPARE(mGlobals.iAskWords, 0);
    QVERIFY(mGlobals.bRandom && mGlobals.bSpeechOn && mGlobals.bUseAll);
    QCOMPARE(mGlobals.sListName, kNullData);
    QVERIFY(mGlobals.fOutputFile.isEmpty());
    QVERIFY(mGlobals.bClean);
    QVERIFY(!mGlobals.bQuit);
    QCOMPARE(mGlobals.iTheFontSize, 12);

    QVERIFY(mGlobals.bSplashIsOpen && mGlobals.bMainIsOpen && mGlobals.bHelpIsOpen
            && mGlobals.bAboutIsOpen && mGlobals.bSwapIsOpen);
    QCOMPARE(mGlobals.view(), &view);
}

void TestItemRoutines::whatTheProgramIsAsked_data()
{
    QTest::addColumn<QString>("routine"); // new, open, open cancelled, quit, close
    QTest::addColumn<QString>("changes"); // none, list (not saved), typing (not stored)
    QTest::addColumn<QStringList>("hooks");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("quits");

    const QStringList none;
    // The editor shows before the start window closes: the start window's
    // close ends the program while no editor is open.
    const QStringList intoEditor{"close swap", "show editor", "close start"};
    QTest::newRow("new list") << "new" << "none" << intoEditor << none << 0;
    QTest::newRow("opened list") << "open" << "none" << intoEditor << QStringList{"state"} << 0;
    QTest::newRow("open cancelled") << "open cancelled" << "none" << QStringList{"close swap"} << none << 0;
    QTest::newRow("quit, clean") << "quit" << "none" << none << none << 1;
    QTest::newRow("quit, unsaved") << "quit" << "list" << QStringList{"ask save"} << none << 0;
    QTest::newRow("close, clean") << "close" << "none" << QStringList{"show start"} << none << 0;
    QTest::newRow("close, unsaved") << "close" << "list" << QStringList{"ask save"} << none << 0;
    QTest::newRow("close, typing") << "close" << "typing" << QStringList{"ask save"} << none << 0;
}

void TestItemRoutines::whatTheProgramIsAsked()
{
    QFETCH(QString, routine);
    QFETCH(QString, changes);
    QFETCH(QStringList, hooks);
    QFETCH(QStringList, calls);
    QFETCH(int, quits);

    QStringList asked;
    EditorHooks &h = editorHooks();
    h.closeSwapDialog = [&] { asked << QStringLiteral("close swap"); };
    h.showEditor = [&] {
        asked << QStringLiteral("show editor");
        // As the editor window does when it opens.
        mGlobals.bMainIsOpen = true;
        mGlobals.setView(&view);
    };
    h.closeStartWindow = [&] { asked << QStringLiteral("close start"); };
    h.showStartWindow = [&] { asked << QStringLiteral("show start"); };
    h.askSaveChanges = [&] { asked << QStringLiteral("ask save"); };

    mGlobals.bClean = changes != QLatin1String("list");
    view.beingTyped = changes == QLatin1String("typing");
    if (routine == QLatin1String("new") || routine.startsWith(QLatin1String("open"))) {
        // Reached from the start window: no editor is open.
        mGlobals.setView(nullptr);
        mGlobals.bMainIsOpen = false;
        if (routine == QLatin1String("new")) {
            mGlobals.newWordList();
        } else {
            platform->dialogs.openAnswers.enqueue(
                routine == QLatin1String("open") ? QStringLiteral(ZAV_FIXTURES "/crlf.spl") : QString());
            mGlobals.openWordList();
        }
    } else {
        mGlobals.bQuit = routine == QLatin1String("quit");
        mGlobals.mQuitRoutine();
    }

    QCOMPARE(asked, hooks);
    QCOMPARE(view.calls, calls);
    QCOMPARE(platform->system.quits, quits);
    QVERIFY(platform->dialogs.messages.isEmpty());
}

void TestItemRoutines::swapExchangesTwoItems_data()
{
    QTest::addColumn<int>("onScreen"); // 1-based item on the editor's page; 0: no editor open
    QTest::addColumn<QString>("store"); // what storing the typing does: stores, refuses, closes the editor
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("exchanged");
    QTest::addColumn<QStringList>("calls");

    const QString stored = QStringLiteral("store swapping the two words");
    QTest::newRow("neither on screen") << 2 << "stores" << 0 << 2 << true << QStringList{"state"};
    // Shown as a move shows it: a pronunciation equal to the word, and no
    // definition, show empty.
    QTest::newRow("one of the two on screen")
        << 1 << "stores" << 0 << 2 << true << QStringList{stored, "show cat||", "state"};
    QTest::newRow("the other one on screen")
        << 3 << "stores" << 0 << 2 << true << QStringList{stored, "show apple|ap ul|A fruit.", "state"};
    QTest::newRow("the typing refused") << 1 << "refuses" << 0 << 2 << false << QStringList{stored};
    QTest::newRow("the editor closed while OK's message waited")
        << 3 << "closes the editor" << 0 << 2 << false << QStringList{stored};
    QTest::newRow("no editor open") << 0 << "stores" << 0 << 2 << true << QStringList();
    QTest::newRow("the same item twice") << 1 << "stores" << 1 << 1 << false << QStringList();
    QTest::newRow("past the items") << 1 << "stores" << 0 << 3 << false << QStringList();
    QTest::newRow("before the items") << 1 << "stores" << -1 << 2 << false << QStringList();
}

void TestItemRoutines::swapExchangesTwoItems()
{
    QFETCH(int, onScreen);
    QFETCH(QString, store);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, exchanged);
    QFETCH(QStringList, calls);

    placeCursor(qMax(onScreen, 1));
    if (onScreen == 0)
        mGlobals.bMainIsOpen = false;
    view.onStore = [&store] {
        if (store == QLatin1String("closes the editor"))
            mGlobals.bMainIsOpen = false;
        return store == QLatin1String("stores");
    };
    const auto item = [](int slot) {
        const size_t s = size_t(slot);
        return QStringList{mGlobals.sWord[s], mGlobals.sWordPron[s], mGlobals.sWordDef[s],
                           QString::number(mGlobals.iWordOrder[s])}
            .join(QLatin1Char('|'));
    };
    const QStringList before{item(0), item(1), item(2), item(3)};

    QCOMPARE(mGlobals.swapItems(from, to), exchanged);
    QCOMPARE(view.calls, calls);
    QCOMPARE(mGlobals.bClean, !exchanged);
    QStringList after = before;
    if (exchanged) {
        // The texts change places; each slot keeps its order number.
        after[0] = QStringLiteral("cat|cat|<nulldata/>|1");
        after[2] = QStringLiteral("apple|ap ul|A fruit.|3");
    }
    QCOMPARE((QStringList{item(0), item(1), item(2), item(3)}), after);
}

QTEST_MAIN(TestItemRoutines)
#include "test_itemroutines.moc"
