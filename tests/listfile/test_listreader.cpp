/*
 * Checks the list reader: parseListText turns a file's bytes into a ListGlobals under an Editor or
 * Quiz ReadMode, correctOrder re-sorts the slots, and buildListText writes a list back. Files are
 * built from readable lines with the listtext.h helpers, which scramble every line after the first
 * as saved files hold them. readInto runs parse and then re-sort as a program does, and ends the
 * whole run with qFatal if an accepted file leaves the slots out of shape. describe flattens
 * settings and filled slots into one line that most cases compare. Cases cover round trips, header
 * refusals, single settings and item lines in each mode, other line ends, cut files, odd order
 * numbers, stale slots and the item limit.
 */
#include "listtext.h"

#include "listfile/listformat.h"

#include <QFile>
#include <QtTest>

using namespace zav::listfile;
using namespace zav::testing;

// ReadMode and ReadStatus are used as QTest data columns, which needs them declared as metatypes.
Q_DECLARE_METATYPE(zav::listfile::ReadMode)
Q_DECLARE_METATYPE(zav::listfile::ReadStatus)

namespace {

// A file with the two header lines and the given body, every body line
// scrambled as the writer stores it.
QByteArray withHeaders(const QStringList &body)
{
    // The header, as first line, stays plain; the list tag is scrambled like the body.
    return fileBytes(QStringList{kHeader, "<wordlist>"} + body);
}

// The pronunciation repeats the word, so describe shows each item as [n:w|w|def]. An omitted
// definition is kNullData, which the expected texts show as <nulldata/>.
QStringList item(const QString &order, const QString &word, const QString &def = kNullData)
{
    return itemLines(order, word, word, def);
}

// What a test needs to see of a list, on one line.
QString describe(const ListGlobals &l)
{
    // Booleans are printed as 0 or 1, so expected texts such as kDefaults compare as plain
    // strings.
    QString s = QStringLiteral("total=%1 ask=%2 random=%3 speech=%4 defs=%5 correct=%6 force=%7")
                    .arg(l.iTotalWords)
                    .arg(l.iAskWords)
                    .arg(int(l.bRandom))
                    .arg(int(l.bSpeechOn))
                    .arg(int(l.bDefinitionsOn))
                    .arg(int(l.bShowCorrectSpelling))
                    .arg(int(l.bForceCorrect));
    // Only filled slots appear, each with its order number, word, pronunciation and definition, so
    // an empty list gives the settings alone.
    for (int k = 0; k < kSlots; ++k) {
        if (l.isFilled(k)) {
            const size_t i = size_t(k);
            s += QStringLiteral(" [%1:%2|%3|%4]")
                     .arg(l.iWordOrder[i])
                     .arg(l.sWord[i], l.sWordPron[i], l.sWordDef[i]);
        }
    }
    return s;
}

// Reads bytes as a program does: parse, then re-sort. Also checks what every
// accepted file must leave: items 1..n in slots 0..n-1, nothing after them.
ReadStatus readInto(const QByteArray &bytes, ReadMode mode, ListGlobals &list)
{
    const ReadStatus status = parseListText(bytes, mode, list);
    // A refused file returns at once. Callers then compare the list with its earlier description
    // to see that the parse changed nothing.
    if (status != ReadStatus::Ok)
        return status;
    // Before the re-sort: the items in the first n slots, numbered 1..n in
    // some order, so a shuffle over those slots moves only items.
    QList<qint32> numbers;
    // Slot k must be filled exactly when k is below iTotalWords, so a gap before the total or an
    // item past it stops the run.
    for (int k = 0; k < kSlots; ++k) {
        if (list.isFilled(k) != (k < list.iTotalWords))
            qFatal("slot %d: items do not stand in the first slots after reading", k);
        if (k < list.iTotalWords)
            numbers << list.iWordOrder[size_t(k)];
    }
    // Sorted, the numbers must read 1, 2, ..., n. For example, 2,3,1 sorts to 1,2,3 and passes,
    // while 1,1,3 fails at index 1, where 1 is not 2.
    std::sort(numbers.begin(), numbers.end());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != i + 1)
            qFatal("the order numbers read are not 1..n");
    }
    // After correctOrder, slot k below the total must hold order number k + 1, so slot 0 holds
    // item 1.
    list.correctOrder();
    for (int k = 0; k < kSlots; ++k) {
        const bool item = k < list.iTotalWords;
        if (list.isFilled(k) != item || (item && list.iWordOrder[size_t(k)] != k + 1))
            qFatal("slot %d breaks the list's shape after reading", k);
    }
    return status;
}

