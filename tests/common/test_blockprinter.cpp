// The shared block printer: whole lines per block, as many pages as the text
// needs and no more, points on the page, and the printer dialog's outcomes.

#include "common/blockprinter.h"
#include "pdfpages.h"
#include "scriptedplatform.h"
#include "windows.h"
#include "withoutwindowmanager.h"

#include <QFont>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <QtTest>

using namespace zav;
using namespace zav::testing;

namespace {

// Lines "line1" ... "lineN" in a 12-point font.
std::unique_ptr<QTextDocument> numberedLines(int n, int size = 12)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("line%1").arg(i);
    return plainPrintText(lines.join(QLatin1Char('\n')), QStringLiteral("DejaVu Sans"), size);
}

QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("line%1").arg(i);
    return out;
}

} // namespace

class TestBlockPrinter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void blocksTakeWholeLinesInOrder_data();
    void blocksTakeWholeLinesInOrder();
    void lineTallerThanBlockStillMovesOn();
    void textIsPlacedInPoints();
    void longLineWrapsInsideTheBlock();
    void longParagraphRunsOnWithoutRepeats();
    void trailingEmptyLinesStartNoPage();
    void styledTextKeepsItsSizes();
    void dialogOutcomes_data();
    void dialogOutcomes();
    void windowCannotCloseWhilePrinting();
    void keyboardGoesBackToTheWindowThatPrinted_data();
    void keyboardGoesBackToTheWindowThatPrinted();

private:
    std::unique_ptr<ScriptedPlatform> mPlatform;
    QTemporaryDir mDir;
    QString pdf() const { return mDir.filePath(QStringLiteral("out.pdf")); }
};

void TestBlockPrinter::init()
{
    mPlatform = std::make_unique<ScriptedPlatform>();
    mPlatform->dialogs.printToPdf = pdf();
    QFile::remove(pdf());
}

void TestBlockPrinter::blocksTakeWholeLinesInOrder_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<qreal>("firstHeight");
    QTest::addColumn<qreal>("laterHeight");
    QTest::addColumn<int>("pageCount");

    // A 12-point line is about 14 points high: 41 lines fill 576 points.
    QTest::newRow("one line") << 1 << 576.0 << 576.0 << 1;
    QTest::newRow("one page") << 20 << 576.0 << 576.0 << 1;
    QTest::newRow("three pages, the last one short") << 90 << 576.0 << 576.0 << 3;
    QTest::newRow("short first block") << 50 << 100.0 << 648.0 << 2;
    QTest::newRow("blocks of one line each") << 4 << 10.0 << 10.0 << 4;
}

// Every line is printed once, in order, page after page; the page count is
// what the blocks' whole lines need, with no empty page at the end.
void TestBlockPrinter::blocksTakeWholeLinesInOrder()
{
    QFETCH(int, lines);
    QFETCH(qreal, firstHeight);
    QFETCH(qreal, laterHeight);
    QFETCH(int, pageCount);
    auto doc = numberedLines(lines);
    QCOMPARE(BlockPrinter(*doc).lineCount(), lines);

    PrintPages pages;
    pages.first.height = firstHeight;
    pages.later.height = laterHeight;
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, nullptr, pages), PrintOutcome::Printed);
    QCOMPARE(mPlatform->dialogs.messages, QStringList());
    QCOMPARE(pdfPageCount(pdf()), pageCount);
    QStringList all;
    int line = 1;
    for (int page = 1; page <= pageCount; ++page) {
        const QStringList words = pdfWords(pdf(), page);
        QVERIFY2(!words.isEmpty(), "no empty pages");
        QCOMPARE(words.first(), QStringLiteral("line%1").arg(line));
        line += words.size();
        all += words;
        // Each block keeps within its height.
        const auto boxes = pdfWordBoxes(pdf(), page);
        const qreal top = page == 1 ? pages.first.topLeft.y() : pages.later.topLeft.y();
        const qreal height = page == 1 ? firstHeight : laterHeight;
        if (words.size() > 1)
            QVERIFY2(boxes.last().box.bottom() <= top + height + 1,
                     qPrintable(QStringLiteral("page %1 ends at %2").arg(page).arg(boxes.last().box.bottom())));
    }
    QCOMPARE(all, numbered(1, lines));
}

