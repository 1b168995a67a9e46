#pragma once
// What the alarm takes from the desktop, each behind a small interface: the clock, the sound player, the window
// order, the help viewer, the report of a file error, the desktop notification, the autostart entry and the
// wake-ups of the time check and of the computer. The real ones live in platform/ (the help viewer and
// the report in windows/); tests put recorders in their place.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QWindow;

// The local clock that the alarm compares with.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// How loud a sound plays: a level of its own, whatever the desktop's volume, and perhaps a gentle start that rises
// from quiet to that level over kGentleStartSeconds from an instant of the steady clock (the alarm's first sound:
// the rise goes on across the repeats).
struct SoundLevel {
    int percent = 100; // of the sound as recorded
    std::optional<std::chrono::steady_clock::time_point> risingFrom;
    bool operator==(const SoundLevel &) const = default;
};
inline constexpr int kGentleStartSeconds = 30;

// Plays a sound file, or the desktop's default sound where the file cannot be played, while the program goes on.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // The level of the sounds play() starts from now on.
    virtual void setLevel(const SoundLevel &level) = 0;
    // Starts the sound and returns at once. finished runs on the program's thread when the sound has ended, or
    // at the latest a short grace period after its length if the sound server stops answering; not after stop().
    // It is told whether the sound was heard whole: not when the sound server could not be reached, failed, or
    // answered too late (the sound never started, or was cut short).
    virtual void play(const QByteArray &path, std::function<void(bool playedWhole)> finished) = 0;
    // Silences the sound that plays, at once; nothing more is heard of it.
    virtual void stop() = 0;
};

// Keeping a top-level window above all others.
class WindowOrder {
public:
    virtual ~WindowOrder() = default;
    virtual void setTopmost(QWindow *window) = 0;
    virtual void clearTopmost(QWindow *window) = 0;
};

// What the help viewer opens on: its contents page, or its own page on how to use it.
enum class HelpCommand { Contents = 3, HelpOnHelp = 4 };

class HelpOpener {
public:
    virtual ~HelpOpener() = default;
    // owner: the window the help is opened from, whose screen the viewer opens on.
    virtual void openHelp(QWindow *owner, const QString &helpFile, HelpCommand command) = 0;
};

// Tells the user that a file could not be read or written; message names the file and the reason.
class FileErrors {
public:
    virtual ~FileErrors() = default;
    virtual void report(const QString &message) = 0;
};

// A desktop notification beside the ringing window, for when a window that puts itself on top is not seen (a
// Wayland desktop, a full-screen window, "do not disturb"). Showing it never waits for the desktop.
class AlarmNotifier {
public:
    virtual ~AlarmNotifier() = default;
    // Shows the notification of the ringing alarm, with the first line of its message, in place of one shown
    // before. lateNote is empty for an alarm on time, else says when it was due; soundNote is empty while its
    // sound is heard, else says that it could not be played.
    virtual void showRinging(const QString &alarmTime, const QString &message, const QString &lateNote,
                             const QString &soundNote) = 0;
    // Shows that the alarm was missed, in place of one shown before: the note says how (it fell due while the
    // program was not running, or rang unanswered until it went quiet) and when.
    virtual void showMissed(const QString &alarmTime, const QString &note) = 0;
    // Takes the notification away.
    virtual void withdraw() = 0;
    // Shows the alarms that fell due while another rings, each to ring in turn once it is answered, in a
    // notification of their own beside the ringing one (in place of the one shown before); none takes it away.
    virtual void showInLine(const QStringList &alarmTimes, const QString &firstMessage) = 0;

    // What the notification's "Cancel Alarm" and "Snooze" actions and a click on the notification itself do.
    std::function<void()> onCancel;
    std::function<void()> onSnooze;
    std::function<void()> onActivate;
};

// Wakes the time check at an instant of the real clock, and at once when the clock is set or stepped or the
// machine resumes from suspend, so that the late rule acts then rather than at the check's next look.
class TimeCheckWakeups {
public:
    virtual ~TimeCheckWakeups() = default;
    // One wake-up, at the instant or when the clock changes first; in place of one asked for before.
    virtual void wakeAt(const QDateTime &instant) = 0;
    virtual void stop() = 0;

    std::function<void()> onWake;
};

