#include "platform/PulseOutput.h"

#include <QDebug>

#include "platform/SoundLibraries.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace {

// How long past the sound's own length play() waits for a server that has stopped answering.
constexpr auto kGrace = std::chrono::seconds(2);
// With the server's default buffer (about 2 s) a short sound starts late and play() returns late.
constexpr pa_usec_t kBufferUsec = 50'000;
// Samples go out in pieces this long, so that a playback that is stopped, or abandoned while the server does
// not answer, ends soon after.
constexpr pa_usec_t kPieceUsec = 100'000;
// How often the waiting caller looks whether it was told to stop.
constexpr auto kStopLook = std::chrono::milliseconds(20);
// How long a stopped play() waits for its stream to be closed, so that the next sound never plays over what is
// left of it. The worker ends the piece it is writing first; a server that does not answer gets no longer.
constexpr auto kCloseWait = std::chrono::milliseconds(500);
// Playbacks stuck in a server that does not answer each hold a thread and a connection; past this many,
// sounds are skipped until the server answers again.
constexpr int kMaxUnfinished = 4;

std::atomic<int> unfinishedPlaybacks{0};

// One sound on its way to the server. The worker thread holds it too, so it outlives a play() that has
// stopped waiting; the worker touches nothing else of the caller's.
struct Playback {
    Sound sound;
    std::atomic<bool> abandoned{false};
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::string failure; // empty when the sound was played out
};

struct SimpleCloser {
    const PulseLibrary *pulse;
    void operator()(pa_simple *stream) const { pulse->simple_free(stream); }
};

// Plays the sound through a stream of its own and waits until the server has played it out. Gives the
// reason it could not, or an empty text.
std::string playOut(const Playback &playback)
{
    std::string failure;
    const PulseLibrary *pulse = pulseLibrary(&failure);
    if (!pulse)
        return failure;
    const Sound &sound = playback.sound;
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(std::max(sound.sampleRate, 0)),
                              uint8_t(std::clamp(sound.channels, 0, int(PA_CHANNELS_MAX) + 1))};
    if (!pulse->sample_spec_valid(&format))
        return "the sound's rate or channel count is not playable";
    pa_channel_map map;
    pulse->channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
    const uint32_t unset = uint32_t(-1);
    const pa_buffer_attr buffer{unset, uint32_t(pulse->usec_to_bytes(kBufferUsec, &format)), unset, unset, unset};

    int error = 0;
    const std::unique_ptr<pa_simple, SimpleCloser> stream(
        pulse->simple_new(nullptr, "Alarm", PA_STREAM_PLAYBACK, nullptr, "Alarm sound", &format, &map, &buffer, &error),
        SimpleCloser{pulse});
    if (!stream)
        return std::string("cannot reach the sound server: ") + pulse->strerror(error);

    const auto *bytes = reinterpret_cast<const char *>(sound.samples.constData());
    const size_t total = size_t(sound.samples.size()) * sizeof(float);
    const size_t piece = pulse->usec_to_bytes(kPieceUsec, &format);
    for (size_t offset = 0; offset < total && !playback.abandoned; offset += piece) {
        if (pulse->simple_write(stream.get(), bytes + offset, std::min(piece, total - offset), &error) < 0)
            return std::string("the sound server failed: ") + pulse->strerror(error);
    }
    if (playback.abandoned) {
        pulse->simple_flush(stream.get(), &error); // what the server still holds is not heard
        return {};
    }
    if (pulse->simple_drain(stream.get(), &error) < 0)
        return std::string("the sound server failed: ") + pulse->strerror(error);
    return {};
}

void playOnWorker(const std::shared_ptr<Playback> &playback)
{
    std::string failure = playOut(*playback);
    --unfinishedPlaybacks;
    {
        const std::lock_guard lock(playback->mutex);
        playback->finished = true;
        playback->failure = std::move(failure);
    }
    playback->finishedChanged.notify_all();
}

void warn(const std::string &reason)
{
    qWarning().noquote() << "Sound not played:" << QString::fromStdString(reason);
}

} // namespace

void PulseOutput::play(const Sound &sound, const std::atomic<bool> &stop)
{
    if (sound.frames() == 0)
        return;
    if (unfinishedPlaybacks >= kMaxUnfinished) {
        warn("the sound server has not answered the last sounds");
        return;
    }
    auto playback = std::make_shared<Playback>();
    playback->sound = sound;
    ++unfinishedPlaybacks;
    try {
        std::thread(playOnWorker, playback).detach();
    } catch (const std::system_error &error) {
        --unfinishedPlaybacks;
        warn(std::string("cannot start a thread: ") + error.what());
        return;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(sound.durationMs()) + kGrace;
    std::unique_lock lock(playback->mutex);
    while (!playback->finished) {
        if (stop) {
            playback->abandoned = true; // the worker silences the stream, closes it and ends
            playback->finishedChanged.wait_for(lock, kCloseWait, [&] { return playback->finished; });
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // The worker may stay stuck for good; it owns all it uses, so it is left to itself.
            playback->abandoned = true;
            lock.unlock();
            warn("the sound server did not answer in time");
            return;
        }
        playback->finishedChanged.wait_for(lock, kStopLook);
    }
    if (!playback->failure.empty())
        warn(playback->failure);
}
