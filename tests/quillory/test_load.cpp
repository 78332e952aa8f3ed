// Loading a list for the quiz: refusals and their messages, the reader's
// line rules, the file's order numbers, and the shuffle.

#include "test_quizkit.h"

#include <sys/stat.h>

using namespace quillory;

using namespace quizkit;

namespace {
using Items = QList<QPair<QString, QString>>;

// Returns the settings lines as tag, value and closing-tag triples: random off, speech on, then
// the total and the number of words to ask. For example, (2, 3) gives totwords 2 and askwords 3.
QStringList standardSettings(int total, int ask)
{
    return {QStringLiteral("<randword>"), QStringLiteral("no"), QStringLiteral("</randword>"),
            QStringLiteral("<say_word>"), QStringLiteral("yes"), QStringLiteral("</say_word>"),
            QStringLiteral("<totwords>"), QString::number(total), QStringLiteral("</totwords>"),
            QStringLiteral("<askwords>"), QString::number(ask), QStringLiteral("</askwords>")};
}

// Pairs neighbouring entries as (order number, word). An odd last entry is dropped because the
// loop needs i + 1 in range. For example, {"1", "cat", "2"} gives one pair.
Items listItems(const QStringList &orderAndWord)
{
    Items out;
    for (int i = 0; i + 1 < orderAndWord.size(); i += 2)
        out.append({orderAndWord.at(i), orderAndWord.at(i + 1)});
    return out;
}
} // namespace

class TestLoad : public QObject {
    Q_OBJECT
private slots:
    void refusedFileStartsNoQuiz_data();
    void refusedFileStartsNoQuiz();
    void cancelledDialogChangesNoWindow();
    void moreWordsToAskThanItemsQuits();
    void zeroQuestionsQuits();
    void fileOrderNumbersAreRenumbered_data();
    void fileOrderNumbersAreRenumbered();
    void quizLineRules_data();
    void quizLineRules();
    void shuffleMakesThreeNPlusOneExchanges();
    void shuffleOfTinyListsIsSafe_data();
    void shuffleOfTinyListsIsSafe();
    void everyLoadResetsTheProgress();
    void listHandedOverDuringAQuizStartsItsOwnQuiz_data();
    void listHandedOverDuringAQuizStartsItsOwnQuiz();
    void refusedListHandedOverDuringAQuizChangesNothing_data();
    void refusedListHandedOverDuringAQuizChangesNothing();
    void startValues();
};

void TestLoad::refusedFileStartsNoQuiz_data()
{
    // Each row gives the file's bytes, whether the file should be absent, and the single message
    // expected.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("message");

    const QStringList good = readableList(standardSettings(1, 1), listItems({QStringLiteral("1"), QStringLiteral("cat")}));
    QStringList blanks = good;
    // Two blanks in front of the first line make it unrecognised. This gives the same [1] message
    // as a non-list file or an empty file.
    blanks[0] = QStringLiteral("  ") + blanks[0];
    QTest::newRow("first line begins with blanks") << scrambledText(blanks) << false
                                                   << QStringLiteral("Incorrect File Type [1]");
    QTest::newRow("not a list at all") << QByteArray("hello\nworld\n") << false
                                       << QStringLiteral("Incorrect File Type [1]");
    QStringList second = good;
    // Only the second line is changed, so the first line passes and the refusal comes from the
    // second line, with [2].
    second[1] = QStringLiteral("<wordlst>");
    QTest::newRow("second line not the list tag") << scrambledText(second) << false
                                                  << QStringLiteral("Incorrect File Type [2]");
    QTest::newRow("empty file") << QByteArray() << false << QStringLiteral("Incorrect File Type [1]");

    // This builds kSlots + 1 items. The expected text is taken from readStatusMessage, so the test
    // follows the library's wording for TooManyItems.
    Items many;
    for (int i = 1; i <= zav::listfile::kSlots + 1; ++i)
        many.append({QString::number(i), QStringLiteral("w%1").arg(i)});
    QTest::newRow("more items than the list can hold")
        << scrambledText(readableList(standardSettings(int(many.size()), 1), many)) << false
        << zav::listfile::readStatusMessage(zav::listfile::ReadStatus::TooManyItems);
    // This file is never created. Its message is checked only by prefix, because the rest of the
    // text is not fixed by the test.
    QTest::newRow("file that cannot be read") << QByteArray() << true << QString();
}

