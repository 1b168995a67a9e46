// The computer's wake-up as the alarm asks for it, on the fake clock: a minute before the next due instant while an
// alarm is set, again at every change of that instant, none while no alarm is set; and what the window's
// description says of it. A wake-up that cannot be armed changes nothing else.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"

#include <QAccessible>
#include <QPushButton>

#include <functional>

namespace {

// A time in December 2026, which the local clock reads once; the 13th is a Sunday.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

const QString kWillWake = QStringLiteral("The computer will wake from sleep for this alarm.");
const QString kCannotWake =
    QStringLiteral("This computer cannot be woken for the alarm: it rings only while the computer is awake.");

// An alarm for 07:30, not set yet, at 07:00 on Sunday 13 December. The members are public for the tables' steps.
class ComputerWakeupTest : public testing::Test {
public:
    ComputerWakeupTest()
    {
        dir.writeSettings("No");
        fakes.clock.instant = at(13, 7, 0);
    }
    void SetUp() override { start(); }

    void start()
    {
        Services services = fakes.services();
        services.computerWakeup = &wakeup;
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
    }
    // The program ends, its wake-up with it, and starts again from its files at the instant.
    void restartAt(const QDateTime &instant)
    {
        controller->saveSettings(AlarmController::Then::Leave);
        controller.reset();
        wakeup.at = QDateTime();
        state = SharedState();
        fakes.clock.instant = instant;
        start();
    }
    void setAt(const QDateTime &instant)
    {
        fakes.clock.instant = instant;
        controller->setAlarm();
    }
    // A look of the time check at the instant, when it looks.
    void lookAt(const QDateTime &instant)
    {
        fakes.clock.instant = instant;
        if (child<QTimer>(controller.get(), "Timer1")->isActive())
            controller->checkTime();
    }
    qsizetype rings() const { return fakes.sound.played.size(); }