// What a file with no settings reads as: random, speech, definitions and show-correct on, force
// off, both counts 0.
const QString kDefaults = QStringLiteral("total=0 ask=0 random=1 speech=1 defs=1 correct=1 force=0");

// withTotal(3) is kDefaults with "total=3" in place of "total=0".
QString withTotal(int n)
{
    return QString(kDefaults).replace(QLatin1String("total=0"), QStringLiteral("total=%1").arg(n));
}

} // namespace

class TestListReader : public QObject {
    Q_OBJECT
private slots:
    void writtenListReadsBackTheSame_data();
    void writtenListReadsBackTheSame();
    void headerRefusals_data();
    void headerRefusals();
    void bodyLines_data();
    void bodyLines();
    void fixturesWithOtherLineEnds_data();
    void fixturesWithOtherLineEnds();
    void fileCutInsideADefinitionKeepsItsItems();
    void oddOrderNumbersAreRenumberedAndSurviveTheNextSave();
    void itemsAlreadyInTheListDoNotMixWithTheFiles();
    void listsTooLargeToWriteBackAreRefusedWhole_data();
    void listsTooLargeToWriteBackAreRefusedWhole();
};

void TestListReader::writtenListReadsBackTheSame_data()
{
    QTest::addColumn<ReadMode>("mode");
    QTest::newRow("editor") << ReadMode::Editor;
    QTest::newRow("quiz") << ReadMode::Quiz;
}

void TestListReader::writtenListReadsBackTheSame()
{
    QFETCH(ReadMode, mode);
    // The items cover a definition with a semicolon, an empty definition, the default kNullData,
    // and letters outside ASCII. Most settings differ from kDefaults, so they are seen to travel
    // through the file.
    auto written = emptyList();
    putItem(*written, 0, 1, "Apple", "apple", "A fruit; red or green.");
    putItem(*written, 1, 2, "café", "ka fay", "");
    putItem(*written, 2, 3, "x-ray 2", "ex ray two");
    putItem(*written, 3, 4, "Ωmega", "oh mega", "Last letter, 24th");
    written->iTotalWords = 4;
    written->iAskWords = 3;
    written->bRandom = false;
    written->bSpeechOn = false;
    written->bDefinitionsOn = true;
    written->bShowCorrectSpelling = false;
    written->bForceCorrect = true;

    // The text is written without and with a final empty line; both must read back to the same
    // description.
    for (bool finalEmptyLine : {false, true}) {
        const QByteArray bytes = buildListText(*written, finalEmptyLine);
        auto read = emptyList();
        QCOMPARE(readInto(bytes, mode, *read), ReadStatus::Ok);
        QCOMPARE(describe(*read), describe(*written));
    }
}

