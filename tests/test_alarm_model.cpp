// The alarm over days, against a small reference written from its rules alone: random sequences of what happens to
// an alarm (set, cancel, snooze, days chosen, its next day skipped, a date chosen, how long it rings unanswered
// chosen, the clock running on or jumping, a suspend, a zone change, the nights the clock changes, the program left or
// killed and started again) run against the real controller on the fake
// clock, and after every step the rings so far, the alarm's state and what alarm.dat says must agree. A failing
// sequence is cut down to a short one and printed with its seed. ALARM_MODEL_RUNS sets how many sequences run.

#include "AlarmWalks.h"

namespace {

using namespace AlarmWalks;

enum class Kind { Set, Cancel, Snooze, Days, SkipNext, OnDate, StopRingingAfter, Happens };

struct Step {
    Kind kind;
    // Set: hour and minute; Days: which; OnDate: days from today; StopRingingAfter: minutes; Happens: as describe()
    int a = 0, b = 0;
    Happening happening = Happening::RunOn;
};

std::string describe(const Step &s)
{
    if (s.kind == Kind::Happens)
        return describe(s.happening, s.a);
    static const char *names[] = {"set", "cancel", "snooze", "days", "skip next", "on date", "stop ringing after"};
    std::ostringstream out;
    out << names[int(s.kind)];
    if (s.kind == Kind::Set)
        out << ' ' << s.a << ':' << s.b;
    else if (s.kind != Kind::Cancel && s.kind != Kind::Snooze && s.kind != Kind::SkipNext)
        out << ' ' << s.a;
    return out.str();
}

class AlarmWalk : private WalkedProgram {
public:
    AlarmWalk(const QDateTime &start, int zone) : WalkedProgram(start, zone) { startProgram(); }

    // Runs the step; an empty answer when the program and the reference agree after it.
    std::string run(const Step &s)
    {
        const QDateTime &now = instant();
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
        case Kind::Happens:
            happen(s.happening, s.a);
            break;
        }
        return disagreement();
    }

private:
    void look() override
    {
        controller->checkTime();
        reference.look(instant());
    }
    void started() override { reference.start(instant()); }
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
            out << "at " << localNow();
        return out.str();
    }

    AlarmRules reference;
};

Walk<Step> randomWalk(std::mt19937 &random)
{
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    Walk<Step> walk{pick(std::size(kStarts)), pick(3), {}};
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
        else {
            Step step{Kind::Happens};
            step.happening = someHappening(pick, &step.a);
            walk.steps.push_back(step);
        }
    }
    return walk;
}

TEST(AlarmModelWalk, TheAlarmFollowsItsRulesOverRandomDays)
{
    const std::string failure = failingWalk<AlarmWalk, Step>("ALARM_MODEL_RUNS", 2000, randomWalk, describe);
    EXPECT_TRUE(failure.empty()) << failure;
}

} // namespace
