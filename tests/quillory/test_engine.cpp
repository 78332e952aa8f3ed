// The quiz window's answer fields, picture buttons and judging, word by word.

#include "test_quizkit.h"

using namespace quillory;

using namespace quizkit;

namespace {
// backdrop() comparisons below compare pointers, so they pass only when zav::picture gives the
// same object for the same name on each call.
const QPixmap *pic(const char *name) { return zav::picture(QLatin1String(name)); }

// Starts a quiz of the given list through "Open Quiz".
wMain *startQuiz(Program &program, const ListFixture &fixture)
{
    // openQuiz is given what program.file makes of the fixture under the name "list.spl";
    // quizWindow() then returns the quiz window it opened.
    program.openQuiz(program.file(QStringLiteral("list.spl"), fixture));
    return quizWindow();
}

ListFixture threeWords()
{
    // The cases below count on "cat" being asked first, then "dog", then "bird"; the fixture's
    // default order keeps it so.
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("bird")});
    return fixture;
}
} // namespace

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void typingOnlyGrowsAndShrinksAtTheEnd();
    void keysWithoutVisibleTextAddNothing_data();
    void keysWithoutVisibleTextAddNothing();
    void emptyAnswerIsIgnored();
    void answerIsJudged_data();
    void answerIsJudged();
    void wordWithBlanksAroundCanBeAnswered();
    void answerFieldFrozenDuringForcedCorrection();
    void forcedCorrectionWindow();
    void definitionTextSize_data();
    void definitionTextSize();
    void definitionShowsWhole_data();
    void definitionShowsWhole();
    void speechOffHidesTheHearButton();
    void hearButtonSpeaksAgain();
    void checkButtonShowsThePressedFace();
    void arrowWorksFromTheKeyboard_data();
    void arrowWorksFromTheKeyboard();
    void secondReturnDuringSoundDoesNotJudgeAgain_data();
    void secondReturnDuringSoundDoesNotJudgeAgain();
    void inputQueuedDuringSoundIsThrownAway_data();
    void inputQueuedDuringSoundIsThrownAway();
    void missingOrderNumberIsSearchedSafely();
    void oneWindowAndFreshDesignAfterClose();
};

void TestEngine::typingOnlyGrowsAndShrinksAtTheEnd()
{
    Program program;
    wMain *w = startQuiz(program, threeWords());
    QLineEdit *f = w->efWord;
    QTest::keyClicks(f, QStringLiteral("cat"));
    QCOMPARE(f->text(), QStringLiteral("cat"));
    QCOMPARE(f->cursorPosition(), 3);
    QTest::keyClick(f, Qt::Key_Backspace);
    QCOMPARE(f->text(), QStringLiteral("ca"));

    // A click between two letters does not move where typing goes.
    f->setCursorPosition(1);
    // The cursor was moved to 1, but T still goes at the end: "ca" becomes "cat", not "cta".
    QTest::keyClick(f, Qt::Key_T);
    QCOMPARE(f->text(), QStringLiteral("cat"));
    f->selectAll();
    // With everything selected, S is added at the end rather than replacing the selection, so
    // "cat" becomes "cats".
    QTest::keyClick(f, Qt::Key_S);
    QCOMPARE(f->text(), QStringLiteral("cats"));

    // Six Backspaces on a four-letter answer: the extra ones on an empty field change nothing and
    // judge nothing.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(f, Qt::Key_Backspace);
    QCOMPARE(f->text(), QString());
    // Editing never submits an answer, so no attempt is counted.
    QCOMPARE(mGlobals.iAsked, 0);
}

void TestEngine::keysWithoutVisibleTextAddNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Each of these keys gives no visible character, so the field must keep "ca" with the cursor
    // still at its end.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier);
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
}

void TestEngine::keysWithoutVisibleTextAddNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program program;
    wMain *w = startQuiz(program, threeWords());
    QTest::keyClicks(w->efWord, QStringLiteral("ca"));
    QTest::keyClick(w->efWord, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->efWord->text(), QStringLiteral("ca"));
    QCOMPARE(w->efWord->cursorPosition(), 2);
    // The handler is also called directly with no text and with control characters. Each call
    // returns true, and none of them changes the field.
    QVERIFY(w->efWord_KeyDown(QString())); // a key with no text at all
    for (const char *control : {"\x1b", "\x7f", "\x02", "\t"})
        QVERIFY(w->efWord_KeyDown(QString::fromLatin1(control)));
    QCOMPARE(w->efWord->text(), QStringLiteral("ca"));
    QCOMPARE(mGlobals.iAsked, 0);
}

