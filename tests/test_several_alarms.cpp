// Several alarms: the list and its file beside alarm.dat, and the controller that rings each at its own time, one
// after another, with the window showing the one that rings.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"
#include "core/AlarmList.h"
#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QFile>
#include <QTimer>

#include <random>
#include <sstream>

namespace {

// alarm.dat holds an alarm for 07:30, set, at 07:29 on Sunday 13 December.
class SeveralAlarmsTest : public testing::Test {
protected:
    SeveralAlarmsTest()
    {
        dir.writeSettings("Yes");
        makeController();
    }
    void makeController()
    {
        Services services = fakes.services();
        services.autostart = &autostart;
        services.computerWakeup = &computerWakeup;
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
    }
    void SetUp() override { startUp(); }
    void startUp()
    {
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
    }
    // The program ends and starts again from its files, changed meanwhile as the step does.
    void restart(const std::function<void()> &whileOff = {})
    {
        controller->saveSettings(AlarmController::Then::Leave);
        if (whileOff)
            whileOff();
        state = SharedState();
        makeController();
        startUp();
    }
    // Every time check looks, as its timer would.
    void tickAt(const QTime &time)
    {
        fakes.clock.time = time;
        controller->checkTime();
    }
    // A second alarm, shown, set for the time.
    void addSetAlarm(int hour, int minute, const QString &message)
    {
        controller->newAlarm();
        controller->chooseHour(hour);
        controller->chooseMinute(minute);
        controller->setMessage(message);
        controller->setAlarm();
    }
    const AlarmList &alarms() const { return controller->alarms(); }
    QByteArray moreAlarms() const { return dir.read("alarms.dat"); }

