#include "platform/PulseOutput.h"

#include "platform/SoundLibraries.h"

#include <QDebug>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace {

using SteadyClock = std::chrono::steady_clock;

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

    Connection(const PulseLibrary &pulse, const std::atomic<bool> &stop, SteadyClock::time_point deadline)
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

    // Connects to the server.
    Outcome connect()
    {
        if (!m_context || m_pulse.context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return Outcome::Failed;
        return runUntil([&] { return contextState() == PA_CONTEXT_READY; });
    }

    // Connects to the server and opens a playback stream of the format, with a small buffer.
    Outcome open(const pa_sample_spec &format, const pa_channel_map &map)
    {
        if (const Outcome connected = connect(); connected != Outcome::Done)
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
        return await(m_pulse.stream_drain(m_stream, &takeSuccess<pa_stream>, &drained), drained);
    }

    // Waits for an operation whose callback sets success; a success of 0 is a failure.
    Outcome await(pa_operation *operation, const int &success)
    {
        if (!operation)
            return Outcome::Failed;
        Outcome outcome = runUntil([&] { return m_pulse.operation_get_state(operation) != PA_OPERATION_RUNNING; });
        if (outcome != Outcome::Done)
            m_pulse.operation_cancel(operation); // its callback, which points at success, is never called now
        else if (!success)
            outcome = Outcome::Failed;
        m_pulse.operation_unref(operation);
        return outcome;
    }

    template <typename Object>
    static void takeSuccess(Object *, int success, void *result)
    {
        *static_cast<int *>(result) = success;
    }

    pa_context *context() const { return m_context; }
    const PulseLibrary &pulse() const { return m_pulse; }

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
        m_deadline = std::min(m_deadline, SteadyClock::now() + kCloseWait);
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
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(m_deadline - SteadyClock::now());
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
    SteadyClock::time_point m_deadline;
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
};

} // namespace

bool PulseOutput::play(const Sound &sound, const std::atomic<bool> &stop)
{
    if (sound.frames() == 0)
        return true;
    std::string failure;
    const PulseLibrary *pulse = pulseLibrary(&failure);
    if (!pulse) {
        warn(failure);
        return false;
    }
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(std::max(sound.sampleRate, 0)),
                                uint8_t(std::clamp(sound.channels, 0, int(PA_CHANNELS_MAX) + 1))};
    if (!pulse->sample_spec_valid(&format)) {
        warn("the sound's rate or channel count is not playable");
        return true; // no retry plays it either
    }
    pa_channel_map map;
    pulse->channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);

    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(sound.durationMs()) + kGrace;
    Connection connection(*pulse, stop, deadline);
    using Outcome = Connection::Outcome;
    const Outcome opened = connection.open(format, map);
    if (opened == Outcome::Failed) {
        warn("cannot reach the sound server: " + connection.failure());
        return false;
    }
    Outcome played = opened;
    if (played == Outcome::Done)
        played = connection.write(reinterpret_cast<const char *>(sound.samples.constData()),
                                  size_t(sound.samples.size()) * sizeof(float));
    if (played == Outcome::Done)
        played = connection.drain();
    switch (played) {
    case Outcome::Done:
        return true;
    case Outcome::Stopped:
        connection.silence();
        return true;
    case Outcome::OutOfTime:
        warn("the sound server did not answer in time");
        return false;
    case Outcome::Failed:
        warn("the sound server failed: " + connection.failure());
        return false;
    }
    return false;
}

