#pragma once
// Printing styled text in blocks, shared by every window that prints.
//
// The page is measured in points (1/72 inch) from the top left corner of the
// paper: the printer is full-page and the painter is scaled from the printer's
// resolution, so a picture drawn "at its own size" or a block at 50, 50 lands
// where the layouts say on any printer.
//
// BlockPrinter lays a QTextDocument out 432 points wide (six inches) and hands
// it out block by block: each block holds whole lines only and at least one
// line, so a line taller than a block still moves the text on and a page loop
// always ends. An empty text has no blocks at all, and empty lines at the end
// of a text never start a page of their own.
//
// printBlocks() is the whole road most callers want: the platform's printer
// dialog (Cancel: nothing printed, nothing said), then one block per page, a
// new page only while text remains, and a short message when the printer fails
// after the user chose to print. While the pages are made the window cannot be
// closed and takes no input, though the event loop keeps running.
//
//     zav::PrintPages pages;
//     pages.first = {QPointF(50, 110), 576};       // block on page 1
//     pages.later = {QPointF(50, 50), 648};        // block on each later page
//     pages.decorateFirstPage = [](QPainter &p) {  // e.g. a banner picture
//         p.drawPixmap(QPointF(50, 100), banner);
//     };
//     zav::printBlocks(*field->document(), window, pages);
//
// With the default PrintPages every page carries one block of 432 by 576 at
// 50, 50, the layout of the editor's view tabs and of the help text.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QVector>

#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace zav {

inline constexpr qreal kPrintBlockWidth = 432; // six inches

// Said when the printer fails after the user chose to print.
inline constexpr const char *kPrintFailedText = "The printer could not print the page.";

class BlockPrinter {
public:
    // Works on its own copy of text: the field may change while pages print.
    explicit BlockPrinter(const QTextDocument &text, qreal width = kPrintBlockWidth);
    ~BlockPrinter();
    BlockPrinter(const BlockPrinter &) = delete;
    BlockPrinter &operator=(const BlockPrinter &) = delete;

    // True when every line has been drawn (at once for an empty text).
    bool atEnd() const;
    // Draws the next lines that fit whole into height points below topLeft,
    // at least one line. Returns the height used. Nothing when atEnd().
    qreal drawNextBlock(QPainter &painter, const QPointF &topLeft, qreal height);

    // For tests and layout decisions: how many lines the text has, and how
    // many of them the next block of height would take.
    int lineCount() const { return int(mLines.size()); }
    int linesInNextBlock(qreal height) const;

private:
    struct Line {
        QRectF rect; // the line's box in the laid-out text
        QTextBlock block;
        int index;   // the line's number within its block
    };
    std::unique_ptr<QTextDocument> mDoc;
    QVector<Line> mLines; // every line of the text, top to bottom
    int mNext = 0;        // first line not yet drawn
};

// A block's place on a page, in points.
struct BlockPlace {
    QPointF topLeft;
    qreal height = 576;
};

struct PrintPages {
    BlockPlace first{QPointF(50, 50), 576};
    BlockPlace later{QPointF(50, 50), 576};
    // Drawn on page 1 before its block, e.g. a banner (may be empty).
    std::function<void(QPainter &)> decorateFirstPage;
    // Drawn on page 1 after its block, e.g. an award picture (may be empty).
    std::function<void(QPainter &)> finishFirstPage;
};

enum class PrintOutcome { Printed, Cancelled, Failed, NothingToPrint };

// A painter on a printer measured in points from the paper's top left corner.
// begin() sets the printer full-page; false when the printer cannot start.
class PointPainter {
public:
    explicit PointPainter(QPagedPaintDevice &printer);
    ~PointPainter();
    bool begin();
    bool newPage();
    QPainter &painter() { return *mPainter; }

private:
    QPagedPaintDevice &mPrinter;
    std::unique_ptr<QPainter> mPainter;
};

// Prints text on printer without any dialog (the caller has set printer up).
// Failed when the painter cannot begin or a page cannot be added.
PrintOutcome printBlocksOn(QPagedPaintDevice &printer, const QTextDocument &text, const PrintPages &pages);

// The printer dialog through the platform (over window, which then has the
// keyboard back), then printBlocksOn() with window held still; says
// kPrintFailedText on failure. An empty text opens the dialog but prints no
// page.
PrintOutcome printBlocks(const QTextDocument &text, QWidget *window, const PrintPages &pages = {});

// Plain text in the given font family and size as a document to print.
// The size is in points, which the block printer keeps as they are.
std::unique_ptr<QTextDocument> plainPrintText(const QString &text, const QString &family, int size);

} // namespace zav
