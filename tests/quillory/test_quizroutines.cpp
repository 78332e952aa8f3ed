// The quiz routines of mGlobals driven without a window: what each tells a
// recording view to show, what it counts and what it announces through the
// hooks, and that without a view it changes only the quiz's state.

#include "quiz/mGlobals.h"
#include "quiz/quizhooks.h"
#include "quiz/quizview.h"
#include "scriptedplatform.h"

#include "listfile/listformat.h"

#include <QtTest>

using namespace quillory;

namespace {

// Writes each call as one line: "word cat hear def=… spelling=cat",
// "spelling", "correct", "correct+spelling", "score …", "name …", "clear",
// "close".
class RecordingView final : public QuizView {
public:
    // Each view call is appended here as one line, in call order; the tests compare the whole
    // list, so both order and count matter, and it is cleared in init and between steps.
    QStringList calls;

    // The word text comes from mGlobals.sQuizWord, not from the Word passed in. The optional parts
    // are added in a fixed order: hear, then def=, then spelling=. For example, with speech and
    // definitions on, the line is "word cat hear def=A pet.".
    void showWord(const Word &word) override
    {
        QString line = QStringLiteral("word ") + mGlobals.sQuizWord;
        if (word.hearable)
            line += QStringLiteral(" hear");
        if (word.definition)
            line += QStringLiteral(" def=") + *word.definition;
        if (word.spelling)
            line += QStringLiteral(" spelling=") + *word.spelling;
        calls.append(line);
    }
    void showCorrectSpelling() override { calls.append(QStringLiteral("spelling")); }
    // withSpelling is true only in the row where both showCorrect and forceCorrect are set, and
    // that row expects "correct+spelling".
    void showMustCorrect(bool withSpelling) override
    {
        calls.append(withSpelling ? QStringLiteral("correct+spelling") : QStringLiteral("correct"));
    }
    void showScore(const QString &line) override { calls.append(QStringLiteral("score ") + line); }
    void showListName(const QString &name) override { calls.append(QStringLiteral("name ") + name); }
    void clearAnswer() override { calls.append(QStringLiteral("clear")); }
    void closeQuizWindow() override
    {
        calls.append(QStringLiteral("close"));
        // Clearing the view means later routines run as they would with no window. quizEndsOnce
        // relies on this when it finds exactly one "close".
        mGlobals.setView(nullptr); // as the window does when it closes
    }
};

// Rows build these by brace order, so Settings{true, false, true} means speech on, definitions
// off, spelling shown and no forced correction. Settings{} turns speech on and nothing else.
struct Settings {
    bool speech = true;
    bool definitions = false;
    bool showCorrect = false;
    bool forceCorrect = false;
};

// Two words in memory, as a list read leaves them; the first asked next.
void loadTwoWords(const Settings &settings, int askWords = 2)
{
    // Both resets run first so that no counts, words or settings from an earlier row carry over
    // into this one.
    mGlobals.mReset();
    mGlobals.resetSlots();
    mGlobals.sWord[0] = QStringLiteral("cat");
    // The pronunciation differs from the word, so speech ("kat") can be told apart from what is
    // shown ("cat"), and typing "kat" counts as a miss.
    mGlobals.sWordPron[0] = QStringLiteral("kat");
    mGlobals.sWordDef[0] = QStringLiteral("A pet.");
    mGlobals.iWordOrder[0] = 1;
    mGlobals.sWord[1] = QStringLiteral("dog");
    mGlobals.sWordPron[1] = QStringLiteral("dog");
    // The second word carries kNullData instead of a definition, so showWord is expected to leave
    // out def= for it.
    mGlobals.sWordDef[1] = zav::listfile::kNullData;
    mGlobals.iWordOrder[1] = 2;
    mGlobals.iTotalWords = 2;
    // With askWords 1, "cat" is the last word asked, so judging its answer ends the quiz.
    mGlobals.iAskWords = askWords;
    mGlobals.sListName = QStringLiteral("pets.spl");
    mGlobals.bSpeechOn = settings.speech;
    mGlobals.bDefinitionsOn = settings.definitions;
    mGlobals.bShowCorrectSpelling = settings.showCorrect;
    mGlobals.bForceCorrect = settings.forceCorrect;
}

} // namespace

