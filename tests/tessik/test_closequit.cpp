// Leaving a list: every Close and Quit, from each window, with and without
// unsaved changes, and each answer to "Save Changes?".

#include "test_app_harness.h"
#include "testfiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

using namespace tessiktest;
using zav::testing::contents;

namespace {

void addWord(const QString &word)
{
    wMain *editor = wMain::existing();
    QVERIFY(editor);
    editor->efWord->setFocus();
    QTest::keyClicks(editor->efWord, word);
    QTest::mouseClick(editor->pbOK, Qt::LeftButton);
    settle();
}
} // namespace

class TestCloseQuit : public QObject {
    Q_OBJECT
private slots:
    void closeAndQuit_data();
    void closeAndQuit();
    void questionTextAndButtons();
    void questionReadsOnOneLine();
    void discardedListIsNotOfferedAgain();
    void failedSaveKeepsTheEditor();
};

void TestCloseQuit::closeAndQuit_data()
{
    QTest::addColumn<QString>("from");    // editor, close box, start, start close box, other window
    QTest::addColumn<bool>("named");      // the list has a file
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("command"); // Close or Quit
    QTest::addColumn<QString>("answer");  // Yes, No, Cancelled (Yes, then the save dialog cancelled)
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("quits");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<bool>("startOpen");
    QTest::addColumn<bool>("saved");

    // from, named, unsaved, command, answer -> questions, quits, editor, start, saved
    QTest::newRow("editor clean Close") << "editor" << true << false << "Close" << "" << 0 << 0 << false << true << false;
    QTest::newRow("editor clean Quit") << "editor" << true << false << "Quit" << "" << 0 << 1 << false << false << false;
    QTest::newRow("editor unsaved Close Yes") << "editor" << true << true << "Close" << "Yes" << 1 << 0 << false << true << true;
    QTest::newRow("editor unsaved Close No") << "editor" << true << true << "Close" << "No" << 1 << 0 << false << true << false;
    QTest::newRow("editor unsaved Close Yes cancelled") << "editor" << false << true << "Close" << "Cancelled" << 1 << 0 << true << false << false;
    QTest::newRow("editor unsaved Quit Yes") << "editor" << true << true << "Quit" << "Yes" << 1 << 1 << false << false << true;
    QTest::newRow("editor unsaved Quit No") << "editor" << true << true << "Quit" << "No" << 1 << 1 << false << false << false;
    QTest::newRow("editor unsaved Quit Yes cancelled") << "editor" << false << true << "Quit" << "Cancelled" << 1 << 0 << true << false << false;
    QTest::newRow("new list Quit Yes") << "editor" << false << true << "Quit" << "Yes" << 1 << 1 << false << false << true;
    QTest::newRow("close box clean") << "close box" << true << false << "Close" << "" << 0 << 0 << false << true << false;
    QTest::newRow("close box unsaved No") << "close box" << true << true << "Close" << "No" << 1 << 0 << false << true << false;
    QTest::newRow("close box unsaved Yes cancelled") << "close box" << false << true << "Close" << "Cancelled" << 1 << 0 << true << false << false;
    QTest::newRow("start Quit") << "start" << true << false << "Quit" << "" << 0 << 1 << false << true << false;
    QTest::newRow("start Close") << "start" << true << false << "Close" << "" << 0 << 0 << false << true << false;
    QTest::newRow("start Quit after Yes") << "start" << true << true << "Quit" << "Yes" << 1 << 1 << false << true << true;
    QTest::newRow("start Quit after No") << "start" << true << true << "Quit" << "No" << 1 << 1 << false << true << false;
    QTest::newRow("start close box") << "start close box" << true << false << "Close" << "" << 0 << 1 << false << false << false;
    QTest::newRow("start close box after No") << "start close box" << true << true << "Close" << "No" << 1 << 1 << false << false << false;
    QTest::newRow("other window Quit clean") << "other" << true << false << "Quit" << "" << 0 << 1 << true << false << false;
    QTest::newRow("other window Quit Yes") << "other" << true << true << "Quit" << "Yes" << 1 << 1 << false << false << true;
    QTest::newRow("other window Quit No") << "other" << true << true << "Quit" << "No" << 1 << 1 << false << false << false;
    QTest::newRow("other window Quit Yes cancelled") << "other" << false << true << "Quit" << "Cancelled" << 1 << 0 << true << false << false;
}

