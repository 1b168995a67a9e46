// Decoding sound files, the default sound that stands in for a bad one, the program's own sounds, and
// playing through a private PulseAudio server.
#include "platform/PulseOutput.h"
#include "platform/WavePlayer.h"
#include "tests/Fakes.h"
#include "tests/CoreTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <numbers>
#include <optional>
#include <chrono>
#include <random>
#include <thread>
#include <sys/stat.h>

namespace {

QByteArray localPath(const QTemporaryDir &dir, const QByteArray &name)
{
    return QFile::encodeName(dir.path()) + '/' + name;
}

// Plays the file with the program's sound player and waits, within a bound, until the player says it has ended.
void playToTheEnd(SoundOutput &out, const QByteArray &path, const QByteArray &themeBell = kThemeBell)
{
    WavePlayer player(out, themeBell);
    bool ended = false;
    player.play(path, [&](bool) { ended = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000)) << "the player never said the sound had ended";
}

// Channel 0 is a 440 Hz sine at half scale, every further channel the same inverted and at quarter scale,
// so that a swapped or dropped channel shows.
QVector<float> testSignal(int frames, int channels, int rate)
{
    QVector<float> samples(qsizetype(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        const float value = float(0.5 * std::sin(2 * std::numbers::pi * 440 * i / rate));
        for (int c = 0; c < channels; ++c)
            samples[qsizetype(i) * channels + c] = c == 0 ? value : -value / 2;
    }
    return samples;
}

// Writes a sound file with libsndfile; the path is used as the bytes it is.
bool writeSound(const QByteArray &path, int format, int channels, int rate, const QVector<float> &samples)
{
    SF_INFO info{};
    info.format = format;
    info.channels = channels;
    info.samplerate = rate;
    SNDFILE *file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = samples.size() / channels;
    const bool written = sf_writef_float(file, samples.constData(), frames) == frames;
    return sf_close(file) == 0 && written;
}

QByteArray readAll(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double rmsDifference(const QVector<float> &a, const QVector<float> &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(a[i] - b[i]) * (a[i] - b[i]);
    return n ? std::sqrt(sum / n) : 1.0;
}

float peak(const QVector<float> &samples)
{
    float result = 0;
    for (float s : samples)
        result = std::max(result, std::abs(s));
    return result;
}

struct FormatCase {
    const char *name;
    int format;
    int channels;
    int rate;
    double tolerance; // largest RMS error the encoding may add
};

TEST(WaveDecodeTest, DecodesEveryFormatFromFileAndFromMemory)
{
    const FormatCase cases[] = {
        {"pcm16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 1e-4},
        {"pcm8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 22050, 1e-2},
        {"pcm24 stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 48000, 1e-6},
        {"pcm32", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1, 11025, 1e-6},
        {"float stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, 1e-7},
        {"mu-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000, 2e-2},
        {"a-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, 8000, 2e-2},
        {"ima adpcm", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 22050, 3e-2},
        {"ms adpcm stereo", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 22050, 1e-2},
        {"ogg vorbis stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 2e-2},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int frames = c.rate / 4;
        const QVector<float> signal = testSignal(frames, c.channels, c.rate);
        const QByteArray path = localPath(dir, QByteArray(c.name).replace(' ', '_') + ".wav");
        ASSERT_TRUE(writeSound(path, c.format, c.channels, c.rate, signal));

        const std::optional<Sound> sound = decodeSoundFile(path);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->source, path);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->sampleRate, c.rate);
        // Block codecs may pad the last block.
        EXPECT_GE(sound->frames(), frames);
        EXPECT_LE(sound->frames(), frames + 2048);
        EXPECT_LE(rmsDifference(sound->samples, signal), c.tolerance);

        const std::optional<Sound> fromMemory = decodeSoundBytes(readAll(path));
        ASSERT_TRUE(fromMemory);
        EXPECT_EQ(fromMemory->channels, c.channels);
        EXPECT_EQ(fromMemory->sampleRate, c.rate);
        EXPECT_EQ(fromMemory->samples, sound->samples);
    }
}

TEST(WaveDecodeTest, FloatSamplesOutsideFullScaleAreClamped)
{
    QTemporaryDir dir;
    const QByteArray path = localPath(dir, "loud.wav");
    const QVector<float> wild{3.0f, -2.5f, std::nanf(""), 0.25f, INFINITY, -INFINITY};
    ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, wild));

    const std::optional<Sound> sound = decodeSoundFile(path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, (QVector<float>{1.0f, -1.0f, 0.0f, 0.25f, 1.0f, -1.0f}));
}

TEST(WaveDecodeTest, PathWithSpacesQuotesAndNonAsciiBytesIsUsedAsItIs)
{
    QTemporaryDir dir;
    // UTF-8 "ä", then a lone Latin-1 "é" that is no valid UTF-8 and cannot survive a trip through QString.
    const QByteArray folder = localPath(dir, "it's a \"sound\" folder");
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray path = folder + "/K\xc3\xa4se \xe9t\xe9 'n' \"quotes\".wav";
    // QTemporaryDir cannot remove a name that is not valid UTF-8.
    const auto removeFile = qScopeGuard([&] { ::unlink(path.constData()); });
    const QVector<float> signal = testSignal(800, 1, 8000);
    ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, signal));

    const std::optional<Sound> sound = decodeSoundFile(path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frames(), 800);

    RecordingOutput out;
    playToTheEnd(out, path);
    EXPECT_EQ(out.sources(), QList<QByteArray>{path});
}

bool isRegularFile(const QByteArray &path)
{
    struct stat status {};
    return !path.contains('\0') && ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Descriptors the process holds on files below folder.
QStringList openFilesBelow(const QString &folder)
{
    QStringList open;
    for (const QFileInfo &fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System)) {
        const QString target = fd.symLinkTarget();
        if (target.startsWith(folder))
            open << target;
    }
    return open;
}

TEST(WavePlayTest, FilesThatCannotBeDecodedPlayTheDefaultSound)
{
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return localPath(dir, name); };
    const auto writeBytes = [](const QByteArray &file, const QByteArray &bytes) {
        QFile out(QFile::decodeName(file));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };

    const QByteArray good = path("good.wav");
    ASSERT_TRUE(writeSound(good, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, testSignal(800, 1, 8000)));
    std::mt19937 random(7);
    QByteArray noise(4096, '\0');
    for (char &byte : noise)
        byte = char(random());
    ASSERT_TRUE(writeBytes(path("empty.wav"), {}));
    ASSERT_TRUE(writeBytes(path("noise.wav"), noise));
    ASSERT_TRUE(writeBytes(path("truncated.wav"), readAll(good).left(30)));
    ASSERT_TRUE(writeBytes(path("text.wav"), "Not a sound at all.\nJust a text file.\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    ASSERT_EQ(::mkfifo(path("pipe.wav").constData(), 0600), 0);
    const int pcm16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    ASSERT_TRUE(writeSound(path("no_frames.wav"), pcm16, 1, 8000, {}));
    ASSERT_TRUE(writeSound(path("40_channels.wav"), pcm16, 40, 8000, testSignal(100, 40, 8000)));
    ASSERT_TRUE(writeSound(path("500_hz.wav"), pcm16, 1, 500, testSignal(500, 1, 500)));
    ASSERT_TRUE(writeSound(path("1_mhz.wav"), pcm16, 1, 1000000, testSignal(1000, 1, 1000000)));
    // Ten minutes and one second at the lowest rate taken: too long for an alarm.
    ASSERT_TRUE(
        writeSound(path("too_long.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 1000, QVector<float>(601 * 1000, 0.25f)));

    const QByteArray bad[] = {
        path("missing.wav"),
        path("empty.wav"),
        path("noise.wav"),
        path("truncated.wav"),
        path("text.wav"),
        path("folder.wav"),
        path("pipe.wav"),
        path("no_frames.wav"),
        path("40_channels.wav"),
        path("500_hz.wav"),
        path("1_mhz.wav"),
        path("too_long.wav"),
        // A NUL must not cut the name short to a file that does decode.
        good + QByteArray("\0.txt", 5),
        QByteArray(),
    };
    const Sound fallback = defaultSound();
    for (const QByteArray &file : bad) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(decodeSoundFile(file));
        if (isRegularFile(file)) {
            EXPECT_FALSE(decodeSoundBytes(readAll(file)));
        }

        RecordingOutput out;
        playToTheEnd(out, file);
        ASSERT_EQ(out.played.size(), 1);
        EXPECT_EQ(out.played[0].source, fallback.source);
        EXPECT_EQ(out.played[0].samples, fallback.samples);
    }
    EXPECT_EQ(openFilesBelow(dir.path()), QStringList());
}

TEST(WavePlayTest, DefaultSoundIsTheThemeBellOrElseAShortTone)
{
    QTemporaryDir dir;
    const QByteArray bell = localPath(dir, "bell.oga");
    const QVector<float> ring = testSignal(4410, 1, 44100);
    ASSERT_TRUE(writeSound(bell, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, ring));
    const Sound themed = defaultSound(bell);
    EXPECT_EQ(themed.source, "bell");
    EXPECT_EQ(themed.frames(), ring.size());

    for (const QByteArray &noTheme : {localPath(dir, "missing.oga"), QByteArray("/dev/zero")}) {
        SCOPED_TRACE(noTheme.toStdString());
        const Sound sound = defaultSound(noTheme);
        EXPECT_EQ(sound.source, "tone");
        EXPECT_NEAR(sound.durationMs(), 300, 50);
        EXPECT_GT(peak(sound.samples), 0.2f);
        EXPECT_LE(peak(sound.samples), 1.0f);
        // Faded in and out, so that it starts and stops without a click.
        EXPECT_LT(std::abs(sound.samples.first()), 0.01f);
        EXPECT_LT(std::abs(sound.samples.last()), 0.01f);

        RecordingOutput out;
        playToTheEnd(out, localPath(dir, "gone.wav"), noTheme);
        EXPECT_EQ(out.sources(), QList<QByteArray>{"tone"});
    }
}

TEST(WavePlayTest, PlaysTheDecodedFile)
{
    QTemporaryDir dir;
    const QByteArray path = localPath(dir, "call.wav");
    const QVector<float> signal = testSignal(2205, 2, 22050);
    ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 22050, signal));

    RecordingOutput out;
    playToTheEnd(out, path);
    ASSERT_EQ(out.played.size(), 1);
    EXPECT_EQ(out.played[0].source, path);
    EXPECT_EQ(out.played[0].samples, signal);
}

double rms(const QVector<float> &samples, qsizetype from, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = from; i < from + count && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return count > 0 ? std::sqrt(sum / count) : 0.0;
}

// The level reaches the output in the samples: 25 % is 12 dB under 100 %, and the gentle start rises from quiet in
// its first second to the level by its thirtieth, counted from when it began (a rise long over plays at the level).
TEST(WavePlayTest, TheLevelAndTheGentleStartReachTheOutput)
{
    constexpr int rate = 8000;
    QTemporaryDir dir;
    const QByteArray path = localPath(dir, "long.wav");
    ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, rate, testSignal(31 * rate, 1, rate)));
    const auto playedAt = [&](const SoundLevel &level) {
        RecordingOutput out;
        WavePlayer player(out);
        player.setLevel(level);
        bool ended = false;
        player.play(path, [&](bool) { ended = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000)) << "the player never said the sound had ended";
        return out.played.value(0).samples;
    };
    const auto decibels = [](double ratio) { return 20 * std::log10(ratio); };
    const QVector<float> full = playedAt({100, std::nullopt});
    const QVector<float> quarter = playedAt({25, std::nullopt});
    ASSERT_EQ(full.size(), 31 * rate);
    ASSERT_EQ(quarter.size(), full.size());
    EXPECT_NEAR(decibels(rms(quarter, 0, full.size()) / rms(full, 0, full.size())), -12.04, 0.1);

    const QVector<float> gentle = playedAt({100, std::chrono::steady_clock::now()});
    ASSERT_EQ(gentle.size(), full.size());
    const double firstSecond = rms(gentle, 0, rate), thirtiethSecond = rms(gentle, 29 * rate, rate);
    EXPECT_GE(decibels(thirtiethSecond / firstSecond), 10.0);
    EXPECT_NEAR(decibels(thirtiethSecond / rms(full, 29 * rate, rate)), 0, 1.5) << "at the level by the thirtieth";
    EXPECT_NEAR(decibels(rms(gentle, 30 * rate, rate) / rms(full, 30 * rate, rate)), 0, 0.1) << "and after it";

    const QVector<float> risen = playedAt({100, std::chrono::steady_clock::now() - std::chrono::seconds(40)});
    EXPECT_EQ(risen, full) << "a gentle start that began 40 s before is over";
}

// An output that plays until it is told to stop (or 10 s have passed, so that a failing test ends), and then
// takes a while to let go, as a sound server's stream does while it closes.
class OutputUntilStopped : public SoundOutput {
public:
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
    std::atomic<int> playing{0};
    std::atomic<int> mostAtOnce{0};
    bool play(const Sound &, const std::atomic<bool> &stop) override
    {
        ++started;
        const int now = ++playing;
        for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
        }
        QElapsedTimer waited;
        waited.start();
        while (!stop && waited.elapsed() < 10000)
            QThread::msleep(1);
        if (stop)
            ++stopped;
        QThread::msleep(100);
        --playing;
        return true;
    }
};

TEST(WavePlayTest, StopSilencesTheSoundAtOnceAndItNeverReportsAnEnd)
{
    QTemporaryDir dir;
    const QByteArray path = localPath(dir, "long.wav");
    ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, testSignal(800, 1, 8000)));
    OutputUntilStopped out;
    WavePlayer player(out);
    int ends = 0;

