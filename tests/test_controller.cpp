// The alarm controller against a view that writes down what it is told, in order, beside the services: the
// order of the steps of going off, cancelling and arming, which the window itself cannot show.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"
#include "core/Colours.h"

#include <QRegularExpression>

#include <ctime>

namespace {

// Started with an alarm set for 07:30 at 07:29 on 13 December.
class ControllerTest : public testing::Test {
protected:
    ControllerTest()
    {
        fakes.sound.onPlay = [this] { log << "sound " + fakes.sound.played.last(); };
        Services services = fakes.services();
        services.order = &order;
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
        dir.writeSettings("Yes");
    }
    void SetUp() override { startUp(); }
    void startUp()
    {
        controller->startUp(*LoadSettings(dir.path(), fakes.errors));
        log.clear();
    }
    // The controller's timers, by their design names.
    QTimer &timer(const char *name) { return *child<QTimer>(controller.get(), name); }
    // A tick of the time check, when it is on.
    void tick()
    {
        if (timer("Timer1").isActive())
            controller->checkTime();
    }
    void tickAt(const QTime &time)
    {
        fakes.clock.time = time;
        tick();
    }
    QString lateNote() const
    {
        static const QRegularExpression note(QStringLiteral(" \\((Late: .*)\\)$"));
        return note.match(view.description).captured(1);
    }

    ProgramDir dir;
    QStringList log;
    FakeServices fakes;
    LoggingOrder order{log};
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
};

TEST_F(ControllerTest, GoingOffShowsTheRingingWindowOnTopBeforeTheSoundStarts)
{
    tickAt(QTime(7, 30, 0));
    const QString alarmCall = QString::fromLocal8Bit(QFile::encodeName(dir.file("AlarmCal.wav")));
    EXPECT_EQ(log, QStringList({"on top", "cancel button 1", "cancel menu 1", "normal", "label Time 07:30", "painted",
                                "sound " + alarmCall}));
}

TEST_F(ControllerTest, CancelLeavesTheTopAndPutsBackTheRestingWindow)
{
    tickAt(QTime(7, 30, 0));
    log.clear();
    controller->cancelAlarm();
    EXPECT_EQ(log, QStringList({"caption Not Set", "background " + Colours::lightGrey.name(), "off top",
                                "cancel button 0", "cancel menu 0", "set button 1"}));
    EXPECT_FALSE(state.armed());
}

TEST_F(ControllerTest, SetResetsThenArmsSavesAndMinimises)
{
    view.hour = "08";
    view.minute = "05";
    controller->setAlarm();
    EXPECT_EQ(log, QStringList({"caption Not Set", "background " + Colours::lightGrey.name(), "off top",
                                "caption 08:05", "minimised"}));
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 4), (QList<QByteArray>{"08", "05", "Wake up", "Yes"}));
}

// ---- A minute that no look of the time check fell in, and the nights the clock changes ---------------------------

// The local clock of a zone with summer time, for the length of a test.
class LocalZone {
public:
    explicit LocalZone(const char *zone) : m_zone("TZ", zone) { tzset(); }

private:
    // Destroyed after m_zone has put the old zone back: the C library reads it again.
    struct ReadZoneAgain {
        ~ReadZoneAgain() { tzset(); }
    } m_readAgain;
    ScopedEnvironment m_zone;
};

struct MissedMinute {
    const char *name;
    const char *alarm;
    QDateTime armedAt;
    QList<QDateTime> looks; // each look of the time check, in order
    int ringsAtLook;        // the look at which it goes off, -1 for none
    const char *lateNote;   // what the ringing window says, "" for an alarm on time
};

void PrintTo(const MissedMinute &c, std::ostream *os)
{
    *os << c.name;
}

// A time in December, which the local clock reads once.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