void TestEngine::emptyAnswerIsIgnored()
{
    Program program;
    wMain *w = startQuiz(program, threeWords());
    // With nothing typed, neither Return nor a click on the check mark counts an attempt or plays
    // a sound, and the word stays "cat".
    QTest::keyClick(w->efWord, Qt::Key_Return);
    clickCanvas(w->cvCheck);
    QCOMPARE(mGlobals.iAsked, 0);
    QVERIFY(program.platform.sound.playedToEnd.isEmpty());
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("cat"));
}

void TestEngine::answerIsJudged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Judging ignores letter case and blanks around the answer. The "blanks only" row trims to
    // nothing, yet it is still counted as an attempt and judged wrong, unlike a field that was
    // left empty.
    QTest::newRow("exact") << "cat" << true;
    QTest::newRow("other letter case") << "cAT" << true;
    QTest::newRow("blanks around") << "  cat " << true;
    QTest::newRow("one letter more") << "catt" << false;
    QTest::newRow("one letter less") << "ca" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("keypad Enter") << "cat\n" << true;
}

void TestEngine::answerIsJudged()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Program program;
    wMain *w = startQuiz(program, threeWords());
    // For the keypad row, the trailing newline only marks the row: it is chopped off before
    // typing, and Enter is sent with the keypad modifier.
    if (typed.endsWith(u'\n')) {
        QTest::keyClicks(w->efWord, typed.chopped(1));
        QTest::keyClick(w->efWord, Qt::Key_Enter, Qt::KeypadModifier);
    } else {
        answer(w->efWord, typed);
    }
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.iScore, right ? 1 : 0);
    QCOMPARE(mGlobals.sMissed, right ? QString() : QStringLiteral("cat\n"));
    // Each judgement plays exactly one sound to its end: sndCorrect or sndIncorrect.
    QCOMPARE(program.platform.sound.playedToEnd,
             QStringList{right ? QStringLiteral("sndCorrect") : QStringLiteral("sndIncorrect")});
    // Without showCorrect or forceCorrect, judging moves straight on to the next word and clears
    // the field.
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    QCOMPARE(w->efWord->text(), QString());
}

void TestEngine::wordWithBlanksAroundCanBeAnswered()
{
    // A list from elsewhere whose word lines carry blanks.
    Program program;
    const QStringList lines = readableList({QStringLiteral("<askwords>"), QStringLiteral("2"),
                                            QStringLiteral("</askwords>")},
                                           {{QStringLiteral("1"), QStringLiteral("  cat ")},
                                            {QStringLiteral("2"), QStringLiteral("dog\t")}});
    program.openQuiz(program.file(QStringLiteral("spaced.spl"), scrambledText(lines)));
    // The word keeps the blanks it was read with, and the comparison trims both sides. "Cat"
    // matches "  cat " and "dog" matches "dog\t", so the score is 2.
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("  cat ")); // kept as read
    answer(quizWindow()->efWord, QStringLiteral("Cat"));
    answer(quizWindow()->efWord, QStringLiteral("dog"));
    QCOMPARE(mGlobals.iScore, 2);
}

void TestEngine::answerFieldFrozenDuringForcedCorrection()
{
    Program program;
    ListFixture fixture = threeWords();
    fixture.forceCorrect = true;
    wMain *w = startQuiz(program, fixture);
    answer(w->efWord, QStringLiteral("kat"));
    // After a wrong answer under forced correction, typing, Backspace and Return in the answer
    // field all leave "kat" and count nothing new.
    QTest::keyClicks(w->efWord, QStringLiteral("xy"));
    QTest::keyClick(w->efWord, Qt::Key_Backspace);
    QTest::keyClick(w->efWord, Qt::Key_Return);
    QCOMPARE(w->efWord->text(), QStringLiteral("kat"));
    QCOMPARE(mGlobals.iAsked, 1);

    // A wrong retype beeps and may be tried again; an empty one is refused too.
    QTest::keyClick(w->efForceCorrect, Qt::Key_Return);
    QCOMPARE(program.platform.sound.beeps, 0); // Return on an empty field does nothing
    clickCanvas(w->cvContinue);
    // Continue with an empty retype beeps once. Retyping the same wrong spelling beeps again, and
    // the count, score and word all stay as they were.
    QCOMPARE(program.platform.sound.beeps, 1);
    answer(w->efForceCorrect, QStringLiteral("kat"));
    QCOMPARE(program.platform.sound.beeps, 2);
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.iScore, 0);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("cat"));
}

