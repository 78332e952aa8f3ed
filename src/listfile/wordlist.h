#pragma once
// The word list in memory, as both programs hold it: four parallel arrays of
// fixed size, the list's counters, the quiz settings it carries and its
// identity. Each program's globals object inherits this.

#include <QString>

#include <array>

namespace zav::listfile {

inline constexpr int kSlots = 1251;
// The writer visits one slot past the last item, so a list that can be
// written back holds at most one item fewer than there are slots.
inline constexpr int kMaxListItems = kSlots - 1;
inline constexpr qint32 kEmptyOrder = 999999;
inline const QString kNullData = QStringLiteral("<nulldata/>");

// The empty marker, in any letter case.
bool isNullData(const QString &s);

class ListGlobals {
public:
    std::array<QString, kSlots> sWord;
    std::array<QString, kSlots> sWordPron;
    std::array<QString, kSlots> sWordDef;
    std::array<qint32, kSlots> iWordOrder{};

    qint32 iTotalWords = 0;
    qint32 iAskWords = 0;
    qint32 iCurrentWord = 0;

    bool bRandom = true;
    bool bSpeechOn = true;
    bool bDefinitionsOn = true;
    bool bShowCorrectSpelling = true;
    bool bForceCorrect = false;

    QString sListName = kNullData;
    QString fOutputFile; // full path; empty while the list has no file
    bool bClean = true;

    bool isFilled(int slot) const { return !isNullData(sWord[size_t(slot)]); }

    // Empties every slot: the three texts become the marker and the order
    // number kEmptyOrder.
    void resetSlots();
    // Empties the three text arrays only.
    void resetTextSlots();

    // Moves every filled slot's item to slot (order number - 1) and empties
    // every other slot. Filled slots must carry distinct numbers in
    // 1..kSlots (the readers renumber what a file brings).
    void correctOrder();

    // The line scrambling (scramble.cpp), which touches no list: a text
    // with every ASCII letter and digit swapped for its partner.
    static QString encodeWord(const QString &s);
    // Unscrambles a file line, but hands back unchanged a line that already
    // begins (ignoring case) with one of the file's plain tags or its header.
    static QString decodeWord(const QString &s);
};

} // namespace zav::listfile