// A line taller than any block takes a block of its own and the text goes on.
void TestBlockPrinter::lineTallerThanBlockStillMovesOn()
{
    auto doc = numberedLines(3, 100);
    BlockPrinter blocks(*doc);
    QCOMPARE(blocks.linesInNextBlock(100), 1);

    PrintPages pages;
    pages.first.height = pages.later.height = 100;
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, nullptr, pages), PrintOutcome::Printed);
    QCOMPARE(pdfPageCount(pdf()), 3);
    QCOMPARE(pdfWords(pdf(), 3), QStringList{QStringLiteral("line3")});
}

// Blocks stand where they are asked to, in points from the paper's corner,
// and a 12-point font prints 12 points high; page 1's pictures come before
// and after its block, never on later pages.
void TestBlockPrinter::textIsPlacedInPoints()
{
    auto doc = numberedLines(80);
    PrintPages pages;
    pages.first = {QPointF(50, 110), 576};
    pages.later = {QPointF(70, 50), 648};
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    int decorated = 0, finished = 0;
    pages.decorateFirstPage = [&](QPainter &p) { ++decorated; p.drawImage(QPointF(50, 20), picture); };
    pages.finishFirstPage = [&](QPainter &p) { ++finished; p.drawImage(QPointF(300, 700), picture); };
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, nullptr, pages), PrintOutcome::Printed);
    QCOMPARE(decorated, 1);
    QCOMPARE(finished, 1);
    QCOMPARE(pdfPicturesPerPage(pdf()), (QList<int>{2, 0}));

    const auto first = pdfWordBoxes(pdf(), 1);
    QVERIFY(!first.isEmpty());
    QVERIFY2(qAbs(first[0].box.left() - 50) < 2, qPrintable(QString::number(first[0].box.left())));
    QVERIFY2(first[0].box.top() >= 110 && first[0].box.top() < 116, qPrintable(QString::number(first[0].box.top())));
    const qreal lineStep = first[1].box.top() - first[0].box.top();
    QVERIFY2(lineStep > 12 && lineStep < 17, qPrintable(QString::number(lineStep)));

    const auto second = pdfWordBoxes(pdf(), 2);
    QVERIFY(!second.isEmpty());
    QVERIFY2(qAbs(second[0].box.left() - 70) < 2, qPrintable(QString::number(second[0].box.left())));
    QVERIFY2(second[0].box.top() >= 50 && second[0].box.top() < 56, qPrintable(QString::number(second[0].box.top())));
}

// A line longer than 432 points wraps within the block, nothing past its edge.
void TestBlockPrinter::longLineWrapsInsideTheBlock()
{
    const QString longText = QStringList(40, QStringLiteral("wordy")).join(QLatin1Char(' '));
    auto doc = plainPrintText(longText, QStringLiteral("DejaVu Sans"), 12);
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, nullptr), PrintOutcome::Printed);
    const auto boxes = pdfWordBoxes(pdf(), 1);
    QCOMPARE(boxes.size(), 40);
    for (const PdfWord &w : boxes)
        QVERIFY2(w.box.right() <= 50 + kPrintBlockWidth + 1, qPrintable(QString::number(w.box.right())));
}

// One paragraph over several pages: every word once, in order, although the
// blocks cut the paragraph between its lines.
void TestBlockPrinter::longParagraphRunsOnWithoutRepeats()
{
    QStringList words;
    for (int i = 1; i <= 900; ++i)
        words << QStringLiteral("w%1").arg(i);
    auto doc = plainPrintText(words.join(QLatin1Char(' ')), QStringLiteral("DejaVu Sans"), 12);
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, nullptr), PrintOutcome::Printed);
    const int pages = pdfPageCount(pdf());
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QStringList printed;
    for (int page = 1; page <= pages; ++page)
        printed += pdfWords(pdf(), page);
    QCOMPARE(printed, words);
}

// Line ends after the last text would fill a page of nothing.
void TestBlockPrinter::trailingEmptyLinesStartNoPage()
{
    QStringList lines = numbered(1, 41);
    auto doc = plainPrintText(lines.join(QLatin1Char('\n')) + QString(10, QLatin1Char('\n')),
                              QStringLiteral("DejaVu Sans"), 12);
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, nullptr), PrintOutcome::Printed);
    QCOMPARE(pdfPageCount(pdf()), 1);
    QCOMPARE(pdfWords(pdf()), lines);
}

