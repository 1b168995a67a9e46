#pragma once
// Plays sounds through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).

#include "platform/SoundOutput.h"

class PulseOutput : public SoundOutput {
public:
    // Returns when the sound has been played out, or within a few tens of milliseconds of stop, the sound
    // silenced. A server that cannot be reached makes it return at once (with a warning on stderr); a server that
    // stops answering makes it return at the latest the sound's length plus two seconds after the call, leaving
    // the stuck stream behind.
    void play(const Sound &sound, const std::atomic<bool> &stop) override;
};
