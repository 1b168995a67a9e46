#include "core/SoundChoice.h"

#include "core/Paths.h"

#include <QFile>

#include <utility>

namespace {
QByteArray builtIn(const QString &programFolder, const QByteArray &name)
{
    return QFile::encodeName(programFile(programFolder, QString::fromLatin1(name)));
}
} // namespace

SoundChoice::SoundChoice(ALARM1 &state, AlarmView &view, SoundPlayer &sound, const QString &programFolder)
    : m_state(state), m_view(view), m_sound(sound), m_programFolder(programFolder)
{
}

void SoundChoice::ClearSoundMarks()
{
    m_view.setSoundMarks(false, false, false);
}

void SoundChoice::ShowSoundChoice()
{
    ClearSoundMarks();
    if (m_state.SoundFile == "None") {
        m_view.setPlaySoundEnabled(false);
        m_view.setSoundMarks(true, false, false);
    } else if (m_state.SoundFile == "AlarmCal.wav") {
        m_view.setSoundMarks(false, true, false);
        m_view.setPlaySoundEnabled(true);
    } else {
        m_view.setSoundMarks(false, false, true);
        m_view.setPlaySoundEnabled(true);
    }
}

void SoundChoice::MnuS1_Click()
{
    m_state.SoundFile = "None";
    ShowSoundChoice();
    m_view.setPlaySoundEnabled(false);
}

void SoundChoice::MnuS2_Click()
{
    m_state.SoundFile = "AlarmCal.wav";
    ShowSoundChoice();
    m_view.setPlaySoundEnabled(true);
}

void SoundChoice::afterUserWaveFile()
{
    ShowSoundChoice();
    m_view.setPlaySoundEnabled(true);
}

std::optional<QByteArray> SoundChoice::playSoundPath(const QByteArray &soundFile, const QString &programFolder)
{
    if (soundFile == "None")
        return std::nullopt;
    if (soundFile == "Beeps.wav" || soundFile == "AlarmCal.wav" || soundFile == "OHO.wav")
        return builtIn(programFolder, soundFile);
    return soundFile;
}

std::optional<QByteArray> SoundChoice::alarmSoundPath(const QByteArray &soundFile, const QString &programFolder)
{
    if (soundFile == "None")
        return std::nullopt;
    if (soundFile == "AlarmCal.wav")
        return builtIn(programFolder, soundFile);
    return soundFile;
}

void SoundChoice::Mnuplaysound_Click()
{
    play(playSoundPath(m_state.SoundFile, m_programFolder));
}

void SoundChoice::PlayAlarmSound()
{
    play(alarmSoundPath(m_state.SoundFile, m_programFolder));
}

void SoundChoice::play(const std::optional<QByteArray> &path)
{
    if (!path)
        return;
    if (m_playing)
        m_waiting = *path;
    else
        start(*path);
}

void SoundChoice::start(const QByteArray &path)
{
    m_playing = true;
    m_sound.play(path, [this] {
        m_playing = false;
        if (std::optional<QByteArray> next = std::exchange(m_waiting, std::nullopt))
            start(*next);
    });
}

void SoundChoice::silence()
{
    m_waiting.reset();
    if (m_playing) {
        m_playing = false;
        m_sound.stop();
    }
}