    player.play(path, [&](bool) { ++ends; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.started == 1; }, 5000));
    player.play(path, [&](bool) { ++ends; }); // a new sound silences the one that plays
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.started == 2 && out.stopped == 1; }, 5000));
    EXPECT_EQ(out.mostAtOnce, 1) << "the new sound waits for the output to let go of the old one";

    QElapsedTimer stopping;
    stopping.start();
    player.stop();
    EXPECT_LT(stopping.elapsed(), 50) << "stop() does not wait for the sound";
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.stopped == 2; }, 300)) << "the output is told within 300 ms";
    QTest::qWait(50);
    EXPECT_EQ(ends, 0);
}

TEST(WavePlayTest, APlayerLeftWhileItPlaysSilencesItsSound)
{
    OutputUntilStopped out;
    {
        WavePlayer player(out);
        player.play("/nowhere/gone.wav", [](bool) { ADD_FAILURE() << "no end is reported after the player has gone"; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return out.started == 1; }, 5000));
    }
    EXPECT_EQ(out.stopped, 1);
    EXPECT_EQ(out.playing, 0) << "the player's thread has been joined, not left inside the output";
    QTest::qWait(50);
}

TEST(WaveDataTest, ProgramSoundsDecodeAtTheirLengthAndLevel)
{
    const QString data = qEnvironmentVariableIsSet("ALARM_DATA")
                             ? qEnvironmentVariable("ALARM_DATA")
                             : QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../data");
    const struct {
        const char *name;
        int lengthMs;
    } sounds[] = {{"AlarmCal.wav", 3000}, {"Beeps.wav", 1500}, {"OHO.wav", 1000}};
    for (const auto &expected : sounds) {
        SCOPED_TRACE(expected.name);
        const QString file = QDir(data).filePath(expected.name);
        const std::optional<Sound> sound = decodeSoundFile(QFile::encodeName(file));
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->durationMs(), expected.lengthMs, 200);
        // About -3 dBFS: loud enough to wake, with room left below full scale.
        EXPECT_NEAR(20 * std::log10(peak(sound->samples)), -3.0, 1.0);
        EXPECT_LT(QFileInfo(file).size(), 300 * 1024);
    }
}