    ProgramDir dir;
    QStringList log;
    FakeServices fakes;
    FakeAutostart autostart;
    FakeComputerWakeup computerWakeup;
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
};

// A user who never adds an alarm keeps alarm.dat and schedule.dat as they are, and never gets the other file; one
// who deletes back to one alarm loses it again, with alarm.dat as it was.
TEST_F(SeveralAlarmsTest, OneAlarmKeepsItsFilesAndNoOtherFile)
{
    controller->cancelAlarm();
    controller->setAlarm();
    const QByteArray alarmFile = dir.read("alarm.dat"), scheduleFile = dir.read("schedule.dat");
    EXPECT_FALSE(QFile::exists(dir.file("alarms.dat")));
    EXPECT_EQ(view.alarmLines.size(), 1);
    EXPECT_FALSE(view.deleteOffered) << "the window always shows an alarm";
    controller->deleteShownAlarm();
    EXPECT_EQ(alarms().count(), 1);

    controller->newAlarm();
    EXPECT_TRUE(QFile::exists(dir.file("alarms.dat")));
    EXPECT_EQ(dir.read("alarm.dat"), alarmFile) << "the first alarm stays in alarm.dat";
    controller->deleteShownAlarm();
    EXPECT_FALSE(QFile::exists(dir.file("alarms.dat")));
    EXPECT_EQ(dir.read("alarm.dat"), alarmFile);
    EXPECT_EQ(dir.read("schedule.dat"), scheduleFile);
    EXPECT_TRUE(fakes.errors.reported.isEmpty()) << fakes.errors.reported.join("\n").toStdString();
}

// New Alarm shows a new alarm, not set, at the next whole hour; the first keeps everything it had.
TEST_F(SeveralAlarmsTest, NewAlarmIsShownNotSetAtTheNextWholeHour)
{
    controller->newAlarm();
    EXPECT_EQ(alarms().count(), 2);
    EXPECT_EQ(alarms().shownIndex(), 1);
    EXPECT_EQ(view.hour, "08");
    EXPECT_EQ(view.minute, "00");
    EXPECT_EQ(view.message, "");
    EXPECT_FALSE(controller->model().isSet());
    EXPECT_TRUE(alarms().first().isSet());
    EXPECT_EQ(view.shownAlarm, 1);
    EXPECT_TRUE(view.deleteOffered);
    ASSERT_EQ(view.alarmLines.size(), 2);
    EXPECT_EQ(view.alarmLines[0], "07:30  Once  Set  Wake up");
    EXPECT_EQ(view.alarmLines[1], "08:00  Once  Not Set");
    EXPECT_EQ(view.caption, "07:30") << "the caption speaks of the set alarm";
}

// Each alarm keeps its own time, message, sound, repeat mode and days over a restart; the snooze length stays the
// program's.
TEST_F(SeveralAlarmsTest, EveryAlarmComesBackAfterARestart)
{
    addSetAlarm(6, 45, "Train");
    controller->chooseDays(AlarmDays::mondayToFriday());
    controller->repeatEveryFiveSeconds();
    controller->sounds().chooseNoSound();
    controller->newAlarm(); // a third, not set
    controller->chooseSnoozeLength(5);
    const QByteArray alarmFile = dir.read("alarm.dat");
    restart();
    ASSERT_EQ(alarms().count(), 3);
    EXPECT_EQ(dir.read("alarm.dat"), alarmFile);
    const AlarmModel &train = alarms().at(1);
    EXPECT_EQ(train.timeText(), "06:45");
    EXPECT_EQ(train.message(), "Train");
    EXPECT_TRUE(train.isSet());
    EXPECT_EQ(train.days(), AlarmDays::mondayToFriday());
    EXPECT_EQ(train.repeatMode(), RepeatMode::EveryFiveSeconds);
    EXPECT_EQ(train.sound(), AlarmSound::none());
    EXPECT_FALSE(alarms().at(2).isSet());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(alarms().at(i).snoozeMinutes(), 5) << "alarm " << i + 1;
    EXPECT_EQ(alarms().first().message(), "Wake up");
    EXPECT_EQ(view.alarmLines.value(1).left(7), "06:45  ");
    EXPECT_TRUE(fakes.errors.reported.isEmpty()) << fakes.errors.reported.join("\n").toStdString();
}

// A damaged alarm in the other alarms' file is reported by the file and the alarm, and the alarms that read well
// are kept, in order.
TEST_F(SeveralAlarmsTest, ADamagedAlarmIsReportedAndTheOthersKept)
{
    addSetAlarm(6, 0, "First other");
    addSetAlarm(6, 15, "Second other");
    addSetAlarm(6, 30, "Third other");
    restart([this] {
        QList<QByteArray> fields = dir.fields("alarms.dat");
        ASSERT_EQ(fields.size(), 3 * MoreAlarmsFile::kFieldsPerAlarm);
        fields[MoreAlarmsFile::kFieldsPerAlarm + 9] = "Someday"; // the second other alarm's days
        dir.writeFields("alarms.dat", fields);
    });
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    const QString report = fakes.errors.reported.first();
    EXPECT_TRUE(report.contains(dir.file("alarms.dat"))) << report.toStdString();
    EXPECT_TRUE(report.contains("alarm 3 (06:15)")) << report.toStdString();
    ASSERT_EQ(alarms().count(), 3);
    EXPECT_EQ(alarms().at(1).message(), "First other");
    EXPECT_EQ(alarms().at(2).message(), "Third other");
}

// A file cut short keeps the whole alarms before the cut.
TEST_F(SeveralAlarmsTest, AnAlarmCutShortIsReportedAndTheOnesBeforeKept)
{
    addSetAlarm(6, 0, "Whole");
    addSetAlarm(6, 15, "Cut short");
    restart([this] {
        QList<QByteArray> fields = dir.fields("alarms.dat");
        fields.resize(MoreAlarmsFile::kFieldsPerAlarm + 5);
        dir.writeFields("alarms.dat", fields);
    });
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_TRUE(fakes.errors.reported.first().contains("alarm 3 (06:15)"))
        << fakes.errors.reported.first().toStdString();
    ASSERT_EQ(alarms().count(), 2);
    EXPECT_EQ(alarms().at(1).message(), "Whole");
}

// A file that cannot be read at all is reported and left as it is: the next save does not lose the alarms in it.
TEST_F(SeveralAlarmsTest, AnUnreadableFileIsReportedAndLeftAsItIs)
{
    const QByteArray unreadable = RecordFile::serialize({QByteArray(70 * 1024, 'x')}); // a field too long
    restart([&] { dir.write("alarms.dat", unreadable); });
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_TRUE(fakes.errors.reported.first().contains(dir.file("alarms.dat")))
        << fakes.errors.reported.first().toStdString();
    EXPECT_EQ(alarms().count(), 1);
    controller->cancelAlarm();
    controller->setAlarm();
    EXPECT_EQ(dir.read("alarms.dat"), unreadable);
    EXPECT_EQ(fakes.errors.reported.size(), 1);
}

// Two alarms due in one minute ring one after the other: the window shows the one that rings, Cancel and Snooze act
// on it, and the second rings as soon as the first is answered.
TEST_F(SeveralAlarmsTest, TwoAlarmsDueInOneMinuteRingOneAfterTheOther)
{
    addSetAlarm(7, 30, "Second");
    controller->showAlarmAt(0);
    fakes.notifier.shown.clear();
    tickAt(QTime(7, 30));
    EXPECT_EQ(fakes.notifier.shown, QStringList({"ringing 07:30", "in line 07:30"}))
        << "the one in line is told at once, beside the one ringing";
    int ringing = 0;
    for (int i = 0; i < alarms().count(); ++i)
        ringing += alarms().at(i).ringing();
    EXPECT_EQ(ringing, 1) << "one rings at a time";
    const AlarmModel *first = &controller->model();
    EXPECT_TRUE(first->ringing());
    EXPECT_FALSE(controller->canChooseAlarm()) << "the window keeps showing the alarm that rings";
    EXPECT_EQ(view.message, first->message());

    controller->snooze();
    EXPECT_TRUE(first->snoozed());
    const AlarmModel *second = &controller->model();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->ringing()) << "the second rings as soon as the first is snoozed";
    EXPECT_EQ(view.message, second->message());
    EXPECT_EQ(fakes.notifier.shown.mid(2), QStringList({"withdrawn", "ringing 07:30", "none in line"}));

