// The program's side of the media module: loads it on first use and passes
// the calls on. Nothing here links the voice (flite) or Qt Multimedia.

#include "desktopservices.h"
#include "mediamodule.h"
#include "modules.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace zav::platform {

namespace {

struct Media {
    Speech *speech = nullptr;
    media::SoundPlayer *sound = nullptr;
};

Media gMedia;
bool gTried = false;

// Qt Multimedia answers the sound server on a thread of its own. A sound
// output stopped a moment ago may still be called from there, when the
// server's answer to an earlier request comes in: it must be there for it.
constexpr int kServerAnswersMs = 100;
// The outputs' own ends are answered likewise before the application goes.
constexpr int kOutputsEndMs = 50;

// Runs the event loop for ms, for what is queued already and the answers
// that come in; not the user's input (the windows are gone) nor other
// programs' (a list handed over now would be taken and never shown).
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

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
    // played.
    gTried = true;
    if (!gMedia.speech && !gMedia.sound)
        return;
    // Silent at once; the outputs go only once the sound server has had
    // its say about them.
    if (gMedia.speech)
        gMedia.speech->stop();
    if (gMedia.sound)
        gMedia.sound->silence();
    runEventsFor(kServerAnswersMs);
    // Each service is out of reach before it goes. The speech waits for the
    // piece being synthesized, if any.
    delete std::exchange(gMedia.sound, nullptr);
    delete std::exchange(gMedia.speech, nullptr);
    // The sound effects leave their outputs to the event loop, which has
    // ended: they go now, while the application lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runEventsFor(kOutputsEndMs);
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