// A private PulseAudio server with one null sink, reached by this process through PULSE_SERVER: the desktop
// tests' own, started and stopped by their script (ALARM_PULSE_SCRIPT), which waits until it answers. Everything
// it starts is ended when it goes, also when a check has failed.
class PulseServer {
public:
    // An idle null sink starts a new stream up to two seconds late; one kept running by a silent low-latency
    // stream plays a sound at once.
    enum Sink { Idle, KeptRunning };

    explicit PulseServer(Sink sink = Idle)
        : m_socket(localPath(m_dir, "pulse/native")), m_pulseServer("PULSE_SERVER", "unix:" + m_socket)
    {
        m_environment.insert("PA_RUN", m_dir.path());
        m_environment.insert("HOME", m_dir.path());
        m_environment.insert("XDG_RUNTIME_DIR", m_dir.path());
        m_environment.insert("PULSE_SERVER", QString::fromLocal8Bit("unix:" + m_socket));
        m_recorder.setProcessEnvironment(m_environment);
        m_started = script(sink == KeptRunning ? QStringList{"start", "keepalive"} : QStringList{"start"});
        m_pid = readAll(localPath(m_dir, "pulse/pid")).trimmed().toInt();
    }

    ~PulseServer()
    {
        thaw();
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.kill();
            m_recorder.waitForFinished(3000);
        }
        script({"stop"});
    }

    // Whether the server started and answers; if not, what the script said.
    testing::AssertionResult answers()
    {
        if (m_started && pactl({"info"}))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the sound server does not answer: " << readAll(localPath(m_dir, "script.log")).toStdString();
    }

    // The streams this process has open on the server (-1 when the server cannot be asked).
    int alarmStreams()
    {
        const std::optional<QByteArray> listed = pactl({"list", "sink-inputs"});
        return listed ? int(listed->count("application.name = \"Alarm\"")) : -1;
    }

    // Stops the server dead, as a hung sound server would be, or lets it go on.
    bool freeze() { return m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0; }
    bool thaw() { return m_pid > 0 && ::kill(m_pid, SIGCONT) == 0; }

    // Records what the sink plays, as mono float samples, until stopRecording().
    void startRecording()
    {
        m_recorder.setStandardOutputFile(m_dir.filePath("monitor.raw"));
        m_recorder.start("parec", {"--raw", "--format=float32le", "--rate=44100", "--channels=1", "--latency-msec=20",
                                   "-d", "@DEFAULT_MONITOR@"});
        m_recorder.waitForStarted();
        QThread::msleep(500);
    }

    QVector<float> stopRecording()
    {
        QThread::msleep(300);
        m_recorder.terminate();
        m_recorder.waitForFinished(3000);
        const QByteArray raw = readAll(localPath(m_dir, "monitor.raw"));
        QVector<float> samples(raw.size() / qsizetype(sizeof(float)));
        std::memcpy(samples.data(), raw.constData(), size_t(samples.size()) * sizeof(float));
        return samples;
    }