void TestLoad::refusedFileStartsNoQuiz()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    QFETCH(QString, message);

    Program program;
    const QString path = missing ? program.dir.filePath(QStringLiteral("gone.spl"))
                                 : program.file(QStringLiteral("bad.spl"), bytes);
    program.openQuiz(path);

    // Every refusal gives exactly one message and leaves the program as it started. There is no
    // quiz window, the splash stays open, the list name is null, there are no words, nothing is
    // spoken and no quit is recorded.
    QCOMPARE(program.platform.dialogs.messages.size(), 1);
    if (missing)
        QVERIFY(program.platform.dialogs.messages.first().startsWith(QStringLiteral("The list \"gone.spl\" could not be opened.")));
    else
        QCOMPARE(program.platform.dialogs.messages.first(), message);
    QVERIFY(!wMain::exists());
    QVERIFY(!mGlobals.bMainIsOpen);
    QVERIFY(wSplash::exists());
    QVERIFY(mGlobals.bSplashIsOpen);
    QVERIFY(zav::listfile::isNullData(mGlobals.sListName));
    QCOMPARE(mGlobals.iTotalWords, 0);
    QVERIFY(program.platform.speech.spoken.isEmpty());
    QCOMPARE(program.platform.system.quits, 0);
}

void TestLoad::cancelledDialogChangesNoWindow()
{
    Program program;
    // An empty path still plays the select sound and records the open dialog's filter. It opens no
    // quiz window and shows no message.
    program.openQuiz(QString());
    QCOMPARE(program.platform.sound.played, QStringList{QStringLiteral("sndSelect")});
    QCOMPARE(program.platform.dialogs.openFilters,
             QStringList{zav::listfile::FileTypes1::zavq().filter()});
    QVERIFY(!wMain::exists());
    QVERIFY(wSplash::exists());
    QVERIFY(program.platform.dialogs.messages.isEmpty());
}

void TestLoad::moreWordsToAskThanItemsQuits()
{
    Program program;
    // A list asking for exactly as many words as it holds (2 of 2) opens normally. All windows are
    // then closed before a second Program reads a list that asks for 3 of 2.
    ListFixture fits;
    fits.words = words({QStringLiteral("a"), QStringLiteral("b")});
    fits.askWords = 2;
    program.openQuiz(program.file(QStringLiteral("fits.spl"), fits));
    QVERIFY(wMain::exists());
    QCOMPARE(program.platform.system.quits, 0);
    Program::closeAllWindows();

    Program again;
    const QString path = again.file(
        QStringLiteral("over.spl"),
        scrambledText(readableList(standardSettings(2, 3), listItems({QStringLiteral("1"), QStringLiteral("a"),
                                                                  QStringLiteral("2"), QStringLiteral("b")}))));
    again.openQuiz(path);
    QCOMPARE(again.platform.dialogs.messages,
             QStringList{QStringLiteral("Error. Words to ask can not exceed total words. [19E]")});
    // Asking for more words than the list holds gives the 19E message and one quit. No quiz window
    // opens and nothing is spoken.
    QCOMPARE(again.platform.system.quits, 1);
    // Nothing of the quiz runs after the quit was asked for.
    QVERIFY(!wMain::exists());
    QVERIFY(again.platform.speech.spoken.isEmpty());
}

void TestLoad::zeroQuestionsQuits()
{
    Program program;
    // With askwords 0, the zero-questions message is expected, one quit is recorded, no quiz word
    // is set and iCurrentWord stays 0.
    const QString path = program.file(
        QStringLiteral("none.spl"),
        scrambledText(readableList(standardSettings(1, 0), listItems({QStringLiteral("1"), QStringLiteral("a")}))));
    program.openQuiz(path);
    QCOMPARE(program.platform.dialogs.messages, QStringList{QStringLiteral("This quiz is set to ask 0 questions.")});
    QCOMPARE(program.platform.system.quits, 1);
    QVERIFY(program.platform.speech.spoken.isEmpty());
    QVERIFY(mGlobals.sQuizWord.isEmpty());
    QCOMPARE(mGlobals.iCurrentWord, 0);
}

