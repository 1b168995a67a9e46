#pragma once
// When an alarm rings: one rule, with no timers and no windows. An alarm is a time of day on the wall clock of the
// zone the computer is in now (07:30 rings at 07:30 wherever the laptop is), on the days it is due; the nights the
// clock changes are worked on real instants (core/TimeOfDay.h). What the alarm has already dealt with is a record
// of what happened, never the rule.

#include "core/TimeOfDay.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

// A set of weekdays. The empty set is an alarm that rings once, on the next day the clock reaches its time.
class AlarmDays {
public:
    AlarmDays() = default;
    static AlarmDays once() { return {}; }
    static AlarmDays everyDay() { return AlarmDays(0x7f); }
    static AlarmDays mondayToFriday() { return AlarmDays(0x1f); }

    bool isOnce() const { return m_bits == 0; }
    bool contains(Qt::DayOfWeek day) const { return m_bits & bit(day); }
    // Whether the alarm rings on the day: every day for an alarm that rings once.
    bool isDue(const QDate &day) const { return isOnce() || contains(Qt::DayOfWeek(day.dayOfWeek())); }
    AlarmDays toggled(Qt::DayOfWeek day) const { return AlarmDays(m_bits ^ bit(day)); }
    bool operator==(const AlarmDays &) const = default;

private:
    explicit AlarmDays(unsigned bits) : m_bits(bits & 0x7f) {}
    static unsigned bit(Qt::DayOfWeek day) { return 1u << (int(day) - 1); }
    unsigned m_bits = 0;
};

// The days an alarm is due: its weekdays (every day for a once alarm), or one date alone; never a day the user
// skipped.
struct DueDays {
    DueDays(const AlarmDays &days = {}, const QDate &date = {}, const QDate &skipped = {}) // NOLINT: on its days alone
        : days(days), date(date), skipped(skipped)
    {
    }
    AlarmDays days;
    QDate date;    // valid: due on this day alone
    QDate skipped; // valid: not due on this day
    bool isDue(const QDate &day) const
    {
        if (day == skipped)
            return false;
        return date.isValid() ? day == date : days.isDue(day);
    }
};

// What a set alarm has dealt with so far: every time it fell due up to an instant (it rang, was missed, or came
// before the alarm was set), and every day up to a day (rung and answered, so that the clock reading the time again
// that day, the night summer time ends or after a flight west, does not ring it twice).
struct RingProgress {
    QDateTime dealtUntil; // invalid: nothing dealt with
    QDate dealtThrough;   // invalid: no day
    bool operator==(const RingProgress &) const = default;
};

struct RingTimes {
    // The first time after now that the alarm falls due and has not been dealt with.
    std::optional<TimeReached> next;
    // The last time the alarm fell due after `since` and up to now without being dealt with: it passed unseen (or
    // is the minute the clock shows now).
    std::optional<TimeReached> passed;
};

// The alarm's due times around now for an alarm at timeOfDay on its days: `since` is when it was last looked for
// (the time check's last look; invalid: from what it dealt with). The minute the clock shows now is always looked
// at, so that a clock set back over the alarm's time rings it in its minute.
RingTimes ringTimes(const QTime &timeOfDay, const DueDays &days, const RingProgress &progress, const QDateTime &since,
                    const QDateTime &now);

// The last instant in (after, until] at which the local clock reached timeOfDay on a day the alarm is due; a
// stretch longer than fifteen days is looked at over its last fifteen.
std::optional<TimeReached> lastDueReached(const QTime &timeOfDay, const DueDays &days, const QDateTime &after,
                                          const QDateTime &until);

// The first instant after `after` at which the local clock reaches timeOfDay on a day the alarm is due: a time
// the clock skips that night is reached as it jumps over it, and of a time it reads twice, the first reading after
// `after` counts.
// A date is looked at wherever it lies ahead; weekdays over the next fifteen days.
std::optional<TimeReached> nextDue(const QTime &timeOfDay, const DueDays &days, const QDateTime &after);