private:
    // Runs the script with the arguments, its output in script.log; whether it succeeded.
    bool script(const QStringList &arguments)
    {
        QProcess run;
        run.setProcessEnvironment(m_environment);
        run.setStandardOutputFile(m_dir.filePath("script.log"), QIODevice::Append);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start("bash", QStringList{ALARM_PULSE_SCRIPT} + arguments);
        return run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    }

    // What pactl prints for the arguments, or nothing when it fails.
    std::optional<QByteArray> pactl(const QStringList &arguments)
    {
        QProcess pactl;
        pactl.setProcessEnvironment(m_environment);
        pactl.start("pactl", arguments);
        if (!pactl.waitForFinished(2000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return std::nullopt;
        return pactl.readAllStandardOutput();
    }

    QTemporaryDir m_dir;
    QByteArray m_socket;
    ScopedEnvironment m_pulseServer;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_recorder;
    bool m_started = false;
    pid_t m_pid = 0;
};

Sound testTone(int milliseconds)
{
    constexpr int rate = 44100;
    return Sound{"test tone", 1, rate, testSignal(rate * milliseconds / 1000, 1, rate)};
}

// How long play() took, and whether it said the sound was heard whole.
qint64 millisecondsToPlay(SoundOutput &out, const Sound &sound, bool *whole = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const std::atomic<bool> playOn{false};
    const bool played = out.play(sound, playOn);
    if (whole)
        *whole = played;
    return timer.elapsed();
}

class PulseOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
            GTEST_SKIP() << "pulseaudio is not installed";
    }
    PulseOutput output;
};

