#pragma once
// What the random walks of the alarms over days share: the zones and days they start in, one alarm's rules written
// down as a small reference, the real controller on the fake clock that a walk moves, and the walk itself, run many
// times and cut down to a short failing sequence printed with its seed. ALARM_MODEL_SEED repeats a seed.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace AlarmWalks {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kGraceMs = 10 * kMinuteMs;
inline const char *const kZones[] = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe"};
// Days around the nights the clock changes in those zones, and an ordinary one.
inline const QDateTime kStarts[] = {QDateTime::fromString("2026-03-28T22:00:00Z", Qt::ISODate),
                                    QDateTime::fromString("2026-10-24T23:00:00Z", Qt::ISODate),
                                    QDateTime::fromString("2026-03-08T05:00:00Z", Qt::ISODate),
                                    QDateTime::fromString("2026-11-01T04:00:00Z", Qt::ISODate),
                                    QDateTime::fromString("2026-04-04T13:00:00Z", Qt::ISODate),
                                    QDateTime::fromString("2026-10-03T14:00:00Z", Qt::ISODate),
                                    QDateTime::fromString("2026-12-14T05:00:00Z", Qt::ISODate)};

inline AlarmDays daysOfChoice(int which)
{
    const AlarmDays choices[] = {AlarmDays::once(), AlarmDays::everyDay(), AlarmDays::mondayToFriday(),
                                 AlarmDays::once().toggled(Qt::Saturday).toggled(Qt::Sunday)};
    return choices[which % 4];
}

// One alarm's rules, with the clock read minute by minute: what the walks check the program against.
struct AlarmRules {
    bool set = false, ringing = false;
    QDateTime snoozeEnd;
    QTime time{7, 30};
    AlarmDays days;
    QDate skipped;        // Skip Next: the day it does not ring on
    QDate onDate;         // On a Date: the one day it rings on
    QDate dealtDay;       // the day whose due time rang, answered or not
    QDateTime dealtUntil; // what was dealt with, as the files record it
    QDateTime lastLook;   // when the running program last looked; invalid while it does not run
    int rings = 0;
    int stopRingingAfter = 0; // minutes rung unanswered before it goes quiet; 0: never
    QDateTime ringingSince;   // when the program saw it start ringing (it went off, or its snooze ended)

