#pragma once
// The alarm, in one place: everything alarm.dat and schedule.dat hold, and its one state. Its transitions are the
// only way to change it, and each change is announced by changed(), which the files, the window, the time check,
// the computer's wake-up, the autostart entry and the notification follow. Nothing reads the alarm back from a
// window.

#include "core/Schedule.h"
#include "core/Settings.h"

#include <QObject>

#include <optional>

enum class AlarmState {
    NotSet,  // nothing rings
    Waiting, // set: rings at its next due time
    Ringing, // on top, flashing, its sound playing; still looking for its next due time
    Snoozed, // silent until the snooze ends, then ringing again
};

class AlarmModel : public QObject {
    Q_OBJECT
public:
    enum Change {
        StateChange = 0x1,
        TimeChange = 0x2,
        MessageChange = 0x4,
        SoundChange = 0x8,
        RepeatChange = 0x10,
        DaysChange = 0x20,
        SnoozeLengthChange = 0x40,
        ProgressChange = 0x80, // what the alarm dealt with, or the snooze's end
        StartScreenChange = 0x100,
        SetAnew = 0x200, // the Set command: looked for from the start of this minute on
        StopRingingChange = 0x400,
        CalendarChange = 0x800, // the day skipped, or the date
        EveryChange = 0xfff,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    using QObject::QObject;

    // What the files held at start-up: set (waiting, or snoozed while its snooze runs) or not.
    void load(const AlarmSettings &settings, const Schedule &schedule);
    // What the files hold for the alarm as it is: alarm.dat's nine fields and schedule.dat's.
    AlarmSettings settings() const;
    Schedule schedule() const;

    AlarmState state() const { return m_state; }
    bool isSet() const { return m_state != AlarmState::NotSet; }
    bool ringing() const { return m_state == AlarmState::Ringing; }
    bool snoozed() const { return m_state == AlarmState::Snoozed; }

    // The time of day it rings at; nothing for a hand-edited hour or minute the clock never shows ("7"), which
    // never rings.
    std::optional<QTime> time() const;
    // The hour and minute as the window shows them and the caption reads them: "07", "30", "07:30".
    QString hourText() const;
    QString minuteText() const;
    QString timeText() const;
    const QString &message() const { return m_message; }
    const AlarmSound &sound() const { return m_sound; }
    const FileFlag<RepeatMode> &repeatMode() const { return m_repeatMode; }
    const AlarmDays &days() const { return m_days; }
    // Skip Next: the day a set alarm with days does not ring on; invalid for none.
    const QDate &skippedDay() const { return m_skippedDay; }
    // On a Date: the one day a set alarm rings on; invalid for an alarm that rings on its days.
    const QDate &onDate() const { return m_onDate; }
    DueDays dueDays() const { return {m_days, m_onDate, m_skippedDay}; }
    // Whether Skip Next applies: to a set alarm with days.
    bool canSkip() const { return isSet() && !m_days.isOnce() && !m_onDate.isValid(); }
    // The last date On a Date offers, from today.
    static QDate lastDateOffered(const QDate &today) { return today.addYears(1); }
    int snoozeMinutes() const { return m_snoozeMinutes; }
    // How long it rings unanswered before it goes quiet by itself; 0: until it is answered.
    int stopRingingMinutes() const { return m_stopRingingMinutes; }
    // While it rings: since when, without an answer (it went off, or its snooze ended), and when it goes quiet by
    // itself (invalid when it rings until answered). Invalid while it does not ring.
    QDateTime ringingSince() const { return ringing() ? m_ringingSince : QDateTime(); }
    QDateTime goesQuietAt() const;
    const QDateTime &snoozedUntil() const { return m_snoozedUntil; }
    const RingProgress &progress() const { return m_progress; }
    bool showsInformationAtStart() const { return m_showInformation != false; }

    // The user's choices. A new time is due again the same day; while the alarm rings its time stays as it is, so
    // that a hand half awake does not move the alarm that rings.
    void chooseHour(int hour);
    void chooseMinute(int minute);
    void setMessage(const QString &message);
    void chooseSound(const AlarmSound &sound);
    void chooseRepeatMode(RepeatMode mode);
    // Days chosen, Once included, end an alarm on a date and a day skipped.
    void chooseDays(const AlarmDays &days);
    // Skip Next: the alarm's next due day is skipped; chosen again, it is not.
    void toggleSkipNext(const QDateTime &now);
    // On a Date: the alarm is set to ring once, at its time on the date (from today up to lastDateOffered).
    void chooseDate(const QDate &date, const QDateTime &now);
    void chooseSnoozeLength(int minutes);
    void chooseStopRingingAfter(int minutes);
    void chooseShowInformation(bool show);

    // Set, from any state: waiting, with every due time before the minute of `now` dealt with (one due in this
    // very minute still rings). As the Set menu item does it, a ringing alarm goes on ringing.
    enum class Ringing { Stops, GoesOn };
    void set(const QDateTime &now, Ringing ringing = Ringing::Stops);
    // The alarm falls due, seen at `now`: ringing, that due time and its day dealt with.
    void goOff(const TimeReached &due, const QDateTime &now);
    // The snooze ended, seen at `now`: ringing again.
    void endSnooze(const QDateTime &now);
    // While it rings: silent until `now` and the snooze length.
    void snooze(const QDateTime &now);
    // Cancel: an alarm with days that rings or is snoozed waits for its next day; any other is no longer set.
    void cancel(const QDateTime &now);
    // Rang unanswered until goesQuietAt(), which `now` has reached: an alarm with days waits for its next day (what
    // fell due up to that instant dealt with); a once alarm is no longer set.
    void goQuiet(const QDateTime &now);
    // A due time that passed while the program was not running, too long ago to ring: a once alarm is no longer
    // set; one with days waits for its next day.
    void dealWithMissed(const TimeReached &due, const QDateTime &now);
    // What the passing of time ends, after the alarm was looked for at `now`: a day skipped once it is over, and an
    // alarm on a date that waits with no due time left (it rang, and the program was left before it was answered).
    void followClock(const QDateTime &now);

signals:
    void changed(AlarmModel::Changes what);

private:
    // The hour or the minute, as the clock shows it: a number below `below`.
    void chooseTimePart(QByteArray &part, int number, int below);
    // Set: waiting, with every due time before the minute of `now` dealt with.
    void setFrom(const QDateTime &now, Changes also = {});
    void moveTo(AlarmState state, Changes also = {});
    // Every due time up to the instant dealt with, and (when valid) every day up to the day.
    void dealWith(const QDateTime &until, const QDate &through = {});
    void announce(Changes what);

    AlarmState m_state = AlarmState::NotSet;
    QByteArray m_headField;
    QByteArray m_hour = "00", m_minute = "00"; // as alarm.dat holds them
    QString m_message;
    AlarmSound m_sound;
    FileFlag<RepeatMode> m_repeatMode = RepeatMode::Once;
    FileFlag<bool> m_showInformation = true;
    FileFlag<bool> m_setFlag = false; // as alarm.dat spells it: a word the program does not know stays until a change
    AlarmDays m_days;
    QDate m_skippedDay, m_onDate; // only while set
    int m_snoozeMinutes = kDefaultSnoozeMinutes;
    int m_stopRingingMinutes = 0;
    QDateTime m_ringingSince; // kept for the run only: a ringing alarm starts again waiting
    QDateTime m_snoozedUntil;
    RingProgress m_progress;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AlarmModel::Changes)
