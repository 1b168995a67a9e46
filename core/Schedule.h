#pragma once
// What a set alarm holds beyond alarm.dat's nine fields: the weekdays it rings on, the snooze, what it has dealt
// with, and how long it rings unanswered. Kept in schedule.dat beside alarm.dat, which keeps its nine fields as they
// are: a folder without schedule.dat rings once, with a ten-minute snooze, until answered.

#include "core/Services.h"
#include "core/RingRule.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The snooze lengths the menus offer, in minutes.
inline const QList<int> kSnoozeLengths{5, 10, 15, 30};
constexpr int kDefaultSnoozeMinutes = 10;
// How long a ringing alarm nobody answers rings before it goes quiet by itself, in minutes, as the menus offer it;
// 0, the default, rings until it is answered.
inline const QList<int> kStopRingingChoices{0, 5, 10, 30};

struct Schedule {
    AlarmDays days;
    int snoozeMinutes = kDefaultSnoozeMinutes;
    QDateTime snoozedUntil;     // while a snooze runs: when it rings again; invalid otherwise
    RingProgress progress;      // while the alarm is set: what it has dealt with
    int stopRingingMinutes = 0; // one of kStopRingingChoices
    QDate skippedDay;           // Skip Next: the day the alarm with days does not ring on; invalid for none
    QDate onDate;               // On a Date: the one day the alarm rings on; invalid for its days
    bool operator==(const Schedule &) const = default;
};

namespace ScheduleFile {

// Reads schedule.dat. Gives nothing, with `error` empty, when there is no such file; nothing, with `error` a
// sentence naming the file and the fault, when it cannot be read or holds what the program cannot take. A file of
// an earlier version, whose fourth and last field was the next due time, reads as everything before it dealt with;
// one of five fields has no day skipped and no date. A snooze end before the time dealt with, or further after it
// than the longest snooze, is damage.
std::optional<Schedule> read(const QString &path, QString *error);

// Writes schedule.dat anew, never half written (see RecordFile::write). Its instants are kept to the second. Five
// fields while no day is skipped and no date chosen, as a version before those reads them.
bool write(const QString &path, const Schedule &schedule, QString *error);

// The same fields without the file: a schedule read from its four to eight fields, or nothing with `fault` saying
// what is wrong ("its days ... "); and the fields of a schedule, the last two only when they hold a day (AsNeeded,
// as schedule.dat has them) or always (Every, for a record of fixed length).
std::optional<Schedule> fromFields(const QList<QByteArray> &fields, QString *fault);
enum class FieldCount { AsNeeded, Every };
QList<QByteArray> fields(const Schedule &schedule, FieldCount count);
constexpr int kEveryFieldCount = 8;

} // namespace ScheduleFile

// The start-up's reading of schedule.dat in the program folder: the default schedule when there is none, and
// after a report of a damaged or unreadable one.
Schedule loadSchedule(const QString &programFolder, FileErrors &errors);
