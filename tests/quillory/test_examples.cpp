// The example lists in examples/ are written by the program's own list
// writer from the word tables below. This test rebuilds each one and checks
// the committed file byte for byte; with ZAV_WRITE_EXAMPLES=1 it writes the
// files instead. Each list is also read back as the quiz reads it.

#include "listfile/listformat.h"
#include "testfiles.h"

#include <QFile>
#include <QtTest>

using namespace zav::listfile;
using zav::testing::examplesDir;

namespace {

// One word of an example list; fill turns a null pron into the word itself and a null def into
// kNullData, so "giraffe" is spoken as "giraffe" and "tortoise" as "tor tus".
struct Entry {
    const char *word;
    const char *pron; // nullptr: said as written
    const char *def;  // nullptr: no definition
};

// The settings and words of one example file, copied field by field into ListGlobals by fill; file
// is both the name under examplesDir and the list's sListName.
struct Example {
    QString file;
    bool random, speech, definitions, showCorrect, forceCorrect;
    // The quiz reads 0 back as the word count, so animals.spl (0, ten entries) is asked as 10,
    // while weather.spl asks 6 of its 8.
    int askWords; // 0: every word
    QList<Entry> entries;
};

// Builds the tables afresh on each call; the data function and the test both call it and match
// rows by position. Any edit here changes the bytes the writer makes, so the committed file no
// longer matches until it is written again with ZAV_WRITE_EXAMPLES=1.
QList<Example> examples()
{
    return {
        {QStringLiteral("animals.spl"), true, true, false, true, false, 0,
         {
             {"giraffe", nullptr, "A tall animal with a very long neck that eats leaves from the tops of trees."},
             {"elephant", nullptr, "A very large grey animal with big ears and a long trunk."},
             {"rabbit", nullptr, "A small furry animal with long ears that hops."},
             {"tortoise", "tor tus", "A slow animal that carries a hard shell on its back."},
             {"penguin", nullptr, "A black and white bird that swims well but cannot fly."},
             {"squirrel", nullptr, "A small animal with a bushy tail that gathers nuts."},
             {"dolphin", nullptr, "A clever sea animal that breathes through a hole on top of its head."},
             {"hedgehog", nullptr, "A small animal covered in prickles that rolls into a ball."},
             {"owl", nullptr, "A bird with big round eyes that hunts at night."},
             {"kangaroo", nullptr, "An animal that jumps on strong back legs and carries its baby in a pouch."},
         }},
        {QStringLiteral("weather.spl"), false, true, true, false, true, 6,
         {
             {"cloud", nullptr, "A grey or white shape of tiny water drops floating in the sky."},
             {"rainbow", nullptr, "A curved band of colours in the sky when the sun shines through rain."},
             {"thunder", nullptr, "The loud rumbling noise you hear during a storm."},
             {"breeze", nullptr, "A gentle, cool wind."},
             {"puddle", nullptr, "A small pool of rain water on the ground."},
             {"frost", nullptr, "Thin white ice that covers the grass on a cold morning."},
             {"sunshine", nullptr, "The warm light of the sun."},
             {"forecast", nullptr, "What the weather is expected to be like tomorrow."},
         }},
        {QStringLiteral("schoolbag.spl"), true, false, true, true, true, 5,
         {
             {"pencil", nullptr, "You write or draw with it, and you can rub out what it makes."},
             {"ruler", nullptr, "A flat strip marked in centimetres for drawing straight lines."},
             {"scissors", "sizzers", "A tool with two blades for cutting paper."},
             {"notebook", nullptr, "A small book of blank pages for writing in."},
             {"eraser", nullptr, "A soft block that rubs out pencil marks."},
             {"calculator", nullptr, "A small machine that does sums for you."},
             {"library", nullptr, "A room full of books that you can borrow."},
             {"teacher", nullptr, "The person who helps the class to learn."},
             {"crayon", nullptr, "A stick of coloured wax for drawing."},
         }},
    };
}

// Loads one example into a ListGlobals as the writer expects it: words, pronunciations and
// definitions go into parallel slot arrays at the same index.
void fill(const Example &ex, ListGlobals &list)
{
    // Clears slots first so nothing from a default or earlier state leaks into the written file.
    list.resetSlots();
    for (int k = 0; k < ex.entries.size(); ++k) {
        const Entry &e = ex.entries.at(k);
        list.sWord[size_t(k)] = QString::fromUtf8(e.word);
        list.sWordPron[size_t(k)] = QString::fromUtf8(e.pron ? e.pron : e.word);
        list.sWordDef[size_t(k)] = e.def ? QString::fromUtf8(e.def) : kNullData;
        // Order numbers start at 1, so the words keep the order they have in the table: giraffe 1,
        // elephant 2, and so on.
        list.iWordOrder[size_t(k)] = k + 1;
    }
    list.iTotalWords = int(ex.entries.size());
    list.iAskWords = ex.askWords;
    list.bRandom = ex.random;
    list.bSpeechOn = ex.speech;
    list.bDefinitionsOn = ex.definitions;
    list.bShowCorrectSpelling = ex.showCorrect;
    list.bForceCorrect = ex.forceCorrect;
    list.sListName = ex.file;
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT
private slots:
    void committedFileIsWhatTheWriterMakes_data();
    void committedFileIsWhatTheWriterMakes();
};

void TestExamples::committedFileIsWhatTheWriterMakes_data()
{
    // Rows carry only an index, since a QTest column needs a registered meta-type and Example is
    // not one.
    QTest::addColumn<int>("index");
    const QList<Example> all = examples();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).file)) << i;
}

void TestExamples::committedFileIsWhatTheWriterMakes()
{
    QFETCH(int, index);
    const Example ex = examples().at(index);
    ListGlobals list;
    fill(ex, list);
    const QByteArray text = buildListText(list, true);
    const QString path = examplesDir() + QLatin1Char('/') + ex.file;

    // In writing mode the file is still read back below, so the byte comparison passes and the
    // quiz checks still run against the new text.
    if (qgetenv("ZAV_WRITE_EXAMPLES") == "1") {
        QFile out(path);
        QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        QCOMPARE(out.write(text), qint64(text.size()));
    }

    QFile in(path);
    // Without the variable a missing file fails here with its path.
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    QCOMPARE(in.readAll(), text);

    // The quiz takes the list as it was meant.
    ListGlobals quiz;
    // The quiz reads into freshly reset slots, so every value checked below comes from the parsed
    // text.
    quiz.resetSlots();
    QCOMPARE(parseListText(text, ReadMode::Quiz, quiz), ReadStatus::Ok);
    QCOMPARE(quiz.iTotalWords, int(ex.entries.size()));
    // Expected ask count: the table value, or the total when it is 0, e.g. schoolbag.spl gives 5
    // of 9.
    QCOMPARE(quiz.iAskWords, ex.askWords ? ex.askWords : int(ex.entries.size()));
    QVERIFY(quiz.iAskWords <= quiz.iTotalWords);
    QCOMPARE(quiz.bRandom, ex.random);
    QCOMPARE(quiz.bSpeechOn, ex.speech);
    QCOMPARE(quiz.bDefinitionsOn, ex.definitions);
    QCOMPARE(quiz.bShowCorrectSpelling, ex.showCorrect);
    QCOMPARE(quiz.bForceCorrect, ex.forceCorrect);
    // Only the first word is compared; the byte match above already covers the rest of the file.
    QCOMPARE(quiz.sWord[0], QString::fromUtf8(ex.entries.first().word));
}

QTEST_GUILESS_MAIN(TestExamples)
#include "test_examples.moc"