// An instant of 2026 given in UTC, for the nights the clock changes; the test reads it on the local clock. In
// Berlin, summer time begins at 01:00 UTC on 29 March (02:00 CET becomes 03:00 CEST) and ends at 01:00 UTC on
// 25 October (03:00 CEST becomes 02:00 CET).
QDateTime utc(int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

const MissedMinute kMissedMinutes[] = {
    {"onTime", "07:30", at(13, 7, 0), {at(13, 7, 29, 59), at(13, 7, 30, 0)}, 1, ""},
    // The machine slept from 07:29:50 until 08:15; a clock set forward over the minute looks the same.
    {"sleptThroughTheMinute",
     "07:30",
     at(13, 7, 0),
     {at(13, 7, 29, 50), at(13, 8, 15)},
     1,
     "Late: it was due at 07:30."},
    {"sleptForDays", "07:30", at(11, 7, 40), {at(11, 7, 41), at(14, 9, 0)}, 1, "Late: it was due at 07:30."},
    {"sleptOverMidnight", "07:30", at(12, 23, 0), {at(12, 23, 1), at(13, 9, 0)}, 1, "Late: it was due at 07:30."},
    {"wokeOnTheDayAfter",
     "07:30",
     at(12, 7, 40),
     {at(12, 7, 41), at(13, 7, 10), at(13, 7, 31)},
     2,
     "Late: it was due at 07:30."},
    // Armed for a time already past: tomorrow, as before.
    {"armedAfterTheTime",
     "07:30",
     at(13, 7, 31),
     {at(13, 7, 31, 10), at(13, 23, 59), at(14, 7, 29, 59), at(14, 7, 30)},
     3,
     ""},
    // A clock set back never rings twice, nor rings for a minute it jumped back over.
    {"clockSetBack", "07:30", at(13, 7, 20), {at(13, 7, 21), at(13, 6, 0), at(13, 7, 29)}, -1, ""},

    // Summer time begins: a minute of the hour the clock skips rings as the clock jumps over it, on time.
    {"skippedMinute", "02:30", utc(3, 29, 0, 0), {utc(3, 29, 0, 59, 59, 950), utc(3, 29, 1, 0, 0, 50)}, 1, ""},
    {"skippedMinuteSleptOver",
     "02:30",
     utc(3, 29, 0, 40),
     {utc(3, 29, 0, 50), utc(3, 29, 1, 40)},
     1,
     "Late: it was due at 02:30."},
    {"skippedMinuteArmedAfterTheJump",
     "02:30",
     utc(3, 29, 1, 10),
     {utc(3, 29, 1, 20), utc(3, 30, 0, 29, 59, 950), utc(3, 30, 0, 30, 0, 50)},
     2,
     ""},
    // Summer time ends: the clock reads 02:00 to 02:59 twice. One arming rings once, in the pass it falls due in.
    {"repeatedHourFirstPass",
     "02:15",
     utc(10, 25, 0, 10),
     {utc(10, 25, 0, 15, 0, 50), utc(10, 25, 1, 15, 0, 50)},
     0,
     ""},
    {"repeatedHourArmedInTheSecondPass",
     "02:15",
     utc(10, 25, 1, 10),
     {utc(10, 25, 1, 11), utc(10, 25, 1, 20)},
     1,
     "Late: it was due at 02:15."},
    {"repeatedHourSleptOverBothPasses",
     "02:15",
     utc(10, 25, 0, 10),
     {utc(10, 25, 0, 11), utc(10, 25, 1, 20)},
     1,
     "Late: it was due at 02:15."},
    {"repeatedHourArmedAfterTheFirstPass",
     "02:15",
     utc(10, 25, 0, 20),
     {utc(10, 25, 1, 14, 59, 950), utc(10, 25, 1, 15, 0, 50)},
     1,
     ""},
};

class MissedMinuteTest : public ControllerTest, public testing::WithParamInterface<MissedMinute> {
protected:
    LocalZone zone{"Europe/Berlin"};
};

TEST_P(MissedMinuteTest, GoesOffOnceInTheMinuteOrLateWhenItsMinutePassedUnseen)
{
    const MissedMinute c = GetParam();
    const QStringList alarm = QString(c.alarm).split(':');
    view.hour = alarm[0];
    view.minute = alarm[1];
    fakes.clock.instant = c.armedAt.toLocalTime();
    controller->armAlarm();
    for (int look = 0; look < c.looks.size(); ++look) {
        SCOPED_TRACE(look);
        fakes.clock.instant = c.looks[look].toLocalTime();
        tick();
        EXPECT_EQ(fakes.sound.played.size(), look >= c.ringsAtLook && c.ringsAtLook >= 0 ? 1 : 0);
    }
    if (c.ringsAtLook < 0)
        return;
    EXPECT_EQ(lateNote(), c.lateNote) << view.description.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("caption ") + c.alarm)) << "the caption stays the alarm time";
}