// Settings must be declared as a metatype before QTest can use it as a column type in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Settings)

class TestQuizRoutines : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wordShowsAsTheListSays_data();
    void wordShowsAsTheListSays();
    void answerJudged_data();
    void answerJudged();
    void correctionRetyped_data();
    void correctionRetyped();
    void quizEndsOnce_data();
    void quizEndsOnce();
    void withoutAViewOnlyTheStateChanges();

private:
    // A fresh platform is made for each test row and deleted afterwards; the test reads spoken
    // text, beeps and played sounds through it.
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    RecordingView mView;
    // Each quizEnded hook call adds one entry holding its perfect flag, so the list's length shows
    // how many times the quiz ended.
    QList<bool> mEnded;
};

void TestQuizRoutines::init()
{
    mPlatform = new zav::testing::ScriptedPlatform;
    mView.calls.clear();
    mEnded.clear();
    // The hook captures this, so cleanup sets the hooks back to their defaults before the next
    // row.
    quizHooks().quizEnded = [this](bool perfect) { mEnded.append(perfect); };
}

void TestQuizRoutines::cleanup()
{
    quizHooks() = QuizHooks();
    // The view is detached before the reset, so the reset cannot reach the recording view.
    mGlobals.setView(nullptr);
    mGlobals.mReset();
    delete mPlatform;
    mPlatform = nullptr;
}

void TestQuizRoutines::wordShowsAsTheListSays_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("shown");
    QTest::newRow("spoken only") << Settings{} << "word cat hear";
    QTest::newRow("not spoken") << Settings{false} << "word cat";
    QTest::newRow("definition") << Settings{true, true} << "word cat hear def=A pet.";
    // With showCorrect on, the spelling travels with the word when it is shown, ready for a miss.
    QTest::newRow("spelling kept for a miss") << Settings{true, false, true} << "word cat hear spelling=cat";
    QTest::newRow("forced correction shows nothing before a miss")
        << Settings{true, false, false, true} << "word cat hear";
}

void TestQuizRoutines::wordShowsAsTheListSays()
{
    QFETCH(Settings, settings);
    QFETCH(QString, shown);
    loadTwoWords(settings);
    mGlobals.setView(&mView);
    // "cat" is asked first because its iWordOrder is 1.
    mGlobals.nextWord();
    QCOMPARE(mView.calls, QStringList{shown});
    // Speech says the pronunciation "kat", not the written word.
    QCOMPARE(mPlatform->speech.spoken, settings.speech ? QStringList{QStringLiteral("kat")} : QStringList());
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeOK);

    // The second word has no definition to show.
    mView.calls.clear();
    mGlobals.nextWord();
    QVERIFY(!mView.calls.value(0).contains(QStringLiteral("def=")));
}

