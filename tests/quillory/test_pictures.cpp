// Every picture Quillory's windows draw is in its resources, at its size,
// and reading them loads no image format plugin.

#include "shippedpictures.h"

#include <QtTest>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void shipped_data() { zav::testing::addShippedPictureRows(QStringLiteral("quillory")); }
    void shipped() { zav::testing::checkShippedPicture(); }
    void loadNoImagePlugin() { zav::testing::checkPicturesLoadNoImagePlugin(); }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
