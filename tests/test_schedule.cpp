// The alarm's days and snooze: schedule.dat as it is written and read, damaged and hostile ones at start-up, and
// when an alarm on chosen weekdays was last due and is next due, on the nights the clock changes too.

#include "Fakes.h"
#include "TestSupport.h"
#include "TrapFiles.h"
#include "core/Paths.h"
#include "core/Schedule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// A schedule as a failed check prints it: its fields as schedule.dat holds them.
static void PrintTo(const Schedule &schedule, std::ostream *os)
{
    const auto instant = [](const QDateTime &t) {
        return t.isValid() ? t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString()
                           : std::string("none");
    };
    *os << "snooze " << schedule.snoozeMinutes << " min, snoozed until " << instant(schedule.snoozedUntil)
        << ", dealt with until " << instant(schedule.progress.dealtUntil) << " and through "
        << schedule.progress.dealtThrough.toString(Qt::ISODate).toStdString() << ", days";
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (schedule.days.contains(Qt::DayOfWeek(day)))
            *os << ' ' << day;
    if (schedule.days.isOnce())
        *os << " once";
}

namespace {

using Fields = QList<QByteArray>;

// The days of a set, in any order.
AlarmDays daysOf(std::initializer_list<Qt::DayOfWeek> list)
{
    AlarmDays days;
    for (const Qt::DayOfWeek day : list)
        days = days.toggled(day);
    return days;
}

const AlarmDays kWeekend = daysOf({Qt::Saturday, Qt::Sunday});

// An instant written as the tables write it: a time on the local clock ("2026-12-14T07:30"), or in UTC with a
// final Z, for the nights the clock changes. Read only once the test has set the zone; "" is no instant.
QDateTime instant(const char *text)
{
    if (!*text)
        return {};
    const QDateTime read = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    EXPECT_TRUE(read.isValid()) << text;
    return read.toLocalTime();
}

// ---- schedule.dat ------------------------------------------------------------------------------------------------

// Berlin's clock: an hour ahead of UTC in winter, two in summer.
class ScheduleFileTest : public testing::Test {
protected:
    QString path() const { return schedulePath(dir.path()); }
    std::optional<Schedule> read() { return ScheduleFile::read(path(), &error); }

