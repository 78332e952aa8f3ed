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
constexpr std::array<const char16_t *, 29> kPlainPrefixes = {
    u"<wordlist>", u"</wordlist", u"<?xml vers", u"<setupnow>", u"</setupnow",
    u"<randword>", u"</randword", u"<say_word>", u"</say_word", u"<show_def>",
    u"</show_def", u"<showcorr>", u"</showcorr", u"<forccorr>", u"</forccorr",
    u"<totwords>", u"</totwords", u"<askwords>", u"</askwords", u"<worditem>",
    u"</worditem", u"<wordordr>", u"</wordordr", u"<the_word>", u"</the_word",
    u"<wordpron>", u"</wordpron", u"<word_def>", u"</word_def",
};
} // namespace

QString encodeWord(const QString &s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = partner(s[i]);
    return out;
}

QString tagHead(QStringView line)
{
    return line.left(10).toString().toCaseFolded();
}

QString decodeWord(const QString &s)
{
    if (s.startsWith(u'<')) {
        const QString head = tagHead(s);
        for (const char16_t *prefix : kPlainPrefixes) {
            if (QStringView(head) == QStringView(prefix, 10))
                return s;
        }
    }
    return encodeWord(s);
}

} // namespace zav::listfile
