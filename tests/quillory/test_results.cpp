// The two results windows, driven as a student would: their texts, the name
// field, the chime, the hover labels and the three ways out (New Quiz,
// File > Close, Quit), each of which closes the window exactly once.

#include "test_app_support.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "quizapp/App.h"
#include "quizapp/MenuBar1.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"
#include "quizapp/wSplash.h"
#include "scriptedplatform.h"
#include "windows.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

using namespace quillory;

using zav::testing::bringToFront;

using zav::listfile::kNullData;

namespace {
// perfect picks wResults, and otherwise wResults2 is used; calling instance() is what opens the
// window in these tests, so the chime and texts checked later come from this call alone.
ResultsWindow *openResults(bool perfect)
{
    if (perfect)
        return wResults::instance();
    return wResults2::instance();
}

// Pairs with openResults, so a test can ask whether the window it opened is still there.
bool resultsOpen(bool perfect)
{
    return perfect ? wResults::exists() : wResults2::exists();
}

// Takes the first QLabel child whose text matches exactly and reports its visibility; a missing
// label and a hidden one both give false.
bool hintShown(QWidget *window, const QString &text)
{
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *l : labels) {
        if (l->text() == text)
            return l->isVisible();
    }
    return false;
}
} // namespace

// One App and ScriptedPlatform are made for each test function, and most functions run once for
// each results window through addPerfectColumn.
class TestResults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void perfectScoreWindowShowsTheResult();
    void missedWordsWindowListsTheWordsToStudy();
    void nameFieldHasTheFocusAndTakesTyping_data();
    void nameFieldHasTheFocusAndTakesTyping();
    void noChimeWithSoundsOff();
    void listNameIsShownAsPlainText_data();
    void listNameIsShownAsPlainText();
    void listNameShowsWhole_data();
    void listNameShowsWhole();
    void hoverLabelsShowOnlyUnderThePointer_data();
    void hoverLabelsShowOnlyUnderThePointer();
    void hoverLabelsLieUnderTheirButtons_data();
    void hoverLabelsLieUnderTheirButtons();

    void newQuizPlaysTheClickThenShowsTheStartWindow_data();
    void newQuizPlaysTheClickThenShowsTheStartWindow();
    void newQuizWithSoundsOffDoesNotWait();
    void secondWayOutDuringTheClickClosesOnce();
    void closedWhileTheClickPlaysStillLeadsToTheStartWindow();
    void fileCloseLeadsToTheStartWindowSilently_data();
    void fileCloseLeadsToTheStartWindowSilently();
    void windowManagerCloseActsAsFileClose_data();
    void windowManagerCloseActsAsFileClose();
    void quitClosesTheWindowOnceThenQuits_data();
    void quitClosesTheWindowOnceThenQuits();
    void quitButtonPictureWhilePressed_data();
    void quitButtonPictureWhilePressed();
    void printLeavesTheWindowAsItWas_data();
    void printLeavesTheWindowAsItWas();
    void pasteIntoTheWordsToStudy_data();
    void pasteIntoTheWordsToStudy();

private:
    // Shared _data body that gives one row per results window.
    void addPerfectColumn();
    // Created in init and deleted in cleanup, so no test function inherits another's recorded
    // sounds or quits.
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
};

void TestResults::addPerfectColumn()
{
    QTest::addColumn<bool>("perfect");
    QTest::newRow("wResults") << true;
    QTest::newRow("wResults2") << false;
}

void TestResults::init()
{
    // The scripted platform is made before App, and cleanup deletes them in the reverse order.
    mPlatform = new zav::testing::ScriptedPlatform;
    mApp = new App;
    QVERIFY(mApp->Event_Open());
    // As the engine leaves things at the end of a quiz.
    mGlobals.sListName = QStringLiteral("weather.spl");
    mGlobals.iScore = 7;
    mGlobals.iAsked = 10;
    mGlobals.iAskWords = 10;
    mGlobals.sMissed = QStringLiteral("cloud\nfrost\nthunder\n");
}