TEST_F(PulseOutputTest, PlaysTheSoundToTheEndAndIsHeard)
{
    PulseServer server(PulseServer::KeptRunning);
    ASSERT_TRUE(server.answers());
    server.startRecording();

    const qint64 took = millisecondsToPlay(output, testTone(500));
    const QVector<float> heard = server.stopRecording();

    EXPECT_GE(took, 400) << "play() must not return before the sound has been played";
    EXPECT_LT(took, 6000);
    EXPECT_GT(peak(heard), 0.2f);
}

TEST_F(PulseOutputTest, ServerThatStopsAnsweringHoldsPlayOnlyForTheSoundAndAGracePeriod)
{
    PulseServer server(PulseServer::KeptRunning);
    ASSERT_TRUE(server.answers());
    ASSERT_TRUE(server.freeze());

    // The second sound is played while the first one's stream is still stuck; neither is said to be heard.
    bool whole = true;
    EXPECT_LT(millisecondsToPlay(output, testTone(500), &whole), 6000);
    EXPECT_FALSE(whole);
    whole = true;
    EXPECT_LT(millisecondsToPlay(output, testTone(500), &whole), 6000);
    EXPECT_FALSE(whole);

    // Once the server answers again, so does play(): the abandoned streams are in no one's way.
    ASSERT_TRUE(server.thaw());
    server.startRecording();
    const qint64 took = millisecondsToPlay(output, testTone(500), &whole);
    EXPECT_LT(took, 6000);
    EXPECT_TRUE(whole);
    EXPECT_GT(peak(server.stopRecording()), 0.2f);
}