void TestEngine::forcedCorrectionWindow()
{
    Program program;
    ListFixture fixture = threeWords();
    fixture.forceCorrect = true;
    fixture.showCorrect = true;
    wMain *w = startQuiz(program, fixture);
    // The window opens at the asking height and grows to the correction height after a wrong
    // answer.
    QCOMPARE(w->mHeight(), wMain::kAskHeight);
    answer(w->efWord, QStringLiteral("kat"));

    QCOMPARE(w->mHeight(), wMain::kCorrectionHeight);
    QVERIFY(w->stMustCorrect->isVisibleTo(w));
    QVERIFY(w->efForceCorrect->isVisibleTo(w) && w->efForceCorrect->isEnabled());
    QVERIFY(w->cvContinue->isVisibleTo(w) && w->cvContinue->isEnabled());
    QVERIFY(!w->cvCheck->isVisibleTo(w) && !w->cvCheck->isEnabled());
    QVERIFY(w->stShowCorrect->isVisibleTo(w));
    // The check mode stays OK during forced correction; the continue mode is not entered.
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeOK);
    // The first attempt is counted with no score, out of the three words in the quiz.
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 1     Correct: 0     Words In This Quiz: 3"));

    // The retype ignores letter case. A right retype goes straight to "dog" with the window back
    // at the asking height, and the attempt count stays 1, so the retype is not a new attempt.
    answer(w->efForceCorrect, QStringLiteral("CAT"));
    QCOMPARE(w->mHeight(), wMain::kAskHeight);
    QCOMPARE(w->efWord->text(), QString());
    QVERIFY(!w->efWord->isReadOnly());
    QVERIFY(w->cvCheck->isVisibleTo(w) && w->cvCheck->isEnabled());
    QVERIFY(!w->efForceCorrect->isVisibleTo(w));
    QVERIFY(!w->stShowCorrect->isVisibleTo(w));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(program.platform.sound.playedToEnd,
             (QStringList{QStringLiteral("sndIncorrect"), QStringLiteral("sndCorrect")}));
}

void TestEngine::definitionTextSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    // Each pair is a length and its size. Below 85 characters the size is 18, up to 99 it is 16,
    // up to 119 it is 14, up to 139 it is 12, and from 140 on it is 10. The rows sit on both sides
    // of each step.
    const QList<QPair<int, int>> table{{84, 18}, {85, 16}, {99, 16}, {100, 14},
                                       {119, 14}, {120, 12}, {139, 12}, {140, 10}};
    for (const auto &row : table)
        QTest::addRow("%d characters", row.first) << row.first << row.second;
}

void TestEngine::definitionTextSize()
{
    QFETCH(int, length);
    QFETCH(int, size);
    Program program;
    ListFixture fixture;
    // Narrow letters: the definition fits at the size its length gives.
    fixture.words = {{QStringLiteral("cat"), QString(), QStringLiteral("iiii ").repeated(length).left(length)}};
    fixture.definitions = true;
    wMain *w = startQuiz(program, fixture);
    QCOMPARE(w->efWordDef->font().pixelSize(), size);
    QVERIFY(w->efWordDef->isVisibleTo(w));
}

