// The quiz window's build and display update, and the diagnostic window.

#include "test_quizkit.h"

#include <QPlainTextEdit>
#include <QTimer>

using namespace quillory;

using namespace quizkit;

class TestQuizWindow : public QObject {
    Q_OBJECT
private slots:
    void designBeforeTheFirstWord();
    void listNameDifferingOnlyInCaseIsKept();
    void listNameShowsWhole_data();
    void listNameShowsWhole();
    void diagnosticWindowText_data();
    void diagnosticWindowText();
    void diagnosticWindowOpensBesideTheQuiz();
};

void TestQuizWindow::designBeforeTheFirstWord()
{
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat")});
    program.openQuiz(program.file(QStringLiteral("design.spl"), fixture));
    wMain *w = quizWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Zav Quillory v1.8"));
    // The field rectangles are checked pixel for pixel, right after a one-word list opens and
    // before any answer is given.
    QCOMPARE(w->efWord->geometry(), QRect(21, 176, 510, 39));
    QCOMPARE(w->cvCheck->geometry(), QRect(429, 227, 100, 76));
    QCOMPARE(w->stMustCorrect->text(),
             QStringLiteral("Enter the correct spelling of the word below to continue."));
    // The lower band lies below the visible content until a forced correction.
    QVERIFY(w->stMustCorrect->geometry().top() >= w->mHeight());
    QVERIFY(w->efForceCorrect->geometry().top() >= w->mHeight());
    QVERIFY(w->cvContinue->geometry().top() >= w->mHeight());
    // The program's look applied: base size plus six.
    const QFont scoreFont = w->stScore->font();
    mGlobals.iTheFontSize = 14;
    w->mAppearanceUpdate();
    // A base size of 14 plus six gives 20 pixels.
    QCOMPARE(w->efWord->font().pixelSize(), 20);
    QCOMPARE(w->stShowCorrect->font().pixelSize(), 20);
    QVERIFY(w->stShowCorrect->font().bold());
    QCOMPARE(w->stScore->font(), scoreFont); // left as it was
    // The base size is put back to 12 before the score check.
    mGlobals.iTheFontSize = 12;

    // However wide the font, the whole score line shows.
    mGlobals.iAsked = 1000;
    mGlobals.iScore = 999;
    mGlobals.iAskWords = 1000;
    w->mUpdateMainDisplay();
    QVERIFY(QFontMetrics(w->stScore->font()).horizontalAdvance(w->stScore->text()) <= w->stScore->width());
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 1000     Correct: 999     Words In This Quiz: 1000"));
}

void TestQuizWindow::listNameDifferingOnlyInCaseIsKept()
{
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat")});
    program.openQuiz(program.file(QStringLiteral("Pets.spl"), fixture));
    wMain *w = quizWindow();
    mGlobals.sListName = QStringLiteral("PETS.SPL");
    mGlobals.iAsked = 3;
    mGlobals.iScore = 2;
    mGlobals.iAskWords = 10;
    w->mUpdateMainDisplay();
    QCOMPARE(w->stListName->text(), QStringLiteral("Pets.spl"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Attempted: 3     Correct: 2     Words In This Quiz: 10"));
    mGlobals.sListName = QStringLiteral("other.spl");
    w->mUpdateMainDisplay();
    QCOMPARE(w->stListName->text(), QStringLiteral("other.spl"));
}

void TestQuizWindow::listNameShowsWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("letters with descenders") << "fixed_force.spl";
    QTest::newRow("a long name") << "Year 4 spelling, autumn term, week 11 - words with silent letters.spl";
}

void TestQuizWindow::listNameShowsWhole()
{
    QFETCH(QString, name);
    Program program;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat")});
    program.openQuiz(program.file(name, fixture));
    QLabel *label = quizWindow()->stListName;
    QCOMPARE(label->text(), name);
    const QFontMetrics metrics(label->font());
    QVERIFY(metrics.height() <= label->height()); // the underscore and the descenders too
    QVERIFY(metrics.horizontalAdvance(name) <= label->width());
    // The name label must end above the score label so the two do not overlap.
    QVERIFY(label->geometry().bottom() < quizWindow()->stScore->geometry().top());
}

void TestQuizWindow::diagnosticWindowText_data()
{
    QTest::addColumn<bool>("useAll");
    QTest::addColumn<QString>("text");
    // With ask-all off, a blank line follows the bUseAll line; with it on, TotalWords comes next
    // at once.
    QTest::newRow("ask-all off") << false
                                 << "bRandom TRUE\nbSpeechOn FALSE\nbSpelling TRUE\nbDefinitions FALSE\n"
                                    "Force Correct TRUE\nbUseAll FALSE\n\nTotalWords 7\nAsk Words 5\n"
                                    "Current Word 2\n\nsWord  \nsWordPron  say\nsWordDef  <nulldata/>\n";
    QTest::newRow("ask-all on") << true
                                << "bRandom TRUE\nbSpeechOn FALSE\nbSpelling TRUE\nbDefinitions FALSE\n"
                                   "Force Correct TRUE\nbUseAll TRUE\nTotalWords 7\nAsk Words 5\n"
                                   "Current Word 2\n\nsWord  \nsWordPron  say\nsWordDef  <nulldata/>\n";
}

void TestQuizWindow::diagnosticWindowText()
{
    QFETCH(bool, useAll);
    QFETCH(QString, text);
    Program program;
    mGlobals.bRandom = true;
    mGlobals.bSpeechOn = false;
    mGlobals.bShowCorrectSpelling = true;
    mGlobals.bDefinitionsOn = false;
    mGlobals.bForceCorrect = true;
    mGlobals.bUseAll = useAll;
    mGlobals.iTotalWords = 7;
    mGlobals.iAskWords = 5;
    mGlobals.iCurrentWord = 2;
    // An empty word prints as "sWord" followed by two spaces and nothing more.
    mGlobals.sQuizWord.clear();
    mGlobals.sQuizPron = QStringLiteral("say");
    mGlobals.sQuizDef = zav::listfile::kNullData;
    QCOMPARE(wVars::mVarsText(), text);
    mGlobals.bUseAll = false;
}

void TestQuizWindow::diagnosticWindowOpensBesideTheQuiz()
{
    Program program;
    // With bTest set before the quiz opens, the diagnostic window opens along with the quiz
    // window.
    mGlobals.bTest = true;
    ListFixture fixture;
    fixture.words = words({QStringLiteral("cat"), QStringLiteral("dog")});
    program.openQuiz(program.file(QStringLiteral("vars.spl"), fixture));
    wMain *w = quizWindow();
    wVars *vars = wVars::existing();
    QVERIFY(w && vars);
    QCOMPARE(vars->windowTitle(), QStringLiteral("wVars"));
    // The diagnostic window sits 550 pixels to the left of the quiz window.
    QCOMPARE(vars->x(), w->x() - 550);
    QCOMPARE(vars->Timer1->interval(), 250);
    QVERIFY(vars->Timer1->isActive());
    // The typed text is replaced on a timer tick; QTRY waits until the refreshed text shows "cat".
    vars->EditField1->setPlainText(QStringLiteral("typed"));
    QTRY_VERIFY(vars->EditField1->toPlainText().contains(QStringLiteral("sWord  cat\n")));
    // A right answer moves the quiz to "dog", which the window shows at a later tick.
    answer(w->efWord, QStringLiteral("cat"));
    QTRY_VERIFY(vars->EditField1->toPlainText().contains(QStringLiteral("sWord  dog\n")));
    mGlobals.bTest = false;
}

QTEST_MAIN(TestQuizWindow)
#include "test_quizwindow.moc"
