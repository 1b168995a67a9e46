#pragma once
// When the local clock last reached a time of day, over a stretch of real time. The clock may have been set
// forward over the time (the night summer time begins) or may read it twice (the night it ends): the rule works
// on real instants, not on the times the clock reads.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

struct TimeReached {
    QDateTime instant; // when the clock reached the time, or jumped over it
    QDate day;         // the day whose time it was, as the clock reads
};

// The last instant in (after, until] at which the local clock reached timeOfDay; nothing for an empty stretch or
// one the clock never reached the time in. A stretch longer than a day is looked at over its last day only.
std::optional<TimeReached> lastReached(const QTime &timeOfDay, const QDateTime &after, const QDateTime &until);
