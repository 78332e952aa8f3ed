// Building a list file's text from the list in memory.

#include "listformat.h"
#include "scramble.h"

#include <algorithm>

namespace zav::listfile {

namespace {

QByteArrayView yesNo(bool b) { return b ? QByteArrayView("yes") : QByteArrayView("no"); }

// One value stays one line in the file: each line end becomes a blank.
QByteArray oneLine(const QString &s)
{
    QByteArray out = s.toUtf8();
    if (out.contains('\n') || out.contains('\r') || out.contains("\xE2\x80\xA8")
        || out.contains("\xE2\x80\xA9")) {
        out.replace("\r\n", " ");
        out.replace('\n', ' ');
        out.replace('\r', ' ');
        out.replace("\xE2\x80\xA8", " ");
        out.replace("\xE2\x80\xA9", " ");
    }
    return out;
}

// One element's two tag lines, scrambled once and kept.
struct ElementTags {
    explicit ElementTags(const char *name)
        : open(scrambledLine(QByteArray("<") + name + ">")),
          close(scrambledLine(QByteArray("</") + name + ">"))
    {
    }
    static QByteArray scrambledLine(QByteArray line)
    {
        scrambleBytes(line);
        return line + kLineEnd;
    }
    QByteArray open;
    QByteArray close;
};

// Builds the file's bytes line by line; scrambling works on the UTF-8 bytes.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype expected) { text.reserve(expected); }

    void plain(QByteArrayView line)
    {
        text.append(line);
        text.append(kLineEnd);
    }
    void scrambled(QByteArrayView line)
    {
        const qsizetype at = text.size();
        text.append(line);
        scrambleBytes(text.data() + at, text.size() - at);
        text.append(kLineEnd);
    }
    void tagLine(const QByteArray &scrambledLine) { text.append(scrambledLine); }
    void element(const ElementTags &tags, QByteArrayView value)
    {
        text.append(tags.open);
        scrambled(value);
        text.append(tags.close);
    }
    void element(const ElementTags &tags, const QString &value) { element(tags, QByteArrayView(oneLine(value))); }
    void element(const ElementTags &tags, qint32 value) { element(tags, QByteArrayView(QByteArray::number(value))); }

    QByteArray text;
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
    // A file that asks more words than it holds would stop the quiz. Only the
    // file is cut: the list keeps its length for the items still to come.
    const qint32 askWritten = std::min(list.iAskWords, qint32(itemsWritten));

    static const ElementTags kRandom("randword"), kSay("say_word"), kShowDef("show_def"),
        kShowCorrect("showcorr"), kForce("forccorr"), kTotal("totwords"), kAsk("askwords"),
        kOrder("wordordr"), kWord("the_word"), kPron("wordpron"), kDef("word_def");
    static const ElementTags kList("wordlist"), kSetup("setupnow"), kItem("worditem");

    TextBuilder b(400 + qsizetype(itemsWritten) * 220);
    b.plain(kHeaderLine.toUtf8());
    b.tagLine(kList.open);
    b.tagLine(kSetup.open);
    b.element(kRandom, yesNo(list.bRandom));
    b.element(kSay, yesNo(list.bSpeechOn));
    b.element(kShowDef, yesNo(list.bDefinitionsOn));
    b.element(kShowCorrect, yesNo(list.bShowCorrectSpelling));
    b.element(kForce, yesNo(list.bForceCorrect));
    b.element(kTotal, list.iTotalWords);
    b.element(kAsk, askWritten);
    b.tagLine(kSetup.close);
    for (int k = 0; k <= last; ++k) {
        if (!list.isFilled(k))
            continue;
        const size_t s = size_t(k);
        b.element(kOrder, list.iWordOrder[s]);
        b.tagLine(kItem.open);
        b.element(kWord, list.sWord[s]);
        b.element(kPron, list.sWordPron[s]);
        b.element(kDef, list.sWordDef[s]);
        b.tagLine(kItem.close);
    }
    b.tagLine(kList.close);
    if (finalEmptyLine)
        b.text += kLineEnd;
    return b.text;
}

} // namespace zav::listfile
