#include "core/TimeOfDay.h"

#include <QTimeZone>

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

// The first instants of each new offset of the clock in [from, until], oldest first, from the zone's own table of
// changes. A zone Qt cannot read (an odd TZ value) keeps one offset: its clock is never set forward or back.
QList<qint64> offsetChangesIn(qint64 from, qint64 until)
{
    QList<qint64> changes;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return changes;
    const QTimeZone::OffsetDataList transitions =
        zone.transitions(QDateTime::fromMSecsSinceEpoch(from, Qt::UTC), QDateTime::fromMSecsSinceEpoch(until, Qt::UTC));
    for (const QTimeZone::OffsetData &transition : transitions) {
        const qint64 at = transition.atUtc.toMSecsSinceEpoch();
        // A change of name or of summer time alone leaves the clock as it reads.
        if (offsetMsAt(at - 1) != offsetMsAt(at))
            changes.append(at);
    }
    return changes;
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
    // From the last stretch of one offset back to the first: the last time reached lies in the latest one that
    // reaches it.
    qint64 stretchEnd = end;
    const QList<qint64> changes = offsetChangesIn(begin + 1, end);
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        const qint64 offsetBefore = offsetMsAt(*change - 1);
        const qint64 offsetAfter = offsetMsAt(*change);
        // Set forward, the clock sweeps over the hour it skips; set back, it reads the repeated hour from its start.
        const qint64 lastOldReading = *change - 1 + offsetBefore;
        const Stretch afterChange{*change, stretchEnd, offsetAfter,
                                  std::min(lastOldReading, *change + offsetAfter - 1)};
        if (const std::optional<TimeReached> reached = lastReachedIn(afterChange, timeOfDay))
            return reached;
        stretchEnd = *change - 1;
    }
    const qint64 offsetAtBegin = offsetMsAt(begin);
    return lastReachedIn({begin + 1, stretchEnd, offsetAtBegin, begin + offsetAtBegin}, timeOfDay);
}
