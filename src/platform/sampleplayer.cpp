#include "sampleplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <utility>

namespace zav::platform::media {

namespace {
// The output's buffer at the sound server: about what may still be heard
// after a stop, and what the server waits for before it starts to play. So
// each text ends with twice that of silence, which carries its last sound
// out; the output closes once the sound and half that silence are heard.
constexpr int kBufferMs = 200;
constexpr int kFeedMs = 20;
// How long past the length of what it was given an output may go on before
// it counts as done, should it never report what it has played.
constexpr int kEndSlackMs = 1500;

constexpr int kBytesPerSample = 2;

qsizetype bytesFor(qint64 ms, int rate, int channels)
{
    return qsizetype(ms * rate / 1000) * channels * kBytesPerSample;
}

qint64 msFor(qint64 bytes, int rate, int channels)
{
    return rate > 0 && channels > 0 ? bytes * 1000 / (qint64(rate) * channels * kBytesPerSample) : 0;
}
} // namespace

SamplePlayer::SamplePlayer(int aheadMs, std::function<void()> wantsMore)
    : mAheadMs(aheadMs)
    , mWantsMore(std::move(wantsMore))
{
    mFeed.setInterval(kFeedMs);
    connect(&mFeed, &QTimer::timeout, this, &SamplePlayer::feed);
}

SamplePlayer::~SamplePlayer()
{
    stop();
    // The outputs are our children. Qt's sound output runs the event loop
    // as it goes: nothing of ours may be waiting for it then (our owner has
    // taken its own events off the queue).
}

bool SamplePlayer::open(const Samples &format)
{
    if (mSink && (format.rate != mRate || format.channels != mChannels)) {
        // Kept, stopped, until the player goes: Qt Multimedia's thread may
        // still call a stopped output for a moment.
        stop();
        mSink = nullptr;
    }
    if (!mSink) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false; // no sound output: silence
        QAudioFormat f;
        f.setSampleRate(format.rate);
        f.setChannelCount(format.channels);
        f.setSampleFormat(QAudioFormat::Int16);
        mSink = new QAudioSink(device, f, this);
        mRate = format.rate;
        mChannels = format.channels;
    }
    if (!mOut) {
        // Asked for again each time: the output keeps the size the server
        // last granted, a little less than what was asked.
        mSink->setBufferSize(bytesFor(kBufferMs, mRate, mChannels));
        mOut = mSink->start();
        if (!mOut || mSink->error() != QAudio::NoError) {
            stop();
            return false;
        }
        mWrittenBytes = 0;
        mOpened.start();
    }
    return true;
}

void SamplePlayer::play(const Samples &samples)
{
    if (samples.isEmpty() || !open(samples))
        return;
    mEnded = false;
    mQueued += samples.pcm;
    feed();
    if (mOut && !mFeed.isActive())
        mFeed.start();
}

void SamplePlayer::endOfText()
{
    if (!mOut)
        return;
    mQueued.append(bytesFor(2 * kBufferMs, mRate, mChannels), '\0');
    mEnded = true;
    feed();
}

int SamplePlayer::aheadMs() const
{
    qint64 bytes = mQueued.size();
    if (mOut)
        bytes += qMax<qint64>(0, mSink->bufferSize() - mSink->bytesFree());
    return int(msFor(bytes, mRate, mChannels));
}

void SamplePlayer::feed()
{
    if (!mOut) {
        mFeed.stop();
        return;
    }
    if (!mQueued.isEmpty()) {
        const qsizetype frame = qsizetype(mChannels) * kBytesPerSample;
        qsizetype n = qMin<qsizetype>(mSink->bytesFree(), mQueued.size());
        n -= n % frame;
        if (n > 0) {
            const qint64 written = mOut->write(mQueued.constData(), n);
            if (written < 0 || mSink->error() == QAudio::IOError || mSink->error() == QAudio::FatalError) {
                stop(); // the sound server went away: silence
                return;
            }
            mQueued.remove(0, written);
            mWrittenBytes += written;
        }
    }
    // The text has been heard, all but the silence that closes it.
    const qint64 writtenMs = msFor(mWrittenBytes, mRate, mChannels);
    if (mEnded && mQueued.isEmpty()
        && (mSink->processedUSecs() / 1000 >= writtenMs - kBufferMs || mOpened.elapsed() > writtenMs + kEndSlackMs)) {
        stop();
        return;
    }
    if (mWantsMore && aheadMs() < mAheadMs)
        mWantsMore();
}

void SamplePlayer::stop()
{
    mFeed.stop();
    mQueued.clear();
    mEnded = false;
    mOut = nullptr; // the output deletes its device when it stops
    if (mSink && mSink->state() != QAudio::StoppedState)
        mSink->stop();
}

} // namespace zav::platform::media
