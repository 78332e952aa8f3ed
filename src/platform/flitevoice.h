#pragma once
// Speech synthesis with the flite library and one voice of it (flitevoice.cpp).

#include <QByteArray>
#include <QString>

struct cst_voice_struct;

namespace zav::platform::media {

// Samples as the voice makes them: signed 16-bit, native byte order,
// channels interleaved.
struct Samples {
    QByteArray pcm;
    int rate = 0;
    int channels = 0;
    bool isEmpty() const { return pcm.isEmpty() || rate <= 0 || channels <= 0; }
};

// flite's US English female voice, cmu_us_slt, loaded on the first text.
// flite is not thread-safe: one thread at a time may use the object, and
// the voice is ended by whoever deletes it once that thread is done.
class FliteVoice {
public:
    FliteVoice() = default;
    ~FliteVoice();
    FliteVoice(const FliteVoice &) = delete;
    FliteVoice &operator=(const FliteVoice &) = delete;

    // The text said; empty where there is nothing to say or no voice.
    // Without lead, the silence the voice puts before the first sound (a
    // fifth of a second) is left out: the start of a text is heard at once.
    enum class Lead { Keep, Drop };
    Samples say(const QString &text, Lead lead);

private:
    cst_voice_struct *mVoice = nullptr;
    bool mTried = false;
};

} // namespace zav::platform::media
