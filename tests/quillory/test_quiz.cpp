// Whole quizzes driven by the keyboard and mouse, from "Open Quiz" to the
// results window.

#include "test_quizkit.h"
#include "withoutwindowmanager.h"

#include "quiz/quizhooks.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

using namespace quillory;

using namespace quizkit;

Q_DECLARE_METATYPE(quizkit::ListFixture)

namespace {
// Runs one step of a student's script on the quiz window:
//   "=text"   type text into the answer field and press Return
//   "*"       type the word being asked and press Return
//   "arrow"   click the check button (showing the arrow)
//   "~text"   empty the correction field, type text and press Return
//   "skip"    click the instruction above the correction field
void runStep(const QString &step)
{
    wMain *w = quizWindow();
    QVERIFY2(w, qPrintable(QStringLiteral("no quiz window for step ") + step));
    if (step.startsWith(u'=')) {
        answer(w->efWord, step.mid(1));
    } else if (step == QLatin1String("*")) {
        answer(w->efWord, mGlobals.sQuizWord);
    } else if (step == QLatin1String("arrow")) {
        clickCanvas(w->cvCheck);
    } else if (step.startsWith(u'~')) {
        // A wrong retype stays in the field: the student rubs it out first.
        while (!w->efForceCorrect->text().isEmpty())
            QTest::keyClick(w->efForceCorrect, Qt::Key_Backspace);
        answer(w->efForceCorrect, step.mid(1));
    } else if (step == QLatin1String("skip")) {
        clickCanvas(w->stMustCorrect);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}
} // namespace

class TestQuiz : public QObject {
    Q_OBJECT
private slots:
    void wholeQuiz_data();
    void wholeQuiz();
    void randomOrderAsksAPermutation();
    void scoreLineAfterEachAnswer();
    void listFromOurWriterEndToEnd();
    void secondQuizStartsFromZero();
    void wholeQuizByKeyboardOnly_data();
    void wholeQuizByKeyboardOnly();
    void closedFromOutsideDuringASound_data();
    void closedFromOutsideDuringASound();
};

void TestQuiz::wholeQuiz_data()
{
    QTest::addColumn<ListFixture>("fixture");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("missed");
    QTest::addColumn<int>("beeps");

    const QList<Word> three = words({QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")});
    const QStringList threeSaid{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")};

    ListFixture plain;
    plain.words = three;
    QTest::newRow("all right, mixed case")
        << plain << QStringList{QStringLiteral("=CaT"), QStringLiteral("=dOG"), QStringLiteral("=BIRD")}
        << threeSaid << 3 << 3 << QString() << 0;
    QTest::newRow("misses, neither shown nor forced")
        << plain << QStringList{QStringLiteral("=cot"), QStringLiteral("=dog"), QStringLiteral("=brid")}
        << threeSaid << 1 << 3 << QStringLiteral("cat\nbird\n") << 0;

    ListFixture shown = plain;
    shown.showCorrect = true;
    QTest::newRow("spelling shown, arrow moves on")
        << shown
        << QStringList{QStringLiteral("=cat"), QStringLiteral("=dgo"), QStringLiteral("arrow"),
                       QStringLiteral("=brd"), QStringLiteral("arrow")}
        << threeSaid << 1 << 3 << QStringLiteral("dog\nbird\n") << 0;

    ListFixture forced = plain;
    forced.forceCorrect = true;
    QTest::newRow("forced correction: wrong retype, right retype, skip")
        << forced
        << QStringList{QStringLiteral("=kat"), QStringLiteral("~kat"), QStringLiteral("~  CAT "),
                       QStringLiteral("=dgo"), QStringLiteral("skip"), QStringLiteral("=bird")}
        << threeSaid << 1 << 3 << QStringLiteral("cat\ndog\n") << 1;
    QTest::newRow("forced correction on the last word ends on the retype")
        << forced
        << QStringList{QStringLiteral("=cat"), QStringLiteral("=dog"), QStringLiteral("=bride"),
                       QStringLiteral("~bird")}
        << threeSaid << 2 << 3 << QStringLiteral("bird\n") << 0;

    ListFixture some;
    some.words = words({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                        QStringLiteral("four"), QStringLiteral("five")});
    some.askWords = 3;
    QTest::newRow("3 of 5 words, by order number")
        << some << QStringList{QStringLiteral("=one"), QStringLiteral("=too"), QStringLiteral("=three")}
        << QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")} << 2 << 3
        << QStringLiteral("two\n") << 0;
}

void TestQuiz::wholeQuiz()
{
    QFETCH(ListFixture, fixture);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, spoken);
    QFETCH(int, score);
    QFETCH(int, asked);
    QFETCH(QString, missed);
    QFETCH(int, beeps);

    Program program;
    program.openQuiz(program.file(QStringLiteral("words.spl"), fixture));
    QVERIFY(quizWindow());
    QVERIFY(!mGlobals.bSplashIsOpen);

    for (const QString &step : std::as_const(steps)) {
        runStep(step);
        if (QTest::currentTestFailed())
            return;
    }
    flushDeletes();

    QCOMPARE(program.platform.speech.spoken, spoken);
    QCOMPARE(mGlobals.iScore, score);
    QCOMPARE(mGlobals.iAsked, asked);
    QCOMPARE(mGlobals.sMissed, missed);
    QCOMPARE(program.platform.sound.beeps, beeps);
    QVERIFY(!wMain::exists());
    QVERIFY(!mGlobals.bMainIsOpen);
    QCOMPARE(wResults::exists(), score == asked);
    QCOMPARE(wResults2::exists(), score != asked);
    QVERIFY(program.platform.dialogs.messages.isEmpty());

    // The results window read the counters as the quiz left them.
    ResultsWindow *results = score == asked ? static_cast<ResultsWindow *>(wResults::existing())
                                            : static_cast<ResultsWindow *>(wResults2::existing());
    QCOMPARE(results->stScore->text(),
             QStringLiteral("Correct: %1     Total Words: %2").arg(score).arg(asked));
    QCOMPARE(results->stTitle->text(), QStringLiteral("words.spl"));
    for (int k = 0; k < fixture.words.size(); ++k)
        QCOMPARE(mGlobals.bAlreadyAsked[size_t(k)], k < spoken.size());
}

void TestQuiz::randomOrderAsksAPermutation()
{
    Program program;
    ListFixture fixture;
    QStringList all;
    for (int i = 1; i <= 12; ++i)
        all << QStringLiteral("word%1").arg(i);
    fixture.words = words(all);
    fixture.random = true;
    program.openQuiz(program.file(QStringLiteral("random.spl"), fixture));
    for (int i = 0; i < all.size(); ++i)
        runStep(QStringLiteral("*"));
    flushDeletes();

    QStringList said = program.platform.speech.spoken;
    QVERIFY(said != all); // seeded: this seed does change the order
    said.sort();
    QStringList sorted = all;
    sorted.sort();
    QCOMPARE(said, sorted);
    QCOMPARE(mGlobals.iScore, 12);
    QVERIFY(wResults::exists());
}

void TestQuiz::scoreLineAfterEachAnswer()
{
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("sun"), QStringLiteral("moon"), QStringLiteral("star")});
    program.openQuiz(program.file(QStringLiteral("sky.spl"), fixture));
    wMain *w = quizWindow();
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 0     Correct: 0     Words In This Quiz: 3"));
    QCOMPARE(w->stListName->text(), QStringLiteral("sky.spl"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Zav Quillory v1.8"));
    runStep(QStringLiteral("=son"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 1     Correct: 0     Words In This Quiz: 3"));
    runStep(QStringLiteral("=MOON"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 2     Correct: 1     Words In This Quiz: 3"));
}

void TestQuiz::listFromOurWriterEndToEnd()
{
    // Settings, pronunciations and definitions written by the list writer
    // reach the quiz: definitions shown, speech says the pronunciation,
    // the spelling is shown after a miss.
    Program program;
    ListFixture fixture;
    fixture.words = {{QStringLiteral("knight"), QStringLiteral("nite"), QStringLiteral("A soldier in armour.")},
                  {QStringLiteral("gnome"), QStringLiteral("nome"), QString()}};
    fixture.definitions = true;
    fixture.showCorrect = true;
    program.openQuiz(program.file(QStringLiteral("silent.spl"), fixture));

    wMain *w = quizWindow();
    QVERIFY(w);
    QCOMPARE(program.platform.speech.spoken, QStringList{QStringLiteral("nite")});
    QVERIFY(w->efWordDef->isVisibleTo(w));
    QCOMPARE(w->efWordDef->text(), QStringLiteral("Definition: \nA soldier in armour."));
    QVERIFY(w->cvHear->isVisibleTo(w));

    runStep(QStringLiteral("=night"));
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeContinue);
    QVERIFY(w->stShowCorrect->isVisibleTo(w));
    QCOMPARE(w->stShowCorrect->text(), QStringLiteral("The correct spelling of this word is: \nknight"));
    QVERIFY(!w->efWord->isEnabled());
    QCOMPARE(w->cvCheck->backdrop(), zav::picture(QStringLiteral("pArrowButton_th1")));

    runStep(QStringLiteral("arrow"));
    QCOMPARE(program.platform.speech.spoken.last(), QStringLiteral("nome"));
    QVERIFY(!w->efWordDef->isVisibleTo(w)); // no definition for this word
    QVERIFY(w->efWord->isEnabled());
    QVERIFY(w->efWord->text().isEmpty());
    QCOMPARE(w->cvCheck->backdrop(), zav::picture(QStringLiteral("pCheckmarkButton_th1")));

    runStep(QStringLiteral("=gnome"));
    flushDeletes();
    QVERIFY(wResults2::exists());
    QCOMPARE(mGlobals.sMissed, QStringLiteral("knight\n"));
    QCOMPARE(program.platform.sound.playedToEnd,
             (QStringList{QStringLiteral("sndIncorrect"), QStringLiteral("sndCorrect")}));
}

void TestQuiz::secondQuizStartsFromZero()
{
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("red"), QStringLiteral("blue")});
    const QString path = program.file(QStringLiteral("colours.spl"), fixture);
    program.openQuiz(path);
    runStep(QStringLiteral("=rd"));
    runStep(QStringLiteral("=blue"));
    flushDeletes();
    QVERIFY(wResults2::exists());

    // A second list handed over by the desktop while the results are up.
    mGlobals.fOutputFile = path;
    mGlobals.dclickedWordList();
    wMain *w = quizWindow();
    QVERIFY(w);
    QCOMPARE(mGlobals.iAsked, 0);
    QCOMPARE(mGlobals.iScore, 0);
    QVERIFY(mGlobals.sMissed.isEmpty());
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 0     Correct: 0     Words In This Quiz: 2"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("red"));

    // The results window still up shows the second quiz's results at its end.
    runStep(QStringLiteral("=red"));
    runStep(QStringLiteral("=bleu"));
    flushDeletes();
    wResults2 *results = wResults2::existing();
    QVERIFY(results);
    QCOMPARE(results->stScore->text(), QStringLiteral("Correct: 1     Total Words: 2"));
    QVERIFY(results->efMissedWords->toPlainText().endsWith(QStringLiteral("blue\n")));
}

void TestQuiz::wholeQuizByKeyboardOnly_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("perfect");
    for (const bool windowManager : {true, false}) {
        for (const bool perfect : {true, false})
            QTest::addRow("%s, %s", windowManager ? "window manager" : "no window manager",
                          perfect ? "every answer right" : "a miss with the spelling shown")
                << windowManager << perfect;
    }
}

// From the start window to the results and back, without a mouse: every
// window the program opens has the keyboard where the student goes on.
void TestQuiz::wholeQuizByKeyboardOnly()
{
    QFETCH(bool, windowManager);
    QFETCH(bool, perfect);
    std::unique_ptr<zav::testing::WithoutWindowManager> bareDisplay;
    if (!windowManager)
        bareDisplay = std::make_unique<zav::testing::WithoutWindowManager>();
    Program program;
    program.app->mStartUp({}); // as main() starts the program
    wSplash *start = wSplash::existing();
    QVERIFY(start);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(start->pbSelect));

    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")});
    fixture.showCorrect = true;
    program.platform.dialogs.openAnswers.enqueue(program.file(QStringLiteral("words.spl"), fixture));
    QVERIFY(pressKey(Qt::Key_Return)); // "Open Quiz"
    wMain *w = quizWindow();
    QVERIFY(w);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
    QVERIFY(typeText(QStringLiteral("cat")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(perfect ? QStringLiteral("dog") : QStringLiteral("dgo")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *goesOn = perfect ? static_cast<QWidget *>(w->efWord) : static_cast<QWidget *>(w->cvCheck);
    QCOMPARE(keyboardFocus(), goesOn);

    // File > Close asks; No, where the keyboard starts, leaves it all as it was.
    QVERIFY(pressKey(Qt::Key_W, Qt::ControlModifier));
    wReally *really = wReally::existing();
    QVERIFY(really);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(really->cvNo));
    QVERIFY(pressKey(Qt::Key_Return));
    flushDeletes();
    QVERIFY(!wReally::exists());
    QCOMPARE(keyboardFocus(), goesOn);
    if (!perfect) {
        QVERIFY(pressKey(Qt::Key_Space)); // the arrow
        QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    }
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("bird"));
    QVERIFY(typeText(QStringLiteral("bird")));
    QVERIFY(pressKey(Qt::Key_Return));
    flushDeletes();

    ResultsWindow *results = perfect ? static_cast<ResultsWindow *>(wResults::existing())
                                     : static_cast<ResultsWindow *>(wResults2::existing());
    QVERIFY(results);
    QVERIFY(!wMain::exists());
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(results->efName));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(results));
    QVERIFY(typeText(QStringLiteral("Robin")));
    QCOMPARE(results->efName->text(), QStringLiteral("Robin"));

    // File > Close leads back to the start window, ready for the next list.
    QVERIFY(pressKey(Qt::Key_W, Qt::ControlModifier));
    flushDeletes();
    QVERIFY(!wResults::exists() && !wResults2::exists());
    start = wSplash::existing();
    QVERIFY(start);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(start->pbSelect));
}

