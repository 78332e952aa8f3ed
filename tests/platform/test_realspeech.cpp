// The desktop's own speech, played into a private PulseAudio server with a
// silent sink whose monitor the test records: every text is heard, and a
// newer text or a stop cuts off the one being said at once. Skipped where
// PulseAudio is missing or cannot start.
//
// This test listens to real audio, so it waits on the clock; every wait is
// bounded by a few seconds.

#include "privatepulse.h"
#include "testfiles.h"

#include "listfile/listformat.h"
#include "listfile/listio.h"
#include "listfile/wordlist.h"
#include "platform/desktopservices.h"

#include <QDir>
#include <QTest>

#include <memory>

using zav::testing::examplesDir;
using zav::testing::MonitorRecorder;
using zav::testing::waitUntil;

namespace {

constexpr int kWaitMs = 6000;
// What a word needs to be taken as heard: this many 50 ms windows of speech
// (a short word such as "cat" is loud for little more than that).
constexpr int kHeardWindows = 2;
// How long a text being said may still be heard once it is cut off.
constexpr int kCutMs = 100;

// Every pronunciation of every example list, with its list's name.
QList<std::pair<QString, QString>> examplePronunciations()
{
    QList<std::pair<QString, QString>> out;
    const QStringList files = QDir(examplesDir()).entryList({QStringLiteral("*.spl")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QByteArray bytes;
        QString error;
        auto list = std::make_unique<zav::listfile::ListGlobals>();
        list->resetSlots();
        if (!zav::listfile::loadListFile(examplesDir() + QLatin1Char('/') + file, &bytes, &error)
            || zav::listfile::parseListText(bytes, zav::listfile::ReadMode::Quiz, *list)
                   != zav::listfile::ReadStatus::Ok)
            qFatal("example list %s cannot be read", qPrintable(file));
        for (int i = 0; i < list->iTotalWords; ++i)
            out.append({file, list->sWordPron[i]});
    }
    return out;
}

} // namespace

class TestRealSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyTextIsHeard_data();
    void everyTextIsHeard();
    void newTextCutsOffTheOneBeingSaid();
    void stopSilencesAtOnce();

private:
    // Starts the long pronunciation and returns once it is heard and still
    // going on.
    bool speakLongText();

    zav::testing::RecordedPulseAudio mSound;
    MonitorRecorder &mRecorder = mSound.recorder();
    zav::platform::DesktopSpeech mSpeech;
};

void TestRealSpeech::initTestCase()
{
    mSound.start(QStringLiteral("real speech"));
}

void TestRealSpeech::cleanupTestCase()
{
    // As at a program's end: speech goes while the application lives.
    zav::platform::releaseDesktopMedia();
    mSound.stop();
}

void TestRealSpeech::everyTextIsHeard_data()
{
    QTest::addColumn<QString>("text");
    const auto examples = examplePronunciations();
    QVERIFY(examples.size() >= 20);
    for (const auto &[file, pronunciation] : examples)
        QTest::addRow("%s: %s", qPrintable(file), qPrintable(pronunciation)) << pronunciation;
    // Everyday words and short phrases, and those the earlier engine met
    // with silence.
    for (const char *text : {"owl", "ruler", "sizzers", "brown bear", "The big brown bear",
                             "along the narrow path", "their, as in their house", "cat", "I", "a",
                             "said", "because", "Wednesday", "friend", "beautiful", "yes",
                             "one, two, three", "It is raining today."})
        QTest::addRow("%s", text) << QString::fromLatin1(text);
}

// Each text, said after silence, is heard.
void TestRealSpeech::everyTextIsHeard()
{
    QFETCH(QString, text);
    mSpeech.stop();
    QVERIFY2(waitUntil([&] { return mRecorder.quietFor(300); }, kWaitMs), "the last text did not end");
    const qint64 asked = mRecorder.now();
    mSpeech.speak(text);
    QVERIFY2(waitUntil([&] { return mRecorder.speechSince(asked) >= kHeardWindows; }, kWaitMs),
             qPrintable(QStringLiteral("not heard: ") + mRecorder.trace(asked)));
}

bool TestRealSpeech::speakLongText()
{
    mSpeech.stop();
    if (!waitUntil([&] { return mRecorder.quietFor(300); }, kWaitMs))
        return false;
    const qint64 asked = mRecorder.now();
    mSpeech.speak(zav::testing::longPronunciation());
    return waitUntil(
        [&] {
            const auto windows = mRecorder.since(asked);
            return mRecorder.speechSince(asked) >= 5 && windows.last().loud();
        },
        kWaitMs);
}

// A word asked for while a long text is being said: the long text falls
// silent and the word is heard within half a second, and once the word has
// ended nothing more is heard.
void TestRealSpeech::newTextCutsOffTheOneBeingSaid()
{
    QVERIFY2(speakLongText(), "the long text was not heard");
    const qint64 asked = mRecorder.now();
    mSpeech.speak(QStringLiteral("kitten"));

    // Long enough for the word, far too short for the rest of a sentence.
    QTest::qWait(2000);
    const QString heard = mRecorder.trace(asked);
    // What comes after the first tenth of a second, when the long text is
    // cut, is the word.
    QVERIFY2(mRecorder.speechBetween(asked + kCutMs, asked + 500) >= 2,
             qPrintable(QStringLiteral("the word was not heard within half a second: ") + heard));
    // "kitten" is loud for a third of a second.
    QVERIFY2(mRecorder.speechBetween(asked + kCutMs, asked + 2000) >= 4,
             qPrintable(QStringLiteral("the word was not heard: ") + heard));
    QVERIFY2(!mRecorder.loudBetween(asked + 1400, asked + 2000),
             qPrintable(QStringLiteral("the long text went on: ") + heard));
}

// A stop while a long text is being said: silence within a quarter of a
// second, and it lasts.
void TestRealSpeech::stopSilencesAtOnce()
{
    QVERIFY2(speakLongText(), "the long text was not heard");
    const qint64 stopped = mRecorder.now();
    mSpeech.stop();

    QTest::qWait(1500);
    const QString heard = mRecorder.trace(stopped);
    const qint64 silent = mRecorder.firstQuietAfter(stopped);
    QVERIFY2(silent >= 0 && silent - stopped <= 250, qPrintable(QStringLiteral("not silent in time: ") + heard));
    QVERIFY2(!mRecorder.loudBetween(silent, stopped + 1500),
             qPrintable(QStringLiteral("speech went on after the stop: ") + heard));
}

ZAV_REAL_SOUND_TEST_MAIN(TestRealSpeech)
#include "test_realspeech.moc"
