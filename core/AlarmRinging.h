#pragma once
// The ringing of the alarm the window shows: on top, flashing (Timer2), its sound at the alarm's level and the
// sound's repeat (Timer4), a sound the sound server let no one hear played again, a muted or nearly silent output
// raised, and the notification; and Sounds > Test Alarm Sound, which plays the sound as it will ring. The controller
// says when it starts and stops; the window's description while it rings is said here.

#include "core/AlarmModel.h"
#include "core/AlarmView.h"
#include "core/OutputRaise.h"
#include "core/ProgramOptions.h"
#include "core/Services.h"
#include "core/SharedState.h"
#include "core/SoundChoice.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class AlarmRinging : public QObject {
    Q_OBJECT
public:
    // The level a muted or nearly silent output is raised to while the alarm rings.
    static constexpr int kRaisedOutputPercent = 100;

    // A child of the controller, its timers under their design names.
    AlarmRinging(SharedState &state, AlarmView &view, const Services &services, SoundChoice &sounds,
                 const ProgramOptions &options, const QString &programFolder, QObject *parent);

    // The alarm the window shows, which rings.
    void follow(const AlarmModel &alarm) { m_alarm = &alarm; }

    // At start-up, once the options are read: an output left raised by a run that ended without putting it back is
    // put back now.
    void startUp();
    // On top, flashing, the sound (once the window is on screen) and its repeat, the notification. lateNote says
    // that it went off late; empty for one on time. Rung again while it rings, the sound starts anew.
    void start(const QString &lateNote);
    // Everything start() began ends; the alarm is left as it is.
    void stop();
    // Leaving the program: an output raised for the ringing is put back.
    void leave();

    void flash();       // the next flash colour while it rings (Timer2)
    void repeatSound(); // the sound again while it rings (Timer4)
    // The repeat follows the alarm's repeat mode: off for Play Message Once, else every five or ten seconds.
    void followRepeatMode(RepeatMode mode);
    // Tools > Ring Even When Muted, as the options now say: a ringing alarm raises the output at once.
    void followRingEvenWhenMuted();

    // Sounds > Test Alarm Sound: the alarm's sound for a few seconds at its level, with the gentle start if chosen.
    // Called again while the test plays, it stops it; the alarm going off ends it too. Nothing while it rings.
    void testSound();
    bool testingSound() const { return m_testLimit.isActive(); }

private:
    void endTestSound();
    SoundLevel alarmLevel(std::chrono::steady_clock::time_point risingFrom) const;
    // What the ringing window says: the alarm, whether it is late, and whether its sound could not be played.
    void describe();
    // The notification, saying what the window says.
    void notify();
    // That the sound could not be played; empty while it is heard.
    QString soundNote() const;

    SharedState &m_state;
    AlarmView &m_view;
    Services m_services;
    SoundChoice &m_sounds;
    const ProgramOptions &m_options;
    const AlarmModel *m_alarm = nullptr;
    OutputRaise m_outputRaise;
    QTimer m_flashing{this};      // flashes the window while it rings (Timer2)
    QTimer m_soundRepeat{this};   // plays the sound again while it rings (Timer4)
    QTimer m_soundRetry{this};    // plays again a sound the sound server let no one hear, while it rings
    QTimer m_testLimit{this};     // how long Test Alarm Sound plays at the most; runs while it plays
    QString m_lateNote;           // that the ringing alarm went off late
    bool m_soundNotHeard = false; // the ringing alarm's last sound could not be played
    // When the ringing alarm's first sound started, which its gentle start rises from.
    std::optional<std::chrono::steady_clock::time_point> m_soundSince;
};