    LocalZone zone{"Europe/Berlin"};
    ProgramDir dir;
    QString error = QStringLiteral("left from before");
};

struct SavedSchedule {
    const char *name;
    AlarmDays days;
    int snoozeMinutes;
    const char *snoozedUntil;
    const char *dealtUntil;
    QDate dealtThrough;
    Fields fields; // what schedule.dat holds
    int stopRingingMinutes = 0;
};

void PrintTo(const SavedSchedule &c, std::ostream *os)
{
    *os << c.name;
}

const SavedSchedule kSavedSchedules[] = {
    {"onceNotSet", AlarmDays::once(), 10, "", "", {}, {"Once", "10", "", "", "", "Never"}},
    {"weekdaysSnoozing",
     AlarmDays::mondayToFriday(),
     5,
     "2026-12-14T07:40",
     "2026-12-14T07:30",
     QDate(2026, 12, 14),
     {"Mon Tue Wed Thu Fri", "5", "2026-12-14T07:40:00+01:00", "2026-12-14T07:30:00+01:00", "2026-12-14", "Never"}},
    // The furthest a snooze end may lie from what was dealt with: the longest snooze.
    {"snoozeEndTheLongestSnoozeAfterWhatWasDealtWith",
     AlarmDays::once(),
     30,
     "2026-12-14T08:00",
     "2026-12-14T07:30",
     QDate(2026, 12, 14),
     {"Once", "30", "2026-12-14T08:00:00+01:00", "2026-12-14T07:30:00+01:00", "2026-12-14", "Never"}},
    {"weekendInSummer",
     kWeekend,
     15,
     "",
     "2026-07-04T08:59:59",
     {},
     {"Sat Sun", "15", "", "2026-07-04T08:59:59+02:00", "", "Never"}},
    {"everyDayGivenInUtc",
     AlarmDays::everyDay(),
     30,
     "2026-12-14T06:40Z",
     "2026-12-14T06:30Z",
     QDate(2026, 12, 14),
     {"Mon Tue Wed Thu Fri Sat Sun", "30", "2026-12-14T07:40:00+01:00", "2026-12-14T07:30:00+01:00", "2026-12-14",
      "Never"}},
    // Chosen in any order, written Monday first.
    {"daysChosenOutOfOrder",
     daysOf({Qt::Sunday, Qt::Friday, Qt::Monday, Qt::Wednesday}),
     10,
     "",
     "",
     {},
     {"Mon Wed Fri Sun", "10", "", "", "", "Never"}},
    // The night summer time ends the clock reads 02:15 twice: the offset keeps the two apart.
    {"bothPassesOfTheRepeatedHour",
     daysOf({Qt::Sunday}),
     10,
     "2026-10-25T01:15Z",
     "2026-10-25T00:50Z",
     QDate(2026, 10, 25),
     {"Sun", "10", "2026-10-25T02:15:00+01:00", "2026-10-25T02:50:00+02:00", "2026-10-25", "Never"}},
    // A snooze from the first pass into the second.
    {"snoozeOverTheRepeatedHour",
     daysOf({Qt::Sunday}),
     30,
     "2026-10-25T00:45Z",
     "2026-10-25T00:15Z",
     QDate(2026, 10, 25),
     {"Sun", "30", "2026-10-25T02:45:00+02:00", "2026-10-25T02:15:00+02:00", "2026-10-25", "Never"}},
    // How long it rings unanswered: a setting of its own beside the alarm.
    {"stopsRingingAfterThirtyMinutes", AlarmDays::once(), 10, "", "", {}, {"Once", "10", "", "", "", "30"}, 30},
};

class SavedScheduleTest : public ScheduleFileTest, public testing::WithParamInterface<SavedSchedule> {};

TEST_P(SavedScheduleTest, IsWrittenAsItsFieldsAndReadBackTheSame)
{
    const SavedSchedule &c = GetParam();
    const Schedule schedule{c.days,
                            c.snoozeMinutes,
                            instant(c.snoozedUntil),
                            {instant(c.dealtUntil), c.dealtThrough},
                            c.stopRingingMinutes};
    ASSERT_TRUE(ScheduleFile::write(path(), schedule, &error)) << error.toStdString();
    EXPECT_EQ(dir.fields("schedule.dat"), c.fields);
    EXPECT_EQ(read(), schedule);
    EXPECT_EQ(error, "");
}

INSTANTIATE_TEST_SUITE_P(Schedule, SavedScheduleTest, testing::ValuesIn(kSavedSchedules),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleFileTest, IsAQuotedLineRecordFile)
{
    const Schedule schedule{kWeekend, 15, instant("2026-12-13T09:15"), {instant("2026-12-13T09:00"), {}}};
    ASSERT_TRUE(ScheduleFile::write(path(), schedule, &error));
    EXPECT_EQ(dir.read("schedule.dat"), QByteArray("\"Sat Sun\"\r\n\"15\"\r\n\"2026-12-13T09:15:00+01:00\"\r\n"
                                                   "\"2026-12-13T09:00:00+01:00\"\r\n\"\"\r\n\"Never\"\r\n"));
}

TEST_F(ScheduleFileTest, WritingReplacesTheWholeFile)
{
    ASSERT_TRUE(ScheduleFile::write(
        path(), {AlarmDays::everyDay(), 30, instant("2026-12-14T07:40"), {instant("2026-12-14T07:30"), {}}}, &error));
    ASSERT_TRUE(ScheduleFile::write(path(), Schedule{}, &error));
    EXPECT_EQ(dir.fields("schedule.dat"), Fields({"Once", "10", "", "", "", "Never"}));
}

// A file written by a later Alarm may hold more; what this one knows is still in its place.
TEST_F(ScheduleFileTest, FieldsAfterTheEighthAreLeftAlone)
{
    dir.writeFields("schedule.dat", {"Mon", "5", "", "", "", "10", "", "", "something new"});
    EXPECT_EQ(read(), (Schedule{daysOf({Qt::Monday}), 5, {}, {}, 10}));
}

// The Alarm before wrote five fields: its alarm rings until answered, as it did then.
TEST_F(ScheduleFileTest, AFileOfTheEarlierFiveFieldsRingsUntilAnswered)
{
    dir.writeFields("schedule.dat", {"Mon", "5", "", "", ""});
    EXPECT_EQ(read(), (Schedule{daysOf({Qt::Monday}), 5, {}, {}, 0}));
}

// An earlier Alarm wrote four fields, the fourth the next due time: everything before it was dealt with, so that an
// alarm set then still rings at that time and none before.
TEST_F(ScheduleFileTest, AFileOfTheEarlierFourFieldsReadsAsDealtWithUntilItsNextDueTime)
{
    dir.writeFields("schedule.dat", {"Sat Sun", "10", "", "2026-12-19T09:00:00+01:00"});
    EXPECT_EQ(read(), (Schedule{kWeekend, 10, {}, {instant("2026-12-19T08:59:59"), {}}}));
    dir.writeFields("schedule.dat", {"Sat Sun", "10", "", "2026-12-19"});
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_TRUE(error.contains("its next due time \"2026-12-19\"")) << error.toStdString();
}

struct AbsentFile {
    const char *name;
    void (*make)(const QString &path);
};

void PrintTo(const AbsentFile &c, std::ostream *os)
{
    *os << c.name;
}

class AbsentFileTest : public ScheduleFileTest, public testing::WithParamInterface<AbsentFile> {};

// A program folder from before schedule.dat: no schedule, and nothing to report.
TEST_P(AbsentFileTest, IsNoScheduleAndNoError)
{
    GetParam().make(path());
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(error, "");
}

INSTANTIATE_TEST_SUITE_P(Schedule, AbsentFileTest,
                         testing::Values(AbsentFile{"noFile", [](const QString &) {}},
                                         AbsentFile{"linkToNothing",
                                                    [](const QString &path) {
                                                        ASSERT_TRUE(QFile::link(path + ".gone", path));
                                                    }}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file whose fields the program cannot take, and what its error names besides the file.
struct DamagedSchedule {
    const char *name;
    Fields fields;
    const char *fault;
};

void PrintTo(const DamagedSchedule &c, std::ostream *os)
{
    *os << c.name;
}

// A whole file with one field changed.
Fields with(int field, const QByteArray &value)
{
    Fields fields{"Mon Tue Wed Thu Fri",       "10",         "2026-12-14T07:40:00+01:00",
                  "2026-12-14T07:30:00+01:00", "2026-12-14", "Never"};
    fields[field] = value;
    return fields;
}

const DamagedSchedule kDamagedSchedules[] = {
    {"unknownDay", with(0, "Mon Mun"), "its days \"Mon Mun\" hold \"Mun\""},
    {"lowerCaseDay", with(0, "mon"), "\"mon\""},
    {"wholeDayName", with(0, "Monday"), "\"Monday\""},
    {"dayTwice", with(0, "Mon Tue Mon"), "name Mon twice"},
    {"noDays", with(0, ""), "its days are missing"},
    {"onceWithADay", with(0, "Once Mon"), "hold \"Once\""},
    {"twoSpaces", with(0, "Mon  Tue"), "hold \"\""},
    {"commas", with(0, "Mon,Tue"), "\"Mon,Tue\""},
    {"lengthNotOffered", with(1, "7"), "its snooze length \"7\" is not 5, 10, 15 or 30 minutes"},
    {"lengthWithALeadingZero", with(1, "05"), "snooze length \"05\""},
    {"lengthWithASpace", with(1, " 5"), "snooze length \" 5\""},
    {"lengthWithItsUnit", with(1, "10 minutes"), "snooze length \"10 minutes\""},
    {"noLength", with(1, ""), "snooze length \"\""},
    {"snoozeEndNotADate", with(2, "tomorrow"), "its snooze end \"tomorrow\""},
    {"snoozeEndWithoutItsOffset", with(2, "2026-12-14T07:40:00"), "snooze end \"2026-12-14T07:40:00\""},
    {"snoozeEndInMonth13", with(2, "2026-13-14T07:40:00+01:00"), "snooze end \"2026-13-14T07:40:00+01:00\""},
    {"dealtWithDayOnly", with(3, "2026-12-15"), "its time dealt with \"2026-12-15\""},
    {"dealtWithAsSeconds", with(3, "1797319800"), "time dealt with \"1797319800\""},
    {"dayDealtWithNamed", with(4, "Monday"), "its day dealt with \"Monday\""},
    {"dayDealtWithInMonth13", with(4, "2026-13-14"), "day dealt with \"2026-13-14\""},
    {"stopRingingNotOffered", with(5, "15"), "its time to stop ringing \"15\" is not Never, 5, 10 or 30 minutes"},
    {"stopRingingNeverInOtherWords", with(5, "0"), "time to stop ringing \"0\""},
    {"stopRingingEmpty", with(5, ""), "time to stop ringing \"\""},
    // A snooze end that does not fit what was dealt with: it would keep the alarm silent at its time.
    {"snoozeEndSixDaysAfterTheDueTime", with(2, "2026-12-20T07:40:00+01:00"),
     "its snooze end \"2026-12-20T07:40:00+01:00\" is not within 30 minutes after its time dealt with "
     "\"2026-12-14T07:30:00+01:00\""},
    {"snoozeEndAMinuteTooFar", with(2, "2026-12-14T08:01:00+01:00"), "snooze end \"2026-12-14T08:01:00+01:00\" is not"},
    {"snoozeEndBeforeWhatWasDealtWith", with(2, "2026-12-14T07:29:59+01:00"),
     "snooze end \"2026-12-14T07:29:59+01:00\" is not"},
    {"snoozeEndAsFarInAnotherOffset", with(2, "2026-12-14T07:40:00+00:00"),
     "snooze end \"2026-12-14T07:40:00+00:00\" is not"},
    {"snoozeEndWithoutATimeDealtWith", with(3, ""),
     "its snooze end \"2026-12-14T07:40:00+01:00\" comes without a time dealt with"},
    // Shown in a message box: a long field is cut short.
    {"longDays", with(0, QByteArray(20000, 'x')), "its days \"xxxxxxxxxx"},
    {"threeFields", with(0, "Mon").mid(0, 3), "it holds 3 of the 4 fields"},
};

class DamagedScheduleTest : public ScheduleFileTest, public testing::WithParamInterface<DamagedSchedule> {};

TEST_P(DamagedScheduleTest, IsRefusedNamingTheFileAndTheFault)
{
    dir.writeFields("schedule.dat", GetParam().fields);
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_TRUE(error.contains(path())) << error.toStdString();
    EXPECT_TRUE(error.contains(GetParam().fault)) << error.toStdString();
    EXPECT_LT(error.size(), 400) << "a report of a few lines";
}

INSTANTIATE_TEST_SUITE_P(Schedule, DamagedScheduleTest, testing::ValuesIn(kDamagedSchedules),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Start-up ----------------------------------------------------------------------------------------------------

class LoadScheduleTest : public ScheduleFileTest {
protected:
    Schedule load() { return loadSchedule(dir.path(), errors); }
    RecordingErrors errors;
};

TEST_F(LoadScheduleTest, WithoutAFileTheAlarmRingsOnceWithATenMinuteSnoozeAndNothingIsReported)
{
    const Schedule schedule = load();
    EXPECT_EQ(schedule, Schedule{});
    EXPECT_TRUE(schedule.days.isOnce());
    EXPECT_EQ(schedule.snoozeMinutes, 10);
    EXPECT_FALSE(schedule.snoozedUntil.isValid());
    EXPECT_EQ(schedule.progress, RingProgress{});
    EXPECT_EQ(errors.reported, QStringList());
}

TEST_F(LoadScheduleTest, ReadsTheSavedScheduleAndRemovesWhatAKilledSaveLeft)
{
    const Schedule saved{kWeekend, 5, instant("2026-12-13T09:05"), {instant("2026-12-13T08:55"), QDate(2026, 12, 13)}};
    ASSERT_TRUE(ScheduleFile::write(path(), saved, &error));
    dir.write("schedule.dat.aBcDeF", "\"Mon\"\r\n");
    EXPECT_EQ(load(), saved);
    EXPECT_EQ(errors.reported, QStringList());
    EXPECT_FALSE(QFile::exists(dir.file("schedule.dat.aBcDeF")));
}

TEST_F(LoadScheduleTest, ADamagedFileIsReportedOnceAndTheDefaultUsedWithoutTouchingTheFile)
{
    const QByteArray bytes = RecordFile::serialize(with(1, "7"));
    dir.write("schedule.dat", bytes);
    EXPECT_EQ(load(), Schedule{});
    ASSERT_EQ(errors.reported.size(), 1);
    const QString report = errors.reported[0];
    EXPECT_TRUE(report.startsWith(path() + " is damaged: its snooze length \"7\"")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("\n\nAlarm goes on as if it were not there: the alarm rings once, with a snooze of "
                                "10 minutes."))
        << report.toStdString();
    EXPECT_EQ(dir.read("schedule.dat"), bytes);
}

class TrapScheduleTest : public LoadScheduleTest, public testing::WithParamInterface<TrapFile> {};

// Start-up runs in a child process that SIGALRM ends where it would hang, failing the check; the child prints the
// one report it got and exits with status 1 when it went on with the default schedule.
TEST_P(TrapScheduleTest, IsReportedAtOnceAndTheDefaultUsed)
{
    GetParam().make(path());
    EXPECT_EXIT(
        {
            ::alarm(60);
            const bool usedDefault = load() == Schedule{};
            std::fprintf(stderr, "%s\n", qUtf8Printable(errors.reported.join("\n---\n")));
            std::exit(usedDefault && errors.reported.size() == 1 ? 1 : 0);
        },
        testing::ExitedWithCode(1),
        QStringLiteral("Cannot read .*/schedule.dat: %1").arg(GetParam().reason).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Schedule, TrapScheduleTest, testing::ValuesIn(kTrapFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- When the alarm is due ---------------------------------------------------------------------------------------

// In December 2026 the 11th is a Friday, the 14th a Monday. In Berlin, summer time begins at 01:00 UTC on Sunday
// 29 March (02:00 CET becomes 03:00 CEST) and ends at 01:00 UTC on Sunday 25 October (03:00 CEST becomes
// 02:00 CET).
class DueTest : public testing::Test {
protected:
    LocalZone zone{"Europe/Berlin"};
};

// A time reached as a failed check prints it: the instant in UTC and the day whose time it was.
QString described(const std::optional<TimeReached> &reached)
{
    if (!reached)
        return QStringLiteral("never");
    return reached->instant.toUTC().toString(Qt::ISODateWithMs) + " on " + reached->day.toString(Qt::ISODate);
}

// What the functions should give for a table's instant: the day is the one the local clock reads then.
QString expected(const char *text)
{
    if (!text)
        return QStringLiteral("never");
    const QDateTime at = instant(text);
    return described(TimeReached{at, at.date()});
}

QTime timeOfDay(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("hh:mm"));
}

struct LastDue {
    const char *name;
    const char *alarm;
    AlarmDays days;
    const char *after;
    const char *until;
    const char *reached; // nullptr for none
};

void PrintTo(const LastDue &c, std::ostream *os)
{
    *os << c.name;
}

const LastDue kLastDue[] = {
    {"weekdaysOverAWeekend", "07:30", AlarmDays::mondayToFriday(), "2026-12-11T07:00", "2026-12-14T09:00",
     "2026-12-14T07:30"},
    {"weekendOverAWeekend", "07:30", kWeekend, "2026-12-11T07:00", "2026-12-14T09:00", "2026-12-13T07:30"},
    {"onlyDaysNotDue", "07:30", AlarmDays::mondayToFriday(), "2026-12-11T08:00", "2026-12-14T07:00", nullptr},
    {"onceIsDueEveryDay", "07:30", AlarmDays::once(), "2026-12-11T07:00", "2026-12-13T09:00", "2026-12-13T07:30"},
    {"theEndIsIn", "07:30", AlarmDays::mondayToFriday(), "2026-12-13T12:00", "2026-12-14T07:30", "2026-12-14T07:30"},
    {"theStartIsOut", "07:30", AlarmDays::mondayToFriday(), "2026-12-14T07:30", "2026-12-14T09:00", nullptr},
    {"weeklyOverAMonth", "07:30", daysOf({Qt::Sunday}), "2026-11-01T00:00", "2026-12-19T12:00", "2026-12-13T07:30"},
    {"skippedTimeOnADueDay", "02:30", daysOf({Qt::Sunday}), "2026-03-28T12:00", "2026-03-29T12:00",
     "2026-03-29T01:00Z"},
    {"skippedTimeOnADayNotDue", "02:30", daysOf({Qt::Saturday}), "2026-03-27T12:00", "2026-03-30T12:00",
     "2026-03-28T01:30Z"},
    // Last: the second pass.
    {"repeatedTimeOnADueDay", "02:15", daysOf({Qt::Sunday}), "2026-10-24T12:00", "2026-10-25T12:00",
     "2026-10-25T01:15Z"},
    {"repeatedTimeOnADayNotDue", "02:15", daysOf({Qt::Saturday}), "2026-10-23T12:00", "2026-10-26T12:00",
     "2026-10-24T00:15Z"},
    {"endBetweenThePasses", "02:15", AlarmDays::once(), "2026-10-24T12:00", "2026-10-25T00:20Z", "2026-10-25T00:15Z"},
};

class LastDueTest : public DueTest, public testing::WithParamInterface<LastDue> {};

TEST_P(LastDueTest, IsTheLastTimeReachedOnADueDay)
{
    const LastDue &c = GetParam();
    EXPECT_EQ(described(lastDueReached(timeOfDay(c.alarm), c.days, instant(c.after), instant(c.until))),
              expected(c.reached));
}

INSTANTIATE_TEST_SUITE_P(Schedule, LastDueTest, testing::ValuesIn(kLastDue),
                         [](const auto &info) { return std::string(info.param.name); });

struct NextDue {
    const char *name;
    const char *alarm;
    AlarmDays days;
    const char *after;
    const char *due;
};

void PrintTo(const NextDue &c, std::ostream *os)
{
    *os << c.name;
}

const NextDue kNextDue[] = {
    {"weekdaysFromFridayMorning", "07:30", AlarmDays::mondayToFriday(), "2026-12-11T08:00", "2026-12-14T07:30"},
    {"weekdaysFromMondayMorning", "07:30", AlarmDays::mondayToFriday(), "2026-12-14T07:00", "2026-12-14T07:30"},
    {"aMomentBefore", "07:30", AlarmDays::mondayToFriday(), "2026-12-14T07:29:59.999", "2026-12-14T07:30"},
    {"exactlyAtTheTime", "07:30", AlarmDays::mondayToFriday(), "2026-12-14T07:30", "2026-12-15T07:30"},
    {"weekendFromFriday", "07:30", kWeekend, "2026-12-11T08:00", "2026-12-12T07:30"},
    {"sundaysFromSundayAfterTheTime", "07:30", daysOf({Qt::Sunday}), "2026-12-13T08:00", "2026-12-20T07:30"},
    {"onceFromTheEvening", "07:30", AlarmDays::once(), "2026-12-11T20:00", "2026-12-12T07:30"},
    {"midnight", "00:00", AlarmDays::once(), "2026-12-11T23:59", "2026-12-12T00:00"},
    {"lastMinuteOfTheDay", "23:59", AlarmDays::mondayToFriday(), "2026-12-11T23:59:30", "2026-12-14T23:59"},
    // Half past midnight on Monday in Berlin is still Sunday in UTC.
    {"afterGivenInUtc", "00:45", daysOf({Qt::Monday}), "2026-12-13T23:30Z", "2026-12-14T00:45"},
    {"skippedTimeReachedAtTheJump", "02:30", daysOf({Qt::Sunday}), "2026-03-28T12:00", "2026-03-29T01:00Z"},
    {"skippedTimeAfterTheJump", "02:30", AlarmDays::once(), "2026-03-29T01:10Z", "2026-03-30T00:30Z"},
    // The first pass, as the time check rings at the first minute that reads the time.
    {"repeatedTimeFirstPass", "02:15", daysOf({Qt::Sunday}), "2026-10-24T12:00", "2026-10-25T00:15Z"},
    {"repeatedTimeBetweenThePasses", "02:15", AlarmDays::once(), "2026-10-25T00:20Z", "2026-10-25T01:15Z"},
    {"repeatedTimeAtTheFirstPass", "02:15", AlarmDays::once(), "2026-10-25T00:15Z", "2026-10-25T01:15Z"},
    {"repeatedTimeAfterBothPasses", "02:15", AlarmDays::once(), "2026-10-25T01:20Z", "2026-10-26T01:15Z"},
};

class NextDueTest : public DueTest, public testing::WithParamInterface<NextDue> {};

TEST_P(NextDueTest, IsTheFirstTimeReachedOnADueDayAfterTheStart)
{
    const NextDue &c = GetParam();
    EXPECT_EQ(described(nextDue(timeOfDay(c.alarm), c.days, instant(c.after))), expected(c.due));
}

INSTANTIATE_TEST_SUITE_P(Schedule, NextDueTest, testing::ValuesIn(kNextDue),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// ---- A day skipped and an alarm on a date ------------------------------------------------------------------------

namespace {

struct CalendarDue {
    const char *name;
    const char *zone;
    const char *alarm;
    DueDays days;
    const char *dealtUntil; // with the day dealt with: what the alarm dealt with
    QDate dealtThrough;
    const char *since; // the last look; "" for none
    const char *now;
    const char *passed; // nullptr: never
    const char *next;
};

void PrintTo(const CalendarDue &c, std::ostream *os)
{
    *os << c.name;
}

const QDate kFriday18(2026, 12, 18);

const CalendarDue kCalendarDue[] = {
    // A date is looked at however far ahead it lies, and rings at its time on that day's clock (summer time).
    {"dateHalfAYearAhead",
     "Europe/Berlin",
     "07:30",
     {{}, QDate(2027, 6, 18)},
     "",
     {},
     "",
     "2026-12-14T12:00",
     nullptr,
     "2027-06-18T05:30Z"},
    {"dateTodayBeforeItsTime",
     "Europe/Berlin",
     "07:30",
     {{}, kFriday18},
     "",
     {},
     "",
     "2026-12-18T07:00",
     nullptr,
     "2026-12-18T07:30"},
    {"dateNotOnOtherDays",
     "Europe/Berlin",
     "07:30",
     {{}, kFriday18},
     "2026-12-14T07:00",
     {},
     "",
     "2026-12-16T07:31",
     nullptr,
     "2026-12-18T07:30"},
    {"dateReachedUnseen",
     "Europe/Berlin",
     "07:30",
     {{}, kFriday18},
     "",
     {},
     "2026-12-18T07:00",
     "2026-12-18T07:31",
     "2026-12-18T07:30",
     nullptr},
    {"dateRang",
     "Europe/Berlin",
     "07:30",
     {{}, kFriday18},
     "2026-12-18T07:30",
     kFriday18,
     "",
     "2026-12-18T08:00",
     nullptr,
     nullptr},
    // The program off for weeks: the date is found however far back it lies.
    {"dateMissedWeeksAgo",
     "Europe/Berlin",
     "07:30",
     {{}, kFriday18},
     "2026-11-01T00:00",
     {},
     "",
     "2027-01-20T00:00",
     "2026-12-18T07:30",
     nullptr},
    {"dateOnTheNightSummerTimeBegins",
     "Europe/Berlin",
     "02:30",
     {{}, QDate(2026, 3, 29)},
     "",
     {},
     "",
     "2026-03-28T12:00",
     nullptr,
     "2026-03-29T01:00Z"},
    {"dateOnTheNightSummerTimeEnds",
     "Europe/Berlin",
     "02:15",
     {{}, QDate(2026, 10, 25)},
     "",
     {},
     "",
     "2026-10-24T12:00",
     nullptr,
     "2026-10-25T00:15Z"},
    // The same date and time after a flight: 07:30 on the clock where the computer is.
    {"dateInTokyo",
     "Asia/Tokyo",
     "07:30",
     {{}, kFriday18},
     "",
     {},
     "",
     "2026-12-17T12:00Z",
     nullptr,
     "2026-12-17T22:30Z"},
    {"dateInNewYork",
     "America/New_York",
     "07:30",
     {{}, kFriday18},
     "",
     {},
     "",
     "2026-12-17T12:00Z",
     nullptr,
     "2026-12-18T12:30Z"},
    {"skippedMonday",
     "Europe/Berlin",
     "07:30",
     {AlarmDays::mondayToFriday(), {}, QDate(2026, 12, 14)},
     "",
     {},
     "",
     "2026-12-13T12:00",
     nullptr,
     "2026-12-15T07:30"},
    {"skippedFridayGoesOnToMonday",
     "Europe/Berlin",
     "07:30",
     {AlarmDays::mondayToFriday(), {}, kFriday18},
     "",
     {},
     "",
     "2026-12-17T08:00",
     nullptr,
     "2026-12-21T07:30"},
    // A weekly alarm whose next day is skipped rings in two weeks.
    {"skippedWeeklyTwoWeeksAhead",
     "Europe/Berlin",
     "07:30",
     {daysOf({Qt::Monday}), {}, QDate(2026, 12, 21)},
     "",
     {},
     "",
     "2026-12-14T08:00",
     nullptr,
     "2026-12-28T07:30"},
    {"skippedDayPassesSilent",
     "Europe/Berlin",
     "07:30",
     {AlarmDays::everyDay(), {}, QDate(2026, 12, 15)},
     "",
     {},
     "2026-12-15T07:00",
     "2026-12-15T07:31",
     nullptr,
     "2026-12-16T07:30"},
    // A suspend over the day before and the day skipped: the day before passed unseen.
    {"suspendOverTheSkippedDay",
     "Europe/Berlin",
     "07:30",
     {AlarmDays::everyDay(), {}, QDate(2026, 12, 15)},
     "",
     {},
     "2026-12-14T07:00",
     "2026-12-15T08:00",
     "2026-12-14T07:30",
     "2026-12-16T07:30"},
    {"skippedOnTheNightSummerTimeEnds",
     "Europe/Berlin",
     "02:15",
     {AlarmDays::everyDay(), {}, QDate(2026, 10, 25)},
     "",
     {},
     "",
     "2026-10-24T12:00",
     nullptr,
     "2026-10-26T01:15Z"},
    {"skippedOnTheNightSummerTimeBegins",
     "Europe/Berlin",
     "02:30",
     {AlarmDays::everyDay(), {}, QDate(2026, 3, 29)},
     "",
     {},
     "2026-03-29T00:50Z",
     "2026-03-29T01:10Z",
     nullptr,
     "2026-03-30T00:30Z"},
    // The day skipped is a day of the clock where the computer is.
    {"skippedInNewYork",
     "America/New_York",
     "07:30",
     {AlarmDays::everyDay(), {}, QDate(2026, 12, 15)},
     "",
     {},
     "",
     "2026-12-15T05:00Z",
     nullptr,
     "2026-12-16T12:30Z"},
};

class CalendarDueTest : public testing::TestWithParam<CalendarDue> {};

TEST_P(CalendarDueTest, RingsOnTheDateAndNeverOnTheDaySkipped)
{
    const CalendarDue &c = GetParam();
    LocalZone zone(c.zone);
    const RingTimes times = ringTimes(timeOfDay(c.alarm), c.days, {instant(c.dealtUntil), c.dealtThrough},
                                      instant(c.since), instant(c.now));
    EXPECT_EQ(described(times.passed), expected(c.passed)) << "passed";
    EXPECT_EQ(described(times.next), expected(c.next)) << "next";
}

INSTANTIATE_TEST_SUITE_P(Schedule, CalendarDueTest, testing::ValuesIn(kCalendarDue),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleFileTest, ADaySkippedAndADateAreTwoMoreFieldsWrittenOnlyWhenHeld)
{
    Schedule schedule{AlarmDays::mondayToFriday(), 10, {}, {instant("2026-12-14T07:30"), QDate(2026, 12, 14)}};
    schedule.skippedDay = QDate(2026, 12, 15);
    ASSERT_TRUE(ScheduleFile::write(path(), schedule, &error)) << error.toStdString();
    EXPECT_EQ(dir.fields("schedule.dat"), (Fields{"Mon Tue Wed Thu Fri", "10", "", "2026-12-14T07:30:00+01:00",
                                                  "2026-12-14", "Never", "2026-12-15", ""}));
    EXPECT_EQ(read(), schedule);

    const Schedule onADate{AlarmDays::once(), 10, {}, {instant("2026-12-14T07:30"), {}}, 0, {}, kFriday18};
    ASSERT_TRUE(ScheduleFile::write(path(), onADate, &error)) << error.toStdString();
    EXPECT_EQ(dir.fields("schedule.dat"),
              (Fields{"Once", "10", "", "2026-12-14T07:30:00+01:00", "", "Never", "", "2026-12-18"}));
    EXPECT_EQ(read(), onADate);
}

TEST_F(ScheduleFileTest, ADamagedDaySkippedOrDateIsReported)
{
    const struct {
        Fields fields;
        const char *fault;
    } cases[] = {
        {{"Mon", "10", "", "", "", "Never", "tomorrow", ""}, "its day skipped \"tomorrow\" is not a date"},
        {{"Once", "10", "", "", "", "Never", "", "18.12.2026"}, "its date \"18.12.2026\" is not a date"},
    };
    for (const auto &c : cases) {
        dir.write("schedule.dat", RecordFile::serialize(c.fields));
        EXPECT_EQ(read(), std::nullopt);
        EXPECT_TRUE(error.contains(c.fault)) << error.toStdString();
    }
}

} // namespace
