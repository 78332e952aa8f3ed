#include "mediaservices.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTextToSpeech>

#include <utility>

namespace zav::platform::media {

namespace {
const QString kFallbackEngine = QStringLiteral("flite");

// How long the engine may take to answer a command before the next one goes
// anyway. Every text and every stop of a sounding engine gets an answer;
// this only keeps the program from falling silent for good should one not.
constexpr int kAnswerMs = 10000;
// How long the end of the program waits for the engine to fall silent.
constexpr int kFinishMs = 10000;
// The longest text the engine is given at once, about half a minute of
// speech. flite's sound output gives up when a text's sound outgrows it
// (some two minutes) and tears itself down while the engine is still
// reading the text: a stop queued then deletes that output a second time.
constexpr qsizetype kPieceChars = 600;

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

bool endsClause(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == u',';
}

// Takes the next piece of at most kPieceChars off the front of rest: up to
// the last clause that fits, else the last word, else cut where it must be.
QString takePiece(QString &rest)
{
    qsizetype cut = rest.size();
    if (cut > kPieceChars) {
        cut = -1;
        for (qsizetype i = kPieceChars; i > kPieceChars / 2 && cut < 0; --i) {
            if (rest.at(i).isSpace() && endsClause(rest.at(i - 1)))
                cut = i;
        }
        for (qsizetype i = kPieceChars; i > 0 && cut < 0; --i) {
            if (rest.at(i).isSpace())
                cut = i;
        }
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
    mAnswerLimit.setSingleShot(true);
    connect(&mAnswerLimit, &QTimer::timeout, this, [this] {
        mAwaiting = Answer::None;
        passOn();
    });
}

ModuleSpeech::~ModuleSpeech()
{
    if (!mEngine)
        return;
    // The engine's own stop first, and its end only once that is answered:
    // the answer comes when the engine's thread has finished reading the
    // text, and an engine deleted while it reads takes its sound output
    // down twice.
    stop();
    const QDeadlineTimer deadline(kFinishMs);
    while (!isSettled() && !deadline.hasExpired()) {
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
    mAwaiting = Answer::None;
    mAnswerLimit.stop();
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
        passOn();
    });
}

void ModuleSpeech::speak(const QString &text)
{
    if (!engine())
        return;
    mText = text;
    passOn();
}

void ModuleSpeech::stop()
{
    if (!mEngine)
        return;
    mText.reset();
    mRest.clear();
    mStopWanted = true;
    passOn();
}

bool ModuleSpeech::isSettled() const
{
    return !mEngine
        || (mAwaiting == Answer::None && !mStopWanted && !mText && mRest.isEmpty()
            && !isSounding(mEngine->state()));
}

void ModuleSpeech::passOn()
{
    if (!mEngine || mAwaiting != Answer::None)
        return;
    const bool sounding = isSounding(mEngine->state());
    if (sounding && (mStopWanted || mText)) {
        mStopWanted = false;
        mRest.clear();
        await(Answer::Silence);
        mEngine->stop();
        return;
    }
    mStopWanted = false;
    if (mText)
        mRest = std::exchange(mText, std::nullopt)->trimmed();
    else if (sounding)
        return; // the rest follows once this piece has been said
    // Nothing to say gets no answer from the engine.
    if (mRest.isEmpty())
        return;
    await(Answer::Speaking);
    mEngine->say(takePiece(mRest));
}

void ModuleSpeech::await(Answer answer)
{
    mAwaiting = answer;
    mAnswerLimit.start(kAnswerMs);
}

void ModuleSpeech::engineStateChanged(QTextToSpeech::State state)
{
    const bool answered = state == QTextToSpeech::Error
        || (mAwaiting == Answer::Speaking && isSounding(state))
        || (mAwaiting == Answer::Silence && state == QTextToSpeech::Ready);
    if (answered) {
        mAwaiting = Answer::None;
        mAnswerLimit.stop();
    }
    // Also the end of a piece: the next one follows.
    passOn();
}

} // namespace zav::platform::media