    static QDateTime reading(const QDateTime &instant)
    {
        return QDateTime(instant.toLocalTime().date(), instant.toLocalTime().time(), Qt::UTC);
    }
    // Whether the alarm rings on the day: its days or its date, not the day skipped, nor one dealt with.
    bool ringsOn(const QDate &day) const
    {
        const bool due = onDate.isValid() ? day == onDate : days.isDue(day);
        return due && day != skipped && !(dealtDay.isValid() && day <= dealtDay);
    }
    // Whether the clock reached the alarm's time on a day it rings between the minute before the instant and it.
    std::optional<QDate> reachedAt(const QDateTime &minute) const
    {
        const QDateTime before = reading(minute.addMSecs(-kMinuteMs)), now = reading(minute);
        const QDate day = now.date();
        const QDateTime due(day, time, Qt::UTC);
        // The clock came up to the time, or was set back onto its very minute (the night summer time ends).
        const bool cameUp = before < due && due <= now;
        const bool setBackOnto = before > now && due <= now && now < due.addSecs(60);
        if (!(cameUp || setBackOnto) || !ringsOn(day))
            return std::nullopt;
        return day;
    }
    // The next day the alarm rings on after the instant: later today if the clock has yet to read its time (or
    // reads it again within the two hours a clock is set back over at most), else the first such day ahead, whose
    // time every clock reaches.
    std::optional<QDate> nextDay(const QDateTime &instant) const
    {
        const QDate today = reading(instant).date();
        for (int ahead = 0; ahead <= 15; ++ahead) {
            const QDate day = today.addDays(ahead);
            if (!ringsOn(day))
                continue;
            if (ahead > 0 || reading(instant).time() < time)
                return day;
            QDateTime minute = minuteStart(instant).addMSecs(1 + kMinuteMs);
            for (; minute <= instant.addSecs(2 * 60 * 60); minute = minute.addMSecs(kMinuteMs))
                if (reachedAt(minute) == today)
                    return today;
        }
        return std::nullopt;
    }
    void unset()
    {
        set = ringing = false;
        snoozeEnd = QDateTime();
        skipped = onDate = QDate();
    }
    // The last due time in (from, until], minute by minute, and when it was reached.
    std::optional<std::pair<QDate, QDateTime>> lastDue(const QDateTime &from, const QDateTime &until) const
    {
        QDateTime minute = QDateTime::fromMSecsSinceEpoch(until.toMSecsSinceEpoch() / kMinuteMs * kMinuteMs, Qt::UTC);
        const QDateTime stop = std::max(from, until.addDays(-8));
        for (; minute > stop; minute = minute.addMSecs(-kMinuteMs))
            if (const std::optional<QDate> day = reachedAt(minute))
                return std::make_pair(*day, minute);
        return std::nullopt;
    }
    void goOff(const QDate &day, const QDateTime &at, const QDateTime &now)
    {
        ++rings;
        ringing = true;
        ringingSince = now;
        snoozeEnd = QDateTime();
        dealtDay = day;
        dealtUntil = at;
    }
    void look(const QDateTime &now)
    {
        if (!set || !lastLook.isValid())
            return;
        const QDateTime previousLook = std::exchange(lastLook, now);
        // Rung unanswered long enough: quiet as from that instant; a once alarm is no longer set.
        if (ringing && stopRingingAfter > 0 && now >= ringingSince.addSecs(stopRingingAfter * 60)) {
            if (days.isOnce()) {
                unset();
                return;
            }
            ringing = false;
            dealtUntil = std::max(dealtUntil, ringingSince.addSecs(stopRingingAfter * 60));
        }
        const QDateTime since = std::max(dealtUntil, std::min(previousLook, minuteStart(now)));
        if (snoozeEnd.isValid()) {
            if (now >= snoozeEnd) {
                ++rings;
                ringing = true;
                ringingSince = now;
                snoozeEnd = QDateTime();
            }
            followClock(now);
            return;
        }
        if (const auto due = lastDue(since, now))
            goOff(due->first, due->second, now);
        followClock(now);
    }
    // A day skipped ends as the day is over; an alarm on a date that waits with nothing left to ring is not set.
    void followClock(const QDateTime &now)
    {
        if (skipped.isValid() && reading(now).date() > skipped) {
            dealtDay = std::max(dealtDay, skipped);
            skipped = QDate();
        }
        if (set && !ringing && !snoozeEnd.isValid() && onDate.isValid() && !nextDay(now))
            unset();
    }
    void toggleSkip(const QDateTime &now)
    {
        if (!set || days.isOnce() || onDate.isValid())
            return;
        if (skipped.isValid())
            skipped = QDate();
        else if (const auto day = nextDay(now))
            skipped = *day;
    }
    void chooseDays(const AlarmDays &chosen)
    {
        if (chosen == days && !onDate.isValid())
            return;
        days = chosen;
        skipped = onDate = QDate();
    }
    void chooseDate(const QDate &date, const QDateTime &now)
    {
        days = AlarmDays::once();
        onDate = date;
        skipped = QDate();
        setAt(now);
    }
    static QDateTime minuteStart(const QDateTime &t)
    {
        return QDateTime::fromMSecsSinceEpoch(t.toMSecsSinceEpoch() / kMinuteMs * kMinuteMs - 1, Qt::UTC);
    }
    void choose(const QTime &chosen, const QDateTime &now)
    {
        if (ringing || chosen == time)
            return;
        time = chosen;
        dealtDay = QDate(); // due again the same day
        look(now);
    }
    void setAt(const QDateTime &now)
    {
        set = true;
        ringing = false;
        snoozeEnd = QDateTime();
        dealtDay = QDate();
        dealtUntil = minuteStart(now);
        lastLook = dealtUntil;
        look(now);
    }
    void cancel(const QDateTime &now)
    {
        if ((ringing || snoozeEnd.isValid()) && set && !days.isOnce()) {
            ringing = false;
            snoozeEnd = QDateTime();
            dealtUntil = std::max(dealtUntil, now);
            return;
        }
        unset();
    }
    void snooze(const QDateTime &now)
    {
        if (!ringing)
            return;
        ringing = false;
        snoozeEnd = now.addSecs(10 * 60);
        dealtUntil = std::max(dealtUntil, now); // everything up to the snooze is dealt with
    }
    // The program starts at the instant: a due time missed while it did not run rings if it is at most ten minutes
    // old, else it was missed (a once alarm is no longer set).
    void start(const QDateTime &now)
    {
        ringing = false; // not kept in the files: the time that rang was dealt with
        lastLook = QDateTime();
        if (!set)
            return;
        if (snoozeEnd.isValid()) {
            if (snoozeEnd.msecsTo(now) > kGraceMs) {
                snoozeEnd = QDateTime();
                dealtUntil = now;
                if (days.isOnce())
                    unset();
            }
        } else if (const auto due = lastDue(dealtUntil, now); due && due->second.msecsTo(now) > kGraceMs) {
            dealtDay = due->first;
            dealtUntil = now;
            if (days.isOnce())
                unset();
        }
        if (!set)
            return;
        lastLook = dealtUntil.isValid() ? dealtUntil : now;
        look(now);
    }
};

