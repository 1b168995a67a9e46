#pragma once
// Recorders that stand in for the desktop's services in tests.

#include "core/AlarmView.h"
#include "core/Services.h"
#include "platform/SoundOutput.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <utility>

class FakeClock : public Clock {
public:
    QDate date{2026, 12, 13};
    QTime time{7, 29, 0};
    // A real instant in place of the date and time while it is valid, for a clock that reads the same time twice
    // (the night summer time ends).
    QDateTime instant;
    QDateTime now() const override { return instant.isValid() ? instant : QDateTime(date, time); }
};

// The files the alarm asked to hear, in order, and the level of each. A sound plays until the test ends it (finish)
// or the program stops it.
class RecordingPlayer : public SoundPlayer {
public:
    QList<QByteArray> played;
    QList<SoundLevel> levels;     // the level each sound of played started at
    int stops = 0;                // stop() calls that silenced a playing sound
    std::function<void()> onPlay; // what the program shows as the sound starts

    void setLevel(const SoundLevel &level) override { m_level = level; }
    void play(const QByteArray &path, std::function<void(bool playedWhole)> finished) override
    {
        played << path;
        levels << m_level;
        m_finished = std::move(finished);
        if (onPlay)
            onPlay();
    }
    void stop() override
    {
        if (m_finished)
            ++stops;
        m_finished = nullptr;
    }
    bool playing() const { return bool(m_finished); }
    // The sound that plays comes to its end: heard whole, or not (the sound server late, or gone).
    void finish(bool whole = true)
    {
        if (const std::function<void(bool)> finished = std::exchange(m_finished, nullptr))
            finished(whole);
    }

private:
    std::function<void(bool)> m_finished;
    SoundLevel m_level;
};

// The decoded sounds that reached the sound server, in order.
class RecordingOutput : public SoundOutput {
public:
    QVector<Sound> played;
    QList<QByteArray> sources() const
    {
        QList<QByteArray> list;
        for (const Sound &s : played)
            list << s.source;
        return list;
    }
    bool play(const Sound &sound, const std::atomic<bool> &) override
    {
        played << sound;
        return true;
    }
};

// What the program asks of the window order, in order, and whether the window is on top now. Given a log, it
// writes its calls there too, in order with the other recorders' calls.
class RecordingOrder : public WindowOrder {
public:
    RecordingOrder() = default;
    explicit RecordingOrder(QStringList &log) : m_log(&log) {}

    QStringList calls; // "on top" / "off top"
    bool topmost = false;

    void setTopmost(QWindow *) override
    {
        record("on top");
        topmost = true;
    }
    void clearTopmost(QWindow *) override
    {
        record("off top");
        topmost = false;
    }

private:
    void record(const QString &call)
    {
        calls << call;
        if (m_log)
            *m_log << call;
    }

    QStringList *m_log = nullptr;
};

class RecordingHelp : public HelpOpener {
public:
    QList<QPair<QString, HelpCommand>> opened;
    void openHelp(QWindow *, const QString &file, HelpCommand command) override { opened.append({file, command}); }
};

class RecordingErrors : public FileErrors {
public:
    QStringList reported;
    std::function<void()> whileShown; // what happens while the user has not yet closed the report
    void report(const QString &message) override
    {
        reported << message;
        if (whileShown)
            whileShown();
    }
};

// The time check's wake-ups: the instant asked for; a test wakes it as the timer or a clock change would.
class FakeWakeups : public TimeCheckWakeups {
public:
    void wakeAt(const QDateTime &instant) override { at = instant; }
    void stop() override { at = QDateTime(); }
    void wake() { onWake(); }
    QDateTime at; // invalid while stopped
};

// The computer's wake-up: the instant asked for and every request in order; it answers at once, or when the test
// says, that the computer will wake, or that it cannot be woken.
class FakeComputerWakeup : public ComputerWakeup {
public:
    void wakeAt(const QDateTime &instant) override
    {
        at = instant;
        asked << instant;
        answered = false;
        if (!answersLater)
            answer();
    }
    void withdraw() override { at = QDateTime(); }
    std::optional<Way> wayInUse() const override
    {
        return at.isValid() && answered && !refuses ? std::optional(way) : std::nullopt;
    }
    void answer()
    {
        answered = true;
        onAnswer(!refuses);
    }

    Way way = Way::OwnTimer;   // the way that wakes it, unless it refuses
    bool refuses = false;      // the system lets the program wake the computer in no way
    bool answersLater = false; // the answer waits for answer()
    QDateTime at;              // the wake-up asked for; invalid while withdrawn
    QList<QDateTime> asked;
    bool answered = false; // for the wake-up asked for
};

// The session's autostart entry: whether it follows a set alarm, and whether the user turned it off.
class FakeAutostart : public SessionAutostart {
public:
    void followAlarm(bool alarmSet) override { followed << alarmSet; }
    bool turnedOffByUser() const override { return turnedOff; }

    bool turnedOff = false;
    QList<bool> followed; // each call of followAlarm, in order
};

