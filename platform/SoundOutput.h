#pragma once
// Decoded sound and where it is played: the seam between decoding a file and the desktop's sound server.

#include <QByteArray>
#include <QVector>

#include <atomic>

// Decoded audio, interleaved float samples in [-1, 1].
struct Sound {
    QByteArray source; // the file it was decoded from, or "bell" / "tone" for the default sound
    int channels = 0;
    int sampleRate = 0;
    QVector<float> samples; // frames * channels values
    qint64 frames() const { return channels > 0 ? samples.size() / channels : 0; }
    qint64 durationMs() const { return sampleRate > 0 ? frames() * 1000 / sampleRate : 0; }
};

// Where a decoded sound is played, on the sound player's worker, which it holds for no longer than this: play()
// returns when the sound has finished, soon after stop becomes true (the sound silenced at once and let go of, so
// that the next one plays alone), or at the latest the sound's length plus a short grace period later if the
// sound server stops answering. It leaves no thread of its own behind. Returns false when the sound was not heard
// whole: the server could not be reached, failed, or answered too late (the sound never started, or was cut short);
// true when it was played to its end, or stopped.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual bool play(const Sound &sound, const std::atomic<bool> &stop) = 0;
};