void TestLoad::fileOrderNumbersAreRenumbered_data()
{
    QTest::addColumn<QStringList>("orderAndWord");
    QTest::addColumn<QStringList>("asked");

    // The expected order always follows the order numbers from lowest to highest, with equal
    // numbers kept in file order. For example, 5000 c, -4 a, 2 b asks a (-4), then b (2), then c
    // (5000).
    QTest::newRow("out of order in the file")
        << QStringList{"3", "c", "1", "a", "2", "b"} << QStringList{"a", "b", "c"};
    QTest::newRow("a gap")
        << QStringList{"1", "a", "5", "b", "9", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("a repeated number")
        << QStringList{"1", "a", "1", "b", "2", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("beyond the arrays and negative")
        << QStringList{"5000", "c", "-4", "a", "2", "b"} << QStringList{"a", "b", "c"};
}

void TestLoad::fileOrderNumbersAreRenumbered()
{
    QFETCH(QStringList, orderAndWord);
    QFETCH(QStringList, asked);

    Program program;
    program.openQuiz(program.file(QStringLiteral("odd.spl"),
                                  scrambledText(readableList(standardSettings(3, 3), listItems(orderAndWord)))));
    QVERIFY(quizWindow());
    // Each answer is the current quiz word, so every question is answered correctly and the quiz
    // runs through to the results.
    for (int i = 0; i < asked.size(); ++i)
        answer(quizWindow()->efWord, mGlobals.sQuizWord);
    flushDeletes();
    // The spoken record lists the words in the order they were asked.
    QCOMPARE(program.platform.speech.spoken, asked);
    QVERIFY(wResults::exists());
}

void TestLoad::quizLineRules_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("speech");

    // The rows pin the reader's exact behaviour. "no " with a trailing blank leaves speech on,
    // while "No" turns it off. A randword value with blanks on both sides still turns random on. A
    // tag line that starts with a blank is ignored.
    QTest::newRow("say_word no with a trailing blank keeps speech on")
        << QStringList{"<say_word>", "no ", "</say_word>"} << false << true;
    QTest::newRow("say_word no turns speech off")
        << QStringList{"<say_word>", "No", "</say_word>"} << false << false;
    QTest::newRow("randword yes with blanks around turns random on")
        << QStringList{"<randword>", "  yes ", "</randword>"} << true << true;
    QTest::newRow("tag line beginning with blanks is not recognised")
        << QStringList{" <say_word>", "no", "</say_word>"} << false << true;
}

void TestLoad::quizLineRules()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, random);
    QFETCH(bool, speech);

    Program program;
    // Speech is set on first, so a row whose setting is ignored is expected to read true.
    mGlobals.bSpeechOn = true;
    // An askwords line of 1 is appended. There is no totwords line, and the list holds two items.
    settings += QStringList{"<askwords>", "1", "</askwords>"};
    program.openQuiz(program.file(QStringLiteral("rules.spl"),
                                  scrambledText(readableList(settings, listItems({"1", "a", "2", "b"})))));
    QVERIFY(quizWindow());
    QCOMPARE(mGlobals.bRandom, random);
    QCOMPARE(mGlobals.bSpeechOn, speech);
}