// A bad first line gives BadHeader1 and a bad second line BadHeader2; the nine-character
// "<wordlist" is not the tag. The editor accepts leading blanks, capitals and the rows named
// scrambled. The quiz takes capitals but no leading blank on either line.
void TestListReader::headerRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadMode>("mode");
    QTest::addColumn<ReadStatus>("status");

    // A plain second line for the rows that vary only the first.
    const QByteArray second = "<wordlist>\n";
    QTest::newRow("empty file") << QByteArray() << ReadMode::Editor << ReadStatus::BadHeader1;
    QTest::newRow("other text") << QByteArray("hello\n") << ReadMode::Editor << ReadStatus::BadHeader1;
    QTest::newRow("cut short") << QByteArray("<?xml version\n") << ReadMode::Editor << ReadStatus::BadHeader1;
    QTest::newRow("no second line") << QByteArray("<?xml version=\"1.0\"?>\n") << ReadMode::Editor
                                    << ReadStatus::BadHeader2;
    QTest::newRow("nine characters of the list tag")
        << QByteArray("<?xml version=\"1.0\"?>\n<wordlist\n") << ReadMode::Editor << ReadStatus::BadHeader2;
    QTest::newRow("second line scrambled") << QByteArray("<?xml version=\"1.0\"?>\n<jbeqyvfg>\n")
                                           << ReadMode::Editor << ReadStatus::Ok;
    QTest::newRow("header scrambled") << "<?kzy irefvba=\"6.5\"?>\n" + second << ReadMode::Editor
                                      << ReadStatus::Ok;
    QTest::newRow("blanks and capitals, editor") << QByteArray("   <?XML VERSION=\"1.0\"?>\n  <WORDLIST>\n")
                                                 << ReadMode::Editor << ReadStatus::Ok;
    QTest::newRow("blanks before the header, quiz") << "   <?xml version=\"1.0\"?>\n" + second
                                                    << ReadMode::Quiz << ReadStatus::BadHeader1;
    QTest::newRow("blank before the list tag, quiz") << QByteArray("<?xml version=\"1.0\"?>\n <wordlist>\n")
                                                     << ReadMode::Quiz << ReadStatus::BadHeader2;
    QTest::newRow("capitals, quiz") << QByteArray("<?XML VERSION=\"1.0\"?>\n<WordList>\n")
                                    << ReadMode::Quiz << ReadStatus::Ok;
}

// Every row gets one item appended after its header lines. A refusal is then seen to load nothing,
// and an accepted header is seen to go on to the body.
void TestListReader::headerRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadMode, mode);
    QFETCH(ReadStatus, status);
    auto list = emptyList();
    // bRandom is moved away from what a file without settings reads as, so a refused read that
    // reset the settings would show in the description.
    list->bRandom = false;
    const QString before = describe(*list);
    // Items after a bad header must not be loaded.
    bytes += fileBytes(QStringList{"-"} + item("1", "cat")).mid(2);
    QCOMPARE(readInto(bytes, mode, *list), status);
    if (status != ReadStatus::Ok)
        QCOMPARE(describe(*list), before);
    else
        QCOMPARE(list->iTotalWords, 1);
    // Only the two header failures carry a message; any other status, here Ok, gives an empty one.
    const QString message = readStatusMessage(status);
    QCOMPARE(message, status == ReadStatus::BadHeader1   ? QStringLiteral("Incorrect File Type [1]")
                      : status == ReadStatus::BadHeader2 ? QStringLiteral("Incorrect File Type [2]")
                                                         : QString());
}

