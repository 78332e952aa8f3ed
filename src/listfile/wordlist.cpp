/*
 * Empties the list's slots and moves filled items to the slots their order numbers name; a slot
 * counts as filled when its word is not the empty marker in any letter case. correctOrder builds
 * the new arrays apart and swaps them in, so every slot left without an item holds the marker and
 * kEmptyOrder.
 */
#include "wordlist.h"

#include <memory>

namespace zav::listfile {

bool isNullData(const QString &s)
{
    return s.compare(kNullData, Qt::CaseInsensitive) == 0;
}

void ListGlobals::resetSlots()
{
    resetTextSlots();
    iWordOrder.fill(kEmptyOrder);
}

void ListGlobals::resetTextSlots()
{
    sWord.fill(kNullData);
    sWordPron.fill(kNullData);
    sWordDef.fill(kNullData);
}

void ListGlobals::correctOrder()
{
    struct Work {
        std::array<qint32, kSlots> order;
        std::array<QString, kSlots> word, pron, def;
    };
    // Built apart from the live arrays, so moving an item into a lower slot never overwrites an
    // item not yet visited.
    auto w = std::make_unique<Work>();
    w->order.fill(kEmptyOrder);
    w->word.fill(kNullData);
    w->pron.fill(kNullData);
    w->def.fill(kNullData);

    for (int i = 0; i < kSlots; ++i) {
        if (!isFilled(i))
            continue;
        const qint32 n = iWordOrder[size_t(i)];
        if (n < 1 || n > kSlots)
            continue; // cannot happen after a reader's renumbering; never write outside
        // Order number 3 lands in slot 2; if two filled slots carried the same number, only the
        // later one would remain.
        const size_t t = size_t(n - 1);
        w->order[t] = n;
        w->word[t] = std::move(sWord[size_t(i)]);
        w->pron[t] = std::move(sWordPron[size_t(i)]);
        w->def[t] = std::move(sWordDef[size_t(i)]);
    }
    iWordOrder = w->order;
    sWord.swap(w->word);
    sWordPron.swap(w->pron);
    sWordDef.swap(w->def);
}

} // namespace zav::listfile
