/*
 * Records and plays the alarm's sound. The choose methods store a sound on the followed model and
 * redraw the Sounds menu's marks and the Play Sound command. The play commands turn the recorded
 * sound into a file path and pass it to play(), which starts it at once or, while another sound
 * plays, keeps it as the single waiting one. start() sets the level and hands the path to the
 * player, whose end callback starts the waiting sound. silence() drops the waiting sound and stops
 * the one playing.
 */
#include "core/SoundChoice.h"

#include "core/Paths.h"

#include <QFile>

#include <utility>

namespace {
// The built-in sounds' files in the program folder.
const QByteArray kBeepsFile = "Beeps.wav";
const QByteArray kOhoFile = "OHO.wav";

// Joins the name to the program folder and encodes it with QFile::encodeName, giving bytes in the
// same form as a wave file path read from alarm.dat.
QByteArray builtIn(const QString &programFolder, const QByteArray &name)
{
    return QFile::encodeName(programFile(programFolder, QString::fromLatin1(name)));
}
} // namespace

SoundChoice::SoundChoice(AlarmModel &model, AlarmView &view, SoundPlayer &sound, const QString &programFolder)
    : m_model(&model), m_view(view), m_sound(sound), m_programFolder(programFolder)
{
}

void SoundChoice::clearSoundMarks()
{
    m_view.setSoundMarks(false, false, false);
}

void SoundChoice::showSoundChoice()
{
    clearSoundMarks();
    switch (m_model->sound().kind) {
    case AlarmSound::Kind::None:
        m_view.setPlaySoundEnabled(false);
        m_view.setSoundMarks(true, false, false);
        break;
    case AlarmSound::Kind::AlarmCall:
        m_view.setSoundMarks(false, true, false);
        m_view.setPlaySoundEnabled(true);
        break;
    case AlarmSound::Kind::WaveFile:
        m_view.setSoundMarks(false, false, true);
        m_view.setPlaySoundEnabled(true);
        break;
    }
}

void SoundChoice::chooseNoSound()
{
    m_model->chooseSound(AlarmSound::none());
    showSoundChoice();
    m_view.setPlaySoundEnabled(false);
}

void SoundChoice::chooseAlarmCall()
{
    m_model->chooseSound(AlarmSound::alarmCall());
    showSoundChoice();
    m_view.setPlaySoundEnabled(true);
}

void SoundChoice::showUserWaveFileChosen()
{
    showSoundChoice();
    m_view.setPlaySoundEnabled(true);
}

std::optional<QByteArray> SoundChoice::playSoundPath(const AlarmSound &sound, const QString &programFolder)
{
    // Only a bare "Beeps.wav" or "OHO.wav", compared byte for byte, is looked up in the program
    // folder; a full path that ends in one of those names is passed on as it is.
    if (sound.kind == AlarmSound::Kind::WaveFile && (sound.file == kBeepsFile || sound.file == kOhoFile))
        return builtIn(programFolder, sound.file);
    return alarmSoundPath(sound, programFolder);
}

std::optional<QByteArray> SoundChoice::alarmSoundPath(const AlarmSound &sound, const QString &programFolder)
{
    switch (sound.kind) {
    case AlarmSound::Kind::None:
        return std::nullopt;
    case AlarmSound::Kind::AlarmCall:
        return builtIn(programFolder, AlarmSound::kAlarmCallFile);
    case AlarmSound::Kind::WaveFile:
        break;
    }
    // A wave file's bytes go to the player unchanged, so a bare name is looked up wherever the
    // program runs.
    return sound.file;
}

void SoundChoice::playSound()
{
    play(playSoundPath(m_model->sound(), m_programFolder), Purpose::Preview, SoundLevel{});
}

void SoundChoice::playAlarmSound()
{
    play(alarmSoundPath(m_model->sound(), m_programFolder), Purpose::Alarm, m_alarmLevel);
}

bool SoundChoice::playTestSound(const SoundLevel &level)
{
    // The path is worked out once, so the result reports exactly whether play() was given
    // something to play.
    const std::optional<QByteArray> path = alarmSoundPath(m_model->sound(), m_programFolder);
    play(path, Purpose::Test, level);
    return path.has_value();
}

void SoundChoice::play(const std::optional<QByteArray> &path, Purpose purpose, const SoundLevel &level)
{
    // With no sound nothing is played, and a sound already waiting stays.
    if (!path)
        return;
    // There is one waiting slot, so a newer request replaces an older waiting one: two repeats
    // asked for while a preview plays leave only the second.
    if (m_playing)
        m_waiting = Wanted{*path, purpose, level};
    else
        start(Wanted{*path, purpose, level});
}

void SoundChoice::start(const Wanted &wanted)
{
    m_playing = true;
    m_sound.setLevel(wanted.level);
    // The purpose is captured by value because the Wanted passed in may be a local copy taken from
    // m_waiting that is gone by the time the sound ends.
    m_sound.play(wanted.path, [this, purpose = wanted.purpose](bool playedWhole) {
        // Cleared before the next start or the handlers run, so a handler that calls play() starts
        // its sound at once instead of queueing it.
        m_playing = false;
        // The exchange empties the slot first, so the sound being started is not also left
        // waiting; onAlarmSoundEnded runs only when nothing was waiting.
        if (std::optional<Wanted> next = std::exchange(m_waiting, std::nullopt))
            start(*next);
        else if (purpose == Purpose::Alarm && onAlarmSoundEnded)
            onAlarmSoundEnded(playedWhole);
        // A test is over once its sound has ended, whatever plays next.
        if (purpose == Purpose::Test && onTestSoundEnded)
            onTestSoundEnded();
    });
}

void SoundChoice::silence()
{
    // The waiting sound is dropped first, so nothing queued survives the stop.
    m_waiting.reset();
    if (m_playing) {
        m_playing = false;
        m_sound.stop();
    }
}