void TestListReader::bodyLines_data()
{
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<ReadMode>("mode");
    QTest::addColumn<QString>("expected");
    const ReadMode E = ReadMode::Editor;
    const ReadMode Q = ReadMode::Quiz;
    auto setting = [](const char *tag, const QString &value) {
        return QStringList{QStringLiteral("<%1>").arg(QLatin1String(tag)), value,
                           QStringLiteral("</%1>").arg(QLatin1String(tag))};
    };

    QTest::newRow("headers only") << QStringList{} << E << kDefaults;
    // In the editor, randword stays on only for yes in any case, and "maybe" or an empty value
    // turn it off. say_word is turned off only by no, while an empty value keeps the default. The
    // editor takes "no " as no, but the quiz leaves it at the default.
    QTest::newRow("random YES") << setting("randword", "YES") << E << kDefaults;
    QTest::newRow("random maybe") << setting("randword", "maybe") << E
                                  << "total=0 ask=0 random=0 speech=1 defs=1 correct=1 force=0";
    QTest::newRow("random empty") << setting("randword", "") << E
                                  << "total=0 ask=0 random=0 speech=1 defs=1 correct=1 force=0";
    QTest::newRow("random ' yes ', quiz") << setting("randword", " yes ") << Q << kDefaults;
    QTest::newRow("speech NO") << setting("say_word", "NO") << E
                               << "total=0 ask=0 random=1 speech=0 defs=1 correct=1 force=0";
    QTest::newRow("speech empty") << setting("say_word", "") << E << kDefaults;
    QTest::newRow("speech 'no ', editor") << setting("say_word", "no ") << E
                                          << "total=0 ask=0 random=1 speech=0 defs=1 correct=1 force=0";
    QTest::newRow("speech 'no ', quiz") << setting("say_word", "no ") << Q << kDefaults;
    QTest::newRow("other settings no")
        << setting("show_def", "no") + setting("showcorr", "No") + setting("forccorr", "yes")
               + setting("askwords", "12")
        << E << "total=0 ask=12 random=1 speech=1 defs=0 correct=0 force=1";
    // A count takes its leading number, so " 7 words" gives 7, while "many" leaves 0.
    QTest::newRow("ask count with junk") << setting("askwords", " 7 words") << E
                                         << "total=0 ask=7 random=1 speech=1 defs=1 correct=1 force=0";
    QTest::newRow("ask count not a number") << setting("askwords", "many") << E << kDefaults;
    // The file's totwords is passed over: the total is counted from the items read, 3 here, not 5.
    QTest::newRow("item count read past")
        << setting("totwords", "5") + item("1", "a") + item("2", "b") + item("3", "c") << E
        << withTotal(3)
               + " [1:a|a|<nulldata/>] [2:b|b|<nulldata/>] [3:c|c|<nulldata/>]";
    // The three definition lines " one ", "two" and " three" read as " one two three", put
    // together with nothing added between them.
    QTest::newRow("definition over three lines")
        << QStringList{"<wordordr>", "1", "</wordordr>", "<worditem>", "<the_word>", "w", "</the_word>",
                       "<wordpron>", "w", "</wordpron>", "<word_def>", " one ", "two", " three",
                       "</word_def>", "</worditem>"}
        << E << withTotal(1) + " [1:w|w| one two three]";
    // Inside an item, a value line is the value even when it reads like a closing tag.
    QTest::newRow("a value that looks like a tag is a value")
        << item("1", "</worditem>") << E
        << withTotal(1) + " [1:</worditem>|</worditem>|<nulldata/>]";
    // Reading stops at </wordlist>, so the item and the setting after it are not read.
    QTest::newRow("lines after the list's end ignored")
        << item("1", "a") + QStringList{"</wordlist>"} + item("2", "b") + setting("randword", "no") << E
        << withTotal(1) + " [1:a|a|<nulldata/>]";
    QTest::newRow("no closing list tag") << item("1", "a") + item("2", "b") << E
                                         << withTotal(2)
                                                + " [1:a|a|<nulldata/>] [2:b|b|<nulldata/>]";
    // mid(0, 13) is the first item without its closing </worditem>, so the second item's fields
    // overwrite it and one item remains.
    QTest::newRow("missing item end: next item over it")
        << item("1", "lost").mid(0, 13) + item("2", "kept") << E
        << withTotal(1) + " [1:kept|kept|<nulldata/>]";
    // An item end that comes before any word adds no item.
    QTest::newRow("item end without a word is no item")
        << QStringList{"<worditem>", "</worditem>"} + item("2", "b") << E
        << withTotal(1) + " [1:b|b|<nulldata/>]";
    // In the quiz, stray item ends are ignored. The two items sort by their numbers 4 and 9 and
    // are then renumbered 1 and 2.
    QTest::newRow("items after wordless item ends, quiz")
        << QStringList{"</worditem>", "</worditem>"} + item("9", "b") + QStringList{"</worditem>"}
               + item("4", "a")
        << Q << withTotal(2) + " [1:a|a|<nulldata/>] [2:b|b|<nulldata/>]";
    // The editor trims blanks around the word and pronunciation; the quiz keeps them.
    QTest::newRow("word with blanks, editor") << item("1", " b c ") << E
                                              << withTotal(1)
                                                     + " [1:b c|b c|<nulldata/>]";
    QTest::newRow("word with blanks, quiz") << item("1", " b c ") << Q
                                            << withTotal(1)
                                                   + " [1: b c | b c |<nulldata/>]";
    // With a blank before it, the quiz does not take the line as a tag and the setting stays at
    // its default; the editor reads it.
    QTest::newRow("tag with a blank before it, quiz")
        << QStringList{" <randword>", "no", "</randword>"} << Q << kDefaults;
    QTest::newRow("tag with a blank before it, editor")
        << QStringList{" <randword>", "no", "</randword>"} << E
        << "total=0 ask=0 random=0 speech=1 defs=1 correct=1 force=0";
    // A word equal to the empty marker, in capitals here, makes no item.
    QTest::newRow("word is the empty marker") << item("1", "<NULLDATA/>") << E << kDefaults;
    // A file that ends where a value should follow loads no item and is still accepted.
    QTest::newRow("file ends where a value should be") << QStringList{"<wordordr>", "1", "</wordordr>",
                                                                      "<the_word>"}
                                                       << E << kDefaults;
    // Gaps close up: 1, 2, 5 become 1, 2, 3.
    QTest::newRow("order numbers gap 1,2,5")
        << item("1", "a") + item("2", "b") + item("5", "e") << E
        << withTotal(3)
               + " [1:a|a|<nulldata/>] [2:b|b|<nulldata/>] [3:e|e|<nulldata/>]";
    // Equal numbers keep file order: x and y, both 2, follow z at 1 and become 2 and 3.
    QTest::newRow("order numbers repeated: file order breaks ties")
        << item("2", "x") + item("2", "y") + item("1", "z") << E
        << withTotal(3)
               + " [1:z|z|<nulldata/>] [2:x|x|<nulldata/>] [3:y|y|<nulldata/>]";
    // Numbers beyond 32 bits still sort by their true size: -99999999999999, then 1, then
    // 99999999999999.
    QTest::newRow("order numbers beyond 32 bits")
        << item("99999999999999", "big") + item("-99999999999999", "small") + item("1", "one") << Q
        << withTotal(3)
               + " [1:small|small|<nulldata/>] [2:one|one|<nulldata/>] [3:big|big|<nulldata/>]";
}

