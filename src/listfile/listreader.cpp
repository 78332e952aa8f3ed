// Reading a list from a list file's bytes.

#include "listformat.h"
#include "scramble.h"

#include "linereader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace zav::listfile {

QString readStatusMessage(ReadStatus status)
{
    switch (status) {
    case ReadStatus::Ok:
        return {};
    case ReadStatus::BadHeader1:
        return QStringLiteral("Incorrect File Type [1]");
    case ReadStatus::BadHeader2:
        return QStringLiteral("Incorrect File Type [2]");
    case ReadStatus::TooManyItems:
        return QStringLiteral("This list holds more than %1 words, more than can be opened.")
            .arg(kMaxListItems);
    }
    return {};
}

namespace {

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isAsciiSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isAsciiSpace(v.back()))
        v.chop(1);
    return v;
}

// The leading decimal number of a text: optional blanks and sign, then
// digits, the rest ignored ("12 words" is 12); no digits give no value.
std::optional<qint64> leadingNumber(QByteArrayView s)
{
    qsizetype i = 0;
    while (i < s.size() && isAsciiSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    qint64 value = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        any = true;
        value = std::min<qint64>(value * 10 + (s[i] - '0'), qint64(1) << 40);
    }
    if (!any)
        return std::nullopt;
    return negative ? -value : value;
}

qint32 toInt32(const std::optional<qint64> &v)
{
    return v ? qint32(std::clamp<qint64>(*v, INT32_MIN, INT32_MAX)) : 0;
}

// Unscrambles one line into a buffer reused from line to line; a line that
// is already plain is handed back as it stands.
class LineDecoder {
public:
    QByteArrayView operator()(QByteArrayView raw)
    {
        if (beginsPlain(raw))
            return raw;
        mBuffer.resize(raw.size());
        std::copy(raw.begin(), raw.end(), mBuffer.begin());
        scrambleBytes(mBuffer);
        return mBuffer;
    }

private:
    QByteArray mBuffer;
};

class BodyReader {
public:
    BodyReader(LineReader &lines, ReadMode mode, ListGlobals &list)
        : mLines(lines), mMode(mode), mList(list)
    {
    }

    // False when the file holds more items than the list can take.
    bool run()
    {
        bool listEnded = false;
        do {
            const QByteArrayView line = nextLine();
            if (!listEnded && !act(line, listEnded))
                return false;
        } while (!mLines.atEnd());
        return true;
    }

    int slotsUsed() const { return std::min(mSlot + 1, kSlots); }
    // The order number the file gave each slot; none where it gave none.
    std::array<std::optional<qint64>, kSlots> fileOrder;

private:
    QByteArrayView decoded() { return mDecode(mLines.readLine()); }
    // The editor reads every line trimmed; the quiz as it stands.
    QByteArrayView nextLine()
    {
        return mMode == ReadMode::Editor ? trimmed(decoded()) : decoded();
    }
    QString textValue()
    {
        const QString v = QString::fromUtf8(decoded());
        return mMode == ReadMode::Editor ? v.trimmed() : v;
    }

    bool act(QByteArrayView line, bool &listEnded)
    {
        static const int kItemEnd = plainPrefixIndex("</worditem");
        static const int kListEnd = plainPrefixIndex("</wordlist");
        static const int kOrder = plainPrefixIndex("<wordordr>");
        static const int kWord = plainPrefixIndex("<the_word>");
        static const int kPron = plainPrefixIndex("<wordpron>");
        static const int kDef = plainPrefixIndex("<word_def>");
        static const int kRandom = plainPrefixIndex("<randword>");
        static const int kSay = plainPrefixIndex("<say_word>");
        static const int kShowDef = plainPrefixIndex("<show_def>");
        static const int kShowCorrect = plainPrefixIndex("<showcorr>");
        static const int kForce = plainPrefixIndex("<forccorr>");
        static const int kTotal = plainPrefixIndex("<totwords>");
        static const int kAsk = plainPrefixIndex("<askwords>");

        const int tag = plainPrefix(line);
        if (tag < 0)
            return true;
        if (tag == kItemEnd) {
            ++mList.iTotalWords;
            ++mSlot;
            return mSlot < kSlots;
        }
        if (tag == kListEnd) {
            listEnded = true;
            return true;
        }
        // A tag on the file's last line has no value line: it sets nothing,
        // rather than inventing an empty word.
        if (mLines.atEnd())
            return true;
        const size_t s = size_t(mSlot);
        if (tag == kOrder) {
            fileOrder[s] = leadingNumber(nextLine());
        } else if (tag == kWord) {
            mList.sWord[s] = textValue();
        } else if (tag == kPron) {
            mList.sWordPron[s] = textValue();
        } else if (tag == kDef) {
            mList.sWordDef[s] = definition();
        } else if (tag == kRandom) {
            mList.bRandom = isWord(trimmed(nextLine()), "yes");
        } else if (tag == kSay) {
            mList.bSpeechOn = !isWord(nextLine(), "no");
        } else if (tag == kShowDef) {
            mList.bDefinitionsOn = !isWord(nextLine(), "no");
        } else if (tag == kShowCorrect) {
            mList.bShowCorrectSpelling = !isWord(nextLine(), "no");
        } else if (tag == kForce) {
            mList.bForceCorrect = !isWord(nextLine(), "no");
        } else if (tag == kTotal) {
            nextLine();
        } else if (tag == kAsk) {
            mList.iAskWords = toInt32(leadingNumber(nextLine()));
        }
        return true;
    }

