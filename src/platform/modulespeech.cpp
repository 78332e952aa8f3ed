#include "mediaservices.h"

#include <QTextToSpeech>

namespace zav::platform::media {

namespace {
const QString kFallbackEngine = QStringLiteral("flite");

QTextToSpeech *makeEngine(const QString &name, QObject *parent)
{
    auto *tts = name.isEmpty() ? new QTextToSpeech(parent) : new QTextToSpeech(name, parent);
    if (tts->state() == QTextToSpeech::Error) {
        delete tts;
        return nullptr;
    }
    return tts;
}
} // namespace

QTextToSpeech *ModuleSpeech::engine()
{
    if (mTried)
        return mEngine;
    mTried = true;
    mEngine = makeEngine(QString(), this);
    if (!mEngine && QTextToSpeech::availableEngines().contains(kFallbackEngine))
        mEngine = makeEngine(kFallbackEngine, this);
    if (mEngine) {
        // A desktop engine whose service goes away mid-run: fall back once.
        connect(mEngine, &QTextToSpeech::errorOccurred, this, [this] {
            if (!mEngine || mEngine->engine() == kFallbackEngine)
                return;
            mEngine->deleteLater();
            mEngine = QTextToSpeech::availableEngines().contains(kFallbackEngine)
                          ? makeEngine(kFallbackEngine, this)
                          : nullptr;
        });
    }
    return mEngine;
}

void ModuleSpeech::speak(const QString &text)
{
    if (QTextToSpeech *tts = engine()) {
        tts->stop();
        tts->say(text);
    }
}

void ModuleSpeech::stop()
{
    if (mEngine)
        mEngine->stop();
}

} // namespace zav::platform::media
