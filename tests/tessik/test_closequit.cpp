// Leaving a list: every Close and Quit, from each window, with and without
// unsaved changes, and each answer to "Save Changes?".

#include "test_app_harness.h"
#include "testfiles.h"

#include "listfile/listformat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>

using namespace tessik;
using namespace tessiktest;
using zav::testing::contents;

namespace {

// Types the word into the open editor's word field, stores it with a click on OK, then lets queued
// work settle. Focus goes to the field first, as a person's click would put it there.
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

// Each test function starts its own Program, and Program's destructor deletes any leftover windows
// without running their close handling.
class TestCloseQuit : public QObject {
    Q_OBJECT
private slots:
    void closeAndQuit_data();
    void closeAndQuit();
    void questionTextAndButtons();
    void questionReadsOnOneLine();
    void discardedListIsNotOfferedAgain();
    void failedSaveKeepsTheEditor();
    void itemBeingTyped_data();
    void itemBeingTyped();
};

// Each row gives where the command comes from, whether the list has a file and unsaved changes,
// the command and the answer. It then gives the expected number of questions and quits, which
// windows remain and whether the file changed. The "Cancelled" rows use a list with no file, so
// Yes brings up a save dialog that the test then cancels.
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
    // Quit on a clean list asks nothing. The scripted system counts the quit, and no start window
    // comes back.
    QTest::newRow("editor clean Quit") << "editor" << true << false << "Quit" << "" << 0 << 1 << false << false << false;
    QTest::newRow("editor unsaved Close Yes") << "editor" << true << true << "Close" << "Yes" << 1 << 0 << false << true << true;
    QTest::newRow("editor unsaved Close No") << "editor" << true << true << "Close" << "No" << 1 << 0 << false << true << false;
    // With the save dialog cancelled, the editor stays open with its list, the start window stays
    // closed, and nothing is written.
    QTest::newRow("editor unsaved Close Yes cancelled") << "editor" << false << true << "Close" << "Cancelled" << 1 << 0 << true << false << false;
    QTest::newRow("editor unsaved Quit Yes") << "editor" << true << true << "Quit" << "Yes" << 1 << 1 << false << false << true;
    QTest::newRow("editor unsaved Quit No") << "editor" << true << true << "Quit" << "No" << 1 << 1 << false << false << false;
    QTest::newRow("editor unsaved Quit Yes cancelled") << "editor" << false << true << "Quit" << "Cancelled" << 1 << 0 << true << false << false;
    // On a list with no file, Yes is answered in the save dialog with the file, so the list is
    // written before the quit.
    QTest::newRow("new list Quit Yes") << "editor" << false << true << "Quit" << "Yes" << 1 << 1 << false << false << true;
    // These rows close the editor's native window directly, as its title-bar close box would.
    QTest::newRow("close box clean") << "close box" << true << false << "Close" << "" << 0 << 0 << false << true << false;
    QTest::newRow("close box unsaved No") << "close box" << true << true << "Close" << "No" << 1 << 0 << false << true << false;
    QTest::newRow("close box unsaved Yes cancelled") << "close box" << false << true << "Close" << "Cancelled" << 1 << 0 << true << false << false;
    // A Quit from the start window is counted while that window stays open. Compare the start
    // close box rows below, where the window goes.
    QTest::newRow("start Quit") << "start" << true << false << "Quit" << "" << 0 << 1 << false << true << false;
    QTest::newRow("start Close") << "start" << true << false << "Close" << "" << 0 << 0 << false << true << false;
    // The only question belongs to the Close that left the editor. The Quit from the start window
    // that follows asks nothing more, yet it still counts toward the expected total.
    QTest::newRow("start Quit after Yes") << "start" << true << true << "Quit" << "Yes" << 1 << 1 << false << true << true;
    QTest::newRow("start Quit after No") << "start" << true << true << "Quit" << "No" << 1 << 1 << false << true << false;
    QTest::newRow("start close box") << "start close box" << true << false << "Close" << "" << 0 << 1 << false << false << false;
    QTest::newRow("start close box after No") << "start close box" << true << true << "Close" << "No" << 1 << 1 << false << false << false;
    // With a clean list, the other window's quit is counted while the editor stays open. In the
    // unsaved rows the editor goes once the question is answered.
    QTest::newRow("other window Quit clean") << "other" << true << false << "Quit" << "" << 0 << 1 << true << false << false;
    QTest::newRow("other window Quit Yes") << "other" << true << true << "Quit" << "Yes" << 1 << 1 << false << false << true;
    QTest::newRow("other window Quit No") << "other" << true << true << "Quit" << "No" << 1 << 1 << false << false << false;
    QTest::newRow("other window Quit Yes cancelled") << "other" << false << true << "Quit" << "Cancelled" << 1 << 0 << true << false << false;
}

