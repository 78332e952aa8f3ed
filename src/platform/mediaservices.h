#pragma once
// Inside the media module: speech and sound on Qt TextToSpeech and Qt
// Multimedia (modulespeech.cpp, modulesound.cpp; made by mediamodule.cpp).

#include "mediamodule.h"

#include <QHash>
#include <QObject>

class QSoundEffect;
class QTextToSpeech;

namespace zav::platform::media {

// The desktop's default speech engine; when it reports an error (no speech
// service running), the "flite" engine if installed; otherwise silence.
class ModuleSpeech final : public QObject, public Speech {
public:
    void speak(const QString &text) override;
    void stop() override;

private:
    QTextToSpeech *engine();
    QTextToSpeech *mEngine = nullptr;
    bool mTried = false;
};

// Sounds from the program's resources (":/sounds/<name>.wav"), each loaded
// once and kept.
class ModuleSound final : public QObject, public SoundPlayer {
public:
    void play(const QString &name) override;
    void playAndWait(const QString &name) override;
    bool isPlaying(const QString &name) override;

private:
    QSoundEffect *effect(const QString &name);
    QHash<QString, QSoundEffect *> mEffects;
};

} // namespace zav::platform::media