// What happens to the program and its clock in every walk alike: the clock running on with a look every minute,
// a suspend (the clock jumps with no look between), a zone change, the program left or killed and started again.
enum class Happening { RunOn, Suspend, ZoneChange, Restart, Killed };

// RunOn, Suspend, Killed: minutes; ZoneChange: which zone
// One happening picked at random, with its minutes or zone in a.
inline Happening someHappening(const std::function<int(int)> &pick, int *a)
{
    const int roll = pick(49);
    if (roll < 19) {
        *a = 1 + pick(90);
        return Happening::RunOn;
    }
    if (roll < 29) {
        *a = 1 + pick(3 * 24 * 60);
        return Happening::Suspend;
    }
    if (roll < 34) {
        *a = pick(3);
        return Happening::ZoneChange;
    }
    if (roll < 41)
        return Happening::Restart;
    *a = pick(40);
    return Happening::Killed;
}

inline std::string describe(Happening what, int a)
{
    static const char *names[] = {"run on", "suspend", "zone", "restart", "killed"};
    return names[int(what)] + (what == Happening::Restart ? std::string() : ' ' + std::to_string(a));
}

// The real controller on the fake clock, in a zone, with its program folder: what a walk moves and restarts.
class WalkedProgram {
protected:
    WalkedProgram(const QDateTime &start, int zone) : m_zone(std::make_unique<LocalZone>(kZones[zone]))
    {
        dir.writeSettings("No");
        fakes.clock.instant = start;
    }
    virtual ~WalkedProgram() = default;
    // The program looks at the clock, as its timer or a clock change wakes it: the rules look with it.
    virtual void look() = 0;
    // The program has started at the instant and taken its first look: the rules start with it.
    virtual void started() = 0;

