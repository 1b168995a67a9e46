// The alarm over days, against a small reference written from its rules alone: random sequences of what happens to
// an alarm (set, cancel, snooze, days chosen, its next day skipped, a date chosen, how long it rings unanswered
// chosen, the clock running on or jumping, a suspend, a zone change, the nights the clock changes, the program left or
// killed and started again) run against the real controller on the fake
// clock, and after every step the rings so far, the alarm's state and what alarm.dat says must agree. A failing
// sequence is cut down to a short one and printed with its seed. ALARM_MODEL_RUNS sets how many sequences run.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"

#include <QTimeZone>

#include <random>
#include <sstream>

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kGraceMs = 10 * kMinuteMs;
const char *const kZones[] = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe"};
// Days around the nights the clock changes in those zones, and an ordinary one.
const QDateTime kStarts[] = {QDateTime::fromString("2026-03-28T22:00:00Z", Qt::ISODate),
                             QDateTime::fromString("2026-10-24T23:00:00Z", Qt::ISODate),
                             QDateTime::fromString("2026-03-08T05:00:00Z", Qt::ISODate),
                             QDateTime::fromString("2026-11-01T04:00:00Z", Qt::ISODate),
                             QDateTime::fromString("2026-04-04T13:00:00Z", Qt::ISODate),
                             QDateTime::fromString("2026-10-03T14:00:00Z", Qt::ISODate),
                             QDateTime::fromString("2026-12-14T05:00:00Z", Qt::ISODate)};

enum class Kind {
    Set,
    Cancel,
    Snooze,
    Days,
    SkipNext,
    OnDate,
    StopRingingAfter,
    RunOn,
    Suspend,
    ZoneChange,
    Restart,
    Killed
};

struct Step {
    Kind kind;
    // Set: hour and minute; Days: which; OnDate: days from today; StopRingingAfter: minutes; RunOn, Suspend, Killed:
    // minutes; ZoneChange: which zone
    int a = 0, b = 0;
};

std::string describe(const Step &s)
{
    static const char *names[] = {
        "set",    "cancel",  "snooze", "days",    "skip next", "on date", "stop ringing after",
        "run on", "suspend", "zone",   "restart", "killed"};
    std::ostringstream out;
    out << names[int(s.kind)];
    if (s.kind == Kind::Set)
        out << ' ' << s.a << ':' << s.b;
    else if (s.kind != Kind::Cancel && s.kind != Kind::Snooze && s.kind != Kind::Restart && s.kind != Kind::SkipNext)
        out << ' ' << s.a;
    return out.str();
}

AlarmDays daysOfChoice(int which)
{
    const AlarmDays choices[] = {AlarmDays::once(), AlarmDays::everyDay(), AlarmDays::mondayToFriday(),
                                 AlarmDays::once().toggled(Qt::Saturday).toggled(Qt::Sunday)};
    return choices[which % 4];
}

// The reference: the alarm's rules, with the clock read minute by minute.
struct Reference {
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

class AlarmWalk {
public:
    AlarmWalk(const QDateTime &start, int zone) : m_zone(new LocalZone(kZones[zone]))
    {
        dir.writeSettings("No");
        fakes.clock.instant = start;
        startProgram();
        reference.lastLook = QDateTime();
    }

