#pragma once
// Every picture drawn as an SVG in resources/<program>/pictures is in that
// program's resources as the picture zav::picture loads: at the SVG's width
// and height in pixels, device pixel ratio 1, and not blank; and reading
// them loads no image format plugin. Each program's test_pictures.cpp runs
// these on its own resources.

#include "common/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QXmlStreamReader>
#include <QtTest>

namespace zav::testing {

// The width and height an SVG file gives itself, or an invalid size.
inline QSize svgSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg"))
        return QSize();
    bool wide = false, high = false;
    const int width = xml.attributes().value(QLatin1String("width")).toInt(&wide);
    const int height = xml.attributes().value(QLatin1String("height")).toInt(&high);
    return wide && high ? QSize(width, height) : QSize();
}

inline void addShippedPictureRows(const QString &program)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QDir folder(QDir::cleanPath(QStringLiteral(ZAV_FIXTURES "/../../resources/%1/pictures").arg(program)));
    const QFileInfoList svgs = folder.entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    QVERIFY2(!svgs.isEmpty(), qPrintable(folder.path()));
    for (const QFileInfo &svg : svgs)
        QTest::newRow(qPrintable(svg.completeBaseName())) << svg.completeBaseName() << svgSize(svg.filePath());
}

inline void checkShippedPicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY2(size.isValid(), "the SVG gives no width and height in pixels");
    const QPixmap *picture = zav::picture(name);
    QVERIFY2(!picture->isNull(), "not in the resources");
    QCOMPARE(picture->size(), size);
    QCOMPARE(picture->devicePixelRatio(), 1.0);
    const QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY2(drawn > image.width() * image.height() / 10, qPrintable(QString::number(drawn)));
}

// Reading the pictures loads no image format plugin: asked whether it reads
// a PNG, the SVG one would bring in Qt Svg, which the programs never need.
inline void checkPicturesLoadNoImagePlugin()
{
    const QStringList pngs = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.png")});
    QVERIFY(!pngs.isEmpty());
    for (const QString &png : pngs)
        QVERIFY2(!zav::picture(QFileInfo(png).completeBaseName())->isNull(), qPrintable(png));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    QVERIFY(!loaded.isEmpty());
    QVERIFY2(!loaded.contains("/imageformats/"), "an image format plugin is loaded");
    QVERIFY2(!loaded.contains("libQt6Svg"), "Qt Svg is loaded");
}

} // namespace zav::testing
