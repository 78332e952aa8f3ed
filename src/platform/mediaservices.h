#pragma once
// Inside the media module: speech and sound on Qt TextToSpeech and Qt
// Multimedia (modulespeech.cpp, modulesound.cpp; made by mediamodule.cpp).

#include "mediamodule.h"

#include <QHash>
#include <QObject>
#include <QTextToSpeech>
#include <QTimer>

class QSoundEffect;

namespace zav::platform::media {

// The desktop's default speech engine; when it reports an error (no speech
// service running), the "flite" engine if installed; otherwise silence.
//
// The engine is given one piece of text at a time, a short sentence at
// most, and the next only once it has said the last and stayed silent a
// moment; a newer text replaces what waits, and a stop drops it. Nothing is
// queued to an engine that is still reading a text: flite does that on a
// thread of its own, and when its sound output gives up part way (as it
// often does) it tears that output down while running whatever command
// waits, which then deletes the output a second time. So a word being said
// is not cut off; what follows waits for its end (modulespeech.cpp).
class ModuleSpeech final : public QObject, public Speech {
public:
    ModuleSpeech();
    // Drops what waits, lets the piece being said end, then ends the
    // engine, its thread finished.
    ~ModuleSpeech() override;
    void speak(const QString &text) override;
    void stop() override;

private:
    // Free: nothing given to the engine. Saying: a piece given, not yet
    // heard. Sounding: being heard. Settling: fallen silent, for how long.
    enum class Phase { Free, Saying, Sounding, Settling };

    QTextToSpeech *engine();
    void useEngine(QTextToSpeech *tts);
    // Gives the engine the next piece, once it is free.
    void passOn();
    void engineStateChanged(QTextToSpeech::State state);
    void settle();
    // The engine is free again: silent long enough, or past the piece's limit.
    void pieceDone();

    QTextToSpeech *mEngine = nullptr;
    bool mTried = false;
    Phase mPhase = Phase::Free;
    QTimer mSettle;
    QTimer mPieceLimit;
    QString mRest; // still to be said
};

// Sounds from the program's resources (":/sounds/<name>.wav"), each loaded
// once and kept.
class ModuleSound final : public QObject, public SoundPlayer {
public:
    // Stops every sound and ends its player.
    ~ModuleSound() override;
    void play(const QString &name) override;
    void playAndWait(const QString &name) override;
    bool isPlaying(const QString &name) override;

private:
    QSoundEffect *effect(const QString &name);
    QHash<QString, QSoundEffect *> mEffects;
};

} // namespace zav::platform::media
