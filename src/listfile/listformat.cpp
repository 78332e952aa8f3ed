#include "listformat.h"

#include "linereader.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

namespace zav::listfile {

namespace {

QString yesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// One value stays one line in the file.
QString oneLine(const QString &s)
{
    QString out = s;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QChar(0x2028), QLatin1Char(' '));
    out.replace(QChar(0x2029), QLatin1Char(' '));
    return out;
}

class TextBuilder {
public:
    void plain(const QString &line) { append(line); }
    void scrambled(const QString &line) { append(encodeWord(line)); }
    void element(const char *tag, const QString &value)
    {
        scrambled(QStringLiteral("<%1>").arg(QLatin1String(tag)));
        scrambled(oneLine(value));
        scrambled(QStringLiteral("</%1>").arg(QLatin1String(tag)));
    }
    QString text;

private:
    void append(const QString &line)
    {
        text += line;
        text += QLatin1Char(kLineEnd);
    }
};

} // namespace

QByteArray buildListText(ListGlobals &list, bool finalEmptyLine)
{
    list.correctOrder();

    const int last = std::clamp(list.iTotalWords, 0, kSlots - 1);
    int itemsWritten = 0;
    for (int k = 0; k <= last; ++k)
        itemsWritten += list.isFilled(k) ? 1 : 0;

    if (list.iAskWords == 0)
        list.iAskWords = list.iTotalWords;
    // A list that asks more words than it holds would stop the quiz.
    if (list.iAskWords > itemsWritten)
        list.iAskWords = itemsWritten;

    TextBuilder b;
    b.plain(kHeaderLine);
    b.scrambled(QStringLiteral("<wordlist>"));
    b.scrambled(QStringLiteral("<setupnow>"));
    b.element("randword", yesNo(list.bRandom));
    b.element("say_word", yesNo(list.bSpeechOn));
    b.element("show_def", yesNo(list.bDefinitionsOn));
    b.element("showcorr", yesNo(list.bShowCorrectSpelling));
    b.element("forccorr", yesNo(list.bForceCorrect));
    b.element("totwords", QString::number(list.iTotalWords));
    b.element("askwords", QString::number(list.iAskWords));
    b.scrambled(QStringLiteral("</setupnow>"));
    for (int k = 0; k <= last; ++k) {
        if (!list.isFilled(k))
            continue;
        const size_t s = size_t(k);
        b.element("wordordr", QString::number(list.iWordOrder[s]));
        b.scrambled(QStringLiteral("<worditem>"));
        b.element("the_word", list.sWord[s]);
        b.element("wordpron", list.sWordPron[s]);
        b.element("word_def", list.sWordDef[s]);
        b.scrambled(QStringLiteral("</worditem>"));
    }
    b.scrambled(QStringLiteral("</wordlist>"));
    if (finalEmptyLine)
        b.text += QLatin1Char(kLineEnd);
    return b.text.toUtf8();
}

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

// Whether a line's tagHead() is the given ten-character tag.
template <size_t N>
bool is(const QString &head, const char16_t (&tag)[N])
{
    static_assert(N == 11, "tags are compared by their first ten characters");
    return QStringView(head) == QStringView(tag, N - 1);
}

bool startsWith(const QString &line, const char16_t (&tag)[11])
{
    return is(tagHead(line), tag);
}

// The leading decimal number of a text: optional blanks and sign, then
// digits, the rest ignored ("12 words" is 12); no digits give no value.
std::optional<qint64> leadingNumber(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    qint64 value = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        any = true;
        value = std::min<qint64>(value * 10 + (s[i].unicode() - u'0'), qint64(1) << 40);
    }
    if (!any)
        return std::nullopt;
    return negative ? -value : value;
}

qint32 toInt32(const std::optional<qint64> &v)
{
    return v ? qint32(std::clamp<qint64>(*v, INT32_MIN, INT32_MAX)) : 0;
}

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
            const QString line = nextLine();
            if (!listEnded && !act(line, listEnded))
                return false;
        } while (!mLines.atEnd());
        return true;
    }

    int slotsUsed() const { return std::min(mSlot + 1, kSlots); }
    // The order number the file gave each slot; none where it gave none.
    std::array<std::optional<qint64>, kSlots> fileOrder;

private:
    QString decoded() { return decodeWord(mLines.readLine()); }
    QString nextLine()
    {
        return mMode == ReadMode::Editor ? decoded().trimmed() : decoded();
    }
    QString value() { return nextLine(); }

    bool act(const QString &line, bool &listEnded)
    {
        const QString head = tagHead(line);
        if (is(head, u"</worditem")) {
            ++mList.iTotalWords;
            ++mSlot;
            return mSlot < kSlots;
        }
        if (is(head, u"</wordlist")) {
            listEnded = true;
            return true;
        }
        // A tag on the file's last line has no value line: it sets nothing,
        // rather than inventing an empty word.
        if (mLines.atEnd())
            return true;
        const size_t s = size_t(mSlot);
        if (is(head, u"<wordordr>")) {
            fileOrder[s] = leadingNumber(value());
        } else if (is(head, u"<the_word>")) {
            mList.sWord[s] = value();
        } else if (is(head, u"<wordpron>")) {
            mList.sWordPron[s] = value();
        } else if (is(head, u"<word_def>")) {
            mList.sWordDef[s] = definition();
        } else if (is(head, u"<randword>")) {
            mList.bRandom = value().trimmed().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
        } else if (is(head, u"<say_word>")) {
            mList.bSpeechOn = !isNo(value());
        } else if (is(head, u"<show_def>")) {
            mList.bDefinitionsOn = !isNo(value());
        } else if (is(head, u"<showcorr>")) {
            mList.bShowCorrectSpelling = !isNo(value());
        } else if (is(head, u"<forccorr>")) {
            mList.bForceCorrect = !isNo(value());
        } else if (is(head, u"<totwords>")) {
            value();
        } else if (is(head, u"<askwords>")) {
            mList.iAskWords = toInt32(leadingNumber(value()));
        }
        return true;
    }

    static bool isNo(const QString &v) { return v.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0; }

    // A definition runs to its closing tag, or to the end of the file; its
    // lines are joined as they stand.
    QString definition()
    {
        QString def;
        while (!mLines.atEnd()) {
            const QString line = decoded();
            if (startsWith(line, u"</word_def"))
                break;
            def += line;
        }
        return def;
    }

    LineReader &mLines;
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
    // The editor forgives blanks around a plain header line too, which the
    // unscrambling would otherwise take for scrambled text.
    auto header = [&] {
        const QString raw = lines.readLine();
        return mode == ReadMode::Editor ? decodeWord(raw.trimmed()).trimmed() : decodeWord(raw);
    };
    if (QStringView(header()).left(14).compare(QLatin1String("<?xml version="), Qt::CaseInsensitive) != 0)
        return ReadStatus::BadHeader1;
    if (!startsWith(header(), u"<wordlist>"))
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
    list = *work;
    return ReadStatus::Ok;
}

} // namespace zav::listfile