// A row runs as follows. The editor is opened and "kestrel" is stored. The list is saved to the
// file when the row is named, or else marked clean by hand. An unsaved row then adds "plover".
// After that the command is issued from the row's window, and every question is answered the same
// way.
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
        choose(items::FileSave);
        // The save dialog's full path is queued, but sListName keeps only the file's name.
        QCOMPARE(mGlobals.sListName, QStringLiteral("words.spl"));
    } else {
        // The list has no file, so clearing bClean by hand makes only the word added next count as
        // unsaved.
        mGlobals.bClean = true;
    }
    QVERIFY(mGlobals.bClean);
    if (unsaved)
        addWord(QStringLiteral("plover"));
    QCOMPARE(mGlobals.bClean, !unsaved);
    // For a list with no file this is "<unreadable>", so a later write makes after differ from
    // before and counts as saved.
    const QByteArray before = contents(file);

    int asked = 0;
    // Answers each "Save Changes?" in turn as it appears. A question that keeps coming back stops
    // the loop at the fourth, which pushes asked past any expected count so the comparison fails.
    auto answerQuestions = [&] {
        while (wSave *question = wSave::existing()) {
            if (++asked > 3)
                return;
            QVERIFY(question->isVisible());
            QVERIFY(question->isModal());
            // pbCancel carries "No" and pbSave carries "Yes"; questionTextAndButtons below checks
            // those labels.
            if (answer == QLatin1String("No")) {
                QTest::mouseClick(question->pbCancel, Qt::LeftButton);
            } else {
                // Only a list with no file gets a save dialog after Yes. Its answer is queued
                // before the click: the file, or an empty string to cancel it.
                if (!named)
                    dialogs.saveAnswers.enqueue(answer == QLatin1String("Cancelled") ? QString() : file);
                QTest::mouseClick(question->pbSave, Qt::LeftButton);
            }
            settle();
        }
    };

    // In the start rows the list is left first, with the row's answer, so the start window's
    // command finds a list that is either clean or discarded.
    if (from.startsWith(QLatin1String("start"))) {
        // The list is left first; the command then comes from the start window.
        QVERIFY(bringToFront(wMain::existing()));
        choose(items::FileClose);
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
        choose(command == QLatin1String("Quit") ? items::FileQuit : items::FileClose);
    }
    answerQuestions();

    // asked includes the question raised when a start row leaves the editor.
    QCOMPARE(asked, questions);
    QCOMPARE(program.platform->system.quits, quits);
    QCOMPARE(wMain::exists(), editorOpen);
    QCOMPARE(mGlobals.bMainIsOpen, editorOpen);
    // The list's speech ends with its editor, and only then.
    QCOMPARE(program.platform->speech.stops > 0, !editorOpen);
    QCOMPARE(wSplash::exists(), startOpen);
    QVERIFY(!wSave::exists());
    QCOMPARE(dialogs.unexpected, 0);
    const QByteArray after = contents(file);
    // Saved means the file now has bytes that differ from before. For example, an unnamed Yes row
    // goes from "<unreadable>" to the written list, while a No row leaves the bytes unchanged.
    QCOMPARE(!after.isEmpty() && after != before, saved);
    // After a cancelled save, both words (kestrel and plover) remain unsaved and bQuit is clear
    // again, so a later Close does not go on to quit.
    if (answer == QLatin1String("Cancelled")) {
        // Nothing was dropped: the list is still there, unsaved, and nothing
        // is pending.
        QVERIFY(!mGlobals.bClean);
        QVERIFY(!mGlobals.bQuit);
        QCOMPARE(mGlobals.iTotalWords, 2);
        QCOMPARE(mGlobals.sWord[1], QStringLiteral("plover"));
    }
}