    // Runs the step; an empty answer when the program and the reference agree after it.
    std::string run(const Step &s)
    {
        QDateTime &now = fakes.clock.instant;
        switch (s.kind) {
        case Kind::Set:
            // The hour, then the minute, as the window's two lists choose them: a set alarm moves to each at once
            // and looks again (so passing over the minute the clock shows rings it); a ringing one keeps its time.
            controller->chooseHour(s.a);
            reference.choose(QTime(s.a, reference.time.minute()), now);
            controller->chooseMinute(s.b);
            reference.choose(QTime(reference.time.hour(), s.b), now);
            controller->setAlarm();
            reference.setAt(now);
            break;
        case Kind::Cancel:
            controller->cancelAlarm();
            reference.cancel(now);
            break;
        case Kind::Snooze:
            controller->snooze();
            reference.snooze(now);
            break;
        case Kind::Days: // the set alarm looks again: a day made due in the alarm's minute rings in it
            controller->chooseDays(daysOfChoice(s.a));
            reference.chooseDays(daysOfChoice(s.a));
            reference.look(now);
            break;
        case Kind::SkipNext:
            controller->toggleSkipNext();
            reference.toggleSkip(now);
            break;
        case Kind::OnDate: {
            const QDate date = now.toLocalTime().date().addDays(s.a);
            controller->chooseDate(date);
            reference.chooseDate(date, now);
            break;
        }
        case Kind::StopRingingAfter: // the set alarm looks again: one that rang long enough goes quiet at once
            controller->chooseStopRingingAfter(s.a);
            reference.stopRingingAfter = s.a;
            reference.look(now);
            break;
        case Kind::RunOn: // a look every minute, a second into it
            for (int minute = 0; minute < s.a; ++minute) {
                now = QDateTime::fromMSecsSinceEpoch((now.toMSecsSinceEpoch() / kMinuteMs + 1) * kMinuteMs + 1000,
                                                     Qt::UTC);
                look();
            }
            break;
        case Kind::Suspend:
            now = now.addSecs(s.a * 60);
            look();
            break;
        case Kind::ZoneChange:
            m_zone.reset();
            m_zone.reset(new LocalZone(kZones[s.a % 3]));
            look();
            break;
        case Kind::Restart:
            controller->saveSettings(AlarmController::Then::Leave);
            startProgram();
            break;
        case Kind::Killed: // every change is in the files already: nothing is saved on the way out
            now = now.addSecs(s.a * 60);
            startProgram();
            break;
        }
        return disagreement();
    }

private:
    void look()
    {
        controller->checkTime();
        reference.look(fakes.clock.instant);
    }
    void startProgram()
    {
        controller.reset();
        state = SharedState();
        controller = std::make_unique<AlarmController>(state, view, fakes.services(), dir.path());
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors),
                            AlarmController::StartMode::Quiet);
        controller->checkTime(); // the first look, as the event loop starts
        reference.start(fakes.clock.instant);
    }
    std::string disagreement() const
    {
        std::ostringstream out;
        const AlarmModel &alarm = controller->model();
        const int rings = int(fakes.sound.played.size());
        if (rings != reference.rings)
            out << "rang " << rings << " times, the rules say " << reference.rings << "; ";
        if (alarm.isSet() != reference.set)
            out << (alarm.isSet() ? "set" : "not set") << ", the rules say otherwise; ";
        if (alarm.ringing() != reference.ringing)
            out << (alarm.ringing() ? "ringing" : "not ringing") << ", the rules say otherwise; ";
        if (alarm.snoozed() != reference.snoozeEnd.isValid())
            out << (alarm.snoozed() ? "snoozed" : "not snoozed") << ", the rules say otherwise; ";
        const QByteArray setInFile = dir.fields("alarm.dat").value(4);
        if (setInFile != (reference.set ? "Yes" : "No"))
            out << "alarm.dat says " << setInFile.toStdString() << "; ";
        if (alarm.skippedDay() != reference.skipped)
            out << "skips " << alarm.skippedDay().toString(Qt::ISODate).toStdString() << ", the rules say "
                << reference.skipped.toString(Qt::ISODate).toStdString() << "; ";
        if (alarm.onDate() != reference.onDate)
            out << "on date " << alarm.onDate().toString(Qt::ISODate).toStdString() << ", the rules say "
                << reference.onDate.toString(Qt::ISODate).toStdString() << "; ";
        const QList<QByteArray> schedule = dir.fields("schedule.dat");
        const QByteArray expectedSkip = reference.skipped.toString(Qt::ISODate).toLatin1(),
                         expectedDate = reference.onDate.toString(Qt::ISODate).toLatin1();
        if (schedule.value(6) != expectedSkip || schedule.value(7) != expectedDate)
            out << "schedule.dat skips \"" << schedule.value(6).toStdString() << "\" on date \""
                << schedule.value(7).toStdString() << "\"; ";
        // none yet: as it rings until answered
        const QByteArray stopInFile = schedule.isEmpty() ? QByteArray("Never") : schedule.value(5);
        const QByteArray stopInRules =
            reference.stopRingingAfter ? QByteArray::number(reference.stopRingingAfter) : QByteArray("Never");
        if (stopInFile != stopInRules)
            out << "schedule.dat says it stops ringing after " << stopInFile.toStdString() << "; ";
        if (!out.str().empty())
            out << "at " << fakes.clock.instant.toLocalTime().toString(Qt::ISODate).toStdString() << " "
                << QTimeZone::systemTimeZoneId().toStdString();
        return out.str();
    }

    std::unique_ptr<LocalZone> m_zone;
    ProgramDir dir;
    FakeServices fakes;
    QStringList log;
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
    Reference reference;
};