    controller->cancelAlarm();
    EXPECT_FALSE(second->isSet()) << "Cancel acts on the alarm that rings";
    EXPECT_TRUE(first->snoozed());
}

// Closing the window while one rings leaves the one waiting in line unrung: the next start looks for it again, and
// rings it late.
TEST_F(SeveralAlarmsTest, AnAlarmWaitingInLineIsNotRungAsTheProgramLeaves)
{
    addSetAlarm(7, 30, "Second");
    tickAt(QTime(7, 30));
    const AlarmModel &second = alarms().at(1);
    ASSERT_FALSE(second.ringing());
    controller->cancelAsTheProgramLeaves();
    EXPECT_FALSE(second.ringing());
    EXPECT_TRUE(fakes.notifier.shown.contains("none in line")) << "its notification goes with the program";
    restart();
    fakes.clock.time = QTime(7, 31);
    controller->checkTime();
    EXPECT_TRUE(alarms().at(1).ringing()) << "rung late at the next start";
    EXPECT_EQ(controller->model().message(), "Second");
}

// An alarm rings at its own time, never at another's; the window shows it as it goes off.
TEST_F(SeveralAlarmsTest, EachAlarmRingsAtItsOwnTime)
{
    addSetAlarm(7, 40, "Later");
    controller->showAlarmAt(0);
    controller->cancelAlarm(); // the first, 07:30, is not set
    controller->showAlarmAt(1);
    EXPECT_EQ(view.caption, "07:40");
    tickAt(QTime(7, 30));
    EXPECT_FALSE(alarms().at(0).ringing());
    EXPECT_FALSE(alarms().at(1).ringing());
    controller->showAlarmAt(0);
    tickAt(QTime(7, 40));
    EXPECT_TRUE(alarms().at(1).ringing());
    EXPECT_EQ(alarms().shownIndex(), 1) << "the window shows the alarm that rings";
    EXPECT_EQ(view.message, "Later");
}