void TestListReader::bodyLines()
{
    QFETCH(QStringList, body);
    QFETCH(ReadMode, mode);
    QFETCH(QString, expected);
    auto list = emptyList();
    QCOMPARE(readInto(withHeaders(body), mode, *list), ReadStatus::Ok);
    QCOMPARE(describe(*list), expected);
}

void TestListReader::fixturesWithOtherLineEnds_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("CR LF") << "crlf.spl";
    QTest::newRow("byte-order mark and lone CR") << "bom-cr.spl";
}

void TestListReader::fixturesWithOtherLineEnds()
{
    QFETCH(QString, fixture);
    QFile file(QStringLiteral(ZAV_FIXTURES "/") + fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Makes sure the fixture still holds carriage returns, so the case really reads other line
    // ends.
    QVERIFY(bytes.contains('\r'));
    for (ReadMode mode : {ReadMode::Editor, ReadMode::Quiz}) {
        auto list = emptyList();
        QCOMPARE(readInto(bytes, mode, *list), ReadStatus::Ok);
        QCOMPARE(describe(*list), QStringLiteral("total=2 ask=2 random=0 speech=1 defs=1 correct=1 force=0"
                                                 " [1:cat|kat|A small pet] [2:dog|dog|<nulldata/>]"));
    }
}

void TestListReader::fileCutInsideADefinitionKeepsItsItems()
{
    QFile file(QStringLiteral(ZAV_FIXTURES "/cut-in-definition.spl"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (ReadMode mode : {ReadMode::Editor, ReadMode::Quiz}) {
        auto list = emptyList();
        QCOMPARE(readInto(bytes, mode, *list), ReadStatus::Ok);
        // The unfinished last item is kept so the next save does not lose it.
        QCOMPARE(describe(*list), QStringLiteral("total=2 ask=0 random=0 speech=1 defs=1 correct=1 force=0"
                                                 " [1:cat|kat|A small pet] [2:dog|dog|Man's best]"));
    }
    // Every shorter cut of the same file is read without harm too.
    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        auto list = emptyList();
        // The status is not checked, since a short cut may fail its header. Any accepted cut still
        // passes readInto's shape checks and holds at most the two items.
        readInto(bytes.left(n), ReadMode::Editor, *list);
        QVERIFY(list->iTotalWords >= 0 && list->iTotalWords <= 2);
    }
}

void TestListReader::oddOrderNumbersAreRenumberedAndSurviveTheNextSave()
{
    QFile file(QStringLiteral(ZAV_FIXTURES "/odd-order.spl"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    auto list = emptyList();
    QCOMPARE(readInto(file.readAll(), ReadMode::Editor, *list), ReadStatus::Ok);
    // Numbered items by their numbers (negative first, file order breaking
    // the tie at 3), then those without a number, in file order.
    const QStringList expected{"minus", "zero", "three", "again", "huge", "blank", "letters"};
    QCOMPARE(list->iTotalWords, 7);
    for (int k = 0; k < 7; ++k)
        QCOMPARE(list->sWord[size_t(k)], expected[k]);

    // Written back with a final empty line and read again in the quiz, the list must come out the
    // same, renumbered order included.
    const QByteArray saved = buildListText(*list, true);
    auto again = emptyList();
    QCOMPARE(readInto(saved, ReadMode::Quiz, *again), ReadStatus::Ok);
    QCOMPARE(describe(*again), describe(*list));
}

void TestListReader::itemsAlreadyInTheListDoNotMixWithTheFiles()
{
    // Slots 0 and 900 hold items before the read, and afterwards only the file's item remains.
    // bRandom, set false here, stays false, since the file has no randword line.
    auto list = emptyList();
    putItem(*list, 0, 1, "stale", "stale");
    putItem(*list, 900, 2, "far", "far");
    list->iTotalWords = 2;
    list->bRandom = false;
    QCOMPARE(readInto(withHeaders(item("1", "fresh")), ReadMode::Quiz, *list), ReadStatus::Ok);
    QCOMPARE(describe(*list), QStringLiteral("total=1 ask=0 random=0 speech=1 defs=1 correct=1 force=0"
                                             " [1:fresh|fresh|<nulldata/>]"));
}

// 1250 items fit; 1251, as many as there are slots, is already refused.
void TestListReader::listsTooLargeToWriteBackAreRefusedWhole_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1,250 items") << 1250 << true;
    QTest::newRow("1,251 items: as many as slots") << 1251 << false;
    QTest::newRow("5,000 items") << 5000 << false;
}

// Both modes must refuse an oversized list whole, leaving the list as it was, with the fixed
// message.
void TestListReader::listsTooLargeToWriteBackAreRefusedWhole()
{
    QFETCH(int, items);
    QFETCH(bool, accepted);
    QStringList body{"<randword>", "no", "</randword>"};
    for (int k = 0; k < items; ++k)
        body += item(QString::number(k + 1), QStringLiteral("w%1").arg(k));
    body << "</wordlist>";

    for (ReadMode mode : {ReadMode::Editor, ReadMode::Quiz}) {
        auto list = emptyList();
        const QString before = describe(*list);
        const ReadStatus status = readInto(withHeaders(body), mode, *list);
        if (!accepted) {
            QCOMPARE(status, ReadStatus::TooManyItems);
            QCOMPARE(describe(*list), before);
            QCOMPARE(readStatusMessage(status),
                     QStringLiteral("This list holds more than 1250 words, more than can be opened."));
            continue;
        }
        QCOMPARE(status, ReadStatus::Ok);
        QCOMPARE(list->iTotalWords, items);
        // The last item, w1249 for 1250 items, lands in the last slot used, 1249.
        QCOMPARE(list->sWord[size_t(items - 1)], QStringLiteral("w%1").arg(items - 1));
        // All of it goes back into a file.
        const QByteArray saved = buildListText(*list, false);
        // Counts the scrambled item end tags in the saved text, one per item.
        QCOMPARE(saved.count(trScramble("</worditem>").toUtf8()), items);
    }
}

QTEST_GUILESS_MAIN(TestListReader)
#include "test_listreader.moc"
