#pragma once
// Reads back a printed PDF with poppler's tools: its page count, the text of a
// page, where each word stands (in points from the page's top left corner),
// a page as an image, and how many bitmap pictures each page carries.

#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zav::testing {

inline QString runPoppler(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    // Ligatures ("fi" printed as one glyph) are read back as their letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// 0 when the file is missing or unreadable.
inline int pdfPageCount(const QString &path)
{
    if (!QFile::exists(path))
        return 0;
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {path});
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                      QRegularExpression::MultilineOption).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text of one page (1-based), or of all pages when page is 0; lines as
// laid out, trailing blanks and the final form feed removed.
inline QStringList pdfLines(const QString &path, int page = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-nopgbrk")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << path << QStringLiteral("-");
    QStringList lines = runPoppler(QStringLiteral("pdftotext"), args).split(QLatin1Char('\n'));
    for (QString &l : lines)
        l = l.trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The words of a page (1-based) in reading order, blank lines left out.
inline QStringList pdfWords(const QString &path, int page = 0)
{
    QStringList words;
    for (const QString &l : pdfLines(path, page))
        words += l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words;
}

struct PdfWord {
    QString text;
    QRectF box; // points from the page's top left corner
};

inline QList<PdfWord> pdfWordBoxes(const QString &path, int page)
{
    const QString html = runPoppler(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const qreal x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        out.append({m.captured(5), QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0)});
    }
    return out;
}

// One page (1-based) rendered at dpi, or a null image.
inline QImage pdfPageImage(const QString &path, int page, int dpi = 36)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), path, prefix});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

// How many pixels of a page image, within rect given in points, pass test.
template <class Test>
int pixelsIn(const QImage &page, const QRectF &points, int dpi, Test test)
{
    const qreal scale = dpi / 72.0;
    const QRect r = QRectF(points.topLeft() * scale, points.size() * scale).toRect() & page.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(page.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// How many pictures each page carries, page 1 first.
inline QList<int> pdfPicturesPerPage(const QString &path)
{
    QList<int> perPage(pdfPageCount(path), 0);
    const QStringList rows = runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &row : rows.mid(2)) { // two heading rows
        const QStringList cols = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Soft masks (transparency) belong to the picture listed before them.
        if (cols.size() > 2 && cols[2] == QLatin1String("image")) {
            const int page = cols[0].toInt();
            if (page >= 1 && page <= perPage.size())
                ++perPage[page - 1];
        }
    }
    return perPage;
}

} // namespace zav::testing
