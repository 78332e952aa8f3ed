// The real sound path: a quiz of a say-words list through the desktop's own
// speech and sound services, played into a private PulseAudio server with a
// silent sink whose monitor the test records. The student must hear the
// first word before answering, and after a wrong answer the answer sound and
// then the next word. A burst of lists handed over while a word is spoken
// must not bring the speech engine down. Skipped where PulseAudio is
// missing or cannot start.
//
// This one test listens to real audio, so it waits on the clock; every wait
// is bounded by a few seconds.

#include "test_quizkit.h"

#include "platform/desktopservices.h"
#include "privatepulse.h"

using namespace quillory;
using zav::testing::MonitorRecorder;
using zav::testing::waitUntil;

namespace {

// The wrong-answer sound is two held notes.
const std::vector<double> kWrongNotes{329.6, 261.6};
constexpr int kWaitMs = 6000;
constexpr int kSoundMs = 450; // the wrong-answer sound's length
constexpr int kEdgeMs = 100;  // its onset and tail, which may not sound like it

// The desktop's own speech and sound in place of the stand-ins while it
// lives. The module's engine and players stay loaded for the next test, as
// in a program's run; cleanupTestCase() ends them as the program's end does.
class DesktopMediaInstalled {
public:
    explicit DesktopMediaInstalled(zav::testing::ScriptedPlatform &afterwards) : mAfterwards(afterwards)
    {
        zav::platform::install(&mSpeech);
        zav::platform::install(&mSound);
    }
    ~DesktopMediaInstalled()
    {
        mSpeech.stop();
        zav::platform::install(&mAfterwards.speech);
        zav::platform::install(&mAfterwards.sound);
    }
    DesktopMediaInstalled(const DesktopMediaInstalled &) = delete;
    DesktopMediaInstalled &operator=(const DesktopMediaInstalled &) = delete;

private:
    zav::platform::DesktopSpeech mSpeech;
    zav::platform::DesktopSound mSound;
    zav::testing::ScriptedPlatform &mAfterwards;
};

} // namespace

class TestRealSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void wordsAndAnswerSoundAreHeard();
    void burstOfListsHandedOverWhileSpeaking();
    void longPronunciationAskedForAgain();

private:
    zav::testing::RecordedPulseAudio mSound{kWrongNotes};
    MonitorRecorder &mRecorder = mSound.recorder();
};

void TestRealSound::initTestCase()
{
    mSound.start(QStringLiteral("the real sound path"));
}

void TestRealSound::cleanupTestCase()
{
    // As at a program's end: speech and sound go while the application lives.
    zav::platform::releaseDesktopMedia();
    mSound.stop();
}

void TestRealSound::wordsAndAnswerSoundAreHeard()
{
    // Scripted dialogs and system, the desktop's own speech and sound.
    quizkit::Program program;
    DesktopMediaInstalled media(program.platform);

    quizkit::ListFixture fixture;
    fixture.words = quizkit::words({QStringLiteral("window"), QStringLiteral("garden"), QStringLiteral("pencil")});
    fixture.speech = true;
    const QString path = program.file(QStringLiteral("say.spl"), fixture);

    // The desktop hands the list over; the first word is said at once.
    const qint64 opened = mRecorder.now();
    program.app->Event_OpenDocument(path);
    wMain *w = quizkit::quizWindow();
    QVERIFY(w);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("window"));
    QVERIFY2(waitUntil([&] { return mRecorder.speechSince(opened) >= 3; }, kWaitMs),
             qPrintable(QStringLiteral("the first word was not heard: ") + mRecorder.trace(opened)));
    QCOMPARE(mGlobals.iAsked, 0); // heard before any answer

    // Let the word end before answering, so what follows is the answer's.
    QVERIFY2(waitUntil([&] { return mRecorder.quietFor(400); }, kWaitMs),
             qPrintable(QStringLiteral("the first word did not end: ") + mRecorder.trace(opened)));

    // A wrong answer: the answer sound, then the next word.
    const qint64 answered = mRecorder.now();
    quizkit::answer(w->efWord, QStringLiteral("wrong"));
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("garden"));
    // The sound's windows: from the first that sounds like it to the last
    // within its length, allowing for the softer windows at its edges.
    struct Heard {
        int sound = 0;        // windows of the answer sound
        int speechBefore = 0; // loud windows before it, beyond its onset
        int speechAfter = 0;  // speech after it
    };
    const auto heard = [&] {
        Heard h;
        const auto after = mRecorder.since(answered);
        qint64 first = -1, last = -1;
        for (const auto &window : after) {
            if (window.loud() && window.tone && (first < 0 || window.atMs <= first + kSoundMs + kEdgeMs)) {
                first = first < 0 ? window.atMs : first;
                last = window.atMs;
                ++h.sound;
            }
        }
        for (const auto &window : after) {
            if (first >= 0 && window.speech() && window.atMs < first - kEdgeMs)
                ++h.speechBefore;
            if (first >= 0 && window.speech() && window.atMs > last + kEdgeMs)
                ++h.speechAfter;
        }
        return h;
    };
    QVERIFY2(waitUntil([&] { return heard().sound >= 4 && heard().speechAfter >= 3; }, kWaitMs),
             qPrintable(QStringLiteral("expected the wrong-answer sound, then the next word: ")
                        + mRecorder.trace(answered)));
    // Nothing of the next word came before the answer sound.
    QVERIFY2(heard().speechBefore == 0, qPrintable(mRecorder.trace(answered)));
}

