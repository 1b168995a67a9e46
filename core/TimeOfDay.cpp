#include "core/TimeOfDay.h"

#include <algorithm>

namespace {
constexpr qint64 kDayMs = 24 * 60 * 60 * 1000LL;
// The longest local day, 25 hours, and a little more: every local day reaches every time of day once at least,
// so the last time reached before an instant lies within this much of it.
constexpr qint64 kLookBackMs = 26 * 60 * 60 * 1000LL;

qint64 offsetMsAt(qint64 instantMs)
{
    return QDateTime::fromMSecsSinceEpoch(instantMs).offsetFromUtc() * 1000LL;
}

// What the clock reads, as milliseconds counted from the start of 1 January 1970 on the clock's own calendar.
QDate readingsEpoch()
{
    return QDate(1970, 1, 1);
}

qint64 readingOf(const QDate &day, const QTime &time)
{
    return readingsEpoch().daysTo(day) * kDayMs + time.msecsSinceStartOfDay();
}

QDate dayOfReading(qint64 reading)
{
    const qint64 days = reading / kDayMs - (reading % kDayMs < 0 ? 1 : 0);
    return readingsEpoch().addDays(days);
}

// Real time over which the clock's offset from UTC stays the same.
struct Stretch {
    qint64 startMs;       // its first instant
    qint64 endMs;         // its last instant
    qint64 offsetMs;      // the clock's offset over it
    qint64 readingBefore; // what the clock read just before the stretch began
};

std::optional<TimeReached> lastReachedIn(const Stretch &stretch, const QTime &timeOfDay)
{
    const qint64 lastReading = stretch.endMs + stretch.offsetMs;
    qint64 reading = readingOf(dayOfReading(lastReading), timeOfDay);
    if (reading > lastReading)
        reading -= kDayMs;
    if (reading <= stretch.readingBefore)
        return std::nullopt;
    // A time the clock jumped over, set forward, is reached as it jumps.
    const qint64 firstReading = stretch.startMs + stretch.offsetMs;
    const qint64 instant = reading >= firstReading ? reading - stretch.offsetMs : stretch.startMs;
    return TimeReached{QDateTime::fromMSecsSinceEpoch(instant), dayOfReading(reading)};
}
} // namespace

std::optional<TimeReached> lastReached(const QTime &timeOfDay, const QDateTime &after, const QDateTime &until)
{
    const qint64 end = until.toMSecsSinceEpoch();
    const qint64 begin = std::max(after.toMSecsSinceEpoch(), end - kLookBackMs);
    if (!timeOfDay.isValid() || begin >= end)
        return std::nullopt;
    const qint64 offsetBefore = offsetMsAt(begin);
    const qint64 offsetAfter = offsetMsAt(end);
    if (offsetBefore == offsetAfter)
        return lastReachedIn({begin + 1, end, offsetBefore, begin + offsetBefore}, timeOfDay);

    // The clock changed its offset once in a day at most: find the first instant of the new one.
    qint64 oldOffsetUntil = begin;
    qint64 change = end;
    while (change - oldOffsetUntil > 1) {
        const qint64 middle = oldOffsetUntil + (change - oldOffsetUntil) / 2;
        (offsetMsAt(middle) == offsetBefore ? oldOffsetUntil : change) = middle;
    }
    const Stretch beforeChange{begin + 1, change - 1, offsetBefore, begin + offsetBefore};
    // Set forward, the clock sweeps over the hour it skips; set back, it reads the repeated hour from its start.
    const qint64 lastOldReading = change - 1 + offsetBefore;
    const Stretch afterChange{change, end, offsetAfter, std::min(lastOldReading, change + offsetAfter - 1)};
    if (const std::optional<TimeReached> reached = lastReachedIn(afterChange, timeOfDay))
        return reached;
    return lastReachedIn(beforeChange, timeOfDay);
}
