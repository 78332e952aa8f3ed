// How long the editor takes to show its "View Words" and "View List" tabs for
// a full list of 1,000 items with 1 KB definitions and for one item with a
// 1 MB definition. The aim is under 50 ms from choosing the tab to its first
// screen.

#include "editor/mGlobals.h"
#include "editor/wMain.h"

#include "platform/platform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using namespace tessik;

namespace {

constexpr int kViewWords = 2;
constexpr int kViewList = 3;

enum class ListKind { ThousandItems, OneMegabyteDefinition };

// Text of about `length` characters: words of five letters and a blank, or
// one unbroken run of letters, the hardest case for line breaking.
QString sampleText(qsizetype length, bool words)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += words ? QStringLiteral("words ") : QStringLiteral("letters");
    text.truncate(length);
    return text;
}

void fillList(ListKind kind)
{
    mGlobals.resetSlots();
    const bool thousand = kind == ListKind::ThousandItems;
    const int items = thousand ? 1000 : 1;
    const QString definition = thousand ? sampleText(1024, true) : sampleText(1024 * 1024, false);
    for (int k = 0; k < items; ++k) {
        const size_t s = size_t(k);
        mGlobals.sWord[s] = QStringLiteral("necessary%1").arg(k);
        mGlobals.sWordPron[s] = mGlobals.sWord[s];
        mGlobals.sWordDef[s] = definition;
        mGlobals.iWordOrder[s] = k + 1;
    }
    mGlobals.iTotalWords = items;
    mGlobals.iAskWords = items;
    mGlobals.iCurrentWord = items + 1;
    mGlobals.iWordNumber = items;
    mGlobals.sListName = QStringLiteral("Bench.spl");
}

wMain *editorOver(ListKind kind)
{
    if (wMain *old = wMain::existing())
        delete old;
    mGlobals.bMainIsOpen = false;
    fillList(kind);
    wMain *w = wMain::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

QTextEdit *viewField(wMain *w, int tab)
{
    return tab == kViewWords ? w->efViewWords : w->efViewList;
}

// From choosing the tab until its first screen is painted.
void BM_ShowViewTab(benchmark::State &state, int tab, ListKind kind)
{
    wMain *w = editorOver(kind);
    for (auto _ : state) {
        w->TabPanel1->setCurrentIndex(tab);
        viewField(w, tab)->viewport()->repaint();
        state.PauseTiming();
        w->TabPanel1->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(viewField(w, tab)->document()->characterCount());
}

// From choosing the tab until the whole text is laid out. The field does
// this in steps between events, so the window answers meanwhile; the sum
// shows that the work grows with the text, not with its square.
void BM_LayOutWholeView(benchmark::State &state, int tab, ListKind kind)
{
    wMain *w = editorOver(kind);
    for (auto _ : state) {
        w->TabPanel1->setCurrentIndex(tab);
        benchmark::DoNotOptimize(viewField(w, tab)->document()->documentLayout()->documentSize());
        state.PauseTiming();
        w->TabPanel1->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_ShowViewTab, ViewWords_1000Items, kViewWords, ListKind::ThousandItems)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowViewTab, ViewList_1000Items, kViewList, ListKind::ThousandItems)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowViewTab, ViewList_1MBDefinition, kViewList,
                  ListKind::OneMegabyteDefinition)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutWholeView, ViewList_1000Items, kViewList, ListKind::ThousandItems)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LayOutWholeView, ViewList_1MBDefinition, kViewList,
                  ListKind::OneMegabyteDefinition)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The editor window needs a display; none is shown here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zav::platform::installDesktopServices();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (wMain *w = wMain::existing())
        delete w;
    return 0;
}
