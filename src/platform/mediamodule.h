#pragma once
// The programs' speech and sound live in a module of their own,
// libzav_media.so, on the flite library and Qt Multimedia. The programs load it
// when the first word is said or the first sound played (desktopmedia.cpp),
// so they start without those libraries and the dozen they bring in (sound
// server, codecs, Qt Network), most of which a run may never use.
//
// Between program and module only these pure interfaces pass, so the module
// needs nothing from the program's own code.

#include "platform.h"

#include <QString>

namespace zav::platform::media {

// Loaded through moduleEntry() (modules.h).
inline constexpr char kModuleFile[] = "libzav_media.so";
inline constexpr char kCreateFunction[] = "zav_media_create";

// Sound effects as the program's Sound needs them; the program keeps the
// waiting rules (Sound::playToEnd) on its side.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &name) = 0;
    virtual void playAndWait(const QString &name) = 0;
    virtual bool isPlaying(const QString &name) = 0;
    // Stops every sound.
    virtual void silence() = 0;
};

// Makes the module's speech and sound. Needs a QApplication. The program
// silences both, and later deletes them, before its QApplication goes
// (releaseDesktopMedia()).
using CreateFunction = void (*)(Speech **speech, SoundPlayer **sound);

} // namespace zav::platform::media
