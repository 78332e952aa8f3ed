#include "scramble.h"

#include <array>

namespace zav::listfile {

namespace {
QChar partner(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(u'a' + (u - u'a' + 13) % 26);
    if (u >= u'A' && u <= u'Z')
        return QChar(u'A' + (u - u'A' + 13) % 26);
    if (u >= u'0' && u <= u'9')
        return QChar(u'0' + (u - u'0' + 5) % 10);
    return c;
}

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
} // namespace

QString encodeWord(const QString &s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = partner(s[i]);
    return out;
}

QString decodeWord(const QString &s)
{
    const QStringView head = QStringView(s).left(10);
    for (const char *prefix : kPlainPrefixes) {
        if (head.compare(QLatin1String(prefix), Qt::CaseInsensitive) == 0)
            return s;
    }
    return encodeWord(s);
}

} // namespace zav::listfile