void TestEngine::definitionShowsWhole_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<int>("largestSize");
    QTest::addColumn<bool>("whole");
    // Both need three lines at the largest size in the fonts Linux has.
    QTest::newRow("81 characters") << "Warm woollen mittens worn on Monday mornings when snow makes hands numb and cold."
                                   << 18 << true;
    const QString sentence = QStringLiteral("A woman whose work is to mend woollen gowns and make new ones, now and then by hand. ");
    QTest::newRow("84 characters") << sentence.trimmed() << 18 << true;
    // The sentence with its trailing blank is 85 characters, so five copies (425) cover every
    // length up to 400, and sixty copies (5100) cover 5000.
    for (const auto &[length, size] : {std::pair{99, 16}, {139, 12}, {400, 10}})
        QTest::addRow("%d characters", length) << sentence.repeated(5).left(length) << size << true;
    // Beyond what the label can hold at any size worth reading.
    QTest::newRow("5000 characters") << sentence.repeated(60).left(5000) << 8 << false;
}

void TestEngine::definitionShowsWhole()
{
    QFETCH(QString, definition);
    QFETCH(int, largestSize);
    QFETCH(bool, whole);
    Program program;
    ListFixture fixture;
    fixture.words = {{QStringLiteral("cat"), QString(), definition}};
    fixture.definitions = true;
    wMain *w = startQuiz(program, fixture);
    QLabel *label = w->efWordDef;
    QVERIFY(label->isVisibleTo(w));
    const QString full = QStringLiteral("Definition: \n") + definition;
    // Text that fits is shown whole behind "Definition: \n" at no more than the size its length
    // gives. Text that does not fit is shown at size 8, cut to a prefix of over 300 characters
    // that ends in an ellipsis.
    if (whole) {
        QCOMPARE(label->text(), full);
        QVERIFY(label->font().pixelSize() <= largestSize);
    } else {
        QCOMPARE(label->font().pixelSize(), largestSize);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(full.startsWith(label->text().chopped(1)));
        QVERIFY(label->text().size() > 300);
    }
    // Every line of it lies within the label.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->width(), 10000),
                                           int(label->alignment()) | Qt::TextWordWrap, label->text());
    QVERIFY2(needed.height() <= label->height(), qPrintable(QString::number(needed.height())));
    QVERIFY(needed.width() <= label->width());
}

void TestEngine::speechOffHidesTheHearButton()
{
    Program program;
    ListFixture fixture = threeWords();
    fixture.speech = false;
    wMain *w = startQuiz(program, fixture);
    // With speech off, the hear button is hidden and disabled, the definition is not shown, and
    // answering says nothing.
    QVERIFY(!w->cvHear->isVisibleTo(w));
    QVERIFY(!w->cvHear->isEnabled());
    QVERIFY(!w->efWordDef->isVisibleTo(w));
    answer(w->efWord, QStringLiteral("cat"));
    QVERIFY(program.platform.speech.spoken.isEmpty());

    // Its handlers, reached anyway, say nothing. (The pictures are the
    // button's own, shown on a press the disabled button never gets.)
    QVERIFY(w->cvHear_MouseDown(0, 0));
    w->cvHear_MouseUp(0, 0);
    QCOMPARE(w->cvHear->backdrop(), pic("pListenButton_th1"));
    QVERIFY(program.platform.speech.spoken.isEmpty());
}

void TestEngine::hearButtonSpeaksAgain()
{
    Program program;
    ListFixture fixture;
    fixture.words = {{QStringLiteral("colonel"), QStringLiteral("kernel"), QString()}};
    wMain *w = startQuiz(program, fixture);
    // Opening the quiz already said the pronunciation once; pressing and releasing says it again.
    // The pronunciation "kernel" is what is spoken, never the word "colonel".
    QTest::mousePress(w->cvHear, Qt::LeftButton);
    QCOMPARE(w->cvHear->backdrop(), pic("pListenButtondepressed_th1"));
    QTest::mouseRelease(w->cvHear, Qt::LeftButton);
    QCOMPARE(w->cvHear->backdrop(), pic("pListenButton_th1"));
    QCOMPARE(program.platform.speech.spoken,
             (QStringList{QStringLiteral("kernel"), QStringLiteral("kernel")}));
}

