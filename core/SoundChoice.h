#pragma once
// The alarm's sound: none, the built-in alarm call, or a wave file, shown by the Sounds menu's marks.

#include "core/AlarmModel.h"
#include "core/AlarmView.h"
#include "core/Services.h"

#include <functional>
#include <optional>

class SoundChoice {
public:
    SoundChoice(AlarmModel &model, AlarmView &view, SoundPlayer &sound, const QString &programFolder);

    // The alarm whose sound the menu shows and chooses: the one the window shows.
    void follow(AlarmModel &model) { m_model = &model; }

    void clearSoundMarks();
    void showSoundChoice();
    void chooseNoSound();          // No Sound
    void chooseAlarmCall();        // Alarm Call
    void showUserWaveFileChosen(); // after the wave file picker has closed, whatever was chosen
    void playSound();              // Play Sound: the sound as recorded
    void playAlarmSound();         // what the alarm plays when it goes off and on each repeat, at the alarm's level
    // The level of the alarm's sound from its next start on.
    void setAlarmLevel(const SoundLevel &level) { m_alarmLevel = level; }
    // Test Alarm Sound: the alarm's sound at the level given, as the alarm will play it. Returns false when there is
    // nothing to play (No Sound).
    bool playTestSound(const SoundLevel &level);
    // Runs when the alarm's sound has ended, told whether it was heard whole (not when the sound server could not
    // be reached, or answered late), so that one not heard can be played again.
    std::function<void(bool heard)> onAlarmSoundEnded;
    // Runs when the test sound has ended by itself, also when another sound waited for it (not when silenced).
    std::function<void()> onTestSoundEnded;

    // One sound at a time, while the program goes on: a sound asked for while another plays waits for it to end
    // (the last one asked for; as a repeat tick waited for a sound that held the program), and silence() stops the
    // sound that plays and forgets the one waiting.
    void silence();
    bool playing() const { return m_playing; }

    // The file each command plays for a sound, or nothing for no sound. Play Sound finds the three built-in
    // sounds in the program folder; the alarm looks only for the alarm call there and passes other names on as
    // they are.
    static std::optional<QByteArray> playSoundPath(const AlarmSound &sound, const QString &programFolder);
    static std::optional<QByteArray> alarmSoundPath(const AlarmSound &sound, const QString &programFolder);

private:
    // A sound asked for: its file, what it is played for, and its level.
    enum class Purpose { Preview, Alarm, Test };
    struct Wanted {
        QByteArray path;
        Purpose purpose = Purpose::Preview;
        SoundLevel level;
    };
    void play(const std::optional<QByteArray> &path, Purpose purpose, const SoundLevel &level);
    void start(const Wanted &wanted);

    AlarmModel *m_model;
    AlarmView &m_view;
    SoundPlayer &m_sound;
    QString m_programFolder;
    bool m_playing = false;
    std::optional<Wanted> m_waiting;
    SoundLevel m_alarmLevel;
};
