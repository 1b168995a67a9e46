#include "platform/WavePlayer.h"

#include "platform/SoundLibraries.h"

#include <QDebug>
#include <QTimer>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <utility>

namespace {

// What the sound server can play.
constexpr int kMaxChannels = 32;
constexpr int kMaxRate = 384000;
// Below this no real recording was made; such a rate comes from a damaged header.
constexpr int kMinRate = 1000;

// A file's header can claim any length, and a few bytes of a compressed format can expand to hours. An alarm
// sound needs neither: refuse what is longer than ten minutes, or larger than ten minutes of 48 kHz stereo
// (230 MB of samples), before it is read.
constexpr qint64 kMaxSeconds = 10 * 60;
constexpr qint64 kMaxSamples = kMaxSeconds * 48000 * 2;

struct SndfileCloser {
    const SndfileLibrary *sndfile;
    void operator()(SNDFILE *file) const { sndfile->close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// Reads all of an opened sound, unless stop (when given) becomes true first; both decoders end here. Takes
// ownership of file (which may be null, when opening failed).
std::optional<Sound> readWhole(const SndfileLibrary &sndfile, SNDFILE *file, const SF_INFO &info,
                               const QByteArray &source, const std::atomic<bool> *stop = nullptr)
{
    const SndfileHandle handle(file, SndfileCloser{&sndfile});
    if (!handle || info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kMinRate ||
        info.samplerate > kMaxRate)
        return std::nullopt;
    const qint64 maxFrames = std::min(kMaxSeconds * info.samplerate, kMaxSamples / info.channels);
    if (info.frames > maxFrames)
        return std::nullopt;

    Sound sound{source, info.channels, info.samplerate, {}};
    // Read in chunks rather than trusting the header's frame count with one allocation.
    constexpr sf_count_t chunkFrames = 16384;
    const qsizetype chunkSamples = chunkFrames * info.channels;
    for (;;) {
        const qsizetype used = sound.samples.size();
        if (sound.samples.capacity() < used + chunkSamples)
            sound.samples.reserve(std::max(2 * sound.samples.capacity(), used + chunkSamples));
        sound.samples.resize(used + chunkSamples);
        const sf_count_t got = sndfile.readf_float(handle.get(), sound.samples.data() + used, chunkFrames);
        sound.samples.resize(used + std::max<sf_count_t>(got, 0) * info.channels);
        if (got <= 0)
            break; // the end, or a damaged tail: what was read before it still plays
        if (sound.frames() > maxFrames || (stop && *stop))
            return std::nullopt;
    }
    if (sound.samples.isEmpty())
        return std::nullopt;
    sound.samples.squeeze();
    // Float files may hold anything, even NaN; the output wants [-1, 1].
    for (float &sample : sound.samples)
        sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    return sound;
}

// A file's contents in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
    const QByteArray &data;
    sf_count_t position = 0;

    static MemoryFile &of(void *userData) { return *static_cast<MemoryFile *>(userData); }

    static sf_count_t length(void *userData) { return of(userData).data.size(); }
    static sf_count_t tell(void *userData) { return of(userData).position; }
    static sf_count_t seek(sf_count_t offset, int whence, void *userData)
    {
        MemoryFile &file = of(userData);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.data.size();
        if (base + offset < 0)
            return -1;
        file.position = base + offset;
        return file.position;
    }
    static sf_count_t read(void *destination, sf_count_t count, void *userData)
    {
        MemoryFile &file = of(userData);
        const sf_count_t available = std::max<sf_count_t>(file.data.size() - file.position, 0);
        const sf_count_t n = std::clamp<sf_count_t>(count, 0, available);
        if (n > 0)
            std::memcpy(destination, file.data.constData() + file.position, size_t(n));
        file.position += n;
        return n;
    }
    static sf_count_t write(const void *, sf_count_t, void *) { return 0; }
};

Sound tone()
{
    constexpr int rate = 44100;
    constexpr int frames = rate * 3 / 10;
    constexpr double frequency = 880.0;
    constexpr double fadeIn = 0.01 * rate;
    constexpr double fadeOut = 0.05 * rate;
    Sound sound{"tone", 1, rate, QVector<float>(frames)};
    for (int i = 0; i < frames; ++i) {
        const double envelope = std::min({1.0, i / fadeIn, (frames - 1 - i) / fadeOut});
        sound.samples[i] = float(0.5 * envelope * std::sin(2 * std::numbers::pi * frequency * i / rate));
    }
    return sound;
}

} // namespace

std::optional<Sound> decodeSoundFile(const QByteArray &path, const std::atomic<bool> *stop)
{
    // A NUL byte would cut the name short and open another file.
    const SndfileLibrary *sndfile = sndfileLibrary();
    if (!sndfile || path.isEmpty() || path.contains('\0'))
        return std::nullopt;
    // The descriptor is opened here, not by libsndfile, to refuse anything but a regular file without a
    // race: a FIFO would wait for a writer (O_NONBLOCK keeps the open itself from waiting) and a device
    // could stream forever.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    SF_INFO info{};
    // libsndfile closes the descriptor, also when it fails to open the file.
    return readWhole(*sndfile, sndfile->open_fd(fd, SFM_READ, &info, SF_TRUE), info, path, stop);
}

std::optional<Sound> decodeSoundBytes(const QByteArray &data)
{
    const SndfileLibrary *sndfile = sndfileLibrary();
    if (!sndfile)
        return std::nullopt;
    SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write, &MemoryFile::tell};
    MemoryFile file{data};
    SF_INFO info{};
    return readWhole(*sndfile, sndfile->open_virtual(&io, SFM_READ, &info, &file), info, {});
}