void TestLoad::shuffleMakesThreeNPlusOneExchanges()
{
    // The same seed, replayed: 31 exchanges of two draws each for 10 items.
    Program program;
    for (int k = 0; k < 10; ++k) {
        mGlobals.sWord[size_t(k)] = QStringLiteral("w%1").arg(k);
        mGlobals.iWordOrder[size_t(k)] = k + 1;
    }
    mGlobals.iTotalWords = 10;
    mGlobals.bRandom = true;
    // Both generators get seed 99, so the replay below draws the same numbers as randomizeOrder.
    mGlobals.iRandom1 = QRandomGenerator(99);
    mGlobals.randomizeOrder();

    QRandomGenerator replay(99);
    std::array<qint32, 10> expected{};
    for (int k = 0; k < 10; ++k)
        expected[size_t(k)] = k + 1;
    // 31 is 3 × 10 + 1. Each exchange draws two indexes in [0, 10) and swaps them, and the two
    // indexes may be equal.
    for (int i = 0; i < 31; ++i) {
        const auto a = size_t(replay.bounded(10));
        const auto b = size_t(replay.bounded(10));
        std::swap(expected[a], expected[b]);
    }
    for (int k = 0; k < 10; ++k)
        QCOMPARE(mGlobals.iWordOrder[size_t(k)], expected[size_t(k)]);
    // The next draw of both is the same: no extra exchange was made.
    QCOMPARE(mGlobals.iRandom1.generate(), replay.generate());

    // With bRandom false, a second call must leave the shuffled order exactly as it was.
    mGlobals.bRandom = false;
    mGlobals.randomizeOrder();
    for (int k = 0; k < 10; ++k)
        QCOMPARE(mGlobals.iWordOrder[size_t(k)], expected[size_t(k)]);
}

void TestLoad::shuffleOfTinyListsIsSafe_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no items") << 0;
    QTest::newRow("one item") << 1;
}

void TestLoad::shuffleOfTinyListsIsSafe()
{
    QFETCH(int, count);
    Program program;
    // Slots are reset before filling, so with zero items slot 0 holds kEmptyOrder rather than a
    // value left by an earlier test.
    mGlobals.resetSlots();
    for (int k = 0; k < count; ++k) {
        mGlobals.sWord[size_t(k)] = QStringLiteral("only");
        mGlobals.iWordOrder[size_t(k)] = k + 1;
    }
    mGlobals.iTotalWords = count;
    mGlobals.bRandom = true;
    mGlobals.randomizeOrder();
    mGlobals.swapWords();
    // After randomizeOrder and swapWords, one item keeps order 1, and no items leave kEmptyOrder
    // in slot 0.
    if (count == 1)
        QCOMPARE(mGlobals.iWordOrder[0], 1);
    else
        QCOMPARE(mGlobals.iWordOrder[0], zav::listfile::kEmptyOrder);

    // A random list file of no items asking none loads and asks nothing.
    const QString path = program.file(
        QStringLiteral("empty.spl"),
        scrambledText(readableList(QStringList{"<randword>", "yes", "</randword>", "<askwords>",
                                               QString::number(count), "</askwords>"},
                                   count ? listItems({"1", "only"}) : Items())));
    program.openQuiz(path);
    QVERIFY(quizWindow());
    // A quiz window is expected in both cases. With no items, the zero-questions message appears.
    // With one item, that item becomes the quiz word.
    if (count == 0) {
        QCOMPARE(program.platform.dialogs.messages,
                 QStringList{QStringLiteral("This quiz is set to ask 0 questions.")});
    } else {
        QCOMPARE(mGlobals.sQuizWord, QStringLiteral("only"));
    }
}

void TestLoad::everyLoadResetsTheProgress()
{
    Program program;
    // Progress is filled with non-zero values first, so the checks show that loading through
    // dclickedWordList clears it.
    mGlobals.iAsked = 4;
    mGlobals.iScore = 2;
    mGlobals.sMissed = QStringLiteral("x\ny\n");
    mGlobals.fOutputFile = program.file(QStringLiteral("one.spl"), ListFixture{words({QStringLiteral("a")})});
    mGlobals.dclickedWordList();
    QCOMPARE(mGlobals.iAsked, 0);
    QCOMPARE(mGlobals.iScore, 0);
    QVERIFY(mGlobals.sMissed.isEmpty());
    QVERIFY(mGlobals.bClean);
    // Loading sets the first word as current and plays no select sound. It opens the quiz window
    // and closes the splash.
    QCOMPARE(mGlobals.iCurrentWord, 1); // the first word asked
    QVERIFY(program.platform.sound.played.isEmpty()); // no click for a handed-over list
    QVERIFY(quizWindow());
    QVERIFY(!wSplash::exists());
}