struct Walk {
    int start = 0, zone = 0;
    std::vector<Step> steps;
};

Walk randomWalk(std::mt19937 &random)
{
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    Walk walk{pick(std::size(kStarts)), pick(3), {}};
    const int length = 5 + pick(20);
    for (int i = 0; i < length; ++i) {
        const int roll = pick(100);
        if (roll < 18)
            walk.steps.push_back({Kind::Set, pick(24), pick(60)});
        else if (roll < 26)
            walk.steps.push_back({Kind::Cancel});
        else if (roll < 33)
            walk.steps.push_back({Kind::Snooze});
        else if (roll < 40)
            walk.steps.push_back({Kind::Days, pick(4)});
        else if (roll < 44)
            walk.steps.push_back({Kind::SkipNext});
        else if (roll < 47)
            walk.steps.push_back({Kind::OnDate, pick(4)});
        else if (roll < 51)
            walk.steps.push_back({Kind::StopRingingAfter, int(kStopRingingChoices[pick(4)])});
        else if (roll < 70)
            walk.steps.push_back({Kind::RunOn, 1 + pick(90)});
        else if (roll < 80)
            walk.steps.push_back({Kind::Suspend, 1 + pick(3 * 24 * 60)});
        else if (roll < 85)
            walk.steps.push_back({Kind::ZoneChange, pick(3)});
        else if (roll < 92)
            walk.steps.push_back({Kind::Restart});
        else
            walk.steps.push_back({Kind::Killed, pick(40)});
    }
    return walk;
}

// The first disagreement of the walk and the step it came at; nothing when they agree throughout.
std::optional<std::pair<size_t, std::string>> firstDisagreement(const Walk &walk)
{
    AlarmWalk run(kStarts[walk.start], walk.zone);
    for (size_t i = 0; i < walk.steps.size(); ++i)
        if (std::string why = run.run(walk.steps[i]); !why.empty())
            return std::make_pair(i, why);
    return std::nullopt;
}

// Leaves out one step at a time while the walk still fails.
Walk shrink(Walk walk)
{
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (size_t i = 0; i < walk.steps.size(); ++i) {
            Walk candidate = walk;
            candidate.steps.erase(candidate.steps.begin() + qsizetype(i));
            if (firstDisagreement(candidate)) {
                walk = candidate;
                shorter = true;
                break;
            }
        }
    }
    return walk;
}

TEST(AlarmModelWalk, TheAlarmFollowsItsRulesOverRandomDays)
{
    const int runs =
        qEnvironmentVariableIsSet("ALARM_MODEL_RUNS") ? qEnvironmentVariableIntValue("ALARM_MODEL_RUNS") : 2000;
    const unsigned seed =
        qEnvironmentVariableIsSet("ALARM_MODEL_SEED") ? qgetenv("ALARM_MODEL_SEED").toUInt() : std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < runs; ++run) {
        const Walk walk = randomWalk(random);
        if (!firstDisagreement(walk))
            continue;
        const Walk shortest = shrink(walk);
        const auto [at, why] = *firstDisagreement(shortest);
        std::ostringstream steps;
        for (size_t i = 0; i <= at; ++i)
            steps << "\n  " << describe(shortest.steps[i]);
        FAIL() << "seed " << seed << " (ALARM_MODEL_SEED), run " << run << ": starting "
               << kStarts[shortest.start].toString(Qt::ISODate).toStdString() << " in " << kZones[shortest.zone]
               << steps.str() << "\n"
               << why;
    }
}

} // namespace