// The caption names the soonest set alarm and how many more are set; the clock label's tooltip lists the next
// rings; the computer wakes for the soonest; the autostart entry is there while any is set.
TEST_F(SeveralAlarmsTest, TheSoonestAlarmLeadsTheCaptionTheWakeUpAndTheAutostartEntry)
{
    addSetAlarm(7, 45, "Later");
    addSetAlarm(7, 35, "Sooner");
    EXPECT_EQ(view.caption, "07:30 +2");
    EXPECT_EQ(view.nextRing.count('\n'), 2) << view.nextRing.toStdString();
    EXPECT_EQ(computerWakeup.at.toLocalTime().time(), QTime(7, 30)) << "due within the minute: at its own time";
    controller->showAlarmAt(0);
    controller->cancelAlarm();
    EXPECT_EQ(view.caption, "07:35 +1");
    EXPECT_EQ(computerWakeup.at.toLocalTime().time(), QTime(7, 34));
    EXPECT_EQ(autostart.followed.last(), true);
    for (int i : {1, 2}) {
        controller->showAlarmAt(i);
        controller->cancelAlarm();
    }
    EXPECT_EQ(autostart.followed.last(), false);
    EXPECT_EQ(view.caption, "Not Set");
}

// Deleting an alarm moves no other: each keeps its time, message and state, and the first takes alarm.dat when the
// first is the one deleted.
TEST_F(SeveralAlarmsTest, DeletingOneMovesNoOther)
{
    addSetAlarm(6, 0, "Second");
    addSetAlarm(6, 15, "Third");
    controller->showAlarmAt(1);
    controller->deleteShownAlarm();
    ASSERT_EQ(alarms().count(), 2);
    EXPECT_EQ(alarms().at(0).message(), "Wake up");
    EXPECT_EQ(alarms().at(1).message(), "Third");
    EXPECT_TRUE(alarms().at(1).isSet());
    EXPECT_EQ(alarms().shownIndex(), 0);
    EXPECT_EQ(view.message, "Wake up");
    EXPECT_EQ(fakes.wakeups.at.toLocalTime().time(), QTime(6, 15)) << "the wake-up follows the alarms left";
    fakes.wakeups.wake(); // wakes the checks left, and none deleted

    controller->deleteShownAlarm();
    ASSERT_EQ(alarms().count(), 1);
    EXPECT_EQ(alarms().first().message(), "Third");
    EXPECT_EQ(dir.fields("alarm.dat").value(3), "Third");
    EXPECT_FALSE(QFile::exists(dir.file("alarms.dat")));
    restart();
    EXPECT_EQ(alarms().first().timeText(), "06:15");
    EXPECT_TRUE(alarms().first().isSet());
}

// An alarm of the other file missed while the program was off is said missed, by itself.
TEST_F(SeveralAlarmsTest, TheMissedRuleAppliesToEachAlarm)
{
    controller->cancelAlarm();
    addSetAlarm(7, 35, "Missed one");
    controller->saveSettings(AlarmController::Then::Leave);
    state = SharedState();
    makeController();
    fakes.clock.time = QTime(9, 0);
    startUp();
    EXPECT_FALSE(alarms().at(1).isSet()) << "a once alarm missed is no longer set";
    EXPECT_TRUE(view.description.contains("07:35")) << view.description.toStdString();
}

} // namespace

namespace {

// Several alarms over days, against a small reference of their rules: random sequences of alarms added, set anew,
// cancelled and deleted, the clock running on minute by minute with every ring answered by a cancel or a snooze,
// and the program started again. After every step each alarm has rung at its own times (and its snooze's end)
// only, deleting one has moved no other, and alarm.dat with the other alarms' file hold the alarms as they are.
// ALARM_SEVERAL_ALARMS_RUNS sets how many sequences run.
class SeveralAlarmsWalk : public SeveralAlarmsTest {
protected:
    void SetUp() override {}

    struct RefAlarm {
        int id = 0;
        QTime time;
        bool everyDay = false;
        bool set = false;
        QDateTime snoozeEnd; // while snoozed
    };

