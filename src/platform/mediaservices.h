#pragma once
// Inside the media module: speech on the flite library, played by our own
// sample player (modulespeech.cpp, flitevoice.cpp, sampleplayer.cpp), and
// sound effects on Qt Multimedia (modulesound.cpp); made by mediamodule.cpp.

#include "flitevoice.h"
#include "mediamodule.h"
#include "sampleplayer.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThread>

class QSoundEffect;

namespace zav::platform::media {

// A text is synthesized a piece at a time (speechpieces.h) on a thread of
// its own, which touches nothing but the voice; the samples are played from
// the GUI thread. A newer text or a stop silences what is heard at once;
// a piece of an older text still being synthesized is let finish and its
// samples dropped, so the newer text is heard once that piece and its own
// first one are done. Synthesis runs a little ahead of what is heard.
class ModuleSpeech final : public QObject, public Speech {
public:
    ModuleSpeech();
    // Silent at once; waits for the piece being synthesized, if any, then
    // ends the thread and the voice.
    ~ModuleSpeech() override;
    void speak(const QString &text) override;
    void stop() override;

private:
    // Hands the next piece of the text to the thread, when none is there
    // and what is still to be heard runs short.
    void askForNextPiece();
    void pieceSynthesized(quint64 text, const Samples &samples);

    QThread mThread;
    QObject mOnThread;  // what runs on the thread runs through it
    FliteVoice mVoice;  // used on the thread only, ended after it
    SamplePlayer mPlayer;
    quint64 mText = 0;  // counts the texts; an older one's samples are dropped
    QStringList mPieces; // of the text being said, not yet given to the thread
    bool mFirstPiece = false; // the next piece starts the text
    bool mSynthesizing = false;
};

// Sounds from the program's resources (":/sounds/<name>.wav"), each loaded
// once and kept.
class ModuleSound final : public QObject, public SoundPlayer {
public:
    // Stops every sound and ends its player; each player leaves its sound
    // output to be deleted from the event loop (Qt's QSoundEffect).
    ~ModuleSound() override;
    void play(const QString &name) override;
    void playAndWait(const QString &name) override;
    bool isPlaying(const QString &name) override;
    void silence() override;

private:
    QSoundEffect *effect(const QString &name);
    QHash<QString, QSoundEffect *> mEffects;
};

} // namespace zav::platform::media
