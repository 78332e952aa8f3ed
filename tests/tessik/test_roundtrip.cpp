// A list built in the editor, saved, closed and opened again comes back the
// same: items, quiz settings and order.

#include "test_app_harness.h"

#include "editor/wMain_arrows.h"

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
} // namespace

class TestRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void builtSavedAndReopened_data();
    void builtSavedAndReopened();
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
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(editor);
    QVERIFY(bringToFront(editor));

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
    mGlobals.bUseAll = true;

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
    QCOMPARE(dialogs.unexpected, 0);
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestRoundTrip)
#include "test_roundtrip.moc"