    QDateTime now() const { return fakes.clock.now(); }
    // A time to set that is not the clock's own minute, so that it falls due at a look still to come.
    QTime someTime(std::mt19937 &random) const
    {
        for (;;) {
            const QTime time(7 + int(random() % 2), int(random() % 6) * 10);
            if (time.hour() != now().time().hour() || time.minute() != now().time().minute())
                return time;
        }
    }
    void show(int index)
    {
        controller->showAlarmAt(index);
        ASSERT_EQ(alarms().shownIndex(), index);
    }
    void setShown(RefAlarm &ref, std::mt19937 &random)
    {
        ref.time = someTime(random);
        ref.everyDay = random() % 2;
        ref.set = true;
        ref.snoozeEnd = QDateTime();
        controller->chooseDays(ref.everyDay ? AlarmDays::everyDay() : AlarmDays::once());
        controller->chooseHour(ref.time.hour());
        controller->chooseMinute(ref.time.minute());
        controller->setAlarm();
    }
    void cancelShown(RefAlarm &ref)
    {
        const bool wasSnoozed = ref.snoozeEnd.isValid();
        controller->cancelAlarm();
        ref.set = ref.set && ref.everyDay && wasSnoozed;
        ref.snoozeEnd = QDateTime();
    }
    // One minute on: which alarms ring in it, each answered as it rings, against the ones the reference says.
    void runOneMinute(std::mt19937 &random, std::ostringstream &trace)
    {
        if (fakes.clock.time == QTime(23, 59))
            fakes.clock.date = fakes.clock.date.addDays(1);
        fakes.clock.time = fakes.clock.time.addSecs(60);
        QStringList expected, rang;
        for (const RefAlarm &ref : refs)
            if (ref.set && (ref.snoozeEnd.isValid() ? ref.snoozeEnd <= now() : ref.time == fakes.clock.time))
                expected << QStringLiteral("A%1").arg(ref.id);
        controller->checkTime();
        for (int answered = 0; answered <= refs.size(); ++answered) {
            int ringing = -1;
            for (int i = 0; i < alarms().count(); ++i)
                if (alarms().at(i).ringing()) {
                    ASSERT_EQ(ringing, -1) << "two ring at once";
                    ringing = i;
                }
            if (ringing < 0)
                break;
            ASSERT_EQ(alarms().shownIndex(), ringing) << "the window shows the alarm that rings";
            RefAlarm &ref = refs[ringing];
            rang << QStringLiteral("A%1").arg(ref.id);
            if (random() % 2) {
                controller->snooze();
                ref.snoozeEnd = now().addSecs(10 * 60);
                trace << " snooze A" << ref.id;
            } else {
                controller->cancelAlarm();
                ref.set = ref.everyDay;
                ref.snoozeEnd = QDateTime();
                trace << " cancel A" << ref.id;
            }
        }
        std::sort(expected.begin(), expected.end());
        std::sort(rang.begin(), rang.end());
        ASSERT_EQ(rang, expected) << "at " << now().toString(Qt::ISODate).toStdString();
    }
    // The alarms as the reference has them, against the models and the files.
    void checkAlarmsAndFiles()
    {
        ASSERT_EQ(alarms().count(), refs.size());
        QList<QByteArray> fields = dir.fields("alarm.dat").mid(0, SettingsFile::kFieldCount);
        const bool moreFile = QFile::exists(dir.file("alarms.dat"));
        ASSERT_EQ(moreFile, refs.size() > 1) << "the other alarms' file only while there are others";
        if (moreFile) {
            const QList<QByteArray> more = dir.fields("alarms.dat");
            ASSERT_EQ(more.size(), (refs.size() - 1) * MoreAlarmsFile::kFieldsPerAlarm);
            for (qsizetype start = 0; start < more.size(); start += MoreAlarmsFile::kFieldsPerAlarm)
                fields << more.mid(start, SettingsFile::kFieldCount);
        }
        for (int i = 0; i < refs.size(); ++i) {
            const RefAlarm &ref = refs[i];
            const AlarmModel &alarm = alarms().at(i);
            const QByteArray name = "A" + QByteArray::number(ref.id);
            EXPECT_EQ(alarm.message(), QString::fromLatin1(name)) << "alarm " << i + 1 << " moved";
            EXPECT_EQ(alarm.isSet(), ref.set) << name.constData();
            EXPECT_EQ(alarm.snoozed(), ref.snoozeEnd.isValid()) << name.constData();
            const QList<QByteArray> inFile = fields.mid(i * SettingsFile::kFieldCount, SettingsFile::kFieldCount);
            EXPECT_EQ(inFile.value(3), name) << "in the files";
            EXPECT_EQ(inFile.value(4), ref.set ? "Yes" : "No") << name.constData() << " in the files";
            if (ref.id != 0) {
                EXPECT_EQ(inFile.value(1), ref.time.toString("HH").toLatin1()) << name.constData();
                EXPECT_EQ(inFile.value(2), ref.time.toString("mm").toLatin1()) << name.constData();
            }
        }
    }

