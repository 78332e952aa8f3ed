// Printing the results: the text a results window prints, and the pages it
// makes (printed to PDF and read back): the banner on the first page only,
// the award for a perfect score, the words to study over as many pages as
// they need, and a window that stays put while its pages are made.

#include "test_app_support.h"

#include "common/blockprinter.h"
#include "pdfpages.h"
#include "quizapp/App.h"
#include "quizapp/resultsprint.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"
#include "scriptedplatform.h"
#include "windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace quillory;

using zav::testing::bringToFront;

using zav::testing::pdfLines;
using zav::testing::pdfPageCount;
using zav::testing::pdfWordBoxes;
using zav::testing::pdfWords;

namespace {
// The pictures are drawn, not written: they are found by their colours on the
// page, the banner's sky blue and the award's gold.
bool skyBlue(const QColor &c)
{
    return c.blue() > 150 && c.red() < 120 && c.green() > 100 && c.green() < 180;
}
bool gold(const QColor &c)
{
    return c.red() > 200 && c.green() > 150 && c.blue() < 110;
}
constexpr int kDpi = 36;
const QRectF kBannerPlace(50, 100, 432, 40);
const QRectF kAwardPlace(50, 400, 240, 240);

QString missedWords(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("word%1\n").arg(i);
    return text;
}
} // namespace

class TestResultsPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void printText_data();
    void printText();
    void printout_data();
    void printout();
    void perfectScoreTextPastItsBlockGoesOn();
    void editedWordsToStudyArePrinted();
    void cancelPrintsNothingAndLeavesTheBufferEmpty();
    void failingPrinterIsToldAndTheBufferEmptied();
    void windowStaysWhilePagesAreMade();

private:
    ResultsWindow *openResults(bool perfect);
    void print(ResultsWindow *w, bool answer = true);
    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
    QTemporaryDir mDir;
    QString pdf() const { return mDir.filePath(QStringLiteral("results.pdf")); }
};

void TestResultsPrint::init()
{
    mPlatform = new zav::testing::ScriptedPlatform;
    mPlatform->dialogs.printToPdf = pdf();
    QFile::remove(pdf());
    mApp = new App;
    QVERIFY(mApp->Event_Open());
    mGlobals.bSoundOn = false;
    mGlobals.sListName = QStringLiteral("weather.spl");
    mGlobals.iScore = 7;
    mGlobals.iAsked = 10;
    mGlobals.sMissed = QStringLiteral("cloud\nfrost\nthunder\n");
}

void TestResultsPrint::cleanup()
{
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
}

ResultsWindow *TestResultsPrint::openResults(bool perfect)
{
    if (perfect) {
        mGlobals.iScore = mGlobals.iAsked;
        return wResults::instance();
    }
    return wResults2::instance();
}

void TestResultsPrint::print(ResultsWindow *w, bool answer)
{
    mPlatform->dialogs.printAnswers.enqueue(answer);
    QVERIFY(bringToFront(w));
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(mPlatform->dialogs.printDialogs, 1);
}

void TestResultsPrint::printText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("text");
    const QString score = QStringLiteral("Correct: 7     Total Words: 10");
    QTest::newRow("perfect score, no name")
        << "" << "" << "\n\n\n\n" + score + "\n\n";
    QTest::newRow("with the words to study")
        << "Robin" << "Words to study:\ncloud\nfrost\n"
        << "\n\nRobin\n\n" + score + "\n\nWords to study:\ncloud\nfrost\n";
    QTest::newRow("no line end added after the words")
        << "Robin" << "Words to study:\ncloud"
        << "\n\nRobin\n\n" + score + "\n\nWords to study:\ncloud";
}

void TestResultsPrint::printText()
{
    QFETCH(QString, name);
    QFETCH(QString, words);
    QFETCH(QString, text);
    QCOMPARE(resultsPrintText(name, QStringLiteral("Correct: 7     Total Words: 10"), words),
             text);
}

void TestResultsPrint::printout_data()
{
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("pages");

    QTest::newRow("perfect score, no name") << true << "" << 0 << 1;
    QTest::newRow("perfect score with a name") << true << "Robin" << 0 << 1;
    QTest::newRow("three words to study") << false << "Robin" << 3 << 1;
    // Lines of 14 points: about 30 fit the first block, 38 each later one.
    QTest::newRow("words to study over three pages") << false << "Robin" << 90 << 3;
}

