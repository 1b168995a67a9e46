#pragma once
// Plays sounds through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service), and sees that
// the output they play on can be heard.

#include "core/Services.h"
#include "platform/SoundOutput.h"

#include <QSocketNotifier>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

class PulseOutput : public SoundOutput {
public:
    // Plays on the calling thread and starts no other. Returns when the sound has been played out, or soon after
    // stop (within about a tenth of a second, at most a third of a second more while the server closes the
    // stream), the sound silenced and its stream closed. A server that cannot be reached makes it return at once
    // (with a warning on stderr); a server that stops answering makes it return at the latest the sound's length
    // plus two seconds after the call, its connection dropped. Returns false when the sound was not played whole.
    bool play(const Sound &sound, const std::atomic<bool> &stop) override;
};

// The output the alarm plays on (the server's default output) raised while it rings, and put back: through the
// server's own controls, on a thread of its own, each request bounded by a couple of seconds however still the
// server stays.
class PulseLoudness : public OutputLoudness {
public:
    PulseLoudness();
    // Waits for the request under way, if any (bounded as above); those not begun are dropped.
    ~PulseLoudness() override;

    void raise(int percent, int floorPercent) override;
    void restore(const OutputLevel &before) override;
    void finish() override;
    void askLevel() override;

private:
    enum class Kind { Raise, Restore, Look };
    struct Request {
        Kind kind = Kind::Raise;
        std::optional<OutputLevel> restore; // the level a restore puts back
        int percent = 100;
        int floorPercent = 0;
    };
    struct Answer {
        Kind kind = Kind::Raise;
        std::optional<OutputLevel> level; // how the output was before a raise, or is now for a look
        bool restored = false;
    };
    void ask(Request request);
    void work(std::stop_token quit);
    void giveAnswers();

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Request> m_requests;
    std::deque<Answer> m_answers;
    bool m_busy = false; // the worker is on a request
    // The worker wakes the program's thread through an eventfd, as the sound player's does.
    const int m_wakeFd;
    QSocketNotifier m_wake;
    std::jthread m_worker;
};