void TestEngine::checkButtonShowsThePressedFace()
{
    Program program;
    ListFixture fixture = threeWords();
    fixture.showCorrect = true;
    wMain *w = startQuiz(program, fixture);
    QTest::mousePress(w->cvCheck, Qt::LeftButton);
    QCOMPARE(w->cvCheck->backdrop(), pic("pCheckmarkButtondepressed_th1"));
    QTest::mouseRelease(w->cvCheck, Qt::LeftButton);
    QCOMPARE(w->cvCheck->backdrop(), pic("pCheckmarkButton_th1"));

    // A wrong answer with showCorrect turns the check mark into the arrow, which then needs a
    // click to move on.
    answer(w->efWord, QStringLiteral("kat"));
    QCOMPARE(w->cvCheck->backdrop(), pic("pArrowButton_th1"));
    QTest::mousePress(w->cvCheck, Qt::LeftButton);
    QCOMPARE(w->cvCheck->backdrop(), pic("pArrowButtondepressed_th1"));
    // Released away from the button, it still acts.
    QTest::mouseRelease(w->cvCheck, Qt::LeftButton, {}, QPoint(-40, -40));
    QCOMPARE(w->cvCheck->backdrop(), pic("pCheckmarkButton_th1"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
}

void TestEngine::arrowWorksFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("lastWord");
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Return on the last word's arrow") << int(Qt::Key_Return) << true;
}

void TestEngine::arrowWorksFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, lastWord);
    Program program;
    ListFixture fixture = threeWords();
    fixture.showCorrect = true;
    // Asking one word makes the arrow's release end the quiz and open the results window.
    if (lastWord)
        fixture.askWords = 1;
    wMain *w = startQuiz(program, fixture);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    // The check mark takes no keys of its own: Return judges the answer.
    QCOMPARE(w->cvCheck->focusPolicy(), Qt::NoFocus);
    QVERIFY(typeText(QStringLiteral("kat")));
    // The press of Return judges the answer. Its release then reaches the arrow and must not act,
    // so the arrow is still up and the current word is still 1.
    QVERIFY(pressKey(Qt::Key_Return)); // its release reaches the arrow: nothing more
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeContinue);
    QCOMPARE(w->cvCheck->backdrop(), pic("pArrowButton_th1"));

    // The answer field is shut: the keyboard is on the arrow.
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->cvCheck));
    // Typing goes nowhere while the arrow has the keyboard.
    QVERIFY(typeText(QStringLiteral("x")));
    QCOMPARE(w->efWord->text(), QStringLiteral("kat"));
    // The word index stays at 1 while the arrow is up; it only advances when the arrow acts.
    QCOMPARE(mGlobals.iCurrentWord, 1);

    // Pressed it shows the pressed arrow; let go it acts as a click does.
    QTest::keyPress(keyboardFocus(), Qt::Key(key));
    QCOMPARE(w->cvCheck->backdrop(), pic("pArrowButtondepressed_th1"));
    QCOMPARE(mGlobals.iCurrentWord, 1);
    QTest::keyRelease(keyboardFocus(), Qt::Key(key));
    // Deferred deletions are run so that a quiz window closed by the arrow no longer exists.
    flushDeletes();
    if (lastWord) {
        QVERIFY(!wMain::exists());
        QVERIFY(wResults2::exists());
        return;
    }
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog"));
    QCOMPARE(w->cvCheck->backdrop(), pic("pCheckmarkButton_th1"));
    // After moving on, the check mark again takes no focus and the keyboard is back on the answer
    // field.
    QCOMPARE(w->cvCheck->focusPolicy(), Qt::NoFocus);
    QCOMPARE(keyboardFocus(), static_cast<QWidget *>(w->efWord));
    QVERIFY(typeText(QStringLiteral("dog")));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(mGlobals.iScore, 1);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("bird"));
}

void TestEngine::secondReturnDuringSoundDoesNotJudgeAgain_data()
{
    QTest::addColumn<bool>("rightAnswer");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<bool>("forced");
    QTest::newRow("right answer, second Return") << true << false << false;
    QTest::newRow("wrong answer, second Return") << false << false << false;
    QTest::newRow("right answer, second click") << true << true << false;
    // In the forced row, a wrong answer comes first; the right retype then starts the sound, and
    // the hook presses Return, the must-correct text and Continue.
    QTest::newRow("right retype, second Return and a skip") << false << false << true;
}

