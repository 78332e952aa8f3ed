#!/usr/bin/env python3
"""Synthesise Quillory's sounds into resources/quillory/sounds/.

Every sound is built here from sine tones; nothing is sampled. The output is
mono, 16-bit, 22050 Hz and fully deterministic, so running the script again
rewrites byte-identical files. Standard library only.

    python3 tools/make_sounds.py [output-folder]
    python3 tools/make_sounds.py --check [folder]   # verify the shipped files
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5          # about -6 dBFS: loud enough to hear, never harsh
FADE_IN = 0.003     # seconds; short ramps at both ends so playback never clicks
FADE_OUT = 0.02


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(track, sound, at):
    """Add sound into track starting at `at` seconds, growing track if needed."""
    start = int(round(at * RATE))
    end = start + len(sound)
    if end > len(track):
        track.extend([0.0] * (end - len(track)))
    for i, v in enumerate(sound):
        track[start + i] += v


def bell(freq, seconds, decay, attack=0.008, partials=((1, 1.0), (2, 0.25), (3, 0.08))):
    """A soft struck tone: a few harmonics, quick attack, exponential decay."""
    n = int(round(seconds * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        rise = min(1.0, t / attack)
        env = rise * rise * (3 - 2 * rise) * math.exp(-t / decay)
        # upper partials die away faster, which keeps the tail mellow
        v = sum(amp * math.exp(-t * (k - 1) / decay) * math.sin(2 * math.pi * freq * k * t)
                for k, amp in partials)
        out.append(env * v)
    return out


def soft_tone(freq, seconds, attack=0.02, release=0.08, third=0.06):
    """A rounded held tone with gentle attack and release (no bright edge)."""
    n = int(round(seconds * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack, (seconds - t) / release)
        env = max(0.0, env)
        env = env * env * (3 - 2 * env)  # smoothstep: no corners in the envelope
        v = math.sin(2 * math.pi * freq * t) + third * math.sin(2 * math.pi * 3 * freq * t)
        out.append(env * v)
    return out


def glide(f0, f1, seconds, attack=0.02, release=0.1):
    """A sine whose pitch slides smoothly from f0 to f1."""
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        x = t / seconds
        f = f0 + (f1 - f0) * (x * x * (3 - 2 * x))
        phase += 2 * math.pi * f / RATE
        env = max(0.0, min(1.0, t / attack, (seconds - t) / release))
        out.append(env * (math.sin(phase) + 0.12 * math.sin(2 * phase)))
    return out


def finish(samples, seconds, peak=PEAK):
    """Trim or pad to length, fade both ends and scale to the given peak."""
    n = int(round(seconds * RATE))
    samples = (samples + [0.0] * n)[:n]
    fade_in = int(FADE_IN * RATE)
    for i in range(fade_in):
        samples[i] *= i / fade_in
    fade_out = int(FADE_OUT * RATE)
    for i in range(fade_out):
        samples[n - 1 - i] *= i / fade_out
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def make_select():
    # a soft pop: a short downward blip that is over almost at once
    n = int(0.08 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 520 + 700 * math.exp(-t / 0.012)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.002) * math.exp(-t / 0.018)
        out.append(env * math.sin(phase))
    return finish(out, 0.08)


def make_correct():
    # bright, rising: C6 then G6
    track = silence(0.4)
    mix_into(track, bell(1046.5, 0.4, 0.12), 0.0)
    mix_into(track, bell(1568.0, 0.28, 0.12), 0.12)
    return finish(track, 0.4)


def make_incorrect():
    # gentle and low, falling: E4 then C4, rounded tones with no bite
    track = silence(0.45)
    mix_into(track, soft_tone(329.6, 0.22, release=0.06), 0.0)
    mix_into(track, soft_tone(261.6, 0.24, release=0.12), 0.2)
    # held tones sound louder than struck ones at the same peak, so keep it lower
    return finish(track, 0.45, peak=0.4)


def make_really():
    # a questioning lift in pitch, like a spoken "hmm?"
    return finish(glide(392.0, 587.3, 0.3), 0.3, peak=0.4)


def make_chime():
    # C5, E5, G5 rung one after another and left to ring out
    track = silence(1.2)
    for k, f in enumerate((523.3, 659.3, 784.0)):
        at = 0.14 * k
        mix_into(track, bell(f, 1.2 - at, 0.35), at)
    # a long gentle fade over the last part so the ring ends in silence
    n = len(track)
    tail = int(0.3 * RATE)
    for i in range(tail):
        track[n - tail + i] *= 1.0 - i / tail
    return finish(track, 1.2)


SOUNDS = {
    "sndSelect": make_select,
    "sndCorrect": make_correct,
    "sndIncorrect": make_incorrect,
    "sndReally": make_really,
    "chime": make_chime,
}

# name: (shortest, longest) playing time in seconds the quiz is paced for
LENGTHS = {
    "sndSelect": (0.05, 0.12),
    "sndCorrect": (0.3, 0.5),
    "sndIncorrect": (0.35, 0.55),
    "sndReally": (0.2, 0.4),
    "chime": (1.0, 1.5),
}


def encode(samples):
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                    for v in samples)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(encode(samples))


def check_wav(path, name):
    """Problems with one shipped sound, as a list of messages (empty = fine)."""
    problems = []
    try:
        w = wave.open(path, "rb")
    except (OSError, wave.Error) as e:
        return ["cannot read: %s" % e]
    with w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        frames = w.readframes(w.getnframes())
    if fmt != (1, 2, RATE):
        problems.append("format %r, expected mono 16-bit %d Hz" % (fmt, RATE))
        return problems
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    low, high = LENGTHS[name]
    seconds = len(samples) / RATE
    if not low <= seconds <= high:
        problems.append("lasts %.3f s, expected %.2f to %.2f s" % (seconds, low, high))
    top = max(abs(v) for v in samples) if samples else 0
    if not 0.25 * 32767 <= top <= PEAK * 32767 + 1:
        problems.append("peak %d out of range" % top)
    # both ends must start and stop at rest, or the speaker clicks
    if samples and (abs(samples[0]) > 64 or abs(samples[-1]) > 64):
        problems.append("does not start and end in silence")
    if frames != encode(SOUNDS[name]()):
        problems.append("differs from what this script makes; run it again")
    return problems


def check(folder):
    failed = 0
    for name in SOUNDS:
        path = os.path.join(folder, name + ".wav")
        problems = check_wav(path, name) if os.path.exists(path) else ["missing"]
        for p in problems:
            print("%s: %s" % (path, p))
        failed += bool(problems)
    print("%d of %d sounds fine" % (len(SOUNDS) - failed, len(SOUNDS)))
    return 1 if failed else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, os.pardir, "resources", "quillory", "sounds")
    args = sys.argv[1:]
    checking = bool(args) and args[0] == "--check"
    if checking:
        args = args[1:]
    folder = os.path.normpath(args[0] if args else default)
    if checking:
        return check(folder)
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(folder, name + ".wav")
        write_wav(path, make())
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