// A file manager opening many lists at once while a word is spoken: each
// list is read and checked in turn (the damaged one says so), each opens
// its quiz and asks for its first word to be said. The speech engine takes
// them one at a time, so it survives, and the last list's word is heard.
void TestRealSound::burstOfListsHandedOverWhileSpeaking()
{
    quizkit::Program program;
    DesktopMediaInstalled media(program.platform);
    quizkit::ListFixture fixture;
    fixture.speech = true;
    fixture.words = quizkit::words({QStringLiteral("kitten")});
    const QString one = program.file(QStringLiteral("one.spl"), fixture);
    fixture.words = quizkit::words({QStringLiteral("garden")});
    const QString last = program.file(QStringLiteral("last.spl"), fixture);
    const QString damaged = program.file(QStringLiteral("damaged.spl"), QByteArray("not a list\n"));

    const qint64 opened = mRecorder.now();
    program.app->Event_OpenDocument(one);
    QVERIFY2(waitUntil([&] { return mRecorder.speechSince(opened) >= 3; }, kWaitMs),
             qPrintable(QStringLiteral("the first word was not heard: ") + mRecorder.trace(opened)));

    QStringList burst;
    for (int i = 0; i < 30; ++i)
        burst.append(i == 12 ? damaged : one);
    burst.append(last);
    const qint64 handed = mRecorder.now();
    program.app->mDocumentsHandedOver(burst);

    QVERIFY(waitUntil([&] { return mGlobals.sListName == QLatin1String("last.spl"); }, kWaitMs));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("garden"));
    QCOMPARE(program.platform.dialogs.messages, QStringList{QStringLiteral("Incorrect File Type [1]")});
    // The last word is heard once the engine has taken what came before,
    // and it ends: the engine is still there.
    const qint64 taken = mRecorder.now();
    QVERIFY2(waitUntil([&] { return mRecorder.speechSince(taken) >= 3; }, kWaitMs),
             qPrintable(QStringLiteral("no word after the burst: ") + mRecorder.trace(handed)));
    QVERIFY2(waitUntil([&] { return mRecorder.quietFor(400); }, kWaitMs),
             qPrintable(QStringLiteral("the word did not end: ") + mRecorder.trace(handed)));
    QVERIFY(quizkit::quizWindow());
}

// A pronunciation minutes long, asked for again with the hear button as soon
// as it is heard, while the engine still reads it: nothing may be queued to
// the engine then, or its sound output, giving up part way, is torn down
// twice. The text starts again after the sentence being said, and goes on
// sentence by sentence.
void TestRealSound::longPronunciationAskedForAgain()
{
    quizkit::Program program;
    DesktopMediaInstalled media(program.platform);
    quizkit::ListFixture fixture;
    fixture.speech = true;
    fixture.words = {{QStringLiteral("fox"), zav::testing::longPronunciation(), QString()}};
    program.app->Event_OpenDocument(program.file(QStringLiteral("long.spl"), fixture));
    wMain *w = quizkit::quizWindow();
    QVERIFY(w);

    for (int asked = 0; asked < 3; ++asked) {
        const qint64 since = mRecorder.now();
        QVERIFY2(waitUntil([&] { return mRecorder.speechSince(since) >= 3; }, kWaitMs),
                 qPrintable(QStringLiteral("not heard: ") + mRecorder.trace(since)));
        quizkit::clickCanvas(w->cvHear);
    }
    // Said from its start again, and on past where one piece would stop.
    const qint64 since = mRecorder.now();
    QVERIFY2(waitUntil([&] { return mRecorder.speechSince(since) >= 60; }, 3 * kWaitMs),
             qPrintable(QStringLiteral("not heard: ") + mRecorder.trace(since)));
    QCOMPARE(quizkit::quizWindow(), w);
}

ZAV_REAL_SOUND_TEST_MAIN(TestRealSound)
#include "test_realsound.moc"