void TestQuiz::closedFromOutsideDuringASound_data()
{
    QTest::addColumn<ListFixture>("fixture");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after"); // "perfect", "missed" (results) or "asks" (the quiz goes on)
    QTest::addColumn<int>("asked");

    ListFixture two;
    two.words = words({QStringLiteral("cat"), QStringLiteral("dog")});
    ListFixture shown = two;
    shown.showCorrect = true;
    ListFixture forced = two;
    forced.forceCorrect = true;
    QTest::newRow("the last answer right")
        << two << QStringList{QStringLiteral("=cat"), QStringLiteral("=dog")} << "perfect" << 2;
    QTest::newRow("forced correction of the last word, the right retype")
        << forced << QStringList{QStringLiteral("=cat"), QStringLiteral("=dgo"), QStringLiteral("~dog")}
        << "missed" << 2;
    QTest::newRow("the last answer wrong, spelling shown")
        << shown << QStringList{QStringLiteral("=cat"), QStringLiteral("=dgo")} << "missed" << 2;
    QTest::newRow("a first answer right") << two << QStringList{QStringLiteral("=cat")} << "asks" << 1;
    QTest::newRow("a first answer wrong, spelling shown")
        << shown << QStringList{QStringLiteral("=cta")} << "asks" << 1;
}