void TestResultsPrint::printout()
{
    QFETCH(bool, perfect);
    QFETCH(QString, name);
    QFETCH(int, missed);
    QFETCH(int, pages);
    if (missed > 0)
        mGlobals.sMissed = missedWords(missed);
    ResultsWindow *w = openResults(perfect);
    w->efName->setText(name);
    print(w);

    QCOMPARE(mPlatform->dialogs.messages, QStringList());
    QCOMPARE(pdfPageCount(pdf()), pages);

    // The banner at the top of page 1 only; the award on page 1 for a
    // perfect score.
    for (int page = 1; page <= pages; ++page) {
        const QImage image = zav::testing::pdfPageImage(pdf(), page, kDpi);
        QVERIFY(!image.isNull());
        const int blue = zav::testing::pixelsIn(image, kBannerPlace, kDpi, skyBlue);
        QVERIFY2(page == 1 ? blue > 100 : blue == 0, qPrintable(QString::number(blue)));
        const int award = zav::testing::pixelsIn(image, kAwardPlace, kDpi, gold);
        QVERIFY2(page == 1 && perfect ? award > 100 : award == 0, qPrintable(QString::number(award)));
    }
    // The pictures are drawn on the paper as lines, fills and text, as sharp
    // as the printer prints, not pasted in as screen-sharp bitmaps.
    QCOMPARE(zav::testing::pdfPicturesPerPage(pdf()), QList<int>(pages, 0));
    // The text, in order, over all pages.
    QStringList text;
    for (int page = 1; page <= pages; ++page)
        text += pdfWords(pdf(), page);
    QStringList expected = name.isEmpty() ? QStringList() : QStringList{name};
    expected << "Correct:" << QString::number(mGlobals.iScore) << "Total" << "Words:" << "10";
    if (!perfect) {
        expected << "Words" << "to" << "study:";
        for (const QString &word : mGlobals.sMissed.split('\n', Qt::SkipEmptyParts))
            expected << word;
    }
    QCOMPARE(text, expected);

    // Page 1's text starts under the banner; later pages' 50 points down.
    const auto first = pdfWordBoxes(pdf(), 1);
    QVERIFY(!first.isEmpty());
    QVERIFY2(first.first().box.top() >= 140, qPrintable(QString::number(first.first().box.top())));
    for (int page = 2; page <= pages; ++page) {
        const auto boxes = pdfWordBoxes(pdf(), page);
        QVERIFY(!boxes.isEmpty());
        QVERIFY2(boxes.first().box.top() >= 50 && boxes.first().box.top() < 56,
                 qPrintable(QString::number(boxes.first().box.top())));
    }
    // The window is as it was, its print buffer empty and off again.
    QVERIFY(w->isVisible());
    QCOMPARE(w->efName->text(), name);
    QVERIFY(w->efForPrint->toPlainText().isEmpty());
    QVERIFY(!w->efForPrint->isEnabled());
}

// A perfect score whose text runs past its 504-point block goes on over a
// second page instead of being dropped.
void TestResultsPrint::perfectScoreTextPastItsBlockGoesOn()
{
    QStringList name;
    for (int i = 1; i <= 500; ++i)
        name << QStringLiteral("n%1").arg(i);
    ResultsWindow *w = openResults(true);
    w->efName->setText(name.join(QLatin1Char(' ')));
    print(w);

    const int pages = pdfPageCount(pdf());
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QStringList printed;
    for (int page = 1; page <= pages; ++page)
        printed += pdfWords(pdf(), page);
    for (const QString &part : {QStringLiteral("n500"), QStringLiteral("Correct:")})
        QVERIFY2(printed.contains(part), qPrintable(part));
    const QImage second = zav::testing::pdfPageImage(pdf(), 2, kDpi);
    QCOMPARE(zav::testing::pixelsIn(second, kBannerPlace, kDpi, skyBlue), 0);
}

void TestResultsPrint::editedWordsToStudyArePrinted()
{
    ResultsWindow *w = openResults(false);
    w->efMissedWords->setPlainText(QStringLiteral("Words to study:\ncloud\nthunder\nhail\n"));
    print(w);
    const QStringList lines = pdfLines(pdf(), 1);
    const int at = lines.indexOf(QStringLiteral("Words to study:"));
    QVERIFY(at > 0);
    QCOMPARE(lines.mid(at), (QStringList{"Words to study:", "cloud", "thunder", "hail"}));
    // The field itself keeps the student's edit.
    QCOMPARE(w->efMissedWords->toPlainText(), QStringLiteral("Words to study:\ncloud\nthunder\nhail\n"));
}

void TestResultsPrint::cancelPrintsNothingAndLeavesTheBufferEmpty()
{
    ResultsWindow *w = openResults(false);
    print(w, false);
    QVERIFY(!QFile::exists(pdf()));
    QCOMPARE(mPlatform->dialogs.messages, QStringList());
    QVERIFY(w->efForPrint->toPlainText().isEmpty());
    QVERIFY(!w->efForPrint->isEnabled());

    // Printing again afterwards works.
    mPlatform->dialogs.printAnswers.enqueue(true);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(pdfPageCount(pdf()), 1);
}

void TestResultsPrint::failingPrinterIsToldAndTheBufferEmptied()
{
    mPlatform->dialogs.printToPdf = mDir.filePath(QStringLiteral("no-such-folder/results.pdf"));
    ResultsWindow *w = openResults(true);
    print(w);
    QCOMPARE(mPlatform->dialogs.messages, QStringList{QString::fromLatin1(zav::kPrintFailedText)});
    QVERIFY(w->efForPrint->toPlainText().isEmpty());
    QVERIFY(!w->efForPrint->isEnabled());
    QVERIFY(wResults::exists());
}

// Between pages the event loop runs; a close that arrives then is refused,
// so the page loop never works on a window that has gone.
void TestResultsPrint::windowStaysWhilePagesAreMade()
{
    mGlobals.sMissed = missedWords(90);
    ResultsWindow *w = openResults(false);
    QVERIFY(bringToFront(w));
    bool closed = true;
    QTimer::singleShot(0, w, [&] { closed = w->close(); });
    mPlatform->dialogs.printAnswers.enqueue(true);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!closed);
    QVERIFY(wResults2::exists());
    QCOMPARE(pdfPageCount(pdf()), 3);
}

QTEST_MAIN(TestResultsPrint)
#include "test_resultsprint.moc"
