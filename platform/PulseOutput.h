#pragma once
// Plays sounds through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).

#include "platform/SoundOutput.h"

class PulseOutput : public SoundOutput {
public:
    // Plays on the calling thread and starts no other. Returns when the sound has been played out, or soon after
    // stop (within about a tenth of a second, at most a third of a second more while the server closes the
    // stream), the sound silenced and its stream closed. A server that cannot be reached makes it return at once
    // (with a warning on stderr); a server that stops answering makes it return at the latest the sound's length
    // plus two seconds after the call, its connection dropped.
    void play(const Sound &sound, const std::atomic<bool> &stop) override;
};