Sound defaultSound(const QByteArray &themeBell)
{
    if (std::optional<Sound> bell = decodeSoundFile(themeBell)) {
        bell->source = "bell";
        return *std::move(bell);
    }
    return tone();
}

// The level is set on the samples rather than on the server's stream: the server may keep a stream's volume and bring
// it back for the program's next stream, or (with flat volumes) move the output's own volume with it, which would
// fight the output raised for a muted desktop; and the gentle start is then exact to the sample, with nothing to
// send the server while the sound plays.
double levelGain(const SoundLevel &level, double secondsRising)
{
    constexpr double quietestDb = -30.0;
    const double gain = std::clamp(level.percent, 0, 100) / 100.0;
    if (!level.risingFrom || secondsRising >= kGentleStartSeconds)
        return gain;
    const double risen = std::max(secondsRising, 0.0) / kGentleStartSeconds;
    return gain * std::pow(10.0, quietestDb * (1.0 - risen) / 20.0);
}

void applyLevel(Sound &sound, const SoundLevel &level, std::chrono::steady_clock::time_point startsAt)
{
    if (level == SoundLevel{} || sound.sampleRate <= 0 || sound.channels <= 0)
        return;
    const double secondsRising =
        level.risingFrom ? std::chrono::duration<double>(startsAt - *level.risingFrom).count() : 0.0;
    const qint64 frames = sound.frames();
    // Past the gentle start every frame has the same gain; only the frames within it are worked out one by one.
    const qint64 risingFrames =
        level.risingFrom
            ? std::clamp<qint64>(qint64((kGentleStartSeconds - secondsRising) * sound.sampleRate), 0, frames)
            : 0;
    const double risenGain = levelGain(level, kGentleStartSeconds);
    float *sample = sound.samples.data();
    for (qint64 frame = 0; frame < frames; ++frame) {
        const double gain =
            frame < risingFrames ? levelGain(level, secondsRising + double(frame) / sound.sampleRate) : risenGain;
        for (int c = 0; c < sound.channels; ++c, ++sample)
            *sample = float(*sample * gain);
    }
}

WavePlayer::WavePlayer(SoundOutput &out, QByteArray themeBell)
    : m_out(out), m_themeBell(std::move(themeBell)), m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_wake(m_wakeFd, QSocketNotifier::Read)
{
    if (m_wakeFd < 0)
        qWarning() << "Sound player: no eventfd, the end of a sound will not be noticed:" << strerror(errno);
    QObject::connect(&m_wake, &QSocketNotifier::activated, &m_wake, [this] { takeEnd(); });
    // Made ready for the alarm's sound long before it is due, but not on the way to the first window.
    QTimer::singleShot(0, &m_wake, [this] { startWorker(); });
}

WavePlayer::~WavePlayer()
{
    stop();
    // Bounded: the worker is between sounds, or decoding, which gives up between two pieces of the file, or in the
    // output, which returns soon after m_silence (SoundOutput::play); it never waits for anything else.
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
    m_wake.setEnabled(false);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void WavePlayer::startWorker()
{
    if (!m_worker.joinable())
        m_worker = std::jthread([this](std::stop_token quit) { work(quit); });
}

void WavePlayer::play(const QByteArray &path, std::function<void(bool playedWhole)> finished)
{
    startWorker();
    m_current = ++m_requests;
    m_finished = std::move(finished);
    {
        const std::lock_guard lock(m_mutex);
        m_silence = true;
        m_next = Request{path, m_current, m_level};
    }
    m_requested.notify_one();
}

void WavePlayer::stop()
{
    m_current = 0;
    m_finished = nullptr;
    const std::lock_guard lock(m_mutex);
    m_silence = true;
    m_next.reset();
}

void WavePlayer::work(std::stop_token quit)
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            if (!m_requested.wait(lock, quit, [this] { return m_next.has_value(); }))
                return;
            request = *std::exchange(m_next, std::nullopt);
            m_silence = false;
        }
        // One sound at a time: the next request is taken only once the output has let go of this one.
        std::optional<Sound> sound = decodeSoundFile(request.path, &m_silence);
        bool whole = true;
        if (!m_silence) {
            if (!sound)
                sound = defaultSound(m_themeBell);
            applyLevel(*sound, request.level, std::chrono::steady_clock::now());
            whole = m_out.play(*sound, m_silence);
        }
        {
            const std::lock_guard lock(m_mutex);
            m_ended = request.number;
            m_endedWhole = whole;
        }
        if (m_wakeFd >= 0)
            ::eventfd_write(m_wakeFd, 1);
    }
}

void WavePlayer::takeEnd()
{
    eventfd_t wakes = 0;
    ::eventfd_read(m_wakeFd, &wakes);
    quint64 ended = 0;
    bool whole = true;
    {
        const std::lock_guard lock(m_mutex);
        ended = m_ended;
        whole = m_endedWhole;
    }
    if (ended != m_current)
        return; // stopped, or followed by another
    m_current = 0;
    if (const std::function<void(bool)> finished = std::exchange(m_finished, nullptr))
        finished(whole);
}
