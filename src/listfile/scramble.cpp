#include "scramble.h"
#include "wordlist.h"

#include <array>
#include <cstring>

namespace zav::listfile {

namespace {
// The opening tags of the file's elements, their closing tags cut to ten
// characters, and the start of the header line.
constexpr std::array<const char *, 29> kPlainPrefixes = {
    "<wordlist>", "</wordlist", "<?xml vers", "<setupnow>", "</setupnow",
    "<randword>", "</randword", "<say_word>", "</say_word", "<show_def>",
    "</show_def", "<showcorr>", "</showcorr", "<forccorr>", "</forccorr",
    "<totwords>", "</totwords", "<askwords>", "</askwords", "<worditem>",
    "</worditem", "<wordordr>", "</wordordr", "<the_word>", "</the_word",
    "<wordpron>", "</wordpron", "<word_def>", "</word_def",
};

constexpr unsigned char partner(unsigned char c)
{
    const unsigned lower = unsigned(c | 0x20) - 'a';
    const unsigned digit = unsigned(c) - '0';
    const int letterShift = lower < 26 ? (lower < 13 ? 13 : -13) : 0;
    const int digitShift = digit < 10 ? (digit < 5 ? 5 : -5) : 0;
    return static_cast<unsigned char>(c + letterShift + digitShift);
}

constexpr std::array<unsigned char, 256> makePartners()
{
    std::array<unsigned char, 256> t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = partner(static_cast<unsigned char>(c));
    return t;
}
constexpr std::array<unsigned char, 256> kPartner = makePartners();

constexpr char asciiLower(unsigned c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); }

// The first ten characters in lower case, or false when there are fewer or
// one of them is not ASCII (no tag can match then).
template <class Char>
bool lowerHead(const Char *line, qsizetype size, char (&head)[10])
{
    if (size < 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        const unsigned c = static_cast<unsigned>(line[i]);
        if (c > 0x7f)
            return false;
        head[i] = asciiLower(c);
    }
    return true;
}

template <class Char>
int plainPrefixImpl(const Char *line, qsizetype size)
{
    char head[10];
    if (size < 10 || line[0] != '<' || !lowerHead(line, size, head))
        return -1;
    // Most scrambled tag lines are told apart by their second character.
    switch (head[1]) {
    case '/': case '?': case 'w': case 's': case 'r': case 'f': case 't': case 'a':
        break;
    default:
        return -1;
    }
    for (size_t i = 0; i < kPlainPrefixes.size(); ++i) {
        const char *prefix = kPlainPrefixes[i];
        // Tags differ early: compare the third character before the rest.
        if (head[2] == prefix[2] && std::memcmp(head, prefix, 10) == 0)
            return int(i);
    }
    return -1;
}
} // namespace

QString ListGlobals::encodeWord(const QString &s)
{
    QString out = s;
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (d[i] < 0x80)
            d[i] = kPartner[d[i]];
    }
    return out;
}

QString ListGlobals::decodeWord(const QString &s)
{
    if (plainPrefixImpl(reinterpret_cast<const char16_t *>(s.constData()), s.size()) >= 0)
        return s;
    return encodeWord(s);
}

void scrambleBytes(char *data, qsizetype size)
{
    auto *p = reinterpret_cast<unsigned char *>(data);
    for (qsizetype i = 0; i < size; ++i)
        p[i] = kPartner[p[i]];
}

int plainPrefix(QByteArrayView line)
{
    return plainPrefixImpl(reinterpret_cast<const unsigned char *>(line.data()), line.size());
}

int plainPrefixIndex(const char *prefix)
{
    for (size_t i = 0; i < kPlainPrefixes.size(); ++i) {
        if (std::memcmp(kPlainPrefixes[i], prefix, 10) == 0)
            return int(i);
    }
    return -1;
}

bool hasTag(QByteArrayView line, const char *tag)
{
    char head[10];
    return lowerHead(reinterpret_cast<const unsigned char *>(line.data()), line.size(), head)
        && std::memcmp(head, tag, 10) == 0;
}

} // namespace zav::listfile
