// The owl on the "Create List" tab: which picture each tick of the timer
// shows, through the first minute, the second pattern and the wrap-around.

#include "editorharness.h"

#include "common/pictures.h"
#include "common/widgets.h"

#include <QTabWidget>
#include <QTimer>

using namespace tessik;
using namespace editortest;

namespace {
const QPixmap *owl(int frame)
{
    return zav::picture(QStringLiteral("pOwlanim%1_th1").arg(frame));
}

// The frame expected after tick n, written out from the first minute's
// timings: every tenth tick frame 2, every seventh frame 4, else frame 1;
// then frame 5 on every tenth tick and frame 3 between.
int expectedFrame(int n)
{
    static const QHash<int, int> firstMinute = {
        {7, 4},  {10, 2}, {14, 4}, {20, 2}, {21, 4}, {28, 4}, {30, 2}, {35, 4},
        {40, 2}, {42, 4}, {49, 4}, {50, 2}, {56, 4}, {60, 2}};
    if (n <= 60)
        return firstMinute.value(n, 1);
    return n % 10 == 0 ? 5 : 3;
}
} // namespace

class TestOwl : public QObject {
    Q_OBJECT
    Session s;

private slots:
    void cleanup() { s.stop(); }

    void startsOnTheFirstFrameWithItsTimer();
    void frameSequence();
    void namedTicks_data();
    void namedTicks();
    void wrapsAroundIntoTheSecondPattern();
    void keepsGoingOnOtherTabs();
    void restartsWithANewWindow();
};

void TestOwl::startsOnTheFirstFrameWithItsTimer()
{
    s.start();
    QCOMPARE(s.w->cvOwl->backdrop(), owl(1));
    QCOMPARE(s.w->iOwlAnim, 0);
    QVERIFY(s.w->tmrOwlAnim->isActive());
    QCOMPARE(s.w->tmrOwlAnim->interval(), 1000);
    QVERIFY(!s.w->tmrOwlAnim->isSingleShot());
}

void TestOwl::frameSequence()
{
    s.start();
    for (int n = 1; n <= 150; ++n) {
        s.w->tmrOwlAnim_Action();
        QCOMPARE(s.w->iOwlAnim, n);
        if (s.w->cvOwl->backdrop() != owl(expectedFrame(n)))
            QFAIL(qPrintable(QStringLiteral("tick %1 should show frame %2").arg(n).arg(expectedFrame(n))));
    }
}

void TestOwl::namedTicks_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("frame");
    QTest::newRow("7") << 7 << 4;
    QTest::newRow("8") << 8 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("21") << 21 << 4;
    QTest::newRow("60") << 60 << 2;
    QTest::newRow("61") << 61 << 3;
    QTest::newRow("70") << 70 << 5;
    QTest::newRow("71") << 71 << 3;
    QTest::newRow("999999") << 999999 << 3;
}

void TestOwl::namedTicks()
{
    QFETCH(int, tick);
    QFETCH(int, frame);
    s.start();
    s.w->iOwlAnim = tick - 1;
    s.w->tmrOwlAnim_Action();
    QCOMPARE(s.w->cvOwl->backdrop(), owl(frame));
}

void TestOwl::wrapsAroundIntoTheSecondPattern()
{
    s.start();
    s.w->iOwlAnim = 999999;
    s.w->tmrOwlAnim_Action(); // tick 1,000,000
    QCOMPARE(s.w->cvOwl->backdrop(), owl(5));
    QCOMPARE(s.w->iOwlAnim, 60);
    s.w->tmrOwlAnim_Action(); // tick 61
    QCOMPARE(s.w->iOwlAnim, 61);
    QCOMPARE(s.w->cvOwl->backdrop(), owl(3));
}

void TestOwl::keepsGoingOnOtherTabs()
{
    s.start();
    s.w->TabPanel1->setCurrentIndex(2);
    // The timer runs on, and its tick (the signal a period's end brings,
    // without waiting for it) still moves the owl.
    QVERIFY(s.w->tmrOwlAnim->isActive());
    s.w->iOwlAnim = 6;
    QVERIFY(QMetaObject::invokeMethod(s.w->tmrOwlAnim, "timeout"));
    QCOMPARE(s.w->iOwlAnim, 7);
    QCOMPARE(s.w->cvOwl->backdrop(), owl(4));
}

void TestOwl::restartsWithANewWindow()
{
    s.start();
    for (int n = 0; n < 65; ++n)
        s.w->tmrOwlAnim_Action();
    QCOMPARE(s.w->cvOwl->backdrop(), owl(3));
    s.start();
    QCOMPARE(s.w->iOwlAnim, 0);
    QCOMPARE(s.w->cvOwl->backdrop(), owl(1));
    s.w->tmrOwlAnim_Action();
    QCOMPARE(s.w->iOwlAnim, 1);
}

QTEST_MAIN(TestOwl)
#include "test_owl.moc"
