#include "flitevoice.h"

#include <QtGlobal>

#include <cstdlib>

#include <flite/flite.h>

// The voice's own library declares no header of these.
extern "C" {
cst_voice *register_cmu_us_slt(const char *voxdir);
void unregister_cmu_us_slt(cst_voice *voice);
}

namespace zav::platform::media {

namespace {
// Below this a sample is silence (about -54 dB of full scale); a little of
// the silence is kept before the first sound, so that it starts softly.
constexpr int kSilentBelow = 64;
constexpr int kKeptLeadMs = 10;

qsizetype leadingSilence(const cst_wave *wave)
{
    const qsizetype total = qsizetype(wave->num_samples) * wave->num_channels;
    qsizetype first = 0;
    while (first < total && std::abs(int(wave->samples[first])) < kSilentBelow)
        ++first;
    const qsizetype kept = qsizetype(wave->sample_rate) * kKeptLeadMs / 1000 * wave->num_channels;
    const qsizetype dropped = qMax<qsizetype>(0, first - kept);
    return dropped - dropped % wave->num_channels;
}
} // namespace

FliteVoice::~FliteVoice()
{
    if (mVoice)
        unregister_cmu_us_slt(mVoice);
}

Samples FliteVoice::say(const QString &text, Lead lead)
{
    if (!mTried) {
        mTried = true;
        flite_init();
        mVoice = register_cmu_us_slt(nullptr);
        if (!mVoice)
            qWarning("the speech voice could not be loaded: speech stays silent");
    }
    if (!mVoice || text.isEmpty())
        return {};
    cst_wave *wave = flite_text_to_wave(text.toUtf8().constData(), mVoice);
    if (!wave)
        return {};
    Samples samples;
    if (wave->num_samples > 0 && wave->num_channels > 0 && wave->sample_rate > 0) {
        const qsizetype skipped = lead == Lead::Drop ? leadingSilence(wave) : 0;
        const qsizetype count = qsizetype(wave->num_samples) * wave->num_channels - skipped;
        samples.pcm = QByteArray(reinterpret_cast<const char *>(wave->samples + skipped),
                                 count * qsizetype(sizeof(short)));
        samples.rate = wave->sample_rate;
        samples.channels = wave->num_channels;
    }
    delete_wave(wave);
    return samples;
}

} // namespace zav::platform::media
