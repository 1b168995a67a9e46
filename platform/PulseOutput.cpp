#include "platform/PulseOutput.h"

#include "platform/SoundLibraries.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// How long past the sound's own length play() waits for a server that has stopped answering.
constexpr auto kGrace = std::chrono::seconds(2);
// With the server's default buffer (about 2 s) a short sound starts late and play() returns late.
constexpr pa_usec_t kBufferUsec = 50'000;
// The longest one wait for the server lasts: how soon play() sees that it was told to stop or is out of time.
constexpr auto kLook = std::chrono::milliseconds(20);
// How long a stopped play() waits for the server to say that the stream is closed, so that the next sound never
// plays over what is left of it; a server that does not answer gets no longer.
constexpr auto kCloseWait = std::chrono::milliseconds(300);

void warn(const std::string &reason)
{
    qWarning().noquote() << "Sound not played:" << QString::fromStdString(reason);
}

// One sound's connection to the server, driven by libpulse's own main loop on the thread that plays. That thread
// never blocks inside libpulse: it only asks what is answered at once, and waits in poll() for at most kLook at
// a time, looking at the stop request and the deadline between two waits. So play() is bounded however still the
// server stays, and dropping the connection (closing its socket) never waits for the server either.
class Connection {
public:
    enum class Outcome { Done, Stopped, OutOfTime, Failed };

    Connection(const PulseLibrary &pulse, const std::atomic<bool> &stop, Clock::time_point deadline)
        : m_pulse(pulse), m_stop(&stop), m_deadline(deadline), m_loop(pulse.mainloop_new())
    {
        if (m_loop)
            m_context = pulse.context_new(pulse.mainloop_get_api(m_loop), "Alarm");
    }

