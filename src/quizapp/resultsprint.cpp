// Printing a results window through the shared block printer: the banner on
// the first page only, the text in blocks 432 points wide on as many pages as
// it needs, and for a perfect score the award picture on the first page.

#include "resultsprint.h"
#include "resultswindow.h"

#include "common/blockprinter.h"
#include "listfile/listformat.h"

#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTextEdit>

#include <memory>

namespace quillory {

QString resultsPrintText(const QString &name, const QString &scoreLine, const QString &wordsToStudy)
{
    const QString twoEnds = QString(2, QLatin1Char(zav::listfile::kLineEnd));
    return twoEnds + name + twoEnds + scoreLine + twoEnds + wordsToStudy;
}

namespace {

// A printed picture, drawn at its own size in points. Drawn from its SVG so
// the paper gets the printer's sharpness, not the screen's; each is loaded
// once and kept.
void drawPrintPicture(QPainter &p, const QString &name, const QPointF &at)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto &renderer = cache[name];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!renderer->isValid())
        return; // a missing picture leaves its place empty; the text still prints
    renderer->render(&p, QRectF(at, QSizeF(renderer->defaultSize())));
}

} // namespace

void ResultsWindow::mPrint()
{
    efForPrint->setEnabled(true);
    efForPrint->setPlainText(resultsPrintText(
        efName->text(), stScore->text(), efMissedWords ? efMissedWords->toPlainText() : QString()));

    zav::PrintPages pages;
    pages.decorateFirstPage = [](QPainter &p) {
        drawPrintPicture(p, QStringLiteral("pResultsBanner"), QPointF(50, 100));
    };
    if (efMissedWords) {
        pages.first = {QPointF(50, 110), 576};
    } else {
        pages.first = {QPointF(50, 110), 504};
        pages.finishFirstPage = [](QPainter &p) {
            drawPrintPicture(p, QStringLiteral("pAwardStarPrint"), QPointF(50, 400));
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
