// Feeds arbitrary bytes to the list reader in both modes, then re-sorts and
// writes the list, and checks what every accepted file must leave behind.

#include "listfile/listformat.h"
#include "listfile/wordlist.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace zav::listfile;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Items 1..n in slots 0..n-1 and nothing after them.
void checkShape(const ListGlobals &list)
{
    if (list.iTotalWords < 0 || list.iTotalWords > kMaxListItems)
        fail("item count outside 0..1250");
    for (int k = 0; k < kSlots; ++k) {
        const bool item = k < list.iTotalWords;
        if (list.isFilled(k) != item)
            fail("filled slots are not exactly 0..n-1");
        if (item && list.iWordOrder[size_t(k)] != k + 1)
            fail("slot k does not hold order number k+1");
    }
}

ListGlobals &fresh(std::unique_ptr<ListGlobals> &holder)
{
    if (!holder)
        holder = std::make_unique<ListGlobals>();
    *holder = ListGlobals{};
    holder->resetSlots();
    return *holder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::unique_ptr<ListGlobals> first, second;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    for (ReadMode mode : {ReadMode::Editor, ReadMode::Quiz}) {
        ListGlobals &list = fresh(first);
        const ReadStatus status = parseListText(bytes, mode, list);
        if (status != ReadStatus::Ok) {
            if (list.iTotalWords != 0 || list.isFilled(0))
                fail("a refused file left something behind");
            continue;
        }
        // Before the re-sort the items stand in the first n slots with the
        // numbers 1..n, so a shuffle of those slots moves only items.
        std::vector<bool> seen(size_t(list.iTotalWords) + 1);
        for (int k = 0; k < kSlots; ++k) {
            if (list.isFilled(k) != (k < list.iTotalWords))
                fail("items do not stand in the first slots after reading");
            if (k >= list.iTotalWords)
                continue;
            const qint32 n = list.iWordOrder[size_t(k)];
            if (n < 1 || n > list.iTotalWords || seen[size_t(n)])
                fail("the order numbers read are not 1..n");
            seen[size_t(n)] = true;
        }
        list.correctOrder();
        checkShape(list);

        const QByteArray written = buildListText(list, mode == ReadMode::Editor);

        // What was written reads back with every item, and never asks more
        // words than it holds (the list itself may keep a longer quiz).
        ListGlobals &again = fresh(second);
        if (parseListText(written, mode, again) != ReadStatus::Ok)
            fail("a written list was refused");
        if (again.iAskWords > again.iTotalWords)
            fail("words to ask written above the item count");
        again.correctOrder();
        checkShape(again);
        if (again.iTotalWords != list.iTotalWords)
            fail("items lost between writing and reading back");
        // The quiz takes words as they stand, so they come back unchanged,
        // except one whose scrambled form looks like a tag line (the format
        // cannot tell it from one) and line separators, stored as blanks.
        for (int k = 0; mode == ReadMode::Quiz && k < list.iTotalWords; ++k) {
            const QString &word = list.sWord[size_t(k)];
            if (word.contains(QChar(0x2028)) || word.contains(QChar(0x2029)))
                continue;
            if (again.sWord[size_t(k)] != ListGlobals::decodeWord(ListGlobals::encodeWord(word)))
                fail("a word changed between writing and reading back");
        }
    }
    return 0;
}