// Checks the question's wording, its Yes and No labels, No placed to the left of Yes, that neither
// button is the default, and its fixed size.
void TestCloseQuit::questionTextAndButtons()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    addWord(QStringLiteral("wren"));
    QVERIFY(bringToFront(wMain::existing()));
    choose(items::FileClose);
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

// A label whose geometry().right() equals the window's width - 1 reaches the right edge. A height
// for its width under two line spacings means it sets out on one line.
void TestCloseQuit::questionReadsOnOneLine()
{
    Program program;
    QVERIFY(program.start());
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    addWord(QStringLiteral("heron"));
    QVERIFY(bringToFront(wMain::existing()));
    choose(items::FileClose);
    wSave *question = wSave::existing();
    QVERIFY(question);
    const QLabel *text = question->stSaveChanges;
    // The question runs to the window's edge and is not broken before "list?".
    QCOMPARE(text->geometry().right(), question->width() - 1);
    QVERIFY(text->heightForWidth(text->width()) < 2 * QFontMetrics(text->font()).lineSpacing());
    // The question is answered so that it is gone before Program is torn down.
    QTest::mouseClick(question->pbCancel, Qt::LeftButton);
    settle();
}

// Answering No leaves bClean set, so the Quit from the start window must ask nothing and must
// leave the file's bytes as they were at the earlier save.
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
    choose(items::FileSave);
    const QByteArray saved = contents(file);
    QVERIFY(!saved.isEmpty());

    addWord(QStringLiteral("robin"));
    choose(items::FileClose);
    QTest::mouseClick(wSave::existing()->pbCancel, Qt::LeftButton);
    settle();
    QVERIFY(wSplash::exists());
    QVERIFY(mGlobals.bClean);

    // Quit from the start window ends at once and writes nothing: neither the
    // dropped change nor the emptied slots reach the file.
    QVERIFY(bringToFront(wSplash::existing()));
    choose(items::FileQuit);
    QVERIFY(!wSave::exists());
    QCOMPARE(program.platform->system.quits, 1);
    QCOMPARE(contents(file), saved);
}

// A Quit whose save fails reports one message, closes the question and calls the quit off. The
// editor, its unsaved list and bQuit all stay as they were before the Quit.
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
    choose(items::FileQuit);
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
    choose(items::FileClose);
    QVERIFY(wSave::exists());
    dialogs.saveAnswers.enqueue(dir.filePath(QStringLiteral("list.spl")));
    QTest::mouseClick(wSave::existing()->pbSave, Qt::LeftButton);
    settle();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("list.spl"))));
    QVERIFY(!wMain::exists());
    QVERIFY(wSplash::exists());
    // Close leaves the list without quitting, so the quit count stays 0.
    QCOMPARE(program.platform->system.quits, 0);
}