// The entry that starts the program with the user's desktop session, so that a set alarm survives a logout or a
// reboot.
class SessionAutostart {
public:
    virtual ~SessionAutostart() = default;
    // Writes the entry while an alarm is set (or snoozed) and removes it when none is; a failure is said once, and
    // the alarm stays set all the same.
    virtual void followAlarm(bool alarmSet) = 0;
    // Whether the user turned the entry off (in the desktop's settings for programs started with the session): it
    // is there, and the session will not start it. followAlarm then leaves it as it is, so a set alarm does not
    // come back with the session. Looks at the entry each time; never waits.
    virtual bool turnedOffByUser() const = 0;
};

// Wakes the computer from suspend shortly before the alarm, where the system lets the program do so, so that the
// alarm rings on a laptop left asleep overnight. The alarm never depends on it: it rings whenever the computer is
// awake at its minute, or as soon as it wakes.
class ComputerWakeup {
public:
    virtual ~ComputerWakeup() = default;
    // One wake-up at the instant, in place of one asked for before. Whether the computer will wake is told through
    // onAnswer, at once or when the way found to wake it has answered; for an instant a few seconds away, which
    // needs no wake-up, no answer comes.
    virtual void wakeAt(const QDateTime &instant) = 0;
    // No wake-up any more; no answer comes for one asked for before.
    virtual void withdraw() = 0;

    // The ways the computer can be woken: a timer of the program's own, the desktop's power service, the helper.
    enum class Way { OwnTimer, PowerService, Helper };
    // The way that will wake the computer for the instant asked for last, once one has said so; nothing before
    // that, after a withdraw, or when none can.
    virtual std::optional<Way> wayInUse() const = 0;

    // Whether the computer will wake for the instant asked for last.
    std::function<void(bool willWake)> onAnswer;
};

// How loud the sound output is, as the sound server keeps it.
struct OutputLevel {
    QByteArray output; // the server's name for the output
    bool muted = false;
    QList<quint32> volumes; // each channel's volume, kFullVolume being the output's full volume
    QString description;    // how the server names it to the user ("Built-in Audio Analog Stereo"); may be empty
    bool operator==(const OutputLevel &) const = default;
};
inline constexpr quint32 kFullVolume = 65536;

// Makes the output the alarm plays on loud enough to be heard while it rings, and puts it back afterwards. Never
// waits for the sound server: the answers come later, on the program's thread.
class OutputLoudness {
public:
    virtual ~OutputLoudness() = default;
    // If the output the alarm plays on is muted or below floorPercent of its full volume, unmutes it and raises it
    // to percent. Answers through onRaised with how it was before, or nothing when it was left as it was (loud
    // enough, no sound server, no output).
    virtual void raise(int percent, int floorPercent) = 0;
    // Puts an output back as it was before; answers through onRestored whether that is done (an output that is
    // gone counts as done, nothing being left to put back).
    virtual void restore(const OutputLevel &before) = 0;
    // For leaving the program: waits a short while at the most for what was asked, and gives its answers now.
    virtual void finish() = 0;
    // Asks how the output the alarm plays on is now, changing nothing; answers through onLevel, with nothing when
    // that is unknown (no sound server, no output).
    virtual void askLevel() = 0;

    std::function<void(const std::optional<OutputLevel> &before)> onRaised;
    std::function<void(bool restored)> onRestored;
    std::function<void(const std::optional<OutputLevel> &now)> onLevel;
};

// The loudness of a run that has no sound server to ask: it changes nothing and knows nothing.
class UnknownLoudness : public OutputLoudness {
public:
    void raise(int, int) override
    {
        if (onRaised)
            onRaised(std::nullopt);
    }
    void restore(const OutputLevel &) override
    {
        if (onRestored)
            onRestored(true);
    }
    void finish() override {}
    void askLevel() override
    {
        if (onLevel)
            onLevel(std::nullopt);
    }
};

// The services a run of the program uses; tests build one from recorders. A run without a notifier shows none,
// one without a computer wake-up says nothing of waking, and one without a loudness leaves the output as it is.
struct Services {
    Clock *clock = nullptr;
    SoundPlayer *sound = nullptr;
    WindowOrder *order = nullptr;
    HelpOpener *help = nullptr;
    FileErrors *errors = nullptr;
    AlarmNotifier *notifier = nullptr;
    SessionAutostart *autostart = nullptr;
    TimeCheckWakeups *wakeups = nullptr;
    ComputerWakeup *computerWakeup = nullptr;
    OutputLoudness *loudness = nullptr;
};