namespace {

// How long one raise or restore waits for the server.
constexpr auto kLoudnessWait = std::chrono::seconds(2);
const std::atomic<bool> kNeverStopped{false};

void warnLoudness(const std::string &reason)
{
    qWarning().noquote() << "Output loudness:" << QString::fromStdString(reason);
}

pa_volume_t loudest(const pa_cvolume &volume)
{
    pa_volume_t most = 0;
    for (int i = 0; i < volume.channels; ++i)
        most = std::max(most, volume.values[i]);
    return most;
}

pa_volume_t percentOfFull(int percent)
{
    return pa_volume_t(std::clamp(percent, 0, 100) * qint64(PA_VOLUME_NORM) / 100);
}

struct FoundOutput {
    bool found = false;
    QByteArray name;
    bool muted = false;
    pa_cvolume volume{};
    QString description;
};

// The server's description is only shown; more than this is not a name but damage, and is cut.
constexpr qsizetype kDescriptionRead = 1024;

// The server's default output, the one a new stream plays on.
FoundOutput defaultOutput(Connection &connection)
{
    FoundOutput output;
    const int answered = 1;
    const auto take = [](pa_context *, const pa_sink_info *info, int eol, void *result) {
        if (info && eol == 0) {
            auto &found = *static_cast<FoundOutput *>(result);
            const char *description = info->description ? info->description : "";
            found = {true, QByteArray(info->name), info->mute != 0, info->volume,
                     QString::fromUtf8(description, qsizetype(strnlen(description, kDescriptionRead)))};
        }
    };
    connection.await(
        connection.pulse().context_get_sink_info_by_name(connection.context(), "@DEFAULT_SINK@", take, &output),
        answered);
    return output;
}

bool setMuted(Connection &connection, const QByteArray &output, bool muted)
{
    int done = 0;
    return connection.await(
               connection.pulse().context_set_sink_mute_by_name(connection.context(), output.constData(), muted,
                                                                &Connection::takeSuccess<pa_context>, &done),
               done) == Connection::Outcome::Done;
}

bool setVolume(Connection &connection, const QByteArray &output, const pa_cvolume &volume)
{
    int done = 0;
    return connection.await(
               connection.pulse().context_set_sink_volume_by_name(connection.context(), output.constData(), &volume,
                                                                  &Connection::takeSuccess<pa_context>, &done),
               done) == Connection::Outcome::Done;
}

OutputLevel levelOf(const FoundOutput &output)
{
    OutputLevel level{output.name, output.muted, {}, output.description};
    for (int i = 0; i < output.volume.channels; ++i)
        level.volumes << output.volume.values[i];
    return level;
}

std::optional<OutputLevel> raiseOutput(const PulseLibrary &pulse, int percent, int floorPercent)
{
    Connection connection(pulse, kNeverStopped, SteadyClock::now() + kLoudnessWait);
    if (connection.connect() != Connection::Outcome::Done) {
        warnLoudness("cannot reach the sound server to raise the output: " + connection.failure());
        return std::nullopt;
    }
    const FoundOutput output = defaultOutput(connection);
    if (!output.found || (!output.muted && loudest(output.volume) >= percentOfFull(floorPercent)))
        return std::nullopt;
    const OutputLevel before = levelOf(output);
    bool changed = false;
    if (output.muted)
        changed |= setMuted(connection, output.name, false);
    const pa_volume_t target = percentOfFull(percent);
    if (loudest(output.volume) < target) {
        pa_cvolume raised = output.volume;
        for (int i = 0; i < raised.channels; ++i)
            raised.values[i] = target;
        changed |= setVolume(connection, output.name, raised);
    }
    if (!changed) {
        warnLoudness("the sound server did not raise the output: " + connection.failure());
        return std::nullopt;
    }
    return before;
}

std::optional<OutputLevel> lookAtOutput(const PulseLibrary &pulse)
{
    Connection connection(pulse, kNeverStopped, SteadyClock::now() + kLoudnessWait);
    if (connection.connect() != Connection::Outcome::Done) {
        warnLoudness("cannot reach the sound server to look at the output: " + connection.failure());
        return std::nullopt;
    }
    const FoundOutput output = defaultOutput(connection);
    if (!output.found)
        return std::nullopt;
    return levelOf(output);
}

bool restoreOutput(const PulseLibrary &pulse, const OutputLevel &before)
{
    Connection connection(pulse, kNeverStopped, SteadyClock::now() + kLoudnessWait);
    if (connection.connect() != Connection::Outcome::Done) {
        warnLoudness("cannot reach the sound server to put the output back: " + connection.failure());
        return false;
    }
    bool done = true;
    if (!before.volumes.isEmpty() && before.volumes.size() <= PA_CHANNELS_MAX) {
        pa_cvolume volume{};
        volume.channels = uint8_t(before.volumes.size());
        for (int i = 0; i < volume.channels; ++i)
            volume.values[i] = std::min<quint32>(before.volumes[i], PA_VOLUME_MAX);
        done = setVolume(connection, before.output, volume);
    }
    done = setMuted(connection, before.output, before.muted) && done;
    if (done)
        return true;
    // An output that is gone has nothing left to put back.
    if (pulse.context_errno(connection.context()) == PA_ERR_NOENTITY)
        return true;
    warnLoudness("the sound server did not put the output back: " + connection.failure());
    return false;
}

} // namespace