void TestLoad::listHandedOverDuringAQuizStartsItsOwnQuiz_data()
{
    QTest::addColumn<bool>("showCorrect");
    QTest::addColumn<bool>("forceCorrect");
    QTest::addColumn<QString>("typed"); // the answer the list arrives after, Return included
    QTest::addColumn<QString>("pending"); // typed and not yet judged
    // The rows cover three states. In the first, "cat" has just been answered and "do" is typed.
    // In the second, "kat" is answered with the correct spelling shown. In the third, "kat" is
    // answered with a correction forced.
    QTest::newRow("an answer half typed") << false << false << "cat" << "do";
    QTest::newRow("the correct spelling shown") << true << false << "kat" << "";
    QTest::newRow("a forced correction") << false << true << "kat" << "";
}

void TestLoad::listHandedOverDuringAQuizStartsItsOwnQuiz()
{
    QFETCH(bool, showCorrect);
    QFETCH(bool, forceCorrect);
    QFETCH(QString, typed);
    QFETCH(QString, pending);
    Program program;
    ListFixture first{words({QStringLiteral("cat"), QStringLiteral("dog")})};
    first.showCorrect = showCorrect;
    first.forceCorrect = forceCorrect;
    program.openQuiz(program.file(QStringLiteral("first.spl"), first));
    answer(quizWindow()->efWord, typed);
    QTest::keyClicks(quizWindow()->efWord, pending);

    const QStringList newWords{QStringLiteral("sun"), QStringLiteral("moon"), QStringLiteral("star")};
    mGlobals.fOutputFile = program.file(QStringLiteral("second.spl"), ListFixture{words(newWords)});
    // The record is cleared here, so the check below sees only what the new list speaks.
    program.platform.speech.spoken.clear();
    mGlobals.dclickedWordList();
    flushDeletes();

    // The new quiz starts from its own first word with nothing of the old one.
    wMain *w = quizWindow();
    QVERIFY(w);
    QVERIFY(!wSplash::exists());
    QCOMPARE(w->stListName->text(), QStringLiteral("second.spl"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 0     Correct: 0     Words In This Quiz: 3"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("sun"));
    QCOMPARE(program.platform.speech.spoken, QStringList{QStringLiteral("sun")});
    // The window must be back in its asking state: asking height, an empty and editable answer
    // field, the check button shown, and the show and force controls hidden.
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeOK);
    QCOMPARE(w->mHeight(), int(wMain::kAskHeight));
    QCOMPARE(w->efWord->text(), QString());
    QVERIFY(w->efWord->isEnabled() && !w->efWord->isReadOnly());
    QCOMPARE(w->cvCheck->backdrop(), zav::picture(QStringLiteral("pCheckmarkButton_th1")));
    QVERIFY(w->cvCheck->isVisibleTo(w) && w->cvCheck->isEnabled());
    QVERIFY(!w->stShowCorrect->isVisibleTo(w));
    QVERIFY(!w->efForceCorrect->isVisibleTo(w) && !w->stMustCorrect->isVisibleTo(w));

    // Every word of the new list is asked once, and only those.
    for (const QString &word : newWords)
        answer(quizWindow()->efWord, word);
    flushDeletes();
    QCOMPARE(program.platform.speech.spoken, newWords);
    QCOMPARE(mGlobals.iAsked, 3);
    QCOMPARE(mGlobals.iScore, 3);
    QVERIFY(wResults::exists());
    QVERIFY(!wMain::exists());
}

void TestLoad::refusedListHandedOverDuringAQuizChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // A pipe and an endless device are expected to share the "not an ordinary file" message. A
    // missing file adds the system's reason after the same opening.
    const QString notAFile = QStringLiteral("The list \"bad.spl\" could not be opened. It is not an ordinary file.");
    QTest::newRow("named pipe") << "pipe" << QByteArray() << notAFile;
    QTest::newRow("endless device") << "device" << QByteArray() << notAFile;
    QTest::newRow("no such file") << "missing" << QByteArray()
                                  << QStringLiteral("The list \"bad.spl\" could not be opened. No such file or directory");
    QTest::newRow("not a list") << "file" << QByteArray("hello\n") << QStringLiteral("Incorrect File Type [1]");
    QStringList second = readableList(standardSettings(1, 1), listItems({QStringLiteral("1"), QStringLiteral("cat")}));
    second[1] = QStringLiteral("<wordlst>");
    QTest::newRow("second line not the list tag")
        << "file" << scrambledText(second) << QStringLiteral("Incorrect File Type [2]");
    Items many;
    for (int i = 1; i <= zav::listfile::kSlots + 1; ++i)
        many.append({QString::number(i), QStringLiteral("w%1").arg(i)});
    QTest::newRow("more items than the list can hold")
        << "file" << scrambledText(readableList(standardSettings(int(many.size()), 1), many))
        << zav::listfile::readStatusMessage(zav::listfile::ReadStatus::TooManyItems);
}

