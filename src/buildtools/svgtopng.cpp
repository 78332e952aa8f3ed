// Renders one of our SVG pictures for the programs, so that neither needs an
// SVG renderer (and its library) at run time. The build runs it for every
// picture (zav_resources in src/CMakeLists.txt):
//
//   zav_svgtopng <in.svg> <out.png>   the picture at its own size in pixels,
//                                     as the windows show it
//   zav_svgtopng <in.svg> <out.pic>   the drawing itself, recorded (QPicture)
//                                     at its own size taken as points: a
//                                     picture for paper, which stays sharp
//                                     at any printer's resolution

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Texts in the pictures need the fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3 || !(args.at(2).endsWith(QLatin1String(".png")) || args.at(2).endsWith(QLatin1String(".pic")))) {
        std::fprintf(stderr, "usage: zav_svgtopng <in.svg> <out.png | out.pic>\n");
        return 2;
    }
    const QString in = args.at(1);
    const QString out = args.at(2);

    QSvgRenderer renderer(in);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "zav_svgtopng: %s is no SVG picture with a size\n", qPrintable(in));
        return 1;
    }
    const QSize size = renderer.defaultSize();
    const QRectF whole(QPointF(0, 0), QSizeF(size));

    bool saved = false;
    if (out.endsWith(QLatin1String(".pic"))) {
        QPicture picture;
        {
            QPainter p(&picture);
            renderer.render(&p, whole);
            // An invisible frame round the whole picture: a recording keeps
            // only the bounds of what was drawn, and the printing code scales
            // the picture's own size, not its drawing's, into its place.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(whole);
        }
        saved = picture.save(out);
    } else {
        // As the windows drew the SVG themselves: a transparent picture of
        // that size, device pixel ratio 1, the whole SVG drawn into it.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            renderer.render(&p, whole);
        }
        saved = image.save(out, "PNG");
    }
    if (!saved) {
        std::fprintf(stderr, "zav_svgtopng: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
