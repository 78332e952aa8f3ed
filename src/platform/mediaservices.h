#pragma once
// Inside the media module: speech and sound on Qt TextToSpeech and Qt
// Multimedia (modulespeech.cpp, modulesound.cpp; made by mediamodule.cpp).

#include "mediamodule.h"

#include <QHash>
#include <QObject>
#include <QTextToSpeech>
#include <QTimer>

#include <optional>

class QSoundEffect;

namespace zav::platform::media {

// The desktop's default speech engine; when it reports an error (no speech
// service running), the "flite" engine if installed; otherwise silence.
//
// The engine is told one thing at a time: each stop or text goes to it only
// once it has answered the last (its state has changed to match), and what
// is asked meanwhile waits, a newer text replacing an older one. Engines
// that work on a thread of their own (flite) do not survive commands queued
// faster than they carry them out: a stop that arrives while the last one
// is still tearing down its sound output deletes that output twice. A long
// text goes in pieces, each once the one before has been said
// (modulespeech.cpp).
class ModuleSpeech final : public QObject, public Speech {
public:
    ModuleSpeech();
    // Silences the engine and ends it, its thread finished.
    ~ModuleSpeech() override;
    void speak(const QString &text) override;
    void stop() override;

private:
    enum class Answer { None, Speaking, Silence };

    QTextToSpeech *engine();
    void useEngine(QTextToSpeech *tts);
    // Gives the engine what waits, unless it has yet to answer the last.
    void passOn();
    void await(Answer answer);
    void engineStateChanged(QTextToSpeech::State state);
    bool isSettled() const;

    QTextToSpeech *mEngine = nullptr;
    bool mTried = false;
    Answer mAwaiting = Answer::None;
    QTimer mAnswerLimit;
    std::optional<QString> mText; // to be said once the engine is free
    QString mRest;                // of the text being said, still to come
    bool mStopWanted = false;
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