void TestEngine::secondReturnDuringSoundDoesNotJudgeAgain()
{
    QFETCH(bool, rightAnswer);
    QFETCH(bool, byClick);
    QFETCH(bool, forced);
    Program program;
    ListFixture fixture = threeWords();
    fixture.forceCorrect = forced;
    wMain *w = startQuiz(program, fixture);
    if (forced)
        answer(w->efWord, QStringLiteral("kat"));

    int fired = 0;
    // The hook runs while the sound plays and tries to submit again. If fired is 1, these tries
    // caused no second judgement and so no second sound.
    program.platform.sound.onPlayToEnd = [&](const QString &) {
        ++fired;
        // The impatient student presses again while the sound plays.
        if (forced) {
            QTest::keyClick(w->efForceCorrect, Qt::Key_Return);
            clickCanvas(w->stMustCorrect);
            clickCanvas(w->cvContinue);
        } else if (byClick) {
            clickCanvas(w->cvCheck);
        } else {
            QTest::keyClick(w->efWord, Qt::Key_Return);
        }
    };
    if (forced)
        answer(w->efForceCorrect, QStringLiteral("cat"));
    else
        answer(w->efWord, rightAnswer ? QStringLiteral("cat") : QStringLiteral("kat"));

    QCOMPARE(fired, 1);
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.iScore, rightAnswer ? 1 : 0);
    QCOMPARE(mGlobals.sMissed, rightAnswer ? QString() : QStringLiteral("cat\n"));
    // The index is 2 with "dog" asked: exactly one advance from "cat".
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("dog")); // no word skipped
    QCOMPARE(mGlobals.iCurrentWord, 2);
}