// Rows cover an item typed into the editor's fields but never stored with OK. They give how many
// items are stored, which item is typed into, the fields typed, the command and the answer, and
// then what is asked, written, reported and left open.
void TestCloseQuit::itemBeingTyped_data()
{
    QTest::addColumn<bool>("named");        // the list has a file before the typing
    QTest::addColumn<int>("items");         // stored items w1, w2, ...
    QTest::addColumn<int>("at");            // the item typed into; items + 1 is the blank item
    QTest::addColumn<QStringList>("typed"); // word, pronunciation, definition; only those given
    QTest::addColumn<QString>("command");   // Save, SaveAs, Close, Quit, close box, other Quit
    QTest::addColumn<QString>("answer");    // Yes or No to "Save Changes?"
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("written");   // the typed item's word in the file; empty: nothing written
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("quits");
    QTest::addColumn<bool>("editorOpen");

    // Used where all three fields are typed, so the saved definition is checked as well.
    const QStringList heron{"heron", "her un", "A bird."};
    const QStringList none;
    // A save refused for the item being typed says so, and what to do.
    const QString noWord =
        QStringLiteral("The list was not saved: the item being typed on \"Create List\" has no "
                       "word. Type its word, then save again.");
    const QString marker =
        QStringLiteral("The list was not saved: \"<nulldata/>\" cannot be used as a word. Type "
                       "another word, then save again.");
    const QString full =
        QStringLiteral("Maximum word list size achieved. The list was not saved: it cannot take "
                       "the word being typed on \"Create List\". Clear the typed item, or delete "
                       "an item first, then save again.");
    // Only the definition is typed, so the item has been typed on yet has no word.
    const QStringList noWordTyped{"", "", "A bird."};

    // Save and Save As store the item first, exactly as OK does.
    QTest::newRow("Save") << true << 2 << 3 << heron << "Save" << "" << 0 << "heron" << none << 0 << true;
    QTest::newRow("Save of a new list") << false << 2 << 3 << heron << "Save" << "" << 0 << "heron" << none << 0 << true;
    QTest::newRow("Save As") << true << 2 << 3 << heron << "SaveAs" << "" << 0 << "heron" << none << 0 << true;
    // Typing over w1 at item 1 replaces it, so the file keeps 2 items with "heron" first.
    QTest::newRow("Save of a changed item") << true << 2 << 1 << QStringList{"heron"} << "Save" << "" << 0 << "heron" << none << 0 << true;
    // "W1" typed against the stored "w1" is reported as a duplicate, yet the save still writes it.
    QTest::newRow("Save reports a duplicate") << true << 2 << 3 << QStringList{"W1"} << "Save" << "" << 0 << "W1"
        << QStringList{"The previously entered word, 'W1', appears in this word list 2 times."} << 0 << true;
    // When OK refuses, nothing is written.
    QTest::newRow("Save refused: no word") << true << 2 << 3 << noWordTyped << "Save" << "" << 0 << "" << QStringList{noWord} << 0 << true;
    QTest::newRow("Save refused: empty marker") << true << 2 << 3 << QStringList{"<nulldata/>"} << "Save" << "" << 0 << ""
        << QStringList{marker} << 0 << true;
    // With 1000 items stored, the blank item 1001 cannot be taken, so nothing is written.
    QTest::newRow("Save refused: full list") << true << 1000 << 1001 << QStringList{"extra"} << "Save" << "" << 0 << ""
        << QStringList{full} << 0 << true;
    QTest::newRow("Save As refused: full list") << true << 1000 << 1001 << QStringList{"extra"} << "SaveAs" << "" << 0 << ""
        << QStringList{full} << 0 << true;
    // Close and Quit ask about it.
    QTest::newRow("Close, Yes") << true << 2 << 3 << heron << "Close" << "Yes" << 1 << "heron" << none << 0 << false;
    QTest::newRow("Close, No") << true << 2 << 3 << heron << "Close" << "No" << 1 << "" << none << 0 << false;
    QTest::newRow("Quit, Yes") << true << 2 << 1 << QStringList{"heron"} << "Quit" << "Yes" << 1 << "heron" << none << 1 << false;
    QTest::newRow("close box, No") << true << 2 << 3 << heron << "close box" << "No" << 1 << "" << none << 0 << false;
    QTest::newRow("other window Quit, Yes") << true << 2 << 3 << heron << "other Quit" << "Yes" << 1 << "heron" << none << 1 << false;
    // A refused store after Yes keeps the editor open and writes nothing.
    QTest::newRow("Close, Yes refused: no word") << true << 2 << 3 << noWordTyped << "Close" << "Yes" << 1 << "" << QStringList{noWord} << 0 << true;
    // The quit that asked stays called off.
    QTest::newRow("Quit, Yes refused: full list") << true << 1000 << 1001 << QStringList{"extra"} << "Quit" << "Yes" << 1 << "" << QStringList{full} << 0 << true;
    QTest::newRow("new list Quit, Yes refused: full list") << false << 1000 << 1001 << QStringList{"extra"} << "Quit" << "Yes" << 1 << "" << QStringList{full} << 0 << true;
    // Nothing typed, nothing asked.
    QTest::newRow("untouched blank item") << true << 2 << 3 << none << "Close" << "" << 0 << "" << none << 0 << false;
    // Blanks typed on the blank item count as nothing typed, so Quit asks nothing and goes ahead.
    QTest::newRow("blanks on the blank item") << true << 2 << 3 << QStringList{"  ", " "} << "Quit" << "" << 0 << "" << none << 1 << false;
    // Retyping the text the field already shows is no change.
    QTest::newRow("item typed back as shown") << true << 2 << 1 << QStringList{"w1"} << "Close" << "" << 0 << "" << none << 0 << false;
}

