#pragma once
// Samples played from memory through one Qt Multimedia sound output, on the
// thread that made the player (the GUI thread): nothing else touches the
// output (sampleplayer.cpp).

#include "flitevoice.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QAudioSink;
class QIODevice;

namespace zav::platform::media {

class SamplePlayer final : public QObject {
public:
    // wantsMore runs while less than aheadMs is left to play of what was
    // given: time to give more.
    SamplePlayer(int aheadMs, std::function<void()> wantsMore);
    // Silent at once; the outputs are deleted with the player.
    ~SamplePlayer() override;

    // Plays samples after what was given before, starting the output if it
    // is not playing. Samples at another rate than the last ones start
    // again on an output of their own.
    void play(const Samples &samples);
    // Nothing follows what was given: once it has been heard the output
    // closes (the sound server is idle again).
    void endOfText();
    // Silent at once; what was given and not yet heard is dropped.
    void stop();
    // How much of what was given is still to be heard.
    int aheadMs() const;

private:
    bool open(const Samples &format);
    void feed();

    const int mAheadMs;
    std::function<void()> mWantsMore;
    QAudioSink *mSink = nullptr;
    QIODevice *mOut = nullptr; // the output's own device, while it plays
    int mRate = 0;
    int mChannels = 0;
    QByteArray mQueued;       // given, not yet handed to the output
    bool mEnded = false;      // endOfText() since the last stop()
    qint64 mWrittenBytes = 0; // handed to the output since it opened
    QElapsedTimer mOpened;
    QTimer mFeed;
};

} // namespace zav::platform::media