// Styled text keeps its sizes on paper: a 24-point line prints twice as high
// as a 12-point one.
void TestBlockPrinter::styledTextKeepsItsSizes()
{
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    doc.setDefaultFont(font);
    doc.setHtml(QStringLiteral("<p style=\"font-size:24pt\"><b>Big</b></p><p>small</p>"));
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(doc, nullptr), PrintOutcome::Printed);
    const auto boxes = pdfWordBoxes(pdf(), 1);
    QCOMPARE(boxes.size(), 2);
    const qreal ratio = boxes[0].box.height() / boxes[1].box.height();
    QVERIFY2(ratio > 1.8 && ratio < 2.2, qPrintable(QString::number(ratio)));
}

void TestBlockPrinter::dialogOutcomes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("brokenPrinter");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("messages");

    const QStringList failed{QString::fromLatin1(kPrintFailedText)};
    QTest::newRow("printed") << "hello" << true << false << int(PrintOutcome::Printed) << 1 << QStringList();
    QTest::newRow("cancelled: nothing printed, nothing said")
        << "hello" << false << false << int(PrintOutcome::Cancelled) << 0 << QStringList();
    QTest::newRow("empty text prints no page")
        << "" << true << false << int(PrintOutcome::NothingToPrint) << 0 << QStringList();
    QTest::newRow("line ends alone print no page")
        << "\n\n\n" << true << false << int(PrintOutcome::NothingToPrint) << 0 << QStringList();
    QTest::newRow("printer that cannot start is told")
        << "hello" << true << true << int(PrintOutcome::Failed) << 0 << failed;
}

void TestBlockPrinter::dialogOutcomes()
{
    QFETCH(QString, text);
    QFETCH(bool, answer);
    QFETCH(bool, brokenPrinter);
    QFETCH(int, outcome);
    QFETCH(int, pages);
    QFETCH(QStringList, messages);

    if (brokenPrinter)
        mPlatform->dialogs.printToPdf = mDir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    mPlatform->dialogs.printAnswers.enqueue(answer);
    auto doc = plainPrintText(text, QStringLiteral("DejaVu Sans"), 12);
    QCOMPARE(int(printBlocks(*doc, nullptr)), outcome);
    QCOMPARE(mPlatform->dialogs.printDialogs, 1);
    QCOMPARE(pdfPageCount(pdf()), pages);
    QCOMPARE(mPlatform->dialogs.messages, messages);
}

// Between pages the event loop runs, but a close request cannot take the
// window away from under the page loop.
void TestBlockPrinter::windowCannotCloseWhilePrinting()
{
    QWidget window;
    window.show();
    auto doc = numberedLines(200);
    bool closed = true;
    PrintPages pages;
    pages.decorateFirstPage = [&](QPainter &) {
        QMetaObject::invokeMethod(&window, [&] { closed = window.close(); }, Qt::QueuedConnection);
    };
    mPlatform->dialogs.printAnswers.enqueue(true);
    QCOMPARE(printBlocks(*doc, &window, pages), PrintOutcome::Printed);
    QVERIFY(!closed);
    QVERIFY(window.isVisible());
    QVERIFY(pdfPageCount(pdf()) > 1);
    QVERIFY(window.close()); // and afterwards it closes as ever
}

void TestBlockPrinter::keyboardGoesBackToTheWindowThatPrinted_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("windowManager");
    for (const bool print : {true, false}) {
        for (const bool windowManager : {true, false})
            QTest::addRow("%s, %s", print ? "printed" : "cancelled",
                          windowManager ? "window manager" : "no window manager")
                << print << windowManager;
    }
}

// The printer dialog takes the keyboard while it shows. Once it has gone,
// the keyboard is back where the user was typing in the window that
// printed, with or without a window manager (without one, nothing else
// gives it back: menu shortcuts and typing went nowhere).
void TestBlockPrinter::keyboardGoesBackToTheWindowThatPrinted()
{
    QFETCH(bool, print);
    QFETCH(bool, windowManager);
    std::unique_ptr<WithoutWindowManager> bareDisplay;
    if (!windowManager)
        bareDisplay = std::make_unique<WithoutWindowManager>();

    QWidget window;
    auto *field = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.show();
    field->setFocus();
    QVERIFY(zav::testing::bringToFront(&window));

    mPlatform->dialogs.takesKeyboard = true;
    mPlatform->dialogs.printAnswers.enqueue(print);
    auto doc = plainPrintText(QStringLiteral("hello"), QStringLiteral("DejaVu Sans"), 12);
    printBlocks(*doc, &window);
    QCoreApplication::processEvents();

    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), field);
}

QTEST_MAIN(TestBlockPrinter)
#include "test_blockprinter.moc"
