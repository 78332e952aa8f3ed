#include "mediaservices.h"
#include "speechpieces.h"

#include <QCoreApplication>

#include <utility>

namespace zav::platform::media {

namespace {
// How far synthesis runs ahead of what is heard: the next piece is asked
// for once less than this is left to hear.
constexpr int kAheadMs = 1500;
} // namespace

ModuleSpeech::ModuleSpeech()
    : mPlayer(kAheadMs, [this] { askForNextPiece(); })
{
    mThread.setObjectName(QStringLiteral("speech synthesis"));
    mOnThread.moveToThread(&mThread);
}

ModuleSpeech::~ModuleSpeech()
{
    stop();
    mThread.quit();
    mThread.wait();
    // The thread's last piece, if any, posted its samples here.
    QCoreApplication::removePostedEvents(this);
}

void ModuleSpeech::speak(const QString &text)
{
    ++mText;
    mPlayer.stop();
    mPieces = speechPieces(text);
    mFirstPiece = true;
    askForNextPiece();
}

void ModuleSpeech::stop()
{
    ++mText;
    mPieces.clear();
    mPlayer.stop();
}

void ModuleSpeech::askForNextPiece()
{
    if (mSynthesizing || mPieces.isEmpty() || mPlayer.aheadMs() >= kAheadMs)
        return;
    if (!mThread.isRunning())
        mThread.start();
    mSynthesizing = true;
    const auto lead = std::exchange(mFirstPiece, false) ? FliteVoice::Lead::Drop : FliteVoice::Lead::Keep;
    QMetaObject::invokeMethod(
        &mOnThread,
        [this, text = mText, piece = mPieces.takeFirst(), lead] {
            Samples samples = mVoice.say(piece, lead);
            QMetaObject::invokeMethod(
                this, [this, text, samples = std::move(samples)] { pieceSynthesized(text, samples); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ModuleSpeech::pieceSynthesized(quint64 text, const Samples &samples)
{
    mSynthesizing = false;
    if (text == mText) {
        mPlayer.play(samples);
        if (mPieces.isEmpty())
            mPlayer.endOfText();
    }
    askForNextPiece();
}

} // namespace zav::platform::media
