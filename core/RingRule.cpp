#include "core/RingRule.h"

#include <algorithm>

namespace {
// How many days back from the end of a stretch the rule looks, and ahead of its start: far enough to pass every
// day of a week that is not due, and then a week's one day skipped.
constexpr int kDaysLookedAt = 15;

// The first instant in (after, the end of the day] at which the clock reaches the time on the day. The night
// summer time ends, the clock reads the time twice: the first pass counts; a time the clock skips is reached as it
// jumps over it.
std::optional<TimeReached> firstReachedOn(const QTime &timeOfDay, const QDate &day, const QDateTime &after)
{
    const QDateTime begin = std::max(after, day.startOfDay().addMSecs(-1));
    QDateTime end = day.addDays(1).startOfDay().addMSecs(-1);
    std::optional<TimeReached> first;
    // Each pass found ends the next look before it: the clock reaches a time once a day, twice at the most.
    while (const std::optional<TimeReached> reached = lastReached(timeOfDay, begin, end)) {
        if (reached->day != day)
            break;
        first = reached;
        end = reached->instant.addMSecs(-1);
    }
    return first;
}

std::optional<TimeReached> lastReachedOnADueDay(const QTime &timeOfDay, const DueDays &days, const QDate &dealtThrough,
                                                const QDateTime &after, const QDateTime &until)
{
    if (!timeOfDay.isValid() || !after.isValid() || !until.isValid())
        return std::nullopt;
    const auto isDue = [&](const QDate &day) {
        return days.isDue(day) && !(dealtThrough.isValid() && day <= dealtThrough);
    };
    QDateTime end = until;
    // An alarm on a date: looked at from the end of that day, however far back.
    if (days.date.isValid())
        end = std::min(end, days.date.addDays(1).startOfDay().addMSecs(-1));
    // One day a step, from the last: lastReached looks at a day's worth before the end it is given.
    for (int step = 0; step <= kDaysLookedAt; ++step) {
        const std::optional<TimeReached> reached = lastReached(timeOfDay, after, end);
        if (!reached || isDue(reached->day))
            return reached;
        // On to the day before, past a second reaching of the same day (the night summer time ends).
        end = reached->day.startOfDay().addMSecs(-1);
    }
    return std::nullopt;
}

std::optional<TimeReached> firstReachedOnADueDay(const QTime &timeOfDay, const DueDays &days, const QDate &dealtThrough,
                                                 const QDateTime &after)
{
    if (!timeOfDay.isValid() || !after.isValid())
        return std::nullopt;
    const auto isDue = [&](const QDate &day) {
        return days.isDue(day) && !(dealtThrough.isValid() && day <= dealtThrough);
    };
    QDate firstDay = after.toLocalTime().date();
    // An alarm on a date: looked at on that day, however far ahead.
    if (days.date.isValid())
        firstDay = std::max(firstDay, days.date);
    for (int ahead = 0; ahead <= kDaysLookedAt; ++ahead) {
        const QDate day = firstDay.addDays(ahead);
        if (!isDue(day))
            continue;
        if (const std::optional<TimeReached> reached = firstReachedOn(timeOfDay, day, after))
            return reached;
    }
    return std::nullopt;
}
} // namespace

RingTimes ringTimes(const QTime &timeOfDay, const DueDays &days, const RingProgress &progress, const QDateTime &since,
                    const QDateTime &now)
{
    const QDateTime &dealtUntil = progress.dealtUntil;
    // From the last look, and at least the minute the clock shows now: a clock set back over the alarm's minute
    // rings in it, once.
    const QDateTime minuteStart = now.addMSecs(-(now.time().second() * 1000 + now.time().msec()) - 1);
    QDateTime from = since.isValid() ? std::min(since, minuteStart) : since;
    if (dealtUntil.isValid() && (!from.isValid() || dealtUntil > from))
        from = dealtUntil;
    RingTimes times;
    times.passed = lastReachedOnADueDay(timeOfDay, days, progress.dealtThrough, from, now);
    // A clock set back before what was dealt with never rings it twice.
    times.next = firstReachedOnADueDay(timeOfDay, days, progress.dealtThrough,
                                       dealtUntil.isValid() ? std::max(now, dealtUntil) : now);
    return times;
}

std::optional<TimeReached> lastDueReached(const QTime &timeOfDay, const DueDays &days, const QDateTime &after,
                                          const QDateTime &until)
{
    return lastReachedOnADueDay(timeOfDay, days, QDate(), after, until);
}

std::optional<TimeReached> nextDue(const QTime &timeOfDay, const DueDays &days, const QDateTime &after)
{
    return firstReachedOnADueDay(timeOfDay, days, QDate(), after);
}
