// Stop Ringing After on the fake clock: an alarm nobody answers rings as long as the user chose, then goes quiet,
// says so on the window and in a notification, and waits for its next day or is no longer set.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"
#include "core/Colours.h"

#include <optional>

namespace {

// An alarm for 07:30, set at 07:29 on Sunday 13 December, with the days and the time to stop ringing given.
class StopRingingTest : public testing::Test {
protected:
    void start(const AlarmDays &days, int stopRingingMinutes)
    {
        dir.writeSettings("No");
        Services services = fakes.services();
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
        controller->chooseDays(days);
        controller->chooseStopRingingAfter(stopRingingMinutes);
        controller->setAlarm();
    }
    // A look of the time check at the instant, as its timer or a wake-up brings it.
    void lookAt(const QDate &day, const QTime &time)
    {
        fakes.clock.date = day;
        fakes.clock.time = time;
        controller->checkTime();
    }
    void lookAt(const QTime &time) { lookAt(fakes.clock.date, time); }
    QTimer &timer(const char *name) { return *child<QTimer>(controller.get(), name); }

    ProgramDir dir;
    FakeServices fakes;
    RecordingNotifier &notifier = fakes.notifier;
    QStringList log;
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
};

const QDate kSunday(2026, 12, 13);

struct UnansweredCase {
    const char *name;
    AlarmDays days;
    int stopRingingMinutes;
    std::optional<QTime> snoozedAt; // answered once with Snooze (ten minutes), then left ringing
    QTime stillRinging;             // the last look at which it still rings
    QTime quiet;                    // the first at which it is quiet
    const char *note;               // what the window and the notification say then
    bool setAfter;                  // whether it is still set, for its next day
};

class UnansweredRingTest : public StopRingingTest, public testing::WithParamInterface<UnansweredCase> {};

TEST_P(UnansweredRingTest, RingsAsLongAsChosenThenGoesQuietAndSaysSo)
{
    const UnansweredCase &c = GetParam();
    start(c.days, c.stopRingingMinutes);
    lookAt(QTime(7, 30, 0));
    ASSERT_TRUE(controller->ringing());
    if (c.snoozedAt) {
        lookAt(*c.snoozedAt);
        controller->snooze();
        lookAt(c.snoozedAt->addSecs(10 * 60));
        ASSERT_TRUE(controller->ringing()) << "the snooze ended";
    }
    lookAt(c.stillRinging);
    EXPECT_TRUE(controller->ringing()) << "rings until the time chosen";
    EXPECT_FALSE(view.description.contains("without an answer"));
    notifier.shown.clear();
    const qsizetype stopsBefore = fakes.sound.stops;

    lookAt(c.quiet);
    EXPECT_FALSE(controller->ringing());
    EXPECT_EQ(controller->model().isSet(), c.setAfter);
    EXPECT_EQ(dir.fields("alarm.dat").value(4), c.setAfter ? "Yes" : "No");
    EXPECT_FALSE(timer("Timer2").isActive()) << "no longer flashing";
    EXPECT_EQ(log.filter("background").value(log.filter("background").size() - 1),
              "background " + QColor(Colours::lightGrey).name());
    EXPECT_GT(fakes.sound.stops, stopsBefore) << "silenced";
    EXPECT_FALSE(view.ringingCommands);
    EXPECT_EQ(view.description, c.note);
    EXPECT_EQ(notifier.shown, QStringList({"withdrawn", QStringLiteral("missed 07:30: ") + c.note}));
    EXPECT_EQ(view.caption, c.setAfter ? "07:30" : "Not Set");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnansweredRingTest,
    testing::Values(UnansweredCase{"OnceAfterFiveMinutes",
                                   AlarmDays::once(),
                                   5,
                                   {},
                                   QTime(7, 34, 59),
                                   QTime(7, 35, 0),
                                   "Rang 5 minutes at 07:30 without an answer.",
                                   false},
                    UnansweredCase{"EveryDayAfterTenMinutes",
                                   AlarmDays::everyDay(),
                                   10,
                                   {},
                                   QTime(7, 39, 59),
                                   QTime(7, 40, 0),
                                   "Rang 10 minutes at 07:30 without an answer.",
                                   true},
                    // The snooze answered it: the time counts again from the snooze's end.
                    UnansweredCase{"AfterASnoozeFromItsEnd", AlarmDays::once(), 30, QTime(7, 31, 0), QTime(8, 10, 59),
                                   QTime(8, 11, 0), "Rang 30 minutes at 07:41 without an answer.", false},
                    // A look that comes late (the computer slept) finds it quiet as well.
                    UnansweredCase{"SeenLate",
                                   AlarmDays::mondayToFriday().toggled(Qt::Sunday),
                                   5,
                                   {},
                                   QTime(7, 34, 0),
                                   QTime(9, 0, 0),
                                   "Rang 5 minutes at 07:30 without an answer.",
                                   true}),
    [](const testing::TestParamInfo<UnansweredCase> &info) { return std::string(info.param.name); });

TEST_F(StopRingingTest, NeverRingsUntilAnswered)
{
    start(AlarmDays::once(), 0);
    lookAt(QTime(7, 30, 0));
    lookAt(QTime(11, 0, 0));
    EXPECT_TRUE(controller->ringing());
    EXPECT_TRUE(notifier.shown.filter("missed").isEmpty());
}

// Chosen while it rings, the time counts from when it began: an alarm that has rung longer goes quiet at once.
TEST_F(StopRingingTest, ChosenWhileRingingCountsFromWhenItBegan)
{
    start(AlarmDays::once(), 0);
    lookAt(QTime(7, 30, 0));
    lookAt(QTime(7, 37, 0));
    controller->chooseStopRingingAfter(10);
    EXPECT_TRUE(controller->ringing());
    controller->chooseStopRingingAfter(5);
    EXPECT_FALSE(controller->model().isSet());
    EXPECT_EQ(view.description, "Rang 5 minutes at 07:30 without an answer.");
    EXPECT_EQ(view.stopRingingMark, 5);
    EXPECT_EQ(dir.fields("schedule.dat").value(5), "5");
}

// A day alarm gone quiet rings on its next day; a computer asleep from before it went quiet until after that next
// time finds both at once: quiet, then ringing late for the new day.
TEST_F(StopRingingTest, ADayAlarmGoneQuietRingsOnItsNextDay)
{
    start(AlarmDays::everyDay(), 5);
    lookAt(QTime(7, 30, 0));
    lookAt(kSunday.addDays(1), QTime(7, 31, 0));
    EXPECT_TRUE(controller->ringing()) << "rings for Monday";
    EXPECT_EQ(fakes.sound.played.size(), 2);
    EXPECT_FALSE(view.description.contains("without an answer")) << "ringing anew says why it rings";
    EXPECT_EQ(fakes.wakeups.at, QDateTime(kSunday.addDays(1), QTime(7, 36, 0))) << "a look as it goes quiet";
}

// A setting beside the alarm: it stays as it was through a restart and a Set, and a file without it rings until
// answered.
TEST_F(StopRingingTest, IsKeptInTheScheduleBesideAlarmDat)
{
    start(AlarmDays::once(), 10);
    const QList<QByteArray> settings = dir.fields("alarm.dat");
    EXPECT_EQ(settings.size(), 9);
    EXPECT_EQ(dir.fields("schedule.dat").value(5), "10");
    controller->saveSettings(AlarmController::Then::Leave);
    controller = std::make_unique<AlarmController>(state, view, fakes.services(), dir.path());
    view.stopRingingMark = -1;
    controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
    EXPECT_EQ(controller->model().stopRingingMinutes(), 10);
    EXPECT_EQ(view.stopRingingMark, 10);
}

} // namespace
