// The program's side of the media module: loads it on first use and passes
// the calls on. Nothing here links Qt TextToSpeech or Qt Multimedia.

#include "desktopservices.h"
#include "mediamodule.h"

#include <QApplication>

#include <dlfcn.h>

namespace zav::platform {

namespace {

struct Media {
    Speech *speech = nullptr;
    media::SoundPlayer *sound = nullptr;
};

Media gMedia;
bool gTried = false;

// The module's services, loading it on the first call. It is never unloaded,
// since its objects live to the end; after a failure the program stays
// silent rather than trying again for every word.
//
// dlopen() rather than QLibrary: called from the program's own code, it
// searches the program's library path (RUNPATH), which names the module's
// folder both in the build tree and where the programs are installed.
const Media &loadedMedia()
{
    if (!gTried) {
        gTried = true;
        void *module = dlopen(media::kModuleFile, RTLD_NOW | RTLD_LOCAL);
        auto create = module ? reinterpret_cast<media::CreateFunction>(dlsym(module, media::kCreateFunction))
                             : nullptr;
        if (create) {
            create(&gMedia.speech, &gMedia.sound);
        } else {
            const char *why = dlerror();
            qWarning("Speech and sounds are off: %s", why ? why : "the media module has no entry point");
        }
    }
    return gMedia;
}

} // namespace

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