// The window manager's close (or Alt+F4) of the quiz window while the sound
// of the last step plays: the close waits for the sound and is then decided
// on the quiz as the answer left it. The quiz ends once. The close comes in
// as the window system's does, through the event loop the wait runs, to a
// window deleted on close as the program's is: closed there, it would be
// deleted under the routine that waits.
void TestQuiz::closedFromOutsideDuringASound()
{
    QFETCH(ListFixture, fixture);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QFETCH(int, asked);

    Program program;
    int ends = 0;
    const auto showResults = quizHooks().quizEnded;
    quizHooks().quizEnded = [&ends, showResults](bool perfect) {
        ++ends;
        showResults(perfect);
    };
    program.openQuiz(program.file(QStringLiteral("words.spl"), fixture));
    QVERIFY(quizWindow() && quizWindow()->testAttribute(Qt::WA_DeleteOnClose));
    bool openThroughTheSound = false;
    for (int k = 0; k < steps.size(); ++k) {
        if (k == steps.size() - 1) {
            program.platform.sound.onPlayToEnd = [&program, &openThroughTheSound](const QString &) {
                program.platform.sound.onPlayToEnd = nullptr;
                // The real wait runs an event loop until the sound ends; the
                // window system's close reaches the window's QWindow from it.
                const QPointer<wMain> window = quizWindow();
                QEventLoop sounding;
                QTimer::singleShot(0, &sounding, [&sounding, window] {
                    QCloseEvent close;
                    QCoreApplication::sendEvent(window->windowHandle(), &close);
                    QTimer::singleShot(0, &sounding, &QEventLoop::quit);
                });
                sounding.exec();
                openThroughTheSound = window && window->isVisible();
            };
        }
        runStep(steps.at(k));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(!program.platform.sound.onPlayToEnd); // the close did come during the sound
    QVERIFY2(openThroughTheSound, "the quiz window stays until the sound has ended");
    QCoreApplication::processEvents();
    flushDeletes();

    QCOMPARE(mGlobals.iAsked, asked);
    QCOMPARE(ends, after == QLatin1String("asks") ? 0 : 1);
    QCOMPARE(wResults::exists(), after == QLatin1String("perfect"));
    QCOMPARE(wResults2::exists(), after == QLatin1String("missed"));
    QCOMPARE(wReally::exists(), after == QLatin1String("asks"));
    QCOMPARE(wMain::exists(), after == QLatin1String("asks"));
    QVERIFY(!mGlobals.bSplashIsOpen);
    if (after == QLatin1String("asks")) {
        // Asked about the quiz as the answer left it: No goes on from there.
        QCOMPARE(mGlobals.scvCheckMode, fixture.showCorrect ? kCheckModeContinue : kCheckModeOK);
        QCOMPARE(mGlobals.sQuizWord, fixture.showCorrect ? QStringLiteral("cat") : QStringLiteral("dog"));
    }
}

QTEST_MAIN(TestQuiz)
#include "test_quiz.moc"
