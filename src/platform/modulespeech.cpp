#include "mediaservices.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <utility>

namespace zav::platform::media {

namespace {
const QString kFallbackEngine = QStringLiteral("flite");

// The longest text the engine is given at once: a short sentence, some five
// seconds of speech, and the longest a newer text or the end of the program
// waits for.
constexpr qsizetype kPieceChars = 80;
// How long the engine must stay silent after a piece before it counts as
// done with it: a sound output that runs dry while the engine is still
// reading the text reports silence part way.
constexpr int kSettleMs = 250;
// The longest a piece may take to be said before the next text goes anyway,
// should the engine never report its end: far more than the engine's
// slowest speech (about 16 characters a second).
constexpr int kPieceLimitBaseMs = 5000;
constexpr int kPieceLimitMsPerChar = 150;

QTextToSpeech *makeEngine(const QString &name, QObject *parent)
{
    auto *tts = name.isEmpty() ? new QTextToSpeech(parent) : new QTextToSpeech(name, parent);
    if (tts->state() == QTextToSpeech::Error) {
        delete tts;
        return nullptr;
    }
    return tts;
}

bool isSounding(QTextToSpeech::State state)
{
    return state == QTextToSpeech::Speaking || state == QTextToSpeech::Paused;
}

// Takes the next piece of at most kPieceChars off the front of rest: up to
// the last sentence that fits, else the last clause, else the last word,
// else cut where it must be.
QString takePiece(QString &rest)
{
    qsizetype cut = rest.size();
    if (cut > kPieceChars) {
        const auto lastBreak = [&rest](auto isBreak) -> qsizetype {
            for (qsizetype i = kPieceChars; i > 0; --i) {
                if (rest.at(i).isSpace() && isBreak(rest.at(i - 1)))
                    return i;
            }
            return -1;
        };
        cut = lastBreak([](QChar c) { return c == u'.' || c == u'!' || c == u'?'; });
        if (cut < 0)
            cut = lastBreak([](QChar c) { return c == u',' || c == u';' || c == u':'; });
        if (cut < 0)
            cut = lastBreak([](QChar) { return true; });
        if (cut < 0)
            cut = kPieceChars;
    }
    const QString piece = rest.left(cut).trimmed();
    rest = rest.mid(cut).trimmed();
    return piece;
}
} // namespace

ModuleSpeech::ModuleSpeech()
{
    mSettle.setSingleShot(true);
    connect(&mSettle, &QTimer::timeout, this, &ModuleSpeech::pieceDone);
    mPieceLimit.setSingleShot(true);
    connect(&mPieceLimit, &QTimer::timeout, this, &ModuleSpeech::pieceDone);
}

ModuleSpeech::~ModuleSpeech()
{
    if (!mEngine)
        return;
    // Deleted while it reads a text, the engine takes its sound output down
    // twice: it goes once the piece it is saying has been said.
    stop();
    const QDeadlineTimer deadline(mPieceLimit.isActive() ? mPieceLimit.remainingTime() : 0);
    while (mPhase != Phase::Free && !deadline.hasExpired()) {
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Its thread finishes here, before the sound server's connection goes.
    delete std::exchange(mEngine, nullptr);
}

QTextToSpeech *ModuleSpeech::engine()
{
    if (mTried)
        return mEngine;
    mTried = true;
    useEngine(makeEngine(QString(), this));
    if (!mEngine && QTextToSpeech::availableEngines().contains(kFallbackEngine))
        useEngine(makeEngine(kFallbackEngine, this));
    return mEngine;
}

void ModuleSpeech::useEngine(QTextToSpeech *tts)
{
    mEngine = tts;
    if (!mEngine)
        return;
    connect(mEngine, &QTextToSpeech::stateChanged, this, &ModuleSpeech::engineStateChanged);
    // A desktop engine whose service goes away mid-run: fall back once.
    connect(mEngine, &QTextToSpeech::errorOccurred, this, [this] {
        if (!mEngine || mEngine->engine() == kFallbackEngine)
            return;
        mEngine->disconnect(this);
        mEngine->deleteLater();
        useEngine(QTextToSpeech::availableEngines().contains(kFallbackEngine) ? makeEngine(kFallbackEngine, this)
                                                                             : nullptr);
        // Whatever the old engine was saying is gone with it.
        pieceDone();
    });
}

void ModuleSpeech::speak(const QString &text)
{
    if (!engine())
        return;
    mRest = text.trimmed();
    passOn();
}

void ModuleSpeech::stop()
{
    mRest.clear();
}

void ModuleSpeech::passOn()
{
    // Nothing to say gets no answer from the engine.
    if (!mEngine || mPhase != Phase::Free || mRest.isEmpty())
        return;
    const QString piece = takePiece(mRest);
    mPhase = Phase::Saying;
    mPieceLimit.start(kPieceLimitBaseMs + kPieceLimitMsPerChar * int(piece.size()));
    mEngine->say(piece);
}

void ModuleSpeech::engineStateChanged(QTextToSpeech::State state)
{
    switch (mPhase) {
    case Phase::Free:
        break;
    case Phase::Saying:
        if (isSounding(state))
            mPhase = Phase::Sounding;
        else if (state == QTextToSpeech::Error)
            settle();
        break;
    case Phase::Sounding:
        if (!isSounding(state))
            settle();
        break;
    case Phase::Settling:
        // Silent only for a moment: the engine still reads the text.
        if (isSounding(state)) {
            mSettle.stop();
            mPhase = Phase::Sounding;
        }
        break;
    }
}

void ModuleSpeech::settle()
{
    mPhase = Phase::Settling;
    mSettle.start(kSettleMs);
}

void ModuleSpeech::pieceDone()
{
    mSettle.stop();
    mPieceLimit.stop();
    mPhase = Phase::Free;
    passOn();
}

} // namespace zav::platform::media