PulseLoudness::PulseLoudness()
    : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_wake(m_wakeFd, QSocketNotifier::Read)
{
    if (m_wakeFd < 0)
        warnLoudness(std::string("no eventfd, answers will not be noticed: ") + strerror(errno));
    QObject::connect(&m_wake, &QSocketNotifier::activated, &m_wake, [this] {
        eventfd_t wakes = 0;
        ::eventfd_read(m_wakeFd, &wakes);
        giveAnswers();
    });
}

PulseLoudness::~PulseLoudness()
{
    if (m_worker.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_requests.clear();
        }
        m_worker.request_stop();
        m_worker.join();
    }
    m_wake.setEnabled(false);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void PulseLoudness::raise(int percent, int floorPercent)
{
    ask({Kind::Raise, std::nullopt, percent, floorPercent});
}

void PulseLoudness::restore(const OutputLevel &before)
{
    ask({Kind::Restore, before});
}

void PulseLoudness::askLevel()
{
    ask({Kind::Look, std::nullopt});
}

void PulseLoudness::ask(Request request)
{
    if (!m_worker.joinable())
        m_worker = std::jthread([this](std::stop_token quit) { work(quit); });
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_changed.notify_all();
}

void PulseLoudness::finish()
{
    {
        std::unique_lock lock(m_mutex);
        // A look is of no use to a program that leaves.
        std::erase_if(m_requests, [](const Request &request) { return request.kind == Kind::Look; });
        // Each request is bounded; two of them (a raise and the restore after it) are the most left.
        m_changed.wait_for(lock, 2 * kLoudnessWait + std::chrono::milliseconds(500),
                           [this] { return m_requests.empty() && !m_busy; });
    }
    giveAnswers();
}

void PulseLoudness::work(std::stop_token quit)
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            if (!m_changed.wait(lock, quit, [this] { return !m_requests.empty(); }))
                return;
            request = std::move(m_requests.front());
            m_requests.pop_front();
            m_busy = true;
        }
        Answer answer{request.kind, std::nullopt};
        std::string failure;
        if (const PulseLibrary *pulse = pulseLibrary(&failure)) {
            switch (request.kind) {
            case Kind::Raise:
                answer.level = raiseOutput(*pulse, request.percent, request.floorPercent);
                break;
            case Kind::Restore:
                answer.restored = restoreOutput(*pulse, *request.restore);
                break;
            case Kind::Look:
                answer.level = lookAtOutput(*pulse);
                break;
            }
        } else {
            warnLoudness(failure);
        }
        {
            const std::lock_guard lock(m_mutex);
            m_answers.push_back(std::move(answer));
            m_busy = false;
        }
        m_changed.notify_all();
        if (m_wakeFd >= 0)
            ::eventfd_write(m_wakeFd, 1);
    }
}

void PulseLoudness::giveAnswers()
{
    std::deque<Answer> answers;
    {
        const std::lock_guard lock(m_mutex);
        answers.swap(m_answers);
    }
    for (const Answer &answer : answers) {
        switch (answer.kind) {
        case Kind::Raise:
            if (onRaised)
                onRaised(answer.level);
            break;
        case Kind::Restore:
            if (onRestored)
                onRestored(answer.restored);
            break;
        case Kind::Look:
            if (onLevel)
                onLevel(answer.level);
            break;
        }
    }
}