    static bool isWord(QByteArrayView v, const char *word)
    {
        return v.compare(QByteArrayView(word), Qt::CaseInsensitive) == 0;
    }

    // A definition runs to its closing tag, or to the end of the file; its
    // lines are joined as they stand.
    QString definition()
    {
        QByteArray def;
        while (!mLines.atEnd()) {
            const QByteArrayView line = decoded();
            if (hasTag(line, "</word_def"))
                break;
            def += line;
        }
        return QString::fromUtf8(def);
    }

    LineReader &mLines;
    LineDecoder mDecode;
    ReadMode mMode;
    ListGlobals &mList;
    int mSlot = 0;
};

// Gives the filled slots the numbers 1..n in the order of the numbers the
// file gave them, file order breaking ties; a slot without a usable number
// goes after the numbered ones. Returns n.
int renumber(ListGlobals &list, const BodyReader &body)
{
    std::vector<int> filled;
    for (int k = 0; k < body.slotsUsed(); ++k) {
        if (list.isFilled(k))
            filled.push_back(k);
    }
    auto key = [&](int k) {
        const auto &o = body.fileOrder[size_t(k)];
        return o ? *o : std::numeric_limits<qint64>::max();
    };
    std::stable_sort(filled.begin(), filled.end(),
                     [&](int a, int b) { return key(a) < key(b); });
    for (size_t i = 0; i < filled.size(); ++i)
        list.iWordOrder[size_t(filled[i])] = qint32(i + 1);
    return int(filled.size());
}

// Moves the items down into slots 0..n-1, keeping their file order, past
// slots the file left without a word: a shuffle over the first n slots then
// moves only items.
void compact(ListGlobals &list)
{
    int to = 0;
    for (int k = 0; k < kSlots; ++k) {
        if (!list.isFilled(k))
            continue;
        if (k != to) {
            const size_t a = size_t(to), b = size_t(k);
            std::swap(list.sWord[a], list.sWord[b]);
            std::swap(list.sWordPron[a], list.sWordPron[b]);
            std::swap(list.sWordDef[a], list.sWordDef[b]);
            std::swap(list.iWordOrder[a], list.iWordOrder[b]);
        }
        ++to;
    }
    for (size_t k = size_t(to); k < size_t(kSlots); ++k) {
        list.sWord[k] = kNullData;
        list.sWordPron[k] = kNullData;
        list.sWordDef[k] = kNullData;
        list.iWordOrder[k] = kEmptyOrder;
    }
}

} // namespace

ReadStatus parseListText(const QByteArray &bytes, ReadMode mode, ListGlobals &list)
{
    LineReader lines(bytes);
    LineDecoder decode;
    // The editor forgives blanks around a plain header line too, which the
    // unscrambling would otherwise take for scrambled text.
    auto header = [&] {
        const QByteArrayView raw = lines.readLine();
        return mode == ReadMode::Editor ? trimmed(decode(trimmed(raw))) : decode(raw);
    };
    const QByteArrayView first = header();
    if (first.size() < 14 || first.first(14).compare(QByteArrayView("<?xml version="), Qt::CaseInsensitive) != 0)
        return ReadStatus::BadHeader1;
    if (!hasTag(header(), "<wordlist>"))
        return ReadStatus::BadHeader2;

    // Read into a copy so that a refused file leaves nothing half-loaded.
    auto work = std::make_unique<ListGlobals>(list);
    // Only the file's items: nothing left in the slots may mix with them.
    work->resetSlots();
    BodyReader body(lines, mode, *work);
    if (!body.run())
        return ReadStatus::TooManyItems;
    const int n = renumber(*work, body);
    if (n > kMaxListItems)
        return ReadStatus::TooManyItems;
    compact(*work);
    work->iTotalWords = n;
    list = std::move(*work);
    return ReadStatus::Ok;
}

} // namespace zav::listfile
