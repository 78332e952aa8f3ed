// How long a full 1,000-item list takes to write to disk and to read back.

#include "listfile/listformat.h"
#include "listfile/listio.h"
#include "listfile/wordlist.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zav::listfile;

namespace {

constexpr int kItems = 1000;

// Builds a list of kItems items where slot k holds the item with order number k + 1, so slots
// 0..999 are filled in order and iTotalWords matches them; resetSlots runs first so that every
// later slot stays empty.
std::unique_ptr<ListGlobals> fullList()
{
    auto list = std::make_unique<ListGlobals>();
    list->resetSlots();
    for (int k = 0; k < kItems; ++k) {
        const size_t s = size_t(k);
        list->sWord[s] = QStringLiteral("necessary%1").arg(k);
        list->sWordPron[s] = QStringLiteral("ne ses sary %1").arg(k);
        list->sWordDef[s] = QStringLiteral("Needed; that cannot be done without (item %1).").arg(k);
        list->iWordOrder[s] = k + 1;
    }
    list->iTotalWords = kItems;
    return list;
}

void BM_WriteList(benchmark::State &state)
{
    // The temporary directory and its file are removed when the function returns; each pass
    // overwrites the same file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bench.spl"));
    auto list = fullList();
    QString error;
    for (auto _ : state) {
        // Building the text and saving it are both inside the timed loop, so the time covers the
        // whole write.
        const QByteArray text = buildListText(*list, true);
        if (!saveListFile(path, text, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        // The bytes add up over the passes, so the report shows write throughput.
        state.SetBytesProcessed(state.bytes_processed() + text.size());
    }
}
BENCHMARK(BM_WriteList)->Unit(benchmark::kMicrosecond);

void BM_ReadList(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bench.spl"));
    {
        auto list = fullList();
        QString error;
        if (!saveListFile(path, buildListText(*list, true), &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    auto list = std::make_unique<ListGlobals>();
    for (auto _ : state) {
        // Every pass clears the slots and the count, so each read starts from the same empty list.
        list->resetSlots();
        list->iTotalWords = 0;
        QByteArray bytes;
        QString error;
        if (!loadListFile(path, &bytes, &error)
            || parseListText(bytes, ReadMode::Editor, *list) != ReadStatus::Ok) {
            state.SkipWithError("the list could not be read back");
            break;
        }
        // Re-sorting by order number is part of the timed read.
        list->correctOrder();
        benchmark::DoNotOptimize(list->iTotalWords);
        state.SetBytesProcessed(state.bytes_processed() + bytes.size());
    }
    // Checked once the loop ends: a read-back list must hold all kItems items written, otherwise
    // the result is marked as an error.
    if (list->iTotalWords != kItems)
        state.SkipWithError("the list read back has the wrong number of items");
}
BENCHMARK(BM_ReadList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
