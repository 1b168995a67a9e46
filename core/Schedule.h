#pragma once
// When a set alarm rings beyond its time of day: the weekdays it rings on, the snooze, and the next time it is due.
// Kept in schedule.dat beside alarm.dat, which keeps its nine fields as they are: a folder without schedule.dat
// rings once, with a ten-minute snooze.

#include "core/Services.h"
#include "core/TimeOfDay.h"

#include <QDateTime>
#include <QList>
#include <QString>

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

// The snooze lengths the menus offer, in minutes.
inline const QList<int> kSnoozeLengths{5, 10, 15, 30};
constexpr int kDefaultSnoozeMinutes = 10;

struct Schedule {
    AlarmDays days;
    int snoozeMinutes = kDefaultSnoozeMinutes;
    QDateTime snoozedUntil; // while a snooze runs: when it rings again; invalid otherwise
    QDateTime nextDue;      // while the alarm is set: when it is next due; invalid otherwise
    bool operator==(const Schedule &) const = default;
};

namespace ScheduleFile {

// Reads schedule.dat. Gives nothing, with `error` empty, when there is no such file; nothing, with `error` a
// sentence naming the file and the fault, when it cannot be read or holds what the program cannot take (among
// others a snooze end before its next due time or further after it than the longest snooze).
std::optional<Schedule> read(const QString &path, QString *error);

// Writes schedule.dat anew, never half written (see RecordFile::write). Its instants are kept to the second.
bool write(const QString &path, const Schedule &schedule, QString *error);

} // namespace ScheduleFile

// The start-up's reading of schedule.dat in the program folder: the default schedule when there is none, and
// after a report of a damaged or unreadable one.
Schedule loadSchedule(const QString &programFolder, FileErrors &errors);

// The last instant in (after, until] at which the local clock reached timeOfDay on a day the alarm is due; a
// stretch longer than eight days is looked at over its last eight.
std::optional<TimeReached> lastDueReached(const QTime &timeOfDay, const AlarmDays &days, const QDateTime &after,
                                          const QDateTime &until);

// The first instant after `after` at which the local clock reaches timeOfDay on a day the alarm is due: a time
// the clock skips that night is reached as it jumps over it, and of a time it reads twice, the first reading after
// `after` counts.
std::optional<TimeReached> nextDue(const QTime &timeOfDay, const AlarmDays &days, const QDateTime &after);
