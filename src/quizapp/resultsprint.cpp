// Printing a results window through the shared block printer: the banner on
// the first page only, the text in blocks 432 points wide on as many pages as
// it needs, and for a perfect score the award picture on the first page.

#include "resultsprint.h"
#include "resultswindow.h"

#include "common/blockprinter.h"
#include "common/pictures.h"
#include "listfile/listformat.h"

#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>

namespace quillory {

QString resultsPrintText(const QString &name, const QString &scoreLine, const QString &wordsToStudy)
{
    const QString twoEnds = QString(2, QLatin1Char(zav::listfile::kLineEnd));
    return twoEnds + name + twoEnds + scoreLine + twoEnds + wordsToStudy;
}

namespace {

// A printed picture, drawn into its place given in points. The build renders
// it for paper (600 dots per inch), so the printout stays sharp. Loaded for
// each printout and let go after: at that resolution the two take some 20 MB,
// too much to keep for a rare printout.
void drawPrintPicture(QPainter &p, const QString &name, const QRectF &place)
{
    const QImage image = zav::readPng(QStringLiteral(":/pictures/print/%1.png").arg(name));
    if (image.isNull())
        return; // a missing picture leaves its place empty; the text still prints
    p.save();
    // Lossless: JPEG, the PDF default, blurs the edges of the picture's text.
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(place, image);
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