namespace {
// Input as the desktop delivers it: queued for the window, not sent.
void postClick(wMain *w, QWidget *target, bool press, bool release)
{
    // Coordinates are mapped into the window, and events are posted to its QWindow. They wait in
    // the queue and are delivered only when events are next processed.
    const QPointF at = target->mapTo(w, target->rect().center());
    const QPointF global = w->mapToGlobal(at);
    if (press)
        QCoreApplication::postEvent(w->windowHandle(),
                                    new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    if (release)
        QCoreApplication::postEvent(w->windowHandle(),
                                    new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
}

void postKey(wMain *w, Qt::Key key, const QString &text)
{
    // A full key stroke: a press and then a release, both with the same text.
    QCoreApplication::postEvent(w->windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(w->windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Half of a key stroke, or a repeat of a key held down.
void postKeyEvent(wMain *w, QEvent::Type type, Qt::Key key, const QString &text, bool repeat = false)
{
    // The repeat flag marks an event as an automatic repeat of a key held down.
    QCoreApplication::postEvent(w->windowHandle(), new QKeyEvent(type, key, Qt::NoModifier, text, repeat));
}
} // namespace

void TestEngine::inputQueuedDuringSoundIsThrownAway_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("queued");
    QTest::addColumn<int>("currentWord");
    QTest::addColumn<QString>("mode");
    // The second click of a double click lands on the arrow the first one
    // brought up, unless it is thrown away.
    QTest::newRow("double click on the check mark") << "kat" << "click" << 1 << kCheckModeContinue;
    QTest::newRow("press during the sound, release after it") << "kat" << "press" << 1 << kCheckModeContinue;
    // Typed ahead, the next word's answer would be judged unheard.
    QTest::newRow("next answer typed during the sound of a right answer") << "cat" << "keys" << 2 << kCheckModeOK;
    // Return pressed on the answer and let go, or held, once the arrow has
    // the keyboard: only a press the arrow itself took works it.
    QTest::newRow("Return pressed during the sound, let go after it") << "kat" << "Return press" << 1
                                                                      << kCheckModeContinue;
    QTest::newRow("Return held on past the sound") << "kat" << "Return held" << 1 << kCheckModeContinue;
}

void TestEngine::inputQueuedDuringSoundIsThrownAway()
{
    QFETCH(QString, typed);
    QFETCH(QString, queued);
    QFETCH(int, currentWord);
    QFETCH(QString, mode);
    Program program;
    ListFixture fixture = threeWords();
    fixture.showCorrect = true;
    wMain *w = startQuiz(program, fixture);
    QVERIFY(w->windowHandle());

    program.platform.sound.onPlayToEnd = [&](const QString &) {
        // Posted while the sound plays, these events sit in the queue until processEvents below.
        if (queued == QLatin1String("click") || queued == QLatin1String("press"))
            postClick(w, w->cvCheck, true, queued == QLatin1String("click"));
        else if (queued.startsWith(QLatin1String("Return")))
            postKeyEvent(w, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
        else
            for (auto [key, text] : {std::pair{Qt::Key_D, "d"}, {Qt::Key_O, "o"}, {Qt::Key_G, "g"},
                                     {Qt::Key_Return, "\r"}})
                postKey(w, key, QLatin1String(text));
    };
    QTest::keyClicks(w->efWord, typed);
    clickCanvas(w->cvCheck);
    // The hook is cleared so that any later sound posts nothing more.
    program.platform.sound.onPlayToEnd = nullptr;
    if (queued == QLatin1String("press"))
        postClick(w, w->cvCheck, false, true); // the button let go once the sound has ended
    if (queued == QLatin1String("Return held")) {
        // Three repeat pairs imitate Return held down across the end of the sound. The final
        // release then follows for both Return rows.
        for (int i = 0; i < 3; ++i) {
            postKeyEvent(w, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), true);
            postKeyEvent(w, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), true);
        }
    }
    if (queued.startsWith(QLatin1String("Return")))
        postKeyEvent(w, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    // All queued input is delivered now. None of it may judge again, move to the next word, or
    // open results.
    QCoreApplication::processEvents();
    flushDeletes();

    QCOMPARE(program.platform.sound.playedToEnd.size(), 1);
    QVERIFY(!wResults::exists() && !wResults2::exists());
    QCOMPARE(quizWindow(), w);
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.iCurrentWord, currentWord);
    QCOMPARE(mGlobals.scvCheckMode, mode);
    if (mode == kCheckModeContinue) {
        // The correct spelling stays up until the arrow is clicked.
        QVERIFY(w->stShowCorrect->isVisibleTo(w));
        QCOMPARE(w->cvCheck->backdrop(), pic("pArrowButton_th1"));
        QCOMPARE(w->efWord->text(), typed);
    } else {
        QCOMPARE(w->efWord->text(), QString());
    }
}

void TestEngine::missingOrderNumberIsSearchedSafely()
{
    Program program;
    wMain *w = startQuiz(program, threeWords());
    // The current word is set past the last slot. nextWord then finds no word, so sQuizWord is
    // left empty, nothing is said and the window stays open.
    mGlobals.iCurrentWord = zav::listfile::kSlots + 5;
    program.platform.speech.spoken.clear();
    mGlobals.nextWord();
    QCOMPARE(mGlobals.sQuizWord, QString());
    QVERIFY(program.platform.speech.spoken.isEmpty());
    QVERIFY(w->isVisible());
}

void TestEngine::oneWindowAndFreshDesignAfterClose()
{
    Program program;
    ListFixture fixture = threeWords();
    fixture.showCorrect = true;
    fixture.askWords = 1;
    wMain *first = startQuiz(program, fixture);
    QCOMPARE(wMain::instance(), first);
    // Opening the quiz said one word, so the window's open handling ran only once.
    QCOMPARE(program.platform.speech.spoken.size(), 1); // the open event ran once
    QVERIFY(!(first->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(first->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The window has no close or maximize button, and its content area is 550 by 317.
    QCOMPARE(first->centralWidget()->size(), QSize(550, 317));

    answer(first->efWord, QStringLiteral("kat"));
    QCOMPARE(first->cvCheck->backdrop(), pic("pArrowButton_th1"));
    clickCanvas(first->cvCheck);
    flushDeletes();
    QVERIFY(!wMain::exists());
    QVERIFY(wResults2::exists());

    // The next list builds a new window from the design.
    program.platform.dialogs.openAnswers.enqueue(program.file(QStringLiteral("again.spl"), threeWords()));
    mGlobals.openWordList();
    wMain *second = quizWindow();
    QVERIFY(second);
    // The new window starts with the check mark, no shown spelling, an enabled field and check
    // mode OK. Nothing carries over from the closed window.
    QCOMPARE(second->cvCheck->backdrop(), pic("pCheckmarkButton_th1"));
    QVERIFY(!second->stShowCorrect->isVisibleTo(second));
    QVERIFY(second->efWord->isEnabled());
    QCOMPARE(mGlobals.scvCheckMode, kCheckModeOK);
}

QTEST_MAIN(TestEngine)
#include "test_engine.moc"