// The list is built straight into mGlobals and saved when the row is named, then marked clean.
// Prev steps back to the row's item, and the given fields are replaced by typing. Then the command
// runs and each question is answered.
void TestCloseQuit::itemBeingTyped()
{
    QFETCH(bool, named);
    QFETCH(int, items);
    QFETCH(int, at);
    QFETCH(QStringList, typed);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, written);

    Program program;
    auto &dialogs = program.platform->dialogs;
    QVERIFY(program.start());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("words.spl"));
    const QString other = dir.filePath(QStringLiteral("other.spl"));
    QTest::mouseClick(wSplash::existing()->PushButton2, Qt::LeftButton);
    settle();
    wMain *editor = wMain::existing();
    QVERIFY(editor);

    for (int k = 0; k < items; ++k) {
        mGlobals.sWord[size_t(k)] = QStringLiteral("w%1").arg(k + 1);
        mGlobals.sWordPron[size_t(k)] = mGlobals.sWord[size_t(k)];
        mGlobals.iWordOrder[size_t(k)] = k + 1;
    }
    // iAskWords follows the total, as it does when every item is asked.
    mGlobals.iTotalWords = mGlobals.iAskWords = items;
    mGlobals.iCurrentWord = items + 1;
    // The cursor starts on the blank item: iCurrentWord is 1-based and iWordNumber 0-based, so
    // with 2 items they are 3 and 2.
    mGlobals.iWordNumber = items;
    editor->mUpdateMainDisplay();
    if (named) {
        dialogs.saveAnswers.enqueue(file);
        QVERIFY(bringToFront(editor));
        choose(items::FileSave);
        QCOMPARE(mGlobals.sListName, QStringLiteral("words.spl"));
    }
    mGlobals.bClean = true;
    // Each Prev click moves back one item. With 2 items and at = 1 there are two clicks; with at =
    // 3 there are none.
    for (int k = items + 1; k > at; --k)
        QTest::mouseClick(editor->pbPrev, Qt::LeftButton);
    QCOMPARE(mGlobals.iCurrentWord, at);

    QWidget *fields[] = {editor->efWord, editor->efWordPron, editor->efWordDef};
    for (int f = 0; f < typed.size(); ++f) {
        fields[f]->setFocus();
        // Select all followed by Delete empties the field the way a person would. Only the fields
        // given are typed, so {"W1"} replaces the word alone.
        QTest::keySequence(fields[f], QKeySequence::SelectAll);
        QTest::keyClick(fields[f], Qt::Key_Delete);
        QTest::keyClicks(fields[f], typed[f]);
    }
    // Typing leaves bClean set; the typed item shows only through hasUnsavedChanges, which is
    // checked below.
    QVERIFY(mGlobals.bClean);
    // Save As rows and rows without a file write to other.spl, and every other row writes to
    // words.spl.
    const QString target = command == QLatin1String("SaveAs") || !named ? other : file;
    const QByteArray before = contents(target);

    QVERIFY(bringToFront(editor));
    if (command == QLatin1String("Save") || command == QLatin1String("SaveAs")) {
        // other.spl is queued only when a save dialog will be asked for.
        if (!named || command == QLatin1String("SaveAs"))
            dialogs.saveAnswers.enqueue(other);
        choose(command == QLatin1String("Save") ? items::FileSave : items::FileSaveAs);
    } else if (command == QLatin1String("close box")) {
        editor->windowHandle()->close();
        settle();
    } else if (command == QLatin1String("other Quit")) {
        mGlobals.bQuit = true;
        mGlobals.mQuitRoutine();
        settle();
    } else {
        choose(command == QLatin1String("Quit") ? items::FileQuit : items::FileClose);
    }
    int asked = 0;
    while (wSave *question = wSave::existing()) {
        // More than two questions ends the loop, which leaves asked above every expected count.
        if (++asked > 2)
            break;
        QTest::mouseClick(answer == QLatin1String("Yes") ? question->pbSave : question->pbCancel,
                          Qt::LeftButton);
        settle();
    }

    QTEST(asked, "questions");
    QTEST(dialogs.messages, "messages");
    QTEST(program.platform->system.quits, "quits");
    QTEST(wMain::exists(), "editorOpen");
    QVERIFY(!wSave::exists());
    QCOMPARE(dialogs.unexpected, 0);
    if (written.isEmpty()) {
        // When nothing was written the bytes must match exactly. If the file never existed, both
        // reads give "<unreadable>".
        QCOMPARE(contents(target), before);
        if (wMain::exists()) {
            // Refused: the typing is still there, and still counts; nothing
            // is pending.
            QCOMPARE(editor->efWord->text(), typed.value(0));
            QCOMPARE(mGlobals.iCurrentWord, at);
            QVERIFY(mGlobals.hasUnsavedChanges());
            QVERIFY(!mGlobals.bQuit);
        }
    } else {
        zav::listfile::ListGlobals saved;
        // The written file is read back in Editor mode into a fresh ListGlobals, so the check does
        // not depend on the editor's own state.
        QCOMPARE(zav::listfile::parseListText(contents(target), zav::listfile::ReadMode::Editor, saved),
                 zav::listfile::ReadStatus::Ok);
        QCOMPARE(saved.sWord[size_t(at - 1)], written);
        // Storing past the end adds one item: with 2 items and at = 3 the total is 3, and with at
        // = 1 it stays 2.
        QCOMPARE(saved.iTotalWords, qMax(items, at));
        if (typed.size() == 3)
            QCOMPARE(saved.sWordDef[size_t(at - 1)], typed[2]);
        QVERIFY(mGlobals.bClean);
        if (wMain::exists()) {
            // Stored as OK stores it: the editor has moved on.
            QCOMPARE(mGlobals.iCurrentWord, at + 1);
            // Once stored, the cursor moves on. After the blank item it lands on a new, empty
            // blank item; after item at ≤ items - 1 it lands on a stored item whose fields hold
            // text.
            QVERIFY(editor->efWord->text().isEmpty() || at <= items - 1);
        }
    }
}

QTEST_MAIN(TestCloseQuit)
#include "test_closequit.moc"
