// Any bytes as a sound file, decoded the way the sound player decodes one, from memory and from a file: both must give
// the same result, and what reaches the sound output must be something the server can play.

#include "platform/WavePlayer.h"
#include "MemoryPath.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The sound output seam, checking what it is handed instead of playing it.
class CheckingOutput : public SoundOutput {
public:
    bool play(const Sound &sound, const std::atomic<bool> &) override
    {
        if (sound.channels < 1 || sound.channels > 32 || sound.sampleRate < 1000 || sound.sampleRate > 384000 ||
            sound.samples.isEmpty() || sound.samples.size() % sound.channels != 0)
            std::abort();
        for (float sample : sound.samples)
            if (!(sample >= -1.0f && sample <= 1.0f)) // also catches NaN
                std::abort();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Sound> fromMemory = decodeSoundBytes(bytes);
    const MemoryPath file(bytes);
    const std::optional<Sound> fromFile = decodeSoundFile(file.path());

    if (fromMemory.has_value() != fromFile.has_value())
        std::abort();
    if (!fromMemory)
        return 0; // the sound player would play the default sound instead
    if (fromMemory->channels != fromFile->channels || fromMemory->sampleRate != fromFile->sampleRate ||
        fromMemory->samples != fromFile->samples)
        std::abort();
    CheckingOutput out;
    const std::atomic<bool> playOn{false};
    out.play(*fromMemory, playOn);
    return 0;
}
