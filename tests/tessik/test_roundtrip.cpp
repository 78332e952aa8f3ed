// A list built in the editor, saved, closed and opened again comes back the
// same: items, quiz settings and order.

#include "test_app_harness.h"
#include "testfiles.h"

#include "editor/wMain_arrows.h"
#include "listfile/listformat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

using namespace tessik;
using namespace tessiktest;

namespace {
struct Item {
    QString word, pron, def;
};

// What a saved list is made of, as the editor holds it.
struct Snapshot {
    QStringList words, prons, defs;
    QList<qint32> order;
    qint32 total = 0, ask = 0;
    bool random = false, speech = false, definitions = false, correct = false, force = false,
         useAll = false;

    static Snapshot take()
    {
        Snapshot s;
        for (int k = 0; k <= mGlobals.iTotalWords; ++k) {
            s.words << mGlobals.sWord[size_t(k)];
            s.prons << mGlobals.sWordPron[size_t(k)];
            s.defs << mGlobals.sWordDef[size_t(k)];
            s.order << mGlobals.iWordOrder[size_t(k)];
        }
        s.total = mGlobals.iTotalWords;
        s.ask = mGlobals.iAskWords;
        s.random = mGlobals.bRandom;
        s.speech = mGlobals.bSpeechOn;
        s.definitions = mGlobals.bDefinitionsOn;
        s.correct = mGlobals.bShowCorrectSpelling;
        s.force = mGlobals.bForceCorrect;
        s.useAll = mGlobals.bUseAll;
        return s;
    }
};

void showTab(wMain *editor, int tab)
{
    QTabBar *bar = editor->TabPanel1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    settle();
    QCOMPARE(editor->TabPanel1->currentIndex(), tab);
}

void setCheck(QAbstractButton *box, bool on)
{
    // On the box itself, wherever the caption ends.
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), on);
}

void storeWord(wMain *editor, const QString &word)
{
    QTest::keyClicks(editor->efWord, word);
    QTest::mouseClick(editor->pbOK, Qt::LeftButton);
    settle();
}
// Tessik started, "Create New List" clicked: the new list's editor in front.
wMain *createNewList(Program &program)
{
    if (!program.start())
        return nullptr;
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *editor = wMain::existing();
    return editor && bringToFront(editor) ? editor : nullptr;
}
} // namespace

class TestRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void builtSavedAndReopened_data();
    void builtSavedAndReopened();
    void quizLengthAsSaved_data();
    void quizLengthAsSaved();
};

void TestRoundTrip::builtSavedAndReopened_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("sayShow"); // which radio button
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("fewer"); // 0: ask all words; n: n clicks down in "Use Only"

    QTest::newRow("fixed order, say only, forced, ask fewer")
        << false << "rbSayWords" << false << true << 2;
    QTest::newRow("random, show only, all words") << true << "rbShowDef" << true << false << 0;
    QTest::newRow("fixed order, say and show, all words") << false << "rbSayShow" << true << true << 0;
}

