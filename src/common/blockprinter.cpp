#include "common/blockprinter.h"

#include "platform/platform.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace zav {

namespace {

// The text is laid out against a device of 72 dots per inch, so one unit of
// the layout is one point: a 12-point font is 12 units high, and so is a font
// given 12 pixels high, as the windows' fonts are.
QImage &pointDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(72 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

// Holds a window still while its pages are made: its close requests are
// refused and no input reaches it, so nothing can delete what is printing.
class HoldStill : public QObject {
public:
    explicit HoldStill(QWidget *window) : mWindow(window)
    {
        if (mWindow)
            mWindow->installEventFilter(this);
    }
    ~HoldStill() override
    {
        if (mWindow)
            mWindow->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> mWindow;
};

} // namespace

// ---- BlockPrinter ----------------------------------------------------------

BlockPrinter::BlockPrinter(const QTextDocument &text, qreal width)
    : mDoc(text.clone())
{
    mDoc->documentLayout()->setPaintDevice(&pointDevice());
    mDoc->setDocumentMargin(0);
    mDoc->setTextWidth(width);

    // Make sure every block is laid out before its lines are read.
    mDoc->documentLayout()->documentSize();
    for (QTextBlock b = mDoc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i)
            mLines.append({layout->lineAt(i).rect().translated(layout->position()), b, i});
    }
    std::stable_sort(mLines.begin(), mLines.end(),
                     [](const Line &a, const Line &b) { return a.rect.top() < b.rect.top(); });
    // Empty lines at the end print nothing: they must not start a page.
    while (!mLines.isEmpty() && mLines.last().block.text().trimmed().isEmpty())
        mLines.removeLast();
}

BlockPrinter::~BlockPrinter() = default;

bool BlockPrinter::atEnd() const
{
    return mNext >= mLines.size();
}

int BlockPrinter::linesInNextBlock(qreal height) const
{
    if (atEnd())
        return 0;
    const qreal top = mLines[mNext].rect.top();
    int n = 1; // always at least one line, however tall
    while (mNext + n < mLines.size() && mLines[mNext + n].rect.bottom() - top <= height)
        ++n;
    return n;
}

qreal BlockPrinter::drawNextBlock(QPainter &painter, const QPointF &topLeft, qreal height)
{
    const int n = linesInNextBlock(height);
    if (n == 0)
        return 0;
    const qreal top = mLines[mNext].rect.top();
    qreal bottom = top;

    painter.save();
    painter.translate(topLeft.x(), topLeft.y() - top);
    painter.setPen(Qt::black);
    // Line by line: the document's own drawing would also put the line just
    // above the block into the page (hidden by clipping, but still in the
    // printed text, so a search or a screen reader would meet it twice).
    for (int i = mNext; i < mNext + n; ++i) {
        const Line &line = mLines[i];
        const QTextLayout *layout = line.block.layout();
        layout->lineAt(line.index).draw(&painter, layout->position());
        bottom = std::max(bottom, line.rect.bottom());
    }
    painter.restore();
    mNext += n;
    return bottom - top;
}

// ---- PointPainter ----------------------------------------------------------

PointPainter::PointPainter(QPagedPaintDevice &printer) : mPrinter(printer) {}

PointPainter::~PointPainter()
{
    if (mPainter && mPainter->isActive())
        mPainter->end();
}

bool PointPainter::begin()
{
    // Full page: the origin is the paper's corner, not the printable area's.
    QPageLayout layout = mPrinter.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    mPrinter.setPageLayout(layout);
    mPainter = std::make_unique<QPainter>();
    if (!mPainter->begin(&mPrinter))
        return false;
    mPainter->scale(mPrinter.logicalDpiX() / 72.0, mPrinter.logicalDpiY() / 72.0);
    return true;
}

bool PointPainter::newPage()
{
    return mPrinter.newPage();
}

// ---- The page loop ---------------------------------------------------------

PrintOutcome printBlocksOn(QPagedPaintDevice &printer, const QTextDocument &text, const PrintPages &pages)
{
    BlockPrinter blocks(text);
    if (blocks.atEnd())
        return PrintOutcome::NothingToPrint;

    PointPainter page(printer);
    if (!page.begin())
        return PrintOutcome::Failed;
    QPainter &p = page.painter();

    if (pages.decorateFirstPage)
        pages.decorateFirstPage(p);
    blocks.drawNextBlock(p, pages.first.topLeft, pages.first.height);
    if (pages.finishFirstPage)
        pages.finishFirstPage(p);

    while (!blocks.atEnd()) {
        // Timers and repaints go on between pages; input waits until the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!page.newPage())
            return PrintOutcome::Failed;
        blocks.drawNextBlock(p, pages.later.topLeft, pages.later.height);
    }
    return PrintOutcome::Printed;
}

PrintOutcome printBlocks(const QTextDocument &text, QWidget *window, const PrintPages &pages)
{
    const std::unique_ptr<QPagedPaintDevice> printer = platform::dialogs().choosePrinter(window);
    if (!printer)
        return PrintOutcome::Cancelled;

    PrintOutcome outcome;
    {
        HoldStill hold(window);
        outcome = printBlocksOn(*printer, text, pages);
    }
    if (outcome == PrintOutcome::Failed)
        platform::dialogs().messageBox(QString::fromLatin1(kPrintFailedText));
    return outcome;
}

std::unique_ptr<QTextDocument> plainPrintText(const QString &text, const QString &family, int size)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont font(family);
    font.setPointSize(size);
    doc->setDefaultFont(font);
    doc->setPlainText(text);
    return doc;
}

} // namespace zav
