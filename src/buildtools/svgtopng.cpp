// Renders one of our SVG pictures to the PNG the programs load, so that
// neither program needs an SVG renderer (and its library) at run time. The
// build runs it for every picture (zav_resources in src/CMakeLists.txt):
//
//   zav_svgtopng <in.svg> <out.png>        the picture at its own size in
//                                          pixels, as the windows show it
//   zav_svgtopng <in.svg> <out.png> <dpi>  its size taken as points, at dpi
//                                          dots per inch: a picture for paper

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Texts in the pictures need the fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: zav_svgtopng <in.svg> <out.png> [<dots per inch>]\n");
        return 2;
    }
    const QString in = args.at(1);
    const QString out = args.at(2);

    QSvgRenderer renderer(in);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "zav_svgtopng: %s is no SVG picture with a size\n", qPrintable(in));
        return 1;
    }
    QSize size = renderer.defaultSize();
    int dpi = 0;
    if (args.size() == 4) {
        bool ok = false;
        dpi = args.at(3).toInt(&ok);
        if (!ok || dpi < 72 || dpi > 2400) {
            std::fprintf(stderr, "zav_svgtopng: %s dots per inch is out of range\n", qPrintable(args.at(3)));
            return 2;
        }
        size = (QSizeF(size) * dpi / 72.0).toSize();
    }

    // As the windows drew the SVG themselves: a transparent picture of that
    // size, device pixel ratio 1, the whole SVG drawn into it.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (dpi > 0) {
        // Recorded so that the file says what it is; the printing code
        // places the picture by its size in points, not by this.
        const int dotsPerMeter = qRound(dpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "zav_svgtopng: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
