#include "platform/WavePlayer.h"

#include "platform/SoundLibraries.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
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

// Reads all of an opened sound; both decoders end here. Takes ownership of file (which may be null, when
// opening failed).
std::optional<Sound> readWhole(const SndfileLibrary &sndfile, SNDFILE *file, const SF_INFO &info,
                               const QByteArray &source)
{
    const SndfileHandle handle(file, SndfileCloser{&sndfile});
    if (!handle || info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kMinRate
        || info.samplerate > kMaxRate)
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
        if (sound.frames() > maxFrames)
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

std::optional<Sound> decodeSoundFile(const QByteArray &path)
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
    return readWhole(*sndfile, sndfile->open_fd(fd, SFM_READ, &info, SF_TRUE), info, path);
}

std::optional<Sound> decodeSoundBytes(const QByteArray &data)
{
    const SndfileLibrary *sndfile = sndfileLibrary();
    if (!sndfile)
        return std::nullopt;
    SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write,
                     &MemoryFile::tell};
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

// What one sound's thread shares with the player: the request to stop.
struct WavePlayer::Playback {
    std::atomic<bool> stop{false};
};

// How the threads reach the player: through the program's event loop, and only while the player lives.
struct WavePlayer::Link {
    std::mutex mutex;
    std::condition_variable changed;
    WavePlayer *player = nullptr; // null once the player is gone
    int threads = 0;
    int playing = 0; // threads inside the output

    // One sound at a time: a sound waits for the one it silenced to let go of the output, so that the two are
    // never heard together; an output that does not let go within a second is not waited for longer. False when
    // the sound was stopped meanwhile.
    bool takeOutput(const std::atomic<bool> &stop)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(1), [&] { return playing == 0 || stop; });
        if (stop)
            return false;
        ++playing;
        return true;
    }
    void releaseOutput()
    {
        const std::lock_guard lock(mutex);
        --playing;
        changed.notify_all();
    }
};

WavePlayer::WavePlayer(SoundOutput &out, QByteArray themeBell)
    : m_out(out), m_themeBell(std::move(themeBell)), m_link(std::make_shared<Link>())
{
    m_link->player = this;
}

WavePlayer::~WavePlayer()
{
    stop();
    std::unique_lock lock(m_link->mutex);
    m_link->player = nullptr;
    // A thread that is still decoding a long file is left to finish on its own; it touches nothing of ours.
    m_link->changed.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_link->threads == 0; });
}

void WavePlayer::play(const QByteArray &path, std::function<void()> finished)
{
    stop();
    auto playback = std::make_shared<Playback>();
    m_current = playback;
    m_finished = std::move(finished);
    {
        const std::lock_guard lock(m_link->mutex);
        ++m_link->threads;
    }
    std::thread([out = &m_out, themeBell = m_themeBell, path, playback, link = m_link] {
        if (!playback->stop) {
            const std::optional<Sound> sound = decodeSoundFile(path);
            if (link->takeOutput(playback->stop)) {
                out->play(sound ? *sound : defaultSound(themeBell), playback->stop);
                link->releaseOutput();
            }
        }
        const std::lock_guard lock(link->mutex);
        --link->threads;
        link->changed.notify_all();
        if (link->player) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [link, playback] {
                    if (link->player)
                        link->player->ended(playback);
                },
                Qt::QueuedConnection);
        }
    }).detach();
}

void WavePlayer::stop()
{
    if (m_current) {
        m_current->stop = true;
        m_current.reset();
        m_finished = nullptr;
    }
}

void WavePlayer::ended(const std::shared_ptr<Playback> &playback)
{
    if (playback != m_current)
        return; // stopped, or followed by another
    m_current.reset();
    if (const std::function<void()> finished = std::exchange(m_finished, nullptr))
        finished();
}