TEST_F(PulseOutputTest, StopSilencesTheSoundAndClosesItsStream)
{
    PulseServer server(PulseServer::KeptRunning);
    ASSERT_TRUE(server.answers());
    std::atomic<bool> stop{false};
    QElapsedTimer sinceStop;
    qint64 returnedAfter = -1;
    std::thread playing([&] {
        output.play(testTone(5000), stop);
        returnedAfter = sinceStop.elapsed();
    });
    QThread::msleep(600);
    sinceStop.start();
    stop = true;
    playing.join();
    EXPECT_LT(returnedAfter, 300) << "play() returns soon after stop";
    EXPECT_EQ(server.alarmStreams(), 0) << "with the stream closed: a next sound plays alone";
    // Heard well before the tone's end, once what the sink had already taken has played out: nothing more of it.
    QThread::msleep(2000);
    server.startRecording();
    EXPECT_LT(peak(server.stopRecording()), 0.01f);
}

// The threads of this process.
int threadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(PulseOutputTest, APlayerLeftWhileTheServerIsStuckEndsAtOnceAndLeavesNoThread)
{
    QTemporaryDir dir;
    const QByteArray path = localPath(dir, "three_seconds.wav");
    ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 44100, testSignal(3 * 44100, 1, 44100)));
    for (const bool stuckWhilePlaying : {false, true}) {
        SCOPED_TRACE(stuckWhilePlaying ? "the server stops while the sound plays" : "the server stopped before");
        PulseServer server;
        ASSERT_TRUE(server.answers());
        const int threadsBefore = threadCount();
        QElapsedTimer leaving;
        {
            WavePlayer player(output);
            if (!stuckWhilePlaying)
                ASSERT_TRUE(server.freeze());
            player.play(path, [](bool) { ADD_FAILURE() << "no end is reported after the player has gone"; });
            if (stuckWhilePlaying) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return server.alarmStreams() == 1; }, 5000));
                ASSERT_TRUE(server.freeze());
            }
            QThread::msleep(500); // the player's thread is now waiting for the server
            leaving.start();
        }
        EXPECT_LT(leaving.elapsed(), 1000) << "the player waits for no server at the end";
        EXPECT_EQ(threadCount(), threadsBefore) << "nothing is left waiting for the server";
        QTest::qWait(50);
    }
}

TEST_F(PulseOutputTest, NoServerReturnsAtOnce)
{
    QTemporaryDir dir;
    const ScopedEnvironment nowhere("PULSE_SERVER", "unix:" + localPath(dir, "no/such/socket"));
    EXPECT_LT(millisecondsToPlay(output, testTone(3000)), 2000);
}

} // namespace
