#pragma once
// Decoding sound files and playing them the way the alarm expects: beside the program, one at a time, with the
// desktop's default sound standing in for a file that cannot be played.

#include "core/Services.h"
#include "platform/SoundOutput.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

// The freedesktop sound theme's bell, the desktop's default sound where the theme is installed.
inline constexpr const char *kThemeBell = "/usr/share/sounds/freedesktop/stereo/bell.oga";

// Decodes any file libsndfile reads (PCM, float, ADPCM, mu-law, A-law, Ogg...) into float samples.
// The path goes to the system as the bytes it is. Gives nothing for a file that is missing, is not a
// regular file, cannot be decoded, holds no audio, or is too long or too odd to play (see WavePlayer.cpp).
std::optional<Sound> decodeSoundFile(const QByteArray &path);

// The same decoding from a file's contents in memory. The result's source is empty.
std::optional<Sound> decodeSoundBytes(const QByteArray &data);

// The desktop's default sound: the sound theme's bell (source "bell"), or where that is missing or
// unreadable a short tone made here (source "tone").
Sound defaultSound(const QByteArray &themeBell = kThemeBell);

// The alarm's sound player: on a thread of its own, decodes the file and plays it through the output, or the
// default sound where the file cannot be decoded, so that the program answers while a sound of minutes plays.
// One sound at a time: play() and stop() silence the sound that plays, at once, and a new sound starts once the
// output has let go of the one before.
class WavePlayer : public SoundPlayer {
public:
    explicit WavePlayer(SoundOutput &out, QByteArray themeBell = kThemeBell);
    // Silences the sound, and waits a moment for its thread to let go of the output.
    ~WavePlayer() override;

    void play(const QByteArray &path, std::function<void()> finished) override;
    void stop() override;

private:
    struct Playback;
    struct Link;
    void ended(const std::shared_ptr<Playback> &playback);

    SoundOutput &m_out;
    QByteArray m_themeBell;
    std::shared_ptr<Link> m_link; // shared with the threads, which report back through it
    std::shared_ptr<Playback> m_current;
    std::function<void()> m_finished;
};
