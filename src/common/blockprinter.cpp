#include "common/blockprinter.h"

#include "platform/platform.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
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

    if (mDoc->isEmpty())
        return;
    QAbstractTextDocumentLayout *layout = mDoc->documentLayout();
    for (QTextBlock b = mDoc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *lines = b.layout();
        if (!lines)
            continue;
        const QPointF origin = layout->blockBoundingRect(b).topLeft();
        for (int i = 0; i < lines->lineCount(); ++i)
            mLines.append(lines->lineAt(i).rect().translated(origin));
    }
    std::stable_sort(mLines.begin(), mLines.end(),
                     [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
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
    const qreal top = mLines[mNext].top();
    int n = 1; // always at least one line, however tall
    while (mNext + n < mLines.size() && mLines[mNext + n].bottom() - top <= height)
        ++n;
    return n;
}

qreal BlockPrinter::drawNextBlock(QPainter &painter, const QPointF &topLeft, qreal height)
{
    const int n = linesInNextBlock(height);
    if (n == 0)
        return 0;
    const qreal top = mLines[mNext].top();
    qreal bottom = top;
    for (int i = mNext; i < mNext + n; ++i)
        bottom = std::max(bottom, mLines[i].bottom());
    // Only the whole lines of this block show: the clip stops above the next one.
    if (mNext + n < mLines.size())
        bottom = std::min(bottom, std::max(mLines[mNext + n].top(), mLines[mNext + n - 1].bottom()));
    mNext += n;

    painter.save();
    painter.translate(topLeft.x(), topLeft.y() - top);
    const QRectF clip(0, top, mDoc->textWidth(), bottom - top);
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext ctx;
    // The layout draws every line that touches its clip, edges included; kept
    // a hair inside, the lines on either side are left out, not just hidden,
    // so no line is printed twice.
    ctx.clip = clip.adjusted(0, 0.25, 0, -0.25);
    ctx.palette.setColor(QPalette::Text, Qt::black);
    mDoc->documentLayout()->draw(&painter, ctx);
    painter.restore();
    return bottom - top;
}

// ---- PointPainter ----------------------------------------------------------

PointPainter::PointPainter(QPrinter &printer) : mPrinter(printer) {}

PointPainter::~PointPainter()
{
    if (mPainter && mPainter->isActive())
        mPainter->end();
}

bool PointPainter::begin()
{
    mPrinter.setFullPage(true);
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

PrintOutcome printBlocksOn(QPrinter &printer, const QTextDocument &text, const PrintPages &pages)
{
    BlockPrinter blocks(text);
    if (blocks.atEnd() && !pages.printEmptyText)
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
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::dialogs().printDialog(printer, nullptr))
        return PrintOutcome::Cancelled;

    PrintOutcome outcome;
    {
        HoldStill hold(window);
        outcome = printBlocksOn(printer, text, pages);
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
