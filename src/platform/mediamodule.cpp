// The module's one entry point, looked up by name when the program loads it.

#include "mediaservices.h"

extern "C" __attribute__((visibility("default"))) void zav_media_create(zav::platform::Speech **speech,
                                                                         zav::platform::media::SoundPlayer **sound)
{
    // Checked against the program's own declaration at compile time.
    [[maybe_unused]] constexpr zav::platform::media::CreateFunction kCheck = &zav_media_create;
    *speech = new zav::platform::media::ModuleSpeech;
    *sound = new zav::platform::media::ModuleSound;
}