INSTANTIATE_TEST_SUITE_P(Controller, MissedMinuteTest, testing::ValuesIn(kMissedMinutes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ControllerTest, AnAlarmDueOnAnEarlierDaySaysWhichDay)
{
    fakes.clock.date = QDate(2026, 12, 12);
    fakes.clock.time = QTime(23, 0);
    controller->armAlarm();
    view.hour = "23";
    view.minute = "30";
    fakes.clock.date = QDate(2026, 12, 13);
    tickAt(QTime(6, 0));
    EXPECT_TRUE(view.description.contains("Late: it was due at 23:30 on " +
                                          QLocale().toString(QDate(2026, 12, 12), "dddd d MMMM")))
        << view.description.toStdString();
}

// ---- A window left open over the alarm minute ------------------------------------------------------------------

TEST_F(ControllerTest, AMinuteThatPassedWhileTheCheckWasPausedRingsLateWhenItResumes)
{
    tickAt(QTime(7, 29));
    controller->pauseTimeCheck(); // the information window opens
    tickAt(QTime(7, 30, 30));
    EXPECT_TRUE(fakes.sound.played.isEmpty()) << "nothing goes off while the check is paused";
    fakes.clock.time = QTime(7, 31);
    controller->resumeTimeCheck();
    controller->resumeTimeCheck(); // OK resumes it, and so does the window's closing
    tickAt(QTime(7, 31, 1));
    EXPECT_EQ(fakes.sound.played.size(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
}

TEST_F(ControllerTest, ResumedWhileRingingItRingsAgainOnlyInTheAlarmMinute)
{
    for (const QTime &closedAt : {QTime(7, 45), QTime(7, 30, 40)}) {
        SCOPED_TRACE(closedAt.toString().toStdString());
        controller->armAlarm();
        tickAt(QTime(7, 30));
        const qsizetype rung = fakes.sound.played.size();
        controller->pauseTimeCheck();
        fakes.clock.time = closedAt;
        controller->resumeTimeCheck();
        tickAt(closedAt.addMSecs(100));
        EXPECT_EQ(fakes.sound.played.size() - rung, closedAt.minute() == 30 ? 1 : 0);
        fakes.clock.time = QTime(7, 29);
    }
}

class StartUpTest : public ControllerTest {
protected:
    void SetUp() override {}
};

TEST_F(StartUpTest, AMinuteThatPassesWhileTheStartScreenShowsRingsLateWhenItCloses)
{
    view.whileStartScreenShows = [this] { fakes.clock.time = QTime(7, 35); };
    startUp();
    tickAt(QTime(7, 35, 1));
    EXPECT_EQ(fakes.sound.played.size(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
}

TEST_F(ControllerTest, AnAlarmWhoseSaveFailedRingsThoughItsMinutePassedWhileTheReportWasOpen)
{
    QFile::remove(dir.file("alarm.dat"));
    ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat")));
    fakes.errors.whileShown = [this] { fakes.clock.time = QTime(7, 40); };
    controller->setAlarm();
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    tickAt(QTime(7, 40, 1));
    EXPECT_EQ(fakes.sound.played.size(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
}

// ---- The alarm time chosen again while the alarm is set --------------------------------------------------------

TEST_F(ControllerTest, ASetAlarmMovesToTheTimeChosenInItsBoxes)
{
    view.hour = "08";
    controller->alarmTimeChosen();
    EXPECT_EQ(log, QStringList({"caption 08:30"}));
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 4), (QList<QByteArray>{"08", "30", "Wake up", "Yes"}));
    tickAt(QTime(7, 30));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    tickAt(QTime(8, 30));
    EXPECT_EQ(fakes.sound.played.size(), 1);
}

TEST_F(ControllerTest, AnAlarmNotSetStaysAsItIsWhenATimeIsChosen)
{
    controller->cancelAlarm();
    const QByteArray saved = dir.read("alarm.dat");
    log.clear();
    view.hour = "08";
    controller->alarmTimeChosen();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dir.read("alarm.dat"), saved);
}

TEST_F(ControllerTest, AnHourThatIsNoClockTimeNeverRingsLateEither)
{
    view.hour = "7";
    controller->armAlarm();
    tickAt(QTime(7, 29, 50));
    tickAt(QTime(8, 15));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

// ---- One sound at a time, never holding the program ------------------------------------------------------------

TEST_F(ControllerTest, ARepeatWaitsForTheSoundThatPlaysAndCancelSilencesIt)
{
    controller->repeatEveryFiveSeconds();
    tickAt(QTime(7, 30));
    ASSERT_EQ(fakes.sound.played.size(), 1);
    controller->repeatSound();
    controller->repeatSound(); // a long sound: two repeats come while it plays, one waits
    EXPECT_EQ(fakes.sound.played.size(), 1);
    fakes.sound.finish();
    EXPECT_EQ(fakes.sound.played.size(), 2) << "the waiting repeat starts as the sound ends";
    fakes.sound.finish();
    EXPECT_EQ(fakes.sound.played.size(), 2);

    controller->repeatSound();
    controller->repeatSound();
    controller->cancelAlarm();
    EXPECT_EQ(fakes.sound.stops, 1);
    EXPECT_FALSE(fakes.sound.playing());
    EXPECT_EQ(fakes.sound.played.size(), 3) << "the repeat that waited is forgotten";
}

TEST_F(ControllerTest, TheAlarmSoundTakesOverFromPlaySound)
{
    controller->sounds().playSound();
    ASSERT_TRUE(fakes.sound.playing());
    tickAt(QTime(7, 30));
    EXPECT_EQ(fakes.sound.stops, 1);
    EXPECT_EQ(fakes.sound.played.size(), 2);
    EXPECT_TRUE(fakes.sound.playing());
}

// ---- A file error never takes the alarm with it ------------------------------------------------------------------

TEST_F(ControllerTest, AFailedSaveLeavesTheAlarmSetAndSaysSo)
{
    QFile::remove(dir.file("alarm.dat"));
    ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat"))); // a folder where the file should be: no save can replace it
    controller->setAlarm();
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_TRUE(fakes.errors.reported[0].startsWith("Cannot write " + dir.file("alarm.dat") + ": "));
    EXPECT_TRUE(fakes.errors.reported[0].endsWith("The alarm is still set for 07:30, but it is not saved: Alarm "
                                                  "saves it again at the next save."))
        << fakes.errors.reported[0].toStdString();
    EXPECT_TRUE(state.armed());
    EXPECT_TRUE(timer("Timer1").isActive());
    tickAt(QTime(7, 30));
    EXPECT_EQ(fakes.sound.played.size(), 1) << "it still rings";

    ASSERT_TRUE(QDir().rmdir(dir.file("alarm.dat")));
    EXPECT_TRUE(controller->saveSettings()) << "the next save writes it";
    EXPECT_EQ(dir.fields("alarm.dat").value(4), "Yes");
}

TEST_F(ControllerTest, AFailedSaveOnLeavingSaysNothingOfTheAlarmStayingSet)
{
    QFile::remove(dir.file("alarm.dat"));
    ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat")));
    EXPECT_FALSE(controller->saveSettings(AlarmController::Then::Leave));
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_FALSE(fakes.errors.reported[0].contains("still set"));
}

} // namespace
