// The program's side of the media module: loads it on first use and passes
// the calls on. Nothing here links the voice (flite) or Qt Multimedia.

#include "desktopservices.h"
#include "mediamodule.h"
#include "modules.h"

#include <QApplication>

#include <utility>

namespace zav::platform {

namespace {

struct Media {
    Speech *speech = nullptr;
    media::SoundPlayer *sound = nullptr;
};

Media gMedia;
bool gTried = false;

// The module's services, loading it on the first call. After a failure the
// program stays silent rather than trying again for every word.
const Media &loadedMedia()
{
    if (!gTried) {
        gTried = true;
        if (auto create = reinterpret_cast<media::CreateFunction>(
                moduleEntry(media::kModuleFile, media::kCreateFunction)))
            create(&gMedia.speech, &gMedia.sound);
    }
    return gMedia;
}

} // namespace

void releaseDesktopMedia()
{
    // Nothing loads the module again; a sound asked for from here on is not
    // played. Each service is out of reach before it goes.
    gTried = true;
    delete std::exchange(gMedia.sound, nullptr);
    delete std::exchange(gMedia.speech, nullptr);
}

void DesktopSpeech::speak(const QString &text)
{
    if (Speech *speech = loadedMedia().speech)
        speech->speak(text);
}

// Stopping and asking need no module: before it is loaded nothing can sound.
void DesktopSpeech::stop()
{
    if (gMedia.speech)
        gMedia.speech->stop();
}

void DesktopSound::play(const QString &name)
{
    if (media::SoundPlayer *sound = loadedMedia().sound)
        sound->play(name);
}

void DesktopSound::playAndWait(const QString &name)
{
    if (media::SoundPlayer *sound = loadedMedia().sound)
        sound->playAndWait(name);
}

bool DesktopSound::isPlaying(const QString &name)
{
    return gMedia.sound && gMedia.sound->isPlaying(name);
}

void DesktopSound::beep()
{
    QApplication::beep();
}

} // namespace zav::platform