    ProgramDir dir;
    QStringList log;
    FakeServices fakes;
    FakeComputerWakeup wakeup;
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
};

TEST_F(ComputerWakeupTest, SettingTheAlarmWakesTheComputerAMinuteBeforeItAndSaysSo)
{
    EXPECT_TRUE(wakeup.asked.isEmpty()) << "nothing while no alarm is set";
    EXPECT_EQ(view.description, "");
    setAt(at(13, 7, 0));
    EXPECT_EQ(wakeup.at, at(13, 7, 29));
    EXPECT_EQ(view.description, kWillWake);
}

// Each change of when the alarm is next due, from an alarm set at 07:00 for 07:30 that day, and the wake-up it
// leaves: always a minute before the new instant, and said in the description.
struct DueChange {
    const char *name;
    std::function<void(ComputerWakeupTest &)> change;
    QDateTime wakesAt;
};

void PrintTo(const DueChange &c, std::ostream *os)
{
    *os << c.name;
}

const DueChange kDueChanges[] = {
    {"set_again_after_its_time", [](ComputerWakeupTest &t) { t.setAt(at(13, 8, 0)); }, at(14, 7, 29)},
    {"another_time_chosen", [](ComputerWakeupTest &t) { t.controller->chooseHour(9); }, at(13, 9, 29)},
    {"days_chosen", [](ComputerWakeupTest &t) { t.controller->chooseDays(AlarmDays::mondayToFriday()); },
     at(14, 7, 29)},
    {"snoozed",
     [](ComputerWakeupTest &t) {
         t.lookAt(at(13, 7, 30));
         t.controller->snooze();
     },
     at(13, 7, 39)},
    {"rung_and_cancelled_with_days",
     [](ComputerWakeupTest &t) {
         t.controller->chooseDays(AlarmDays::everyDay());
         t.lookAt(at(13, 7, 30));
         t.controller->cancelAlarm();
     },
     at(14, 7, 29)},
    {"snoozed_and_cancelled_with_days",
     [](ComputerWakeupTest &t) {
         t.controller->chooseDays(AlarmDays::everyDay());
         t.lookAt(at(13, 7, 30));
         t.controller->snooze();
         t.controller->cancelAlarm();
     },
     at(14, 7, 29)},
    {"restarted_before_its_time", [](ComputerWakeupTest &t) { t.restartAt(at(13, 7, 10)); }, at(13, 7, 29)},
    {"restarted_while_snoozed",
     [](ComputerWakeupTest &t) {
         t.lookAt(at(13, 7, 30));
         t.controller->snooze();
         t.restartAt(at(13, 7, 35));
     },
     at(13, 7, 39)},
};

class DueChangeTest : public ComputerWakeupTest, public testing::WithParamInterface<DueChange> {};

TEST_P(DueChangeTest, MovesTheWakeupToAMinuteBeforeTheNextDueInstant)
{
    setAt(at(13, 7, 0));
    GetParam().change(*this);
    EXPECT_EQ(wakeup.at, GetParam().wakesAt);
    EXPECT_TRUE(controller->model().isSet());
    EXPECT_EQ(view.description, kWillWake);
}

INSTANTIATE_TEST_SUITE_P(Controller, DueChangeTest, testing::ValuesIn(kDueChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// An alarm due in less than a minute wakes the computer at its own instant, not at one already past.
TEST_F(ComputerWakeupTest, AnAlarmDueWithinTheMinuteWakesTheComputerAtItsInstant)
{
    setAt(at(13, 7, 29, 30));
    EXPECT_EQ(wakeup.at, at(13, 7, 30));
}

// An alarm with days that was missed while the program was not running waits for its next day, and the note of
// the missed alarm stays beside what is said of waking.
TEST_F(ComputerWakeupTest, AMissedAlarmWithDaysWakesTheComputerForItsNextDay)
{
    controller->chooseDays(AlarmDays::everyDay());
    setAt(at(13, 7, 0));
    restartAt(at(13, 9, 0));
    EXPECT_EQ(wakeup.at, at(14, 7, 29));
    EXPECT_TRUE(view.description.startsWith("Missed: ")) << view.description.toStdString();
    EXPECT_TRUE(view.description.endsWith(" " + kWillWake)) << view.description.toStdString();
}

// Every way an alarm stops being set takes the wake-up away, and the description with it.
struct Unset {
    const char *name;
    std::function<void(ComputerWakeupTest &)> unset;
};

void PrintTo(const Unset &c, std::ostream *os)
{
    *os << c.name;
}

const Unset kUnsets[] = {
    {"cancelled_before_it_rings", [](ComputerWakeupTest &t) { t.controller->cancelAlarm(); }},
    {"cancelled_as_it_rings",
     [](ComputerWakeupTest &t) {
         t.lookAt(at(13, 7, 30));
         t.controller->cancelAlarm();
     }},
    {"cancelled_while_snoozed",
     [](ComputerWakeupTest &t) {
         t.lookAt(at(13, 7, 30));
         t.controller->snooze();
         t.controller->cancelAlarm();
     }},
};

class UnsetTest : public ComputerWakeupTest, public testing::WithParamInterface<Unset> {};

TEST_P(UnsetTest, TakesTheWakeupAway)
{
    setAt(at(13, 7, 0));
    GetParam().unset(*this);
    EXPECT_FALSE(controller->model().isSet());
    EXPECT_FALSE(wakeup.at.isValid());
    EXPECT_EQ(view.description, "");
}

INSTANTIATE_TEST_SUITE_P(Controller, UnsetTest, testing::ValuesIn(kUnsets),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ComputerWakeupTest, AOnceAlarmMissedWhileOffAsksForNoWakeup)
{
    setAt(at(13, 7, 0));
    restartAt(at(13, 9, 0));
    EXPECT_FALSE(controller->model().isSet());
    EXPECT_FALSE(wakeup.at.isValid());
    EXPECT_EQ(wakeup.asked.size(), 1) << "only the first run's";
}

// A change that leaves the due instant as it was does not disturb the wake-up that is armed.
TEST_F(ComputerWakeupTest, AChangeThatKeepsTheDueInstantAsksForNoNewWakeup)
{
    setAt(at(13, 7, 0));
    controller->chooseDays(AlarmDays::everyDay());
    controller->toggleDay(Qt::Wednesday);
    controller->chooseSnoozeLength(15);
    EXPECT_EQ(wakeup.asked, QList<QDateTime>({at(13, 7, 29)}));
}

// Where the system lets the program wake the computer in no way, the alarm is set, saved, looked for and rung as
// ever, and the description says that it rings only while the computer is awake.
TEST_F(ComputerWakeupTest, AWakeupThatCannotBeArmedLeavesTheAlarmSetAndSaysItWillNotWake)
{
    wakeup.refuses = true;
    setAt(at(13, 7, 0));
    EXPECT_TRUE(controller->model().isSet());
    EXPECT_EQ(dir.fields("alarm.dat")[4], "Yes");
    EXPECT_TRUE(log.contains("caption 07:30"));
    EXPECT_EQ(view.description, kCannotWake);
    lookAt(at(13, 7, 30));
    EXPECT_EQ(rings(), 1);
    EXPECT_EQ(view.description, "Alarm ringing for 07:30: Wake up");
}

// The answer may come later (from Plasma's power service, or the helper): nothing is said of waking until it
// has, and an answer that comes while the alarm rings leaves the ringing description as it is.
TEST_F(ComputerWakeupTest, AnAnswerThatComesLaterIsSaidWhenItComesButNotOverTheRinging)
{
    wakeup.answersLater = true;
    setAt(at(13, 7, 0));
    EXPECT_EQ(view.description, "");
    wakeup.answer();
    EXPECT_EQ(view.description, kWillWake);

    controller->chooseDays(AlarmDays::everyDay());
    lookAt(at(13, 7, 30));
    controller->toggleDay(Qt::Wednesday); // the next due instant is asked for again while it rings
    EXPECT_EQ(wakeup.at, at(14, 7, 29));
    wakeup.answer();
    EXPECT_EQ(view.description, "Alarm ringing for 07:30: Wake up");
    controller->cancelAlarm();
    EXPECT_EQ(view.description, kWillWake);
}

// In the real window: the description is the window's accessible description (and its tooltip), from setting the
// alarm to cancelling it.
TEST(ComputerWakeupWindow, TheWindowSaysWhetherTheComputerWillWake)
{
    ProgramDir dir;
    dir.installSounds();
    dir.writeSettings();
    FakeServices fakes;
    FakeComputerWakeup wakeup;
    Services services = fakes.services();
    services.computerWakeup = &wakeup;
    SharedState state;
    const std::unique_ptr<Alarm> main = startAlarm(state, services, dir.path());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(main.get());
    EXPECT_EQ(window->text(QAccessible::Description), "");
    child<QPushButton>(main.get(), "Command1")->click();
    EXPECT_EQ(window->text(QAccessible::Description), kWillWake);
    child<QAction>(main.get(), "mnucancel")->trigger();
    EXPECT_EQ(window->text(QAccessible::Description), "");
}

} // namespace