void TestRoundTrip::builtSavedAndReopened()
{
    QFETCH(bool, random);
    QFETCH(QString, sayShow);
    QFETCH(bool, correct);
    QFETCH(bool, force);
    QFETCH(int, fewer);

    Program program;
    auto &dialogs = program.platform->dialogs;
    wMain *editor = createNewList(program);
    QVERIFY(editor);

    const QList<Item> items = {
        {QStringLiteral("apple"), QString(), QStringLiteral("A round fruit.")},
        {QStringLiteral("knight"), QStringLiteral("nite"), QString()},
        {QStringLiteral("Zebra"), QString(), QStringLiteral("A striped horse, 4 legs.")},
        {QStringLiteral("yacht"), QStringLiteral("yot"), QStringLiteral("A boat.")},
    };
    for (const Item &item : items) {
        QTest::keyClicks(editor->efWord, item.word);
        QTest::keyClicks(editor->efWordPron, item.pron);
        QTest::keyClicks(editor->efWordDef, item.def);
        QTest::mouseClick(editor->pbOK, Qt::LeftButton);
        settle();
    }
    QCOMPARE(mGlobals.iTotalWords, items.size());

    showTab(editor, 1);
    setCheck(editor->cbRandom, random);
    setCheck(editor->findChild<QRadioButton *>(sayShow), true);
    setCheck(editor->cbCorrect, correct);
    setCheck(editor->cbForce, force);
    if (fewer > 0) {
        setCheck(editor->rbUseOnly, true);
        for (int i = 0; i < fewer; ++i)
            QTest::mouseClick(editor->UpDownArrows1->downButton(), Qt::LeftButton);
    }
    showTab(editor, 0);
    QVERIFY(!mGlobals.bClean);

    QTemporaryDir dir;
    dialogs.saveAnswers.enqueue(dir.filePath(QStringLiteral("animals")));
    choose(items::FileSave);
    QVERIFY(mGlobals.bClean);
    QCOMPARE(mGlobals.sListName, QStringLiteral("animals.spl"));
    const Snapshot saved = Snapshot::take();
    QCOMPARE(saved.ask, items.size() - fewer);
    QCOMPARE(saved.useAll, fewer == 0);
    QCOMPARE(saved.prons.at(0), QStringLiteral("apple"));
    QCOMPARE(saved.defs.at(1), QStringLiteral("<nulldata/>"));

    choose(items::FileClose);
    QVERIFY(!wMain::exists());
    QVERIFY(wSplash::exists());
    QCOMPARE(mGlobals.sWord[0], QStringLiteral("<nulldata/>"));

    // The settings of another list must not stand in for the file's own.
    mGlobals.bRandom = !random;
    mGlobals.bForceCorrect = !force;
    mGlobals.bUseAll = fewer > 0;

    dialogs.openAnswers.enqueue(dir.filePath(QStringLiteral("animals.spl")));
    QTest::mouseClick(wSplash::existing()->PushButton1, Qt::LeftButton);
    settle();
    editor = wMain::existing();
    QVERIFY(editor);
    QVERIFY(!wSplash::exists());
    QVERIFY(mGlobals.bClean);

    const Snapshot reopened = Snapshot::take();
    QCOMPARE(reopened.words, saved.words);
    QCOMPARE(reopened.prons, saved.prons);
    QCOMPARE(reopened.defs, saved.defs);
    QCOMPARE(reopened.order, saved.order);
    QCOMPARE(reopened.total, saved.total);
    QCOMPARE(reopened.ask, saved.ask);
    QCOMPARE(reopened.random, random);
    QCOMPARE(reopened.speech, saved.speech);
    QCOMPARE(reopened.definitions, saved.definitions);
    QCOMPARE(reopened.correct, correct);
    QCOMPARE(reopened.force, force);
    QCOMPARE(reopened.useAll, saved.useAll);

    // The editor stands on the blank item after the last one, and shows the
    // list's own settings.
    QCOMPARE(mGlobals.iCurrentWord, items.size() + 1);
    QCOMPARE(mGlobals.iWordNumber, items.size());
    QCOMPARE(editor->cbRandom->isChecked(), random);
    QCOMPARE(editor->cbForce->isChecked(), force);
    QVERIFY(editor->findChild<QRadioButton *>(sayShow)->isChecked());
    QCOMPARE(editor->rbUseOnly->isChecked(), fewer > 0);
    QVERIFY(editor->stListName->text().contains(QStringLiteral("animals.spl")));

    // A word added to a list that asks all its words is asked too.
    QVERIFY(bringToFront(editor));
    storeWord(editor, QStringLiteral("quail"));
    choose(items::FileSave);
    QVERIFY(mGlobals.bClean);
    zav::listfile::ListGlobals again;
    const QByteArray written = zav::testing::contents(dir.filePath(QStringLiteral("animals.spl")));
    QCOMPARE(zav::listfile::parseListText(written, zav::listfile::ReadMode::Editor, again),
             zav::listfile::ReadStatus::Ok);
    QCOMPARE(again.iTotalWords, items.size() + 1);
    QCOMPARE(again.iAskWords, fewer > 0 ? items.size() - fewer : items.size() + 1);
    QCOMPARE(dialogs.unexpected, 0);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestRoundTrip::quizLengthAsSaved_data()
{
    QTest::addColumn<QString>("before"); // what the new list starts from
    QTest::addColumn<int>("stored");     // words stored in the new list
    QTest::addColumn<bool>("looked");    // "List Settings" shown after each store
    QTest::addColumn<int>("savedAsk");
    QTest::addColumn<int>("more");       // words stored after that save, then File > Save
    QTest::addColumn<int>("resavedAsk"); // what the second save asks

    // A new list begins with the quiz length of the list closed before it
    // (3 of 5), and keeps it while its items are added.
    QTest::newRow("inherited 3, five stored") << "inherited" << 5 << false << 3 << 0 << 0;
    QTest::newRow("inherited 3, five stored, tab looked at") << "inherited" << 5 << true << 3 << 0 << 0;
    // Fewer items than the length: the file asks all of them.
    QTest::newRow("inherited 3, two stored") << "inherited" << 2 << false << 2 << 0 << 0;
    QTest::newRow("inherited 3, two stored, tab looked at") << "inherited" << 2 << true << 2 << 0 << 0;
    // Every item deleted, then "Use Only": no length was set, so all are asked.
    QTest::newRow("emptied, use only, two stored") << "emptied" << 2 << false << 2 << 0 << 0;
    QTest::newRow("emptied, use only, two stored, tab looked at") << "emptied" << 2 << true << 2 << 0 << 0;
    // A save while the items are fewer than the length cuts only that file:
    // once there are enough items, the next save asks the length again.
    QTest::newRow("inherited 3, one stored, saved, three more") << "inherited" << 1 << false << 1 << 3 << 3;
    QTest::newRow("inherited 3, one stored, saved, three more, tab looked at")
        << "inherited" << 1 << true << 1 << 3 << 3;
    QTest::newRow("inherited 3, one stored, saved, one more") << "inherited" << 1 << false << 1 << 1 << 2;
}

void TestRoundTrip::quizLengthAsSaved()
{
    QFETCH(QString, before);
    QFETCH(int, stored);
    QFETCH(bool, looked);
    QFETCH(int, savedAsk);
    QFETCH(int, more);
    QFETCH(int, resavedAsk);

    Program program;
    auto &dialogs = program.platform->dialogs;
    wMain *editor = createNewList(program);
    QVERIFY(editor);

    if (before == QLatin1String("inherited")) {
        for (const char *word : {"ant", "bee", "cow", "doe", "eel"})
            storeWord(editor, QString::fromLatin1(word));
        showTab(editor, 1);
        setCheck(editor->rbUseOnly, true);
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(editor->UpDownArrows1->downButton(), Qt::LeftButton);
        QCOMPARE(editor->stNumInfo->text(), QStringLiteral("3 words."));
        choose(items::FileClose);
        QVERIFY(wSave::exists());
        QTest::mouseClick(wSave::existing()->pbCancel, Qt::LeftButton);
        settle();
        QVERIFY(wSplash::exists());
        QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
        settle();
        editor = wMain::existing();
        QVERIFY(editor);
        QVERIFY(bringToFront(editor));
        QVERIFY(editor->rbUseOnly->isChecked());
    } else {
        storeWord(editor, QStringLiteral("ant"));
        storeWord(editor, QStringLiteral("bee"));
        QTest::mouseClick(editor->pbPrev, Qt::LeftButton);
        QTest::mouseClick(editor->pbDelete, Qt::LeftButton);
        QTest::mouseClick(editor->pbDelete, Qt::LeftButton);
        QCOMPARE(mGlobals.iTotalWords, 0);
        showTab(editor, 1);
        setCheck(editor->rbUseOnly, true);
        showTab(editor, 0);
    }

    // Stores n words, looking at the settings tab after each where the row says.
    const auto storeWords = [&](const QString &stem, int n) {
        showTab(editor, 0);
        for (int k = 0; k < n; ++k) {
            storeWord(editor, stem.arg(k + 1));
            if (looked) {
                showTab(editor, 1);
                showTab(editor, 0);
            }
        }
    };
    // The length the settings tab shows.
    const auto lengthShown = [&] {
        showTab(editor, 1);
        return editor->stNumInfo->text();
    };

    storeWords(QStringLiteral("word%1"), stored);
    QCOMPARE(mGlobals.iTotalWords, stored);
    // The tab shows the length the file gets.
    if (looked)
        QCOMPARE(lengthShown(), QStringLiteral("%1 words.").arg(savedAsk));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.spl"));
    dialogs.saveAnswers.enqueue(path);
    choose(items::FileSave);
    QVERIFY(mGlobals.bClean);
    zav::listfile::ListGlobals saved;
    QCOMPARE(zav::listfile::parseListText(zav::testing::contents(path),
                                          zav::listfile::ReadMode::Editor, saved),
             zav::listfile::ReadStatus::Ok);
    QCOMPARE(saved.iTotalWords, stored);
    QCOMPARE(saved.iAskWords, savedAsk);

    if (more > 0) {
        storeWords(QStringLiteral("more%1"), more);
        if (looked)
            QCOMPARE(lengthShown(), QStringLiteral("%1 words.").arg(resavedAsk));
        choose(items::FileSave); // to the file it has: no dialog
        QVERIFY(mGlobals.bClean);
        zav::listfile::ListGlobals resaved;
        QCOMPARE(zav::listfile::parseListText(zav::testing::contents(path),
                                              zav::listfile::ReadMode::Editor, resaved),
                 zav::listfile::ReadStatus::Ok);
        QCOMPARE(resaved.iTotalWords, stored + more);
        QCOMPARE(resaved.iAskWords, resavedAsk);
    }
    QCOMPARE(dialogs.unexpected, 0);
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestRoundTrip)
#include "test_roundtrip.moc"