void TestLoad::refusedListHandedOverDuringAQuizChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Program program;
    program.openQuiz(program.file(QStringLiteral("first.spl"),
                                  ListFixture{words({QStringLiteral("cat"), QStringLiteral("dog")})}));
    const QPointer<wMain> w(quizWindow());
    QVERIFY(w);
    answer(w->efWord, QStringLiteral("kat"));
    QTest::keyClicks(w->efWord, QStringLiteral("do"));

    const QString path = program.dir.filePath(QStringLiteral("bad.spl"));
    // The pipe row makes a FIFO with mode 0600, and the device row links the path to /dev/zero.
    // The missing row creates nothing, and the file rows write the row's bytes.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("file"))
        program.file(QStringLiteral("bad.spl"), bytes);
    mGlobals.fOutputFile = path;
    mGlobals.dclickedWordList();
    flushDeletes();

    // Exactly one message appears for each refused list. The quiz keeps its window, list name,
    // current word "dog", one attempt, the missed "cat" and the typed "do".
    QCOMPARE(program.platform.dialogs.messages, QStringList{message});
    // The quiz goes on where it was, in the same window, its answers kept.
    QVERIFY(w && quizWindow() == w);
    QVERIFY(!wSplash::exists());
    QCOMPARE(mGlobals.sListName, QStringLiteral("first.spl"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.sMissed, QStringLiteral("cat\n"));
    QCOMPARE(w->efWord->text(), QStringLiteral("do"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 1     Correct: 0     Words In This Quiz: 2"));
    // Typing "g" completes "dog". Return then scores 1 and opens wResults2, and only the first
    // list's two words were ever spoken.
    QTest::keyClick(w->efWord, Qt::Key_G);
    QTest::keyClick(w->efWord, Qt::Key_Return);
    flushDeletes();
    QCOMPARE(mGlobals.iScore, 1);
    QVERIFY(wResults2::exists());
    QCOMPARE(program.platform.speech.spoken, (QStringList{QStringLiteral("cat"), QStringLiteral("dog")}));
}

void TestLoad::startValues()
{
    // A freshly made QuizGlobals should ask 1 word, hold no words, and start with speech and sound
    // on and every other option off. Its slots are checked at index 0 and index 1250.
    auto fresh = std::make_unique<QuizGlobals>();
    QCOMPARE(fresh->iAskWords, 1);
    QCOMPARE(fresh->iTotalWords, 0);
    QCOMPARE(fresh->iCurrentWord, 0);
    QVERIFY(zav::listfile::isNullData(fresh->sListName));
    QCOMPARE(fresh->scvCheckMode, kCheckModeOK);
    QVERIFY(fresh->bSpeechOn && fresh->bSoundOn);
    QVERIFY(!fresh->bRandom && !fresh->bDefinitionsOn && !fresh->bShowCorrectSpelling
            && !fresh->bForceCorrect && !fresh->bUseAll && !fresh->bClean);
    QVERIFY(zav::listfile::isNullData(fresh->sWord[0]) && zav::listfile::isNullData(fresh->sWordDef[1250]));
    QCOMPARE(fresh->iWordOrder[0], 0);
    QVERIFY(!fresh->bAlreadyAsked[0]);
}

QTEST_MAIN(TestLoad)
#include "test_load.moc"
