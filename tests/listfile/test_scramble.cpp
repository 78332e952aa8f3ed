#include "listfile/scramble.h"

#include <QtTest>

using namespace zav::listfile;

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    void pairingIsAFixedPointFreeInvolutionWithinClasses();
};

void TestScramble::pairingIsAFixedPointFreeInvolutionWithinClasses()
{
    const QString all = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QCOMPARE(all.size(), 62);
    for (QChar c : all) {
        const QChar p = encodeWord(QString(c)).at(0);
        QVERIFY2(p != c, qPrintable(QString(c)));
        QCOMPARE(encodeWord(QString(p)).at(0), c);
        QCOMPARE(p.isLower(), c.isLower());
        QCOMPARE(p.isUpper(), c.isUpper());
        QCOMPARE(p.isDigit(), c.isDigit());
        if (c.isLower())
            QCOMPARE(encodeWord(QString(c.toUpper())).at(0), p.toUpper());
    }
}

QTEST_GUILESS_MAIN(TestScramble)
#include "test_scramble.moc"
