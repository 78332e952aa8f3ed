// The one-instance helper keeps a window's open flag in the program's state
// on every way the window comes and goes, and tells a close the program
// starts from one the user asks for.

#include "common/appstate.h"
#include "common/oneinstance.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <QtTest>

namespace {

zav::AppState state; // the program's one state, built first as mGlobals is

// A window whose close box is refused unless the program closes it.
class GuardedWindow : public QWidget, public zav::OneInstance<GuardedWindow, &zav::AppState::bHelpIsOpen> {
public:
    void Event_Open() { flagDuringOpen = state.bHelpIsOpen; }
    bool flagDuringOpen = false;
    bool lastCloseWasByProgram = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        lastCloseWasByProgram = isClosingByProgram();
        if (!isClosingByProgram()) {
            e->ignore();
            return;
        }
        e->accept();
        markClosed();
    }
};

// A window without a flag: nothing in the state changes.
class PlainWindow : public QWidget, public zav::OneInstance<PlainWindow> {
public:
    void Event_Open() {}

protected:
    void closeEvent(QCloseEvent *e) override
    {
        e->accept();
        markClosed();
    }
};

} // namespace

class TestOneInstance : public QObject {
    Q_OBJECT
private slots:
    void init() { state = zav::AppState(); }
    void theStateIsTheFirstBuilt();
    void flagFollowsTheWindow_data();
    void flagFollowsTheWindow();
    void closeBoxIsRefusedButTheProgramCloses();
    void windowWithoutFlagLeavesTheStateAlone();
};

void TestOneInstance::theStateIsTheFirstBuilt()
{
    QCOMPARE(zav::AppState::current(), &state);
    {
        const zav::AppState fresh; // e.g. to reset from
        QCOMPARE(zav::AppState::current(), &state);
    }
    QCOMPARE(zav::AppState::current(), &state);
}

void TestOneInstance::flagFollowsTheWindow_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("closed by the program") << QStringLiteral("program");
    QTest::newRow("deleted without a close") << QStringLiteral("delete");
}

void TestOneInstance::flagFollowsTheWindow()
{
    QFETCH(QString, ending);
    QVERIFY(!state.bHelpIsOpen);
    GuardedWindow *w = GuardedWindow::instance();
    QVERIFY(w->flagDuringOpen); // already open while its open event runs
    QVERIFY(state.bHelpIsOpen);
    QCOMPARE(GuardedWindow::instance(), w);

    QPointer<GuardedWindow> alive(w);
    if (ending == QLatin1String("program")) {
        QVERIFY(w->closeByProgram());
        QVERIFY(!GuardedWindow::exists());
    } else {
        delete w;
    }
    QVERIFY(!state.bHelpIsOpen);
    QVERIFY(!GuardedWindow::existing());
    QTRY_VERIFY(!alive); // a closed window goes

    // The next call builds a new window, open again.
    GuardedWindow *again = GuardedWindow::instance();
    QVERIFY(state.bHelpIsOpen);
    QVERIFY(again->closeByProgram());
    QVERIFY(!state.bHelpIsOpen);
}

void TestOneInstance::closeBoxIsRefusedButTheProgramCloses()
{
    GuardedWindow *w = GuardedWindow::instance();
    QVERIFY(!w->close());
    QVERIFY(!w->lastCloseWasByProgram);
    QVERIFY(GuardedWindow::exists());
    QVERIFY(state.bHelpIsOpen);
    QVERIFY(!w->isClosingByProgram());

    QVERIFY(w->closeByProgram());
    QVERIFY(w->lastCloseWasByProgram);
    QVERIFY(!w->isClosingByProgram()); // only while that close runs
    QVERIFY(!state.bHelpIsOpen);
}

void TestOneInstance::windowWithoutFlagLeavesTheStateAlone()
{
    PlainWindow *w = PlainWindow::instance();
    QVERIFY(PlainWindow::exists());
    QVERIFY(!state.bHelpIsOpen && !state.bMainIsOpen && !state.bSplashIsOpen && !state.bAboutIsOpen);
    QVERIFY(w->close());
    QVERIFY(!PlainWindow::exists());
}

QTEST_MAIN(TestOneInstance)
#include "test_oneinstance.moc"