void TestQuizRoutines::answerJudged_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("askWords");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("ended"); // "", "perfect" or "missed"

    // The score line has three counts separated by five spaces. "Words In This Quiz" is iAskWords,
    // which is 2 here.
    const QString one = QStringLiteral("score Attempted: 1     Correct: 1     Words In This Quiz: 2");
    const QString none = QStringLiteral("score Attempted: 1     Correct: 0     Words In This Quiz: 2");
    const QString name = QStringLiteral("name pets.spl");
    QTest::newRow("right") << Settings{} << 2 << " CAT " << QStringList{one, "clear", "word dog hear"}
                           << kCheckModeOK << "";
    QTest::newRow("wrong, the next word follows")
        << Settings{} << 2 << "kat" << QStringList{"word dog hear", name, none} << kCheckModeOK << "";
    // With the spelling shown, a miss does not move on: the mode becomes continue and "dog" waits
    // for the check button.
    QTest::newRow("wrong, the spelling shows")
        << Settings{true, false, true} << 2 << "kat" << QStringList{"spelling", name, none}
        << kCheckModeContinue << "";
    // Forced correction alone shows "correct" without the spelling, and the mode stays OK.
    QTest::newRow("wrong, typed again below")
        << Settings{true, false, false, true} << 2 << "kat" << QStringList{"correct", name, none}
        << kCheckModeOK << "";
    QTest::newRow("wrong, typed again below the spelling")
        << Settings{true, false, true, true} << 2 << "kat" << QStringList{"correct+spelling", name, none}
        << kCheckModeOK << "";
    const QString oneOfOne = QStringLiteral("score Attempted: 1     Correct: 1     Words In This Quiz: 1");
    // On the last word, a right answer gives score, clear, close, and the hook reports perfect. A
    // miss on the last word gives only close.
    QTest::newRow("right, the last word") << Settings{} << 1 << "cat" << QStringList{oneOfOne, "clear", "close"}
                                          << kCheckModeOK << "perfect";
    QTest::newRow("wrong, the last word") << Settings{} << 1 << "kat" << QStringList{"close"} << kCheckModeOK
                                          << "missed";
    QTest::newRow("nothing typed") << Settings{} << 2 << "" << QStringList() << kCheckModeOK << "";
}

void TestQuizRoutines::answerJudged()
{
    QFETCH(Settings, settings);
    QFETCH(int, askWords);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, mode);
    QFETCH(QString, ended);
    loadTwoWords(settings, askWords);
    mGlobals.setView(&mView);
    mGlobals.nextWord();
    // Clearing here leaves only the calls made by mCheck for comparison.
    mView.calls.clear();

    mGlobals.mCheck(typed);

    QCOMPARE(mView.calls, shown);
    QCOMPARE(mGlobals.scvCheckMode, mode);
    QCOMPARE(mEnded, ended.isEmpty() ? QList<bool>() : QList<bool>{ended == QLatin1String("perfect")});
    const bool right = typed.trimmed().compare(QLatin1String("cat"), Qt::CaseInsensitive) == 0;
    QCOMPARE(mGlobals.iAsked, typed.isEmpty() ? 0 : 1);
    QCOMPARE(mGlobals.iScore, right ? 1 : 0);
    // sMissed collects each missed word followed by a newline.
    QCOMPARE(mGlobals.sMissed, typed.isEmpty() || right ? QString() : QStringLiteral("cat\n"));

    // After a shown spelling the check button moves on to the next word.
    if (mode == kCheckModeContinue) {
        mView.calls.clear();
        // In continue mode the typed text is not judged: iAsked stays 1 and only "dog" is shown,
        // with spelling=dog because showCorrect is on.
        mGlobals.mCheck(QStringLiteral("kat"));
        QCOMPARE(mView.calls, QStringList{"word dog hear spelling=dog"});
        QCOMPARE(mGlobals.iAsked, 1);
        QCOMPARE(mGlobals.scvCheckMode, kCheckModeOK);
    }
}

void TestQuizRoutines::correctionRetyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("askWords");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("beeps");
    // "Cat" passes the retype because the comparison ignores case.
    QTest::newRow("right: the next word") << "Cat" << 2 << QStringList{"word dog hear"} << 0;
    QTest::newRow("right on the last word: the end") << "cat" << 1 << QStringList{"close"} << 0;
    QTest::newRow("wrong: a beep, and it stays") << "kat" << 2 << QStringList() << 1;
}