    void happen(Happening what, int a)
    {
        switch (what) {
        case Happening::RunOn: // a look every minute, a second into it
            for (int minute = 0; minute < a; ++minute) {
                instant() = QDateTime::fromMSecsSinceEpoch(
                    (instant().toMSecsSinceEpoch() / kMinuteMs + 1) * kMinuteMs + 1000, Qt::UTC);
                look();
            }
            break;
        case Happening::Suspend:
            instant() = instant().addSecs(a * 60);
            look();
            break;
        case Happening::ZoneChange:
            m_zone.reset(); // the zone before is put back first
            m_zone = std::make_unique<LocalZone>(kZones[a % 3]);
            look();
            break;
        case Happening::Restart:
            controller->saveSettings(AlarmController::Then::Leave);
            startProgram();
            break;
        case Happening::Killed: // every change is in the files already: nothing is saved on the way out
            instant() = instant().addSecs(a * 60);
            startProgram();
            break;
        }
    }
    QDateTime &instant() { return fakes.clock.instant; }
    // The program starts from its files, and takes its first look as its event loop starts.
    void startProgram()
    {
        controller.reset();
        state = SharedState();
        controller = std::make_unique<AlarmController>(state, view, fakes.services(), dir.path());
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors),
                            AlarmController::StartMode::Quiet);
        controller->checkTime();
        started();
    }
    std::string localNow() const
    {
        return fakes.clock.instant.toLocalTime().toString(Qt::ISODate).toStdString() + " " +
               QTimeZone::systemTimeZoneId().toStdString();
    }

    std::unique_ptr<LocalZone> m_zone;
    ProgramDir dir;
    FakeServices fakes;
    QStringList log;
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
};

// A walk: where and when it starts, and its steps.
template <class Step>
struct Walk {
    int start = 0, zone = 0;
    std::vector<Step> steps;
};

// The first disagreement of the walk and the step it came at; nothing when the program and the rules agree
// throughout. Walker starts at an instant in one of kZones and answers each step with what disagrees after it.
template <class Walker, class Step>
std::optional<std::pair<size_t, std::string>> firstDisagreement(const Walk<Step> &walk)
{
    Walker walker(kStarts[walk.start], walk.zone);
    for (size_t i = 0; i < walk.steps.size(); ++i)
        if (std::string why = walker.run(walk.steps[i]); !why.empty())
            return std::make_pair(i, why);
    return std::nullopt;
}

// Leaves out one step at a time while the walk still fails.
template <class Walker, class Step>
Walk<Step> shrink(Walk<Step> walk)
{
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (size_t i = 0; i < walk.steps.size(); ++i) {
            Walk<Step> candidate = walk;
            candidate.steps.erase(candidate.steps.begin() + std::ptrdiff_t(i));
            if (firstDisagreement<Walker>(candidate)) {
                walk = candidate;
                shorter = true;
                break;
            }
        }
    }
    return walk;
}

// Runs random walks (as many as the environment variable says, else the default) until one fails, and tells the
// shortest form of it: its seed, where it starts, its steps and what disagreed. Empty when every walk agreed.
template <class Walker, class Step>
std::string failingWalk(const char *runsVariable, int defaultRuns,
                        const std::function<Walk<Step>(std::mt19937 &)> &randomWalk,
                        const std::function<std::string(const Step &)> &describe)
{
    const int runs = qEnvironmentVariableIsSet(runsVariable) ? qEnvironmentVariableIntValue(runsVariable) : defaultRuns;
    const unsigned seed =
        qEnvironmentVariableIsSet("ALARM_MODEL_SEED") ? qgetenv("ALARM_MODEL_SEED").toUInt() : std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < runs; ++run) {
        const Walk<Step> walk = randomWalk(random);
        if (!firstDisagreement<Walker>(walk))
            continue;
        const Walk<Step> shortest = shrink<Walker>(walk);
        const auto [at, why] = *firstDisagreement<Walker>(shortest);
        std::ostringstream out;
        out << "seed " << seed << " (ALARM_MODEL_SEED), run " << run << ": starting "
            << kStarts[shortest.start].toString(Qt::ISODate).toStdString() << " in " << kZones[shortest.zone];
        for (size_t i = 0; i <= at; ++i)
            out << "\n  " << describe(shortest.steps[i]);
        out << "\n" << why;
        return out.str();
    }
    return {};
}

} // namespace AlarmWalks