    ~Connection()
    {
        if (m_stream)
            m_pulse.stream_unref(m_stream);
        if (m_context) {
            m_pulse.context_disconnect(m_context);
            m_pulse.context_unref(m_context);
        }
        if (m_loop)
            m_pulse.mainloop_free(m_loop);
    }

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Connects to the server and opens a playback stream of the format, with a small buffer.
    Outcome open(const pa_sample_spec &format, const pa_channel_map &map)
    {
        if (!m_context || m_pulse.context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return Outcome::Failed;
        const Outcome connected = runUntil([&] { return contextState() == PA_CONTEXT_READY; });
        if (connected != Outcome::Done)
            return connected;
        m_stream = m_pulse.stream_new(m_context, "Alarm sound", &format, &map);
        const uint32_t unset = uint32_t(-1);
        const pa_buffer_attr buffer{unset, uint32_t(m_pulse.usec_to_bytes(kBufferUsec, &format)), unset, unset, unset};
        if (!m_stream ||
            m_pulse.stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            return Outcome::Failed;
        return runUntil([&] { return m_pulse.stream_get_state(m_stream) == PA_STREAM_READY; });
    }

    // Hands the bytes to the stream as fast as the server takes them.
    Outcome write(const char *bytes, size_t total)
    {
        for (size_t offset = 0; offset < total;) {
            size_t writable = 0;
            const Outcome room = runUntil([&] {
                writable = m_pulse.stream_writable_size(m_stream);
                return writable > 0 && writable != size_t(-1);
            });
            if (room != Outcome::Done)
                return room;
            const size_t length = std::min(writable, total - offset);
            // Without a free function libpulse copies the bytes.
            if (m_pulse.stream_write(m_stream, bytes + offset, length, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return Outcome::Failed;
            offset += length;
        }
        return Outcome::Done;
    }

    // Waits until the server has played out what it was given.
    Outcome drain()
    {
        int drained = 0;
        pa_operation *draining = m_pulse.stream_drain(
            m_stream, [](pa_stream *, int success, void *result) { *static_cast<int *>(result) = success; }, &drained);
        if (!draining)
            return Outcome::Failed;
        Outcome outcome = runUntil([&] { return m_pulse.operation_get_state(draining) != PA_OPERATION_RUNNING; });
        if (outcome != Outcome::Done)
            m_pulse.operation_cancel(draining); // its callback, which points at drained, is never called now
        else if (!drained)
            outcome = Outcome::Failed;
        m_pulse.operation_unref(draining);
        return outcome;
    }

    // Silences the stream and closes it, waiting a moment for the server to say it has.
    void silence()
    {
        if (!m_stream || m_pulse.stream_get_state(m_stream) != PA_STREAM_READY)
            return;
        if (pa_operation *flushing = m_pulse.stream_flush(m_stream, nullptr, nullptr))
            m_pulse.operation_unref(flushing); // what the server still holds is not heard
        if (m_pulse.stream_disconnect(m_stream) < 0)
            return;
        // Closing is waited for within a bound of its own, and not stopped.
        m_deadline = std::min(m_deadline, Clock::now() + kCloseWait);
        m_stop = nullptr;
        runUntil([&] { return m_pulse.stream_get_state(m_stream) == PA_STREAM_TERMINATED; });
    }

    // Why the connection failed.
    std::string failure() const
    {
        return m_pulse.strerror(m_context ? m_pulse.context_errno(m_context) : PA_ERR_INTERNAL);
    }

private:
    pa_context_state_t contextState() const { return m_pulse.context_get_state(m_context); }

    bool broken() const
    {
        return !PA_CONTEXT_IS_GOOD(contextState()) ||
               (m_stream && !PA_STREAM_IS_GOOD(m_pulse.stream_get_state(m_stream)));
    }

    // Lets libpulse talk with the server until done() holds.
    template <typename Done>
    Outcome runUntil(Done done)
    {
        for (;;) {
            if (done())
                return Outcome::Done;
            if (broken())
                return Outcome::Failed;
            if (m_stop && *m_stop)
                return Outcome::Stopped;
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(m_deadline - Clock::now());
            if (left.count() <= 0)
                return Outcome::OutOfTime;
            const auto wait = std::min<std::chrono::microseconds>(left, kLook);
            if (m_pulse.mainloop_prepare(m_loop, int(wait.count())) < 0 || m_pulse.mainloop_poll(m_loop) < 0 ||
                m_pulse.mainloop_dispatch(m_loop) < 0)
                return Outcome::Failed;
        }
    }

    const PulseLibrary &m_pulse;
    const std::atomic<bool> *m_stop;
    Clock::time_point m_deadline;
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
};

} // namespace

void PulseOutput::play(const Sound &sound, const std::atomic<bool> &stop)
{
    if (sound.frames() == 0)
        return;
    std::string failure;
    const PulseLibrary *pulse = pulseLibrary(&failure);
    if (!pulse) {
        warn(failure);
        return;
    }
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(std::max(sound.sampleRate, 0)),
                                uint8_t(std::clamp(sound.channels, 0, int(PA_CHANNELS_MAX) + 1))};
    if (!pulse->sample_spec_valid(&format)) {
        warn("the sound's rate or channel count is not playable");
        return;
    }
    pa_channel_map map;
    pulse->channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);

    const auto deadline = Clock::now() + std::chrono::milliseconds(sound.durationMs()) + kGrace;
    Connection connection(*pulse, stop, deadline);
    using Outcome = Connection::Outcome;
    const Outcome opened = connection.open(format, map);
    if (opened == Outcome::Failed) {
        warn("cannot reach the sound server: " + connection.failure());
        return;
    }
    Outcome played = opened;
    if (played == Outcome::Done)
        played = connection.write(reinterpret_cast<const char *>(sound.samples.constData()),
                                  size_t(sound.samples.size()) * sizeof(float));
    if (played == Outcome::Done)
        played = connection.drain();
    switch (played) {
    case Outcome::Done:
        break;
    case Outcome::Stopped:
        connection.silence();
        break;
    case Outcome::OutOfTime:
        warn("the sound server did not answer in time");
        break;
    case Outcome::Failed:
        warn("the sound server failed: " + connection.failure());
        break;
    }
}