    QList<RefAlarm> refs;
};

TEST_F(SeveralAlarmsWalk, EachAlarmRingsAtItsOwnTimesAndTheFilesFollow)
{
    const int runs = qEnvironmentVariableIsSet("ALARM_SEVERAL_ALARMS_RUNS")
                         ? qEnvironmentVariableIntValue("ALARM_SEVERAL_ALARMS_RUNS")
                         : 20;
    for (int run = 0; run < runs && !HasFatalFailure() && !HasFailure(); ++run) {
        const unsigned seed = 1000 + run;
        std::mt19937 random(seed);
        std::ostringstream trace;
        fakes.clock.date = QDate(2026, 12, 13);
        fakes.clock.time = QTime(6, 55);
        dir.writeSettings("No");
        QFile::remove(dir.file("alarms.dat"));
        QFile::remove(dir.file("schedule.dat"));
        state = SharedState();
        makeController();
        startUp();
        controller->setMessage("A0");
        refs = {RefAlarm{0, QTime(7, 30), false, false, {}}};
        int nextId = 1;
        for (int step = 0; step < 40 && !HasFatalFailure() && !HasFailure(); ++step) {
            const int index = int(random() % refs.size());
            switch (random() % 7) {
            case 0: // New Alarm, set
                if (refs.size() >= 5)
                    break;
                controller->newAlarm();
                controller->setMessage(QStringLiteral("A%1").arg(nextId));
                refs.append(RefAlarm{nextId++});
                setShown(refs.last(), random);
                trace << " | new A" << refs.last().id << ' ' << refs.last().time.toString().toStdString()
                      << (refs.last().everyDay ? " every day" : " once");
                break;
            case 1: // set anew
                show(index);
                setShown(refs[index], random);
                trace << " | set A" << refs[index].id << ' ' << refs[index].time.toString().toStdString()
                      << (refs[index].everyDay ? " every day" : " once");
                break;
            case 2:
                show(index);
                cancelShown(refs[index]);
                trace << " | cancel A" << refs[index].id;
                break;
            case 3:
                if (refs.size() == 1)
                    break;
                show(index);
                controller->deleteShownAlarm();
                trace << " | delete A" << refs[index].id;
                refs.removeAt(index);
                break;
            case 4:
                trace << " | restart";
                restart();
                // The first look, which the program takes as soon as its event loop runs: a time chosen after it
                // that has passed today is due tomorrow, not rung late.
                controller->checkTime();
                break;
            default: {
                const int minutes = 1 + int(random() % 90);
                trace << " | run on " << minutes;
                for (int m = 0; m < minutes && !HasFatalFailure(); ++m)
                    runOneMinute(random, trace);
            }
            }
            controller->saveSettings(); // a message typed is written after a pause: at once here
            checkAlarmsAndFiles();
        }
        if (HasFailure())
            ADD_FAILURE() << "seed " << seed << ":" << trace.str();
    }
}

} // namespace
