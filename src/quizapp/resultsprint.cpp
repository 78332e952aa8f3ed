// Printing a results window through the shared block printer: the banner on
// the first page only, the text in blocks 432 points wide on as many pages as
// it needs, and for a perfect score the award picture on the first page.

#include "resultsprint.h"
#include "resultswindow.h"

#include "common/blockprinter.h"
#include "listfile/listformat.h"

#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QTextEdit>

namespace quillory {

QString resultsPrintText(const QString &name, const QString &scoreLine, const QString &wordsToStudy)
{
    const QString twoEnds = zav::listfile::kLineEndText.repeated(2);
    return twoEnds + name + twoEnds + scoreLine + twoEnds + wordsToStudy;
}

namespace {

// A printed picture, drawn into its place given in points. The build records
// its drawing (a QPicture), which plays onto the page as lines, fills and
// text, as sharp as the printer prints and small in the file.
void drawPrintPicture(QPainter &p, const QString &name, const QRectF &place)
{
    QPicture picture;
    if (!picture.load(QStringLiteral(":/pictures/print/%1.pic").arg(name)) || picture.boundingRect().isEmpty())
        return; // a missing picture leaves its place empty; the text still prints
    const QRect own = picture.boundingRect();
    p.save();
    p.translate(place.topLeft());
    p.scale(place.width() / own.width(), place.height() / own.height());
    // A recording plays scaled by the device's resolution over its own; the
    // painter already draws in points.
    p.scale(qreal(picture.logicalDpiX()) / p.device()->logicalDpiX(),
            qreal(picture.logicalDpiY()) / p.device()->logicalDpiY());
    p.drawPicture(-own.topLeft(), picture);
    p.restore();
}

} // namespace

void ResultsWindow::mPrint()
{
    efForPrint->setEnabled(true);
    efForPrint->setPlainText(resultsPrintText(
        efName->text(), stScore->text(), efMissedWords ? efMissedWords->toPlainText() : QString()));

    zav::PrintPages pages;
    pages.decorateFirstPage = [](QPainter &p) {
        drawPrintPicture(p, QStringLiteral("pResultsBanner"), QRectF(50, 100, 432, 40));
    };
    if (efMissedWords) {
        pages.first = {QPointF(50, 110), 576};
    } else {
        pages.first = {QPointF(50, 110), 504};
        pages.finishFirstPage = [](QPainter &p) {
            drawPrintPicture(p, QStringLiteral("pAwardStarPrint"), QRectF(50, 400, 240, 240));
        };
    }
    // Text past the first block goes on over further pages, for a perfect
    // score too (a long name would otherwise be cut off unseen).
    pages.later = {QPointF(50, 50), 648};

    QPointer<ResultsWindow> self(this);
    zav::printBlocks(*efForPrint->document(), this, pages);
    if (!self)
        return;
    efForPrint->clear();
    efForPrint->setEnabled(false);
}

} // namespace quillory