void TestCloseQuit::closeAndQuit()
{
    QFETCH(QString, from);
    QFETCH(bool, named);
    QFETCH(bool, unsaved);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(int, quits);
    QFETCH(bool, editorOpen);
    QFETCH(bool, startOpen);
    QFETCH(bool, saved);

    Program program;
    auto &dialogs = program.platform->dialogs;
    QVERIFY(program.start());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("words.spl"));

    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    QVERIFY(wMain::exists());
    addWord(QStringLiteral("kestrel"));
    if (named) {
        dialogs.saveAnswers.enqueue(file);
        QVERIFY(bringToFront(wMain::existing()));
        choose("FileSave");
        QCOMPARE(mGlobals.sListName, QStringLiteral("words.spl"));
    } else {
        mGlobals.bClean = true;
    }
    QVERIFY(mGlobals.bClean);
    if (unsaved)
        addWord(QStringLiteral("plover"));
    QCOMPARE(mGlobals.bClean, !unsaved);
    const QByteArray before = contents(file);

    int asked = 0;
    auto answerQuestions = [&] {
        while (wSave *question = wSave::existing()) {
            if (++asked > 3)
                return;
            QVERIFY(question->isVisible());
            QVERIFY(question->isModal());
            if (answer == QLatin1String("No")) {
                QTest::mouseClick(question->pbCancel, Qt::LeftButton);
            } else {
                if (!named)
                    dialogs.saveAnswers.enqueue(answer == QLatin1String("Cancelled") ? QString() : file);
                QTest::mouseClick(question->pbSave, Qt::LeftButton);
            }
            settle();
        }
    };

    if (from.startsWith(QLatin1String("start"))) {
        // The list is left first; the command then comes from the start window.
        QVERIFY(bringToFront(wMain::existing()));
        choose("FileClose");
        answerQuestions();
        QVERIFY(wSplash::exists());
        QVERIFY(bringToFront(wSplash::existing()));
    } else {
        QVERIFY(bringToFront(wMain::existing()));
    }

    if (from == QLatin1String("close box")) {
        wMain::existing()->windowHandle()->close();
        settle();
    } else if (from == QLatin1String("start close box")) {
        wSplash::existing()->windowHandle()->close();
        settle();
    } else if (from == QLatin1String("other")) {
        // What the Quit of a window without list handling (help, about) does.
        mGlobals.bQuit = true;
        mGlobals.mQuitRoutine();
        settle();
    } else {
        choose(command == QLatin1String("Quit") ? "FileQuit" : "FileClose");
    }
    answerQuestions();

    QCOMPARE(asked, questions);
    QCOMPARE(program.platform->system.quits, quits);
    QCOMPARE(wMain::exists(), editorOpen);
    QCOMPARE(mGlobals.bMainIsOpen, editorOpen);
    QCOMPARE(wSplash::exists(), startOpen);
    QVERIFY(!wSave::exists());
    QCOMPARE(dialogs.unexpected, 0);
    const QByteArray after = contents(file);
    QCOMPARE(!after.isEmpty() && after != before, saved);
    if (answer == QLatin1String("Cancelled")) {
        // Nothing was dropped: the list is still there, unsaved, and nothing
        // is pending.
        QVERIFY(!mGlobals.bClean);
        QVERIFY(!mGlobals.bQuit);
        QCOMPARE(mGlobals.iTotalWords, 2);
        QCOMPARE(mGlobals.sWord[1], QStringLiteral("plover"));
    }
}