void TestQuizRoutines::correctionRetyped()
{
    QFETCH(QString, typed);
    QFETCH(int, askWords);
    QFETCH(QStringList, shown);
    QFETCH(int, beeps);
    loadTwoWords(Settings{true, false, false, true}, askWords);
    mGlobals.setView(&mView);
    mGlobals.nextWord();
    mGlobals.mCheck(QStringLiteral("kat"));
    mView.calls.clear();
    // Cleared so that only the sounds from the retype are compared.
    mPlatform->sound.playedToEnd.clear();

    mGlobals.mCheckCorrection(typed);

    QCOMPARE(mView.calls, shown);
    QCOMPARE(mPlatform->sound.beeps, beeps);
    QCOMPARE(mPlatform->sound.playedToEnd, beeps ? QStringList() : QStringList{QStringLiteral("sndCorrect")});
    // On the last word, a right retype ends the quiz as not perfect, because the word was first
    // missed.
    QCOMPARE(mEnded, askWords == 1 ? QList<bool>{false} : QList<bool>());
    // iAsked stays at 1, counted by the first miss, not by the retype.
    QCOMPARE(mGlobals.iScore, 0); // a retype never scores
    QCOMPARE(mGlobals.iAsked, 1);
}

void TestQuizRoutines::quizEndsOnce_data()
{
    // Each step as the quiz window runs it: "=text" the answer judged, "~text"
    // the correction retyped, "arrow" the check button, "skip" the text above
    // the correction field, "close" File > Close once every answer is judged.
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("perfect");
    QTest::newRow("the last answer right, then File > Close")
        << Settings{} << QStringList{"=cat", "close"} << true;
    QTest::newRow("the last answer wrong, then File > Close")
        << Settings{} << QStringList{"=kat", "close"} << false;
    QTest::newRow("the spelling shown, the arrow twice")
        << Settings{true, false, true} << QStringList{"=kat", "arrow", "arrow"} << false;
    QTest::newRow("the spelling shown, File > Close, then the arrow")
        << Settings{true, false, true} << QStringList{"=kat", "close", "arrow"} << false;
    QTest::newRow("the right retype, then the skip")
        << Settings{true, false, false, true} << QStringList{"=kat", "~cat", "skip"} << false;
}

// Once the quiz has ended, whatever reaches the end again (File > Close of
// the quiz window before it has gone, a click or key already on its way)
// shows no second results and closes nothing more.
void TestQuizRoutines::quizEndsOnce()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, steps);
    QFETCH(bool, perfect);
    // Only one word is asked, so the first judged answer ends the quiz and every later step is a
    // second attempt to end it.
    loadTwoWords(settings, 1);
    mGlobals.setView(&mView);
    mGlobals.nextWord();

    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(u'='))
            mGlobals.mCheck(step.mid(1));
        else if (step.startsWith(u'~'))
            mGlobals.mCheckCorrection(step.mid(1));
        else if (step == QLatin1String("arrow"))
            mGlobals.mCheck(QString());
        else if (step == QLatin1String("skip"))
            mGlobals.mNextAfterMiss();
        else if (step == QLatin1String("close"))
            mGlobals.mEndQuiz();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // Whatever the steps, the quiz must end exactly once and close exactly once.
    QCOMPARE(mEnded, QList<bool>{perfect});
    QCOMPARE(mView.calls.count(QStringLiteral("close")), 1);
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.iScore, perfect ? 1 : 0);
}

void TestQuizRoutines::withoutAViewOnlyTheStateChanges()
{
    // All settings are on, and no view is attached in this test.
    loadTwoWords(Settings{true, true, true, true});
    mGlobals.nextWord();
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("cat"));
    // The word is still spoken without a window.
    QCOMPARE(mPlatform->speech.spoken, QStringList{QStringLiteral("kat")});

    // No quiz window: a miss is counted and nothing follows it.
    mGlobals.mCheck(QStringLiteral("kat"));
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.sMissed, QStringLiteral("cat\n"));
    // With no view, a miss does not advance the quiz: the word is still "cat".
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("cat"));

    // The retype moves on to "dog" even with no view.
    mGlobals.mCheckCorrection(QStringLiteral("cat"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    mGlobals.mCheck(QStringLiteral("dog"));
    QCOMPARE(mGlobals.iScore, 1);
    // The quiz ends once and is not perfect, since "cat" was missed; the score of 1 comes from
    // "dog".
    QCOMPARE(mEnded, QList<bool>{false});
    QVERIFY(mView.calls.isEmpty());
}

QTEST_MAIN(TestQuizRoutines)
#include "test_quizroutines.moc"
