#pragma once
// Helpers for the list-file tests: expected file texts built from readable
// lines, scrambled here by the tr table rather than by the code under test.

#include "listfile/wordlist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace zav::testing {

// The same substitution as tr 'A-Za-z0-9' 'N-ZA-Mn-za-m5-90-4'.
inline QString trScramble(const QString &s)
{
    static const QString from = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    static const QString to = QStringLiteral("NOPQRSTUVWXYZABCDEFGHIJKLMnopqrstuvwxyzabcdefghijklm5678901234");
    QString out = s;
    for (QChar &c : out) {
        const qsizetype i = from.indexOf(c);
        if (i >= 0)
            c = to[i];
    }
    return out;
}

inline const QString kHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

struct Settings {
    bool random = true, speech = true, defs = true, showCorrect = true, force = false;
    int total = 0, ask = 0;
};

inline QString yesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// The readable lines of a file's start, through "</setupnow>".
inline QStringList headLines(const Settings &s)
{
    QStringList l{kHeader, "<wordlist>", "<setupnow>"};
    auto element = [&](const char *tag, const QString &v) {
        l << QStringLiteral("<%1>").arg(QLatin1String(tag)) << v << QStringLiteral("</%1>").arg(QLatin1String(tag));
    };
    element("randword", yesNo(s.random));
    element("say_word", yesNo(s.speech));
    element("show_def", yesNo(s.defs));
    element("showcorr", yesNo(s.showCorrect));
    element("forccorr", yesNo(s.force));
    element("totwords", QString::number(s.total));
    element("askwords", QString::number(s.ask));
    l << "</setupnow>";
    return l;
}

inline QStringList itemLines(const QString &order, const QString &word, const QString &pron,
                             const QString &def)
{
    return {"<wordordr>", order, "</wordordr>", "<worditem>", "<the_word>", word, "</the_word>",
            "<wordpron>", pron, "</wordpron>", "<word_def>", def, "</word_def>", "</worditem>"};
}

// The file as written: the first line plain, every later line scrambled,
// each followed by "\n".
inline QByteArray fileBytes(const QStringList &lines, const QByteArray &lineEnd = "\n")
{
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += (i == 0 ? lines[i] : trScramble(lines[i])).toUtf8();
        out += lineEnd;
    }
    return out;
}

inline std::unique_ptr<listfile::ListGlobals> emptyList()
{
    auto list = std::make_unique<listfile::ListGlobals>();
    list->resetSlots();
    return list;
}

// Puts an item into a slot as the editor's store command would.
inline void putItem(listfile::ListGlobals &list, int slot, qint32 order, const QString &word,
                    const QString &pron, const QString &def = listfile::kNullData)
{
    const size_t s = size_t(slot);
    list.sWord[s] = word;
    list.sWordPron[s] = pron;
    list.sWordDef[s] = def;
    list.iWordOrder[s] = order;
}

} // namespace zav::testing