void TestCloseQuit::questionTextAndButtons()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    addWord(QStringLiteral("wren"));
    QVERIFY(bringToFront(wMain::existing()));
    choose("FileClose");
    wSave *question = wSave::existing();
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QStringLiteral("Save Changes?"));
    QCOMPARE(question->stSaveChanges->text(),
             QStringLiteral("Would you like to save the most recent changes to this list?"));
    QCOMPARE(question->pbSave->text(), QStringLiteral("Yes"));
    QCOMPARE(question->pbCancel->text(), QStringLiteral("No"));
    QVERIFY(question->pbCancel->x() < question->pbSave->x());
    QVERIFY(!question->pbSave->isDefault() && !question->pbCancel->isDefault());
    QCOMPARE(question->size(), QSize(447, 88));
    // The editor waits behind the question with its list.
    QVERIFY(wMain::exists());
    QCOMPARE(mGlobals.sWord[0], QStringLiteral("wren"));
}

void TestCloseQuit::questionReadsOnOneLine()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    addWord(QStringLiteral("heron"));
    QVERIFY(bringToFront(wMain::existing()));
    choose("FileClose");
    wSave *question = wSave::existing();
    QVERIFY(question);
    const QLabel *text = question->stSaveChanges;
    // The question runs to the window's edge and is not broken before "list?".
    QCOMPARE(text->geometry().right(), question->width() - 1);
    QVERIFY(text->heightForWidth(text->width()) < 2 * QFontMetrics(text->font()).lineSpacing());
    QTest::mouseClick(question->pbCancel, Qt::LeftButton);
    settle();
}

void TestCloseQuit::discardedListIsNotOfferedAgain()
{
    Program program;
    auto &dialogs = program.platform->dialogs;
    QVERIFY(program.start());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("birds.spl"));
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    addWord(QStringLiteral("finch"));
    dialogs.saveAnswers.enqueue(file);
    QVERIFY(bringToFront(wMain::existing()));
    choose("FileSave");
    const QByteArray saved = contents(file);
    QVERIFY(!saved.isEmpty());

    addWord(QStringLiteral("robin"));
    choose("FileClose");
    QTest::mouseClick(wSave::existing()->pbCancel, Qt::LeftButton);
    settle();
    QVERIFY(wSplash::exists());
    QVERIFY(mGlobals.bClean);

    // Quit from the start window ends at once and writes nothing: neither the
    // dropped change nor the emptied slots reach the file.
    QVERIFY(bringToFront(wSplash::existing()));
    choose("FileQuit");
    QVERIFY(!wSave::exists());
    QCOMPARE(program.platform->system.quits, 1);
    QCOMPARE(contents(file), saved);
}

void TestCloseQuit::failedSaveKeepsTheEditor()
{
    Program program;
    auto &dialogs = program.platform->dialogs;
    QVERIFY(program.start());
    QTemporaryDir dir;
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    addWord(QStringLiteral("swift"));
    QVERIFY(bringToFront(wMain::existing()));
    choose("FileQuit");
    // A folder that does not exist: the save fails and says so.
    dialogs.saveAnswers.enqueue(dir.filePath(QStringLiteral("missing/folder/list.spl")));
    QTest::mouseClick(wSave::existing()->pbSave, Qt::LeftButton);
    settle();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(!wSave::exists());
    QVERIFY(wMain::exists());
    QCOMPARE(program.platform->system.quits, 0);
    QVERIFY(!mGlobals.bClean);
    QVERIFY(!mGlobals.bQuit);

    // The next Close asks again, and this time the save goes through.
    QVERIFY(bringToFront(wMain::existing()));
    choose("FileClose");
    QVERIFY(wSave::exists());
    dialogs.saveAnswers.enqueue(dir.filePath(QStringLiteral("list.spl")));
    QTest::mouseClick(wSave::existing()->pbSave, Qt::LeftButton);
    settle();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("list.spl"))));
    QVERIFY(!wMain::exists());
    QVERIFY(wSplash::exists());
    QCOMPARE(program.platform->system.quits, 0);
}

QTEST_MAIN(TestCloseQuit)
#include "test_closequit.moc"