void TestResults::cleanup()
{
    // Windows are closed while App still exists, and only then is App deleted.
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
}

void TestResults::perfectScoreWindowShowsTheResult()
{
    // Raised to ten, so the score matches what the perfect window is for.
    mGlobals.iScore = 10;
    wResults *w = wResults::instance();

    QCOMPARE(w->windowTitle(), QStringLiteral("Results"));
    QCOMPARE(w->stTitle->text(), QStringLiteral("weather.spl"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Correct: 10     Total Words: 10"));
    QCOMPARE(w->stYourName->text(), QStringLiteral("Your Name:"));
    QVERIFY(w->efName->text().isEmpty());
    // The perfect window has no missed-words field at all.
    QVERIFY(!w->efMissedWords);
    QCOMPARE(w->centralWidget()->size(), QSize(453, 365));
    // The window shows no close box, yet windowManagerCloseActsAsFileClose still closes it from
    // outside.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    // Opening plays the chime once and plays nothing to its end.
    QCOMPARE(mPlatform->sound.played, QStringList{QStringLiteral("chime")});
    QVERIFY(mPlatform->sound.playedToEnd.isEmpty());
    // The window reads the score and leaves it alone.
    QCOMPARE(mGlobals.iScore, 10);
    QCOMPARE(mGlobals.sListName, QStringLiteral("weather.spl"));
}

void TestResults::missedWordsWindowListsTheWordsToStudy()
{
    wResults2 *w = wResults2::instance();

    QCOMPARE(w->windowTitle(), QStringLiteral("Results"));
    QCOMPARE(w->stTitle->text(), QStringLiteral("weather.spl"));
    QCOMPARE(w->stScore->text(), QStringLiteral("Correct: 7     Total Words: 10"));
    QVERIFY(w->efMissedWords);
    // The missed words from sMissed follow a "Words to study:" heading line.
    QCOMPARE(w->efMissedWords->toPlainText(),
             QStringLiteral("Words to study:\ncloud\nfrost\nthunder\n"));
    // The list is editable; pasteIntoTheWordsToStudy types into it.
    QVERIFY(!w->efMissedWords->isReadOnly());
    // Taller than the perfect window, which is 453 by 365.
    QCOMPARE(w->centralWidget()->size(), QSize(453, 513));
    // The look: 18 for what the student reads, 14 for the print buffer.
    for (QWidget *c : {static_cast<QWidget *>(w->efMissedWords), static_cast<QWidget *>(w->stTitle),
                       static_cast<QWidget *>(w->stScore), static_cast<QWidget *>(w->stYourName),
                       static_cast<QWidget *>(w->efName)})
        QCOMPARE(c->font().pixelSize(), 18);
    QCOMPARE(w->efForPrint->font().pixelSize(), 14);
    QCOMPARE(mPlatform->sound.played, QStringList{QStringLiteral("chime")});
    QCOMPARE(mGlobals.sMissed, QStringLiteral("cloud\nfrost\nthunder\n"));
}

void TestResults::nameFieldHasTheFocusAndTakesTyping_data() { addPerfectColumn(); }

void TestResults::nameFieldHasTheFocusAndTakesTyping()
{
    QFETCH(bool, perfect);
    ResultsWindow *w = openResults(perfect);
    QVERIFY(bringToFront(w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->efName));
    // Typing goes to whatever has focus, so the text arriving in efName shows that the focus
    // really is there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Robin"));
    QCOMPARE(w->efName->text(), QStringLiteral("Robin"));
}

void TestResults::noChimeWithSoundsOff()
{
    // No chime is asked for when the window opens with sounds off.
    mGlobals.bSoundOn = false;
    wResults2::instance();
    QVERIFY(mPlatform->sound.played.isEmpty());
}

void TestResults::listNameIsShownAsPlainText_data() { addPerfectColumn(); }

void TestResults::listNameIsShownAsPlainText()
{
    QFETCH(bool, perfect);
    // A file name is free text: one that looks like markup is shown as typed.
    mGlobals.sListName = QStringLiteral("<i>pets</i>.spl");
    ResultsWindow *w = openResults(perfect);
    QCOMPARE(w->stTitle->text(), QStringLiteral("<i>pets</i>.spl"));
    QCOMPARE(w->stTitle->textFormat(), Qt::PlainText);
    QCOMPARE(w->stScore->textFormat(), Qt::PlainText);
}

void TestResults::listNameShowsWhole_data()
{
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<QString>("name");
    // Two names for each window make four rows, labelled with the window's name through addRow's
    // %s.
    for (const bool perfect : {true, false}) {
        const char *window = perfect ? "wResults" : "wResults2";
        QTest::addRow("%s, descenders", window) << perfect << "Weekly spelling_quiz.spl";
        QTest::addRow("%s, a long name", window)
            << perfect << "Spelling list for week twelve of the autumn term (Year 4).spl";
    }
}

void TestResults::listNameShowsWhole()
{
    QFETCH(bool, perfect);
    QFETCH(QString, name);
    mGlobals.sListName = name;
    ResultsWindow *w = openResults(perfect);
    QCOMPARE(w->stTitle->text(), name);
    // Shrunk where it must be, to a size that fits the label's width and
    // height, the descenders included.
    const QFontMetrics metrics(w->stTitle->font());
    // The font chosen for the title must fit the whole name into the label's width; the message
    // gives both numbers.
    QVERIFY2(metrics.horizontalAdvance(name) <= w->stTitle->width(),
             qPrintable(QStringLiteral("%1 of %2").arg(metrics.horizontalAdvance(name)).arg(w->stTitle->width())));
    // The font's height, descenders included, fits inside the label.
    QVERIFY(metrics.height() <= w->stTitle->height());
    // The title stays above the score line.
    QVERIFY(w->stTitle->geometry().bottom() < w->stScore->geometry().top());
}

void TestResults::hoverLabelsShowOnlyUnderThePointer_data() { addPerfectColumn(); }

void TestResults::hoverLabelsShowOnlyUnderThePointer()
{
    QFETCH(bool, perfect);
    ResultsWindow *w = openResults(perfect);
    const QList<QPair<QWidget *, QString>> buttons{{w->cvNewQuiz, QStringLiteral("New Quiz")},
                                                   {w->cvQuit, QStringLiteral("Quit")},
                                                   {w->cvPrint, QStringLiteral("Print")}};
    // No hover label is shown before the pointer enters a button.
    for (const auto &[button, text] : buttons)
        QVERIFY2(!hintShown(w, text), qPrintable(text));
    for (const auto &[button, text] : buttons) {
        // Local, scene and global positions are all (5, 5), a point inside the button.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        // Only the label of the entered button shows.
        for (const auto &[other, otherText] : buttons)
            QCOMPARE(hintShown(w, otherText), otherText == text);
        QEvent leave(QEvent::Leave);
        // Leave hides the label again.
        QApplication::sendEvent(button, &leave);
        QVERIFY(!hintShown(w, text));
    }
}

void TestResults::hoverLabelsLieUnderTheirButtons_data() { addPerfectColumn(); }

void TestResults::hoverLabelsLieUnderTheirButtons()
{
    QFETCH(bool, perfect);
    ResultsWindow *w = openResults(perfect);
    // Labels lie 347 down in the perfect window and 493 down in the missed-words window.
    const int top = perfect ? 347 : 493;
    // Each entry holds the label, its object name, its text and its left edge; New Quiz and Print
    // sit one pixel apart between the two windows.
    const QList<std::tuple<QLabel *, QString, QString, int>> labels{
        {w->stAgain, QStringLiteral("stAgain"), QStringLiteral("New Quiz"), perfect ? 30 : 31},
        {w->stQuit, QStringLiteral("stQuit"), QStringLiteral("Quit"), 176},
        {w->stPrint, QStringLiteral("stPrint"), QStringLiteral("Print"), perfect ? 324 : 323}};
    for (const auto &[label, name, text, left] : labels) {
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->objectName(), name);
        QCOMPARE(label->text(), text);
        // Every label is 100 by 20.
        QCOMPARE(label->geometry(), QRect(left, top, 100, 20));
        QCOMPARE(label->font().pixelSize(), 10);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

void TestResults::newQuizPlaysTheClickThenShowsTheStartWindow_data() { addPerfectColumn(); }

void TestResults::newQuizPlaysTheClickThenShowsTheStartWindow()
{
    QFETCH(bool, perfect);
    ResultsWindow *w = openResults(perfect);
    QSignalSpy closed(w, &ResultsWindow::resultsClosed);
    bool openDuringClick = false;
    bool startDuringClick = true;
    const zav::Canvas *button = w->cvNewQuiz;
    bool normalPictureDuringClick = false;
    // The hook runs while sndSelect plays to its end: the results window is still open, the start
    // window is not yet shown, and the button is already back on its normal picture.
    mPlatform->sound.onPlayToEnd = [&](const QString &) {
        openDuringClick = resultsOpen(perfect);
        startDuringClick = wSplash::exists();
        normalPictureDuringClick
            = button->backdrop() == zav::picture(QStringLiteral("pAgainButtonGraphic_th1"));
    };
    // What the close event sees, as the score report will.
    QString titleOnClose, listNameOnClose;
    qint32 scoreOnClose = -1;
    // Records what the score report would read at close.
    connect(w, &ResultsWindow::resultsClosed, this, [&] {
        titleOnClose = w->stTitle->text();
        listNameOnClose = mGlobals.sListName;
        scoreOnClose = mGlobals.iScore;
    });

    QTest::mouseClick(w->cvNewQuiz, Qt::LeftButton);

    QCOMPARE(mPlatform->sound.playedToEnd, QStringList{QStringLiteral("sndSelect")});
    QVERIFY(openDuringClick);
    QVERIFY(!startDuringClick);
    QVERIFY(normalPictureDuringClick);
    QVERIFY(wSplash::exists());
    QVERIFY(wSplash::existing()->isVisible());
    QVERIFY(mGlobals.bSplashIsOpen);
    QVERIFY(!resultsOpen(perfect));
    QCOMPARE(closed.count(), 1);
    // The start window was open first: its reset had run, the score had not gone.
    QCOMPARE(titleOnClose, QStringLiteral("weather.spl"));
    // sListName is kNullData at close, so the start window's reset ran before resultsClosed, while
    // the title and the score of seven were still in place.
    QCOMPARE(listNameOnClose, kNullData);
    QCOMPARE(scoreOnClose, 7);
    QCOMPARE(mGlobals.iAsked, 10);
    QCOMPARE(mPlatform->system.quits, 0);
}

void TestResults::newQuizWithSoundsOffDoesNotWait()
{
    // With sounds off, New Quiz goes straight to the start window without playing anything.
    mGlobals.bSoundOn = false;
    wResults2 *w = wResults2::instance();
    QTest::mouseClick(w->cvNewQuiz, Qt::LeftButton);
    QVERIFY(mPlatform->sound.played.isEmpty());
    QVERIFY(wSplash::exists());
    QVERIFY(!wResults2::exists());
}

void TestResults::secondWayOutDuringTheClickClosesOnce()
{
    wResults2 *w = wResults2::instance();
    QSignalSpy closed(w, &ResultsWindow::resultsClosed);
    // During the click's sound, File > Close and a second New Quiz are both tried; only one close
    // and one sound played to its end must result.
    mPlatform->sound.onPlayToEnd = [w](const QString &) {
        w->_FileClose_Action();
        QTest::mouseClick(w->cvNewQuiz, Qt::LeftButton);
    };
    QTest::mouseClick(w->cvNewQuiz, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(mPlatform->sound.playedToEnd.size(), 1);
    QVERIFY(wSplash::exists());
    QVERIFY(!wResults2::exists());
}

void TestResults::closedWhileTheClickPlaysStillLeadsToTheStartWindow()
{
    wResults *w = wResults::instance();
    QSignalSpy closed(w, &ResultsWindow::resultsClosed);
    // The window is closed from outside during the sound, and the New Quiz path must still end on
    // a visible start window.
    mPlatform->sound.onPlayToEnd = [w](const QString &) { w->close(); };
    QTest::mouseClick(w->cvNewQuiz, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(wSplash::exists());
    QVERIFY(wSplash::existing()->isVisible());
    QVERIFY(!wResults::exists());
}

void TestResults::fileCloseLeadsToTheStartWindowSilently_data() { addPerfectColumn(); }

void TestResults::fileCloseLeadsToTheStartWindowSilently()
{
    QFETCH(bool, perfect);
    ResultsWindow *w = openResults(perfect);
    QVERIFY(bringToFront(w));
    QSignalSpy closed(w, &ResultsWindow::resultsClosed);
    // Clears the opening chime, so only sounds made by the close are counted.
    mPlatform->sound.played.clear();

    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);

    QVERIFY(mPlatform->sound.played.isEmpty());
    QVERIFY(wSplash::exists());
    QVERIFY(!resultsOpen(perfect));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(mPlatform->system.quits, 0);
}

void TestResults::windowManagerCloseActsAsFileClose_data() { addPerfectColumn(); }

void TestResults::windowManagerCloseActsAsFileClose()
{
    QFETCH(bool, perfect);
    ResultsWindow *w = openResults(perfect);
    QSignalSpy closed(w, &ResultsWindow::resultsClosed);

    // Unlike the quiz window, a results window accepts a close from outside.
    QVERIFY(w->close());

    QVERIFY(wSplash::exists());
    QVERIFY(wSplash::existing()->isVisible());
    QVERIFY(!resultsOpen(perfect));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(mPlatform->system.quits, 0);
}

void TestResults::quitClosesTheWindowOnceThenQuits_data()
{
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("wResults, Quit button") << true << false;
    QTest::newRow("wResults2, Quit button") << false << false;
    QTest::newRow("wResults, File > Quit") << true << true;
    QTest::newRow("wResults2, File > Quit") << false << true;
}

void TestResults::quitClosesTheWindowOnceThenQuits()
{
    QFETCH(bool, perfect);
    QFETCH(bool, byMenu);
    ResultsWindow *w = openResults(perfect);
    QVERIFY(bringToFront(w));
    QSignalSpy closed(w, &ResultsWindow::resultsClosed);
    int quitsWhenClosed = -1;
    // The count is taken when resultsClosed fires; zero there shows the window closed before the
    // quit reached the system.
    connect(w, &ResultsWindow::resultsClosed, this,
            [&] { quitsWhenClosed = mPlatform->system.quits; });

    if (byMenu)
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    else
        QTest::mouseClick(w->cvQuit, Qt::LeftButton);

    QCOMPARE(closed.count(), 1);
    QCOMPARE(quitsWhenClosed, 0); // closed before the quit
    QCOMPARE(mPlatform->system.quits, 1);
    QVERIFY(!resultsOpen(perfect));
    // No start window is shown on the way out.
    QVERIFY(!wSplash::exists()); // no start window on the way out
}

void TestResults::quitButtonPictureWhilePressed_data()
{
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<QString>("pressedPicture");
    // wResults keeps the normal door picture while pressed, and wResults2 swaps in the depressed
    // one.
    QTest::newRow("wResults keeps the door") << true << QStringLiteral("pDoorButton_th1");
    QTest::newRow("wResults2 shows it pressed") << false << QStringLiteral("pDoorButtondepressed_th1");
}

void TestResults::quitButtonPictureWhilePressed()
{
    QFETCH(bool, perfect);
    QFETCH(QString, pressedPicture);
    ResultsWindow *w = openResults(perfect);
    QCOMPARE(w->cvQuit->backdrop(), zav::picture(QStringLiteral("pDoorButton_th1")));
    QTest::mousePress(w->cvQuit, Qt::LeftButton);
    QCOMPARE(w->cvQuit->backdrop(), zav::picture(pressedPicture));
    QCOMPARE(mPlatform->system.quits, 0);
    // The release is what quits.
    QTest::mouseRelease(w->cvQuit, Qt::LeftButton);
    QCOMPARE(mPlatform->system.quits, 1);
}

void TestResults::printLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("wResults, Print button") << true << false;
    QTest::newRow("wResults2, Print button") << false << false;
    QTest::newRow("wResults, File > Print") << true << true;
    QTest::newRow("wResults2, File > Print") << false << true;
}

void TestResults::printLeavesTheWindowAsItWas()
{
    QFETCH(bool, perfect);
    QFETCH(bool, byMenu);
    ResultsWindow *w = openResults(perfect);
    QVERIFY(bringToFront(w));
    // A typed name must survive printing.
    w->efName->setText(QStringLiteral("Robin"));
    // Clears the chime, so only the print's own sounds are counted.
    mPlatform->sound.played.clear();

    if (byMenu)
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    else
        QTest::mouseClick(w->cvPrint, Qt::LeftButton);

    // The button clicks without waiting; the menu item is silent.
    QCOMPARE(mPlatform->sound.played,
             byMenu ? QStringList() : QStringList{QStringLiteral("sndSelect")});
    QVERIFY(mPlatform->sound.playedToEnd.isEmpty());
    QVERIFY(resultsOpen(perfect));
    QCOMPARE(w->efName->text(), QStringLiteral("Robin"));
    // The print button is back on its normal picture afterwards.
    QCOMPARE(w->cvPrint->backdrop(), zav::picture(QStringLiteral("pPrinterButton_th1")));
    QVERIFY(!wSplash::exists());
}

void TestResults::pasteIntoTheWordsToStudy_data()
{
    QTest::addColumn<bool>("withText");
    // Qt 6.4's paste crashed on data that offers no format at all, which is
    // what the X clipboard hands over when nothing holds it.
    QTest::newRow("data without any format") << false;
    // A second row puts plain text on the clipboard.
    QTest::newRow("plain text") << true;
}

// The student clicks into the words to study and presses Ctrl+V.
void TestResults::pasteIntoTheWordsToStudy()
{
    QFETCH(bool, withText);
    QClipboard *board = QGuiApplication::clipboard();
    // setMimeData hands ownership of the data to the clipboard; for the no-format row it carries
    // no text at all.
    auto *data = new QMimeData;
    if (withText)
        data->setText(QStringLiteral("drizzle"));
    board->setMimeData(data);
    wResults2 *w = wResults2::instance();
    QVERIFY(bringToFront(w));
    // The click gives efMissedWords the focus; the expected text puts the pasted word after the
    // last newline, so the click point lies past the end of the text.
    QTest::mouseClick(w->efMissedWords->viewport(), Qt::LeftButton, {}, QPoint(300, 140));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->efMissedWords));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // Empties the clipboard so later tests do not find this data.
    board->clear();

    const QString before = QStringLiteral("Words to study:\ncloud\nfrost\nthunder\n");
    // Data with no format leaves the list as it was.
    QCOMPARE(w->efMissedWords->toPlainText(), withText ? before + QStringLiteral("drizzle") : before);
}

QTEST_MAIN(TestResults)
#include "test_results.moc"