// What the program asked of the output's loudness, in order; the test gives the sound server's answers.
class RecordingLoudness : public OutputLoudness {
public:
    QList<QPair<int, int>> raises; // the percent and the floor of each raise
    QList<OutputLevel> restores;
    int finishes = 0;
    void raise(int percent, int floorPercent) override { raises << qMakePair(percent, floorPercent); }
    void restore(const OutputLevel &before) override { restores << before; }
    void finish() override { ++finishes; }
    // Answers at once with level, as a sound server would: nothing for one that is not there.
    void askLevel() override
    {
        ++looks;
        if (onLevel)
            onLevel(level);
    }
    std::optional<OutputLevel> level;
    int looks = 0;
};

// What the notifications said, in order: "ringing TIME", with what a note says of its sound, "missed TIME: NOTE",
// and "withdrawn".
class RecordingNotifier : public AlarmNotifier {
public:
    QStringList shown;
    void showRinging(const QString &alarmTime, const QString &, const QString &, const QString &soundNote) override
    {
        shown << (soundNote.isEmpty() ? "ringing " + alarmTime : "ringing " + alarmTime + ": " + soundNote);
    }
    void showMissed(const QString &alarmTime, const QString &note) override
    {
        shown << "missed " + alarmTime + ": " + note;
    }
    void withdraw() override { shown << "withdrawn"; }
    void showInLine(const QStringList &alarmTimes, const QString &) override
    {
        shown << (alarmTimes.isEmpty() ? QString("none in line") : "in line " + alarmTimes.join(", "));
    }
};

struct FakeServices {
    FakeClock clock;
    RecordingPlayer sound;
    RecordingOrder order;
    RecordingHelp help;
    RecordingErrors errors;
    FakeWakeups wakeups;
    RecordingLoudness loudness;
    RecordingNotifier notifier;
    Services services()
    {
        Services services{&clock, &sound, &order, &help, &errors};
        services.wakeups = &wakeups;
        services.loudness = &loudness;
        services.notifier = &notifier;
        return services;
    }
};

// The main window as the controller sees it: its state, and every call written down in one log with the
// services' calls.
class LoggingView : public AlarmView {
public:
    explicit LoggingView(QStringList &log) : m_log(log) {}

    QWindow *nativeWindow() override { return nullptr; }
    void fillTimeLists(const QStringList &, const QStringList &) override {}
    void setHourText(const QString &text) override { hour = text; }
    void setMinuteText(const QString &text) override { minute = text; }
    void setMessageText(const QString &text) override { message = text; }
    void setCaption(const QString &text) override
    {
        caption = text;
        m_log << "caption " + text;
    }
    void setBackground(const QColor &colour) override { m_log << "background " + colour.name(); }
    void showMinimised() override { m_log << "minimised"; }
    void showNormalState() override { m_log << "normal"; }
    void bringToFront() override { m_log << "in front"; }
    void whenOnScreen(std::function<void()> step) override
    {
        m_log << "painted";
        if (holdUntilOnScreen)
            stepOnScreen = std::move(step);
        else
            step();
    }
    void setSetButtonVisible(bool visible) override { m_log << QStringLiteral("set button %1").arg(visible); }
    void setCancelButtonVisible(bool visible) override { m_log << QStringLiteral("cancel button %1").arg(visible); }
    void setCancelMenuEnabled(bool enabled) override { m_log << QStringLiteral("cancel menu %1").arg(enabled); }
    void setRingingCommands(bool on) override { ringingCommands = on; }
    void setDayMarks(const AlarmDays &marked) override { dayMarks = marked; }
    void setCalendarMarks(bool offered, bool skipped, bool onDate) override
    {
        skipOffered = offered;
        skipMark = skipped;
        onDateMark = onDate;
    }
    void setSnoozeLengthMark(int minutes) override { snoozeLengthMark = minutes; }
    void setStopRingingMark(int minutes) override { stopRingingMark = minutes; }
    void setNextRing(const QString &text) override { nextRing = text; }
    void setRepeatMarks(bool, bool, bool) override {}
    void setSoundMarks(bool, bool, bool) override {}
    void setPlaySoundEnabled(bool) override {}
    void setClockLabel(const QString &text) override { m_log << "label " + text; }
    void setRingingDescription(const QString &text) override { description = text; }
    void setAlarmList(const QStringList &lines, int shown, bool, bool canDelete) override
    {
        alarmLines = lines;
        shownAlarm = shown;
        deleteOffered = canDelete;
    }
    void showStartScreen(bool) override
    {
        if (whileStartScreenShows)
            whileStartScreenShows();
    }

    std::function<void()> whileStartScreenShows;
    bool holdUntilOnScreen = false;     // the window manager has not yet put the window on screen
    std::function<void()> stepOnScreen; // what waits for it, held while holdUntilOnScreen
    QString hour, minute, message;      // as the window shows them
    QString caption;
    QString description;          // why the window rings, as assistive technology and the window's help text say it
    bool ringingCommands = false; // Snooze offered and Ctrl+C cancelling
    AlarmDays dayMarks;
    int stopRingingMark = -1;
    bool skipOffered = false, skipMark = false, onDateMark = false;
    int snoozeLengthMark = 0;
    QString nextRing;
    QStringList alarmLines; // the Alarms menu
    int shownAlarm = -1;
    bool deleteOffered = false;

private:
    QStringList &m_log;
};
