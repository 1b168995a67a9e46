#pragma once
// What the alarm takes from the desktop, each behind a small interface: the clock, the sound player, the window
// order, the help viewer, the report of a file error and the desktop notification. The real ones live in platform/ (the help viewer and
// the report in windows/); tests put recorders in their place.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class QWindow;

// The local clock that the alarm compares with.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Plays a sound file, or the desktop's default sound where the file cannot be played, while the program goes on.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound and returns at once. finished runs on the program's thread when the sound has ended, or
    // at the latest a short grace period after its length if the sound server stops answering; not after stop().
    virtual void play(const QByteArray &path, std::function<void()> finished) = 0;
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
    // before. lateNote is empty for an alarm on time, else says when it was due.
    virtual void showRinging(const QString &alarmTime, const QString &message, const QString &lateNote) = 0;
    // Shows that the alarm fell due while the program was not running (the note says when), in place of one shown
    // before.
    virtual void showMissed(const QString &alarmTime, const QString &note) = 0;
    // Takes the notification away.
    virtual void withdraw() = 0;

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
};

// The services a run of the program uses; tests build one from recorders. A run without a notifier shows none.
struct Services {
    Clock *clock = nullptr;
    SoundPlayer *sound = nullptr;
    WindowOrder *order = nullptr;
    HelpOpener *help = nullptr;
    FileErrors *errors = nullptr;
    AlarmNotifier *notifier = nullptr;
    SessionAutostart *autostart = nullptr;
    TimeCheckWakeups *wakeups = nullptr;
};
