#pragma once
// Decoding sound files and playing them the way the alarm expects: beside the program, one at a time, with the
// desktop's default sound standing in for a file that cannot be played.

#include "core/Services.h"
#include "platform/SoundOutput.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

// The freedesktop sound theme's bell, the desktop's default sound where the theme is installed.
inline constexpr const char *kThemeBell = "/usr/share/sounds/freedesktop/stereo/bell.oga";

// Decodes any file libsndfile reads (PCM, float, ADPCM, mu-law, A-law, Ogg...) into float samples.
// The path goes to the system as the bytes it is. Gives nothing for a file that is missing, is not a
// regular file, cannot be decoded, holds no audio, or is too long or too odd to play (see WavePlayer.cpp);
// nor once stop, when given, becomes true (a long file is given up between two pieces).
std::optional<Sound> decodeSoundFile(const QByteArray &path, const std::atomic<bool> *stop = nullptr);

// The same decoding from a file's contents in memory. The result's source is empty.
std::optional<Sound> decodeSoundBytes(const QByteArray &data);

// The desktop's default sound: the sound theme's bell (source "bell"), or where that is missing or
// unreadable a short tone made here (source "tone").
Sound defaultSound(const QByteArray &themeBell = kThemeBell);

// The gain of a sound played at level, secondsRising after its gentle start began (not looked at without one): the
// level's share of full scale, and during the gentle start a rise from 30 dB under it, even in decibels.
double levelGain(const SoundLevel &level, double secondsRising);
// Scales the samples to the level, as they will be heard when the sound starts at startsAt.
void applyLevel(Sound &sound, const SoundLevel &level, std::chrono::steady_clock::time_point startsAt);

// The alarm's sound player: on a worker thread of its own, decodes the file and plays it through the output, or
// the default sound where the file cannot be decoded, so that the program answers while a sound of minutes plays.
// One sound at a time: play() and stop() silence the sound that plays, at once, and a new sound starts once the
// output has let go of the one before. The worker starts once the program's event loop runs, after the first window
// is up rather than on the way to it, or with the first sound if that comes sooner.
class WavePlayer : public SoundPlayer {
public:
    explicit WavePlayer(SoundOutput &out, QByteArray themeBell = kThemeBell);
    // Silences the sound and joins the worker, which takes as long as the output takes to let go of a silenced
    // sound (PulseOutput: at most a third of a second).
    ~WavePlayer() override;

    void setLevel(const SoundLevel &level) override { m_level = level; }
    void play(const QByteArray &path, std::function<void(bool playedWhole)> finished) override;
    void stop() override;

private:
    // A sound asked for, numbered in the order of the requests, and its level.
    struct Request {
        QByteArray path;
        quint64 number = 0;
        SoundLevel level;
    };
    void startWorker();
    void work(std::stop_token quit);
    void takeEnd();

    SoundOutput &m_out;
    const QByteArray m_themeBell;

    // Between the program's thread and the worker.
    std::mutex m_mutex;
    std::condition_variable_any m_requested;
    std::optional<Request> m_next; // the sound the worker is to play next; a newer request replaces it
    // Silences the sound the worker plays. Set under the mutex, as the worker clears it when it takes a request, so
    // that a stop is never lost between the two.
    std::atomic<bool> m_silence{false};
    quint64 m_ended = 0;      // the last request the worker is done with
    bool m_endedWhole = true; // whether that one was heard whole
    // The worker wakes the program's thread through an eventfd that the event loop watches, and hands over what
    // ended under the mutex: Qt's own queues between threads are not instrumented, so ThreadSanitizer would see
    // no order between the worker's writes and the program's reads.
    const int m_wakeFd;
    QSocketNotifier m_wake;

    // On the program's thread only.
    SoundLevel m_level;
    quint64 m_requests = 0;
    quint64 m_current = 0; // the request whose end is awaited, 0 for none
    std::function<void(bool playedWhole)> m_finished;

    std::jthread m_worker; // started by startWorker()
};
