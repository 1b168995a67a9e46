// The alarm controller against a view that writes down what it is told, in order, beside the services: the
// order of the steps of going off, cancelling and arming, which the window itself cannot show.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"
#include "core/Colours.h"
#include "core/OutputRaise.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <ctime>

namespace {

// Started with an alarm set for 07:30 at 07:29 on 13 December.
class ControllerTest : public testing::Test {
protected:
    // Order matters here: the sound hook goes in before anything can play, the controller is
    // built, and only then is the settings file written with the set flag "Yes". SetUp's startUp
    // reads that file, so every ControllerTest begins with an alarm set for 07:30.
    ControllerTest()
    {
        // Each play adds a "sound" entry to the same log that the view and the order write to, so
        // a test can see where the sound comes among the window's steps.
        fakes.sound.onPlay = [this] { log << "sound " + fakes.sound.played.last(); };
        makeController();
        dir.writeSettings("Yes");
    }
    // Builds a controller on the fixture's state, view and program folder. restartAt calls it
    // again to stand in for a new process over the same files.
    void makeController()
    {
        Services services = fakes.services();
        // Pointing the services' order at the recording order puts the controller's ordered steps
        // into the shared log as well.
        services.order = &order;
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
    }
    // Every ControllerTest starts from the files the constructor wrote. StartUpTest replaces this
    // with nothing, so a test can install hooks before calling startUp itself.
    void SetUp() override { startUp(); }
    // The program ends, and starts again from its files at the instant.
    void restartAt(const QDateTime &instant, bool killed = false, const QDateTime &launchedAt = {})
    {
        // A normal exit saves with Then::Leave first. With killed true, only what the controller
        // had already written by then survives, which is how tests check that changes are written
        // at once.
        if (!killed) // killed, nothing is saved on the way out: every change is in the files already
            controller->saveSettings(AlarmController::Then::Leave);
        // A new process has fresh shared state, so nothing held in memory by the old controller
        // can leak into the restarted one.
        state = SharedState();
        // Cleared so that a note from before the restart cannot satisfy an assertion made after
        // it.
        view.description.clear();
        // The old controller is destroyed only when the new one replaces it in the unique_ptr.
        makeController();
        // The clock must read the restart instant before startUp, because start-up decides there
        // whether a due alarm is rung late or reported missed.
        fakes.clock.instant = instant;
        // The settings and the schedule are read back from the folder, and their errors go to the
        // fake reporter. launchedAt defaults to a null QDateTime when a test gives none.
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors),
                            AlarmController::StartMode::Normal, launchedAt);
    }
    void startUp()
    {
        // Reads the settings and the schedule as saved, with the default start mode.
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
        // Start-up's own entries are dropped, so each test's log holds only what the test itself
        // causes.
        log.clear();
    }
    // The controller's timers, by their design names.
    QTimer &timer(const char *name) { return *child<QTimer>(controller.get(), name); }
    // A tick of the time check, when it is on.
    void tick()
    {
        // This mirrors the real timer: a paused or stopped check gets no look at all. The pause
        // and start-screen tests rely on a tick doing nothing while Timer1 is inactive.
        if (timer("Timer1").isActive())
            controller->checkTime();
    }
    // Moves only the fake clock's time field and then looks, leaving its date and instant fields
    // as they were.
    void tickAt(const QTime &time)
    {
        fakes.clock.time = time;
        tick();
    }
    QString lateNote() const
    {
        // Captures the text inside a final bracket that begins with "Late: ". For example, "...
        // (Late: it was due at 07:30.)" gives "Late: it was due at 07:30.". With no such bracket
        // the capture is empty, which is why the tables use "" for on time. Being static, the
        // pattern is compiled only once.
        static const QRegularExpression note(QStringLiteral(" \\((Late: .*)\\)$"));
        return note.match(view.description).captured(1);
    }

    // The folder the controller reads and writes alarm.dat, schedule.dat, options.dat and
    // output.dat in.
    ProgramDir dir;
    // One ordered record shared by the view, the order and the sound hook. It is declared before
    // both of them because they keep a reference to it.
    QStringList log;
    // The fake clock, sound, errors, wake-ups, notifier and loudness that every test drives and
    // inspects.
    FakeServices fakes;
    RecordingOrder order{log};
    LoggingView view{log};
    // The controller keeps a reference to this, so restartAt resets it in place instead of
    // replacing the object.
    SharedState state;
    // Declared last, so it is built after everything it refers to and destroyed before any of
    // them.
    std::unique_ptr<AlarmController> controller;
};

// One tick at 07:30 makes the alarm go off. Everything the window must have shown by then is
// looked for among the entries that come before the sound entry.
TEST_F(ControllerTest, GoingOffShowsTheRingingWindowOnTopBeforeTheSoundStarts)
{
    tickAt(QTime(7, 30, 0));
    // Built through QFile::encodeName and back, so it compares equal to the logged entry even when
    // the folder's path is not plain ASCII.
    const QString sound = "sound " + QString::fromLocal8Bit(QFile::encodeName(dir.file("AlarmCal.wav")));
    ASSERT_TRUE(log.contains(sound));
    // The entries strictly before the sound; the sound entry itself is not included.
    const QStringList beforeTheSound = log.mid(0, log.indexOf(sound));
    // Each of these steps must come before the sound, but their order among themselves is not
    // checked.
    for (const char *shown : {"on top", "cancel button 1", "normal", "label Time 07:30", "painted"})
        EXPECT_TRUE(beforeTheSound.contains(shown)) << shown << " before the sound: " << log.join(", ").toStdString();
    EXPECT_TRUE(view.ringingCommands);
    EXPECT_EQ(view.caption, "07:30");
}

// The sound waits for the window manager to show the ringing window; a cancel in that moment leaves it silent.
TEST_F(ControllerTest, TheSoundWaitsForTheRingingWindowAndACancelMeanwhileKeepsItSilent)
{
    // The view holds back its on-screen confirmation and keeps it in stepOnScreen instead.
    view.holdUntilOnScreen = true;
    tickAt(QTime(7, 30, 0));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    // The cancel comes in the gap between the window being asked for and being shown.
    controller->cancelAlarm();
    // std::exchange takes the held callback and leaves null in its place, then calls it, so the
    // late confirmation is delivered only once.
    std::exchange(view.stepOnScreen, nullptr)();
    // A confirmation that arrives after the cancel must not start the sound.
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

TEST_F(ControllerTest, CancelLeavesTheTopAndPutsBackTheRestingWindow)
{
    tickAt(QTime(7, 30, 0));
    // Cleared so that the checks below see only the cancel's steps, not the going off before it.
    log.clear();
    controller->cancelAlarm();
    // Cancel must take away each of these: the ringing colour gives way to light grey, the window
    // leaves the top, and the cancel button and menu are disabled.
    for (const QString &shown : {"background " + Colours::lightGrey.name(), QStringLiteral("off top"),
                                 QStringLiteral("cancel button 0"), QStringLiteral("cancel menu 0")})
        EXPECT_TRUE(log.contains(shown)) << shown.toStdString() << " in " << log.join(", ").toStdString();
    EXPECT_EQ(view.caption, "Not Set");
    EXPECT_FALSE(view.ringingCommands);
    EXPECT_FALSE(controller->model().isSet());
    // Field 4 of alarm.dat is the set flag. It reads "No" without any call to saveSettings, so the
    // cancel itself wrote the file.
    EXPECT_EQ(dir.fields("alarm.dat").value(4), "No") << "saved at once";
}

// The time is chosen first. setAlarm then shows it in the caption, minimises the window and writes
// it.
TEST_F(ControllerTest, SetResetsThenArmsSavesAndMinimises)
{
    controller->chooseHour(8);
    controller->chooseMinute(5);
    log.clear();
    controller->setAlarm();
    EXPECT_EQ(view.caption, "08:05");
    EXPECT_TRUE(log.contains("minimised"));
    // Fields 1 to 4 of alarm.dat hold hour, minute, message and set flag, here "08", "05", "Wake
    // up" and "Yes".
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 4), (QList<QByteArray>{"08", "05", "Wake up", "Yes"}));
}

// ---- A minute that no look of the time check fell in, and the nights the clock changes ---------------------------

struct MissedMinute {
    // Used as the test's name through PrintTo and the instantiation's name generator.
    const char *name;
    // Written as "HH:MM" and split on the colon by the test.
    const char *alarm;
    // The instant armAlarm is called at, converted to local time before use.
    QDateTime armedAt;
    QList<QDateTime> looks; // each look of the time check, in order
    // The index of the first look that must have rung. Every later look must still show that
    // single ring, so a second ring fails the case.
    int ringsAtLook;        // the look at which it goes off, -1 for none
    const char *lateNote;   // what the ringing window says, "" for an alarm on time
};

// Makes gtest print just the case name for a failing parameter, instead of dumping the struct.
void PrintTo(const MissedMinute &c, std::ostream *os)
{
    *os << c.name;
}

// A time in December, which the local clock reads once.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    // With no zone given, the QDateTime is local time, so it reads the same wall time whatever
    // zone is in effect.
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

// An instant of 2026 given in UTC, for the nights the clock changes; the test reads it on the local clock. In
// Berlin, summer time begins at 01:00 UTC on 29 March (02:00 CET becomes 03:00 CEST) and ends at 01:00 UTC on
// 25 October (03:00 CEST becomes 02:00 CET).
QDateTime utc(int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    // Qt::UTC pins the instant itself, so the test can land exactly on either side of a
    // summer-time change.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

// In wokeOnTheDayAfter, arming at 07:40 makes the next due time the following morning. The look at
// 07:10 that morning is too early, and the look at 07:31 rings late at index 2. In skippedMinute,
// 00:59:59.950 UTC reads 01:59:59.950 CET and 01:00:00.050 UTC reads 03:00:00.050 CEST, so 02:30
// is never read at all and the alarm rings on time.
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

// The zone member is initialised after the ControllerTest base, so the controller is constructed
// first. SetUp and every look then run with Europe/Berlin, the zone the UTC instants above are
// worked out for.
class MissedMinuteTest : public ControllerTest, public testing::WithParamInterface<MissedMinute> {
protected:
    LocalZone zone{"Europe/Berlin"};
};

TEST_P(MissedMinuteTest, GoesOffOnceInTheMinuteOrLateWhenItsMinutePassedUnseen)
{
    // A copy of the parameter, so its QDateTime and QList members can be used freely in the loop.
    const MissedMinute c = GetParam();
    const QStringList alarm = QString(c.alarm).split(':');
    controller->chooseHour(alarm[0].toInt());
    controller->chooseMinute(alarm[1].toInt());
    // at() values are already local. utc() values become the local reading here, and that reading
    // is what the controller sees.
    fakes.clock.instant = c.armedAt.toLocalTime();
    // armAlarm arms at the fake clock's instant, which is what lets armedAfterTheTime push the
    // ring to the next day.
    controller->armAlarm();
    for (int look = 0; look < c.looks.size(); ++look) {
        SCOPED_TRACE(look);
        fakes.clock.instant = c.looks[look].toLocalTime();
        tick();
        // Expects 0 rings before ringsAtLook and exactly 1 from it onwards. With -1 the second
        // condition fails, so every look must show 0.
        EXPECT_EQ(fakes.sound.played.size(), look >= c.ringsAtLook && c.ringsAtLook >= 0 ? 1 : 0);
    }
    // A case that never rings has no late note or caption to check.
    if (c.ringsAtLook < 0)
        return;
    EXPECT_EQ(lateNote(), c.lateNote) << view.description.toStdString();
    // The caption keeps showing the alarm's own time even when it rings late.
    EXPECT_TRUE(log.contains(QStringLiteral("caption ") + c.alarm)) << "the caption stays the alarm time";
}

// Each case is named by its name field, so a failure reports a case such as skippedMinute.
INSTANTIATE_TEST_SUITE_P(Controller, MissedMinuteTest, testing::ValuesIn(kMissedMinutes),
                         [](const auto &info) { return std::string(info.param.name); });

// The alarm is armed at 23:00 for the default 07:30 and then moved to 23:30, which is still ahead
// that evening. A look at 06:00 the next day finds that time passed unseen, and the note names the
// day it was due with QLocale's "dddd d MMMM" format.
TEST_F(ControllerTest, AnAlarmDueOnAnEarlierDaySaysWhichDay)
{
    fakes.clock.date = QDate(2026, 12, 12);
    fakes.clock.time = QTime(23, 0);
    controller->armAlarm();
    controller->chooseHour(23);
    controller->chooseMinute(30);
    fakes.clock.date = QDate(2026, 12, 13);
    tickAt(QTime(6, 0));
    EXPECT_TRUE(view.description.contains("Late: it was due at 23:30 on " +
                                          QLocale().toString(QDate(2026, 12, 12), "dddd d MMMM")))
        << view.description.toStdString();
}

// ---- A window left open over the alarm minute ------------------------------------------------------------------

TEST_F(ControllerTest, AMinuteThatPassedWhileTheCheckWasPausedRingsLateWhenItResumes)
{
    // The look at 07:29 happens while the check is still running, before the pause.
    tickAt(QTime(7, 29));
    controller->pauseTimeCheck(); // the information window opens
    // tick() skips checkTime here because the pause leaves Timer1 inactive, and the assertion
    // below confirms nothing rang.
    tickAt(QTime(7, 30, 30));
    EXPECT_TRUE(fakes.sound.played.isEmpty()) << "nothing goes off while the check is paused";
    // The clock is moved past the minute before resuming, so resumeTimeCheck finds 07:30 passed
    // while paused.
    fakes.clock.time = QTime(7, 31);
    controller->resumeTimeCheck();
    // Two resumes in a row must still give a single ring, as the count of 1 below checks.
    controller->resumeTimeCheck(); // OK resumes it, and so does the window's closing
    tickAt(QTime(7, 31, 1));
    EXPECT_EQ(fakes.sound.played.size(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
}

// Each round rings at 07:30, pauses, and resumes at closedAt. Resuming at 07:30:40, still inside
// the alarm minute, must ring once more; resuming at 07:45 must not ring at all.
TEST_F(ControllerTest, ResumedWhileRingingItRingsAgainOnlyInTheAlarmMinute)
{
    for (const QTime &closedAt : {QTime(7, 45), QTime(7, 30, 40)}) {
        SCOPED_TRACE(closedAt.toString().toStdString());
        controller->armAlarm();
        tickAt(QTime(7, 30));
        // The rings so far are counted, so only those after the resume are judged.
        const qsizetype rung = fakes.sound.played.size();
        controller->pauseTimeCheck();
        fakes.clock.time = closedAt;
        controller->resumeTimeCheck();
        // The look comes 100 ms after the resume, still in the same second.
        tickAt(closedAt.addMSecs(100));
        EXPECT_EQ(fakes.sound.played.size() - rung, closedAt.minute() == 30 ? 1 : 0);
        // Back to 07:29, so the next round's arming comes before the alarm minute again.
        fakes.clock.time = QTime(7, 29);
    }
}

// No start-up in SetUp; each test installs its hooks first and then calls startUp itself.
class StartUpTest : public ControllerTest {
protected:
    void SetUp() override {}
};

TEST_F(StartUpTest, AMinuteThatPassesWhileTheStartScreenShowsRingsLateWhenItCloses)
{
    // The hook moves the clock to 07:35 while start-up has its start screen up. The alarm minute
    // therefore passes during start-up itself, and the first tick afterwards must ring late.
    view.whileStartScreenShows = [this] { fakes.clock.time = QTime(7, 35); };
    startUp();
    tickAt(QTime(7, 35, 1));
    EXPECT_EQ(fakes.sound.played.size(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
}

TEST_F(ControllerTest, AnAlarmWhoseSaveFailedRingsThoughItsMinutePassedWhileTheReportWasOpen)
{
    // A folder named alarm.dat takes the file's place, so the save inside setAlarm fails.
    QFile::remove(dir.file("alarm.dat"));
    ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat")));
    // While the error report is shown, the clock moves to 07:40, so 07:30 passes behind the
    // report.
    fakes.errors.whileShown = [this] { fakes.clock.time = QTime(7, 40); };
    controller->setAlarm();
    ASSERT_GE(fakes.errors.reported.size(), 1);
    // At 07:40:01 the minute is long gone, yet the alarm still rings, late.
    tickAt(QTime(7, 40, 1));
    EXPECT_EQ(fakes.sound.played.size(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
}

// ---- The alarm time chosen again while the alarm is set --------------------------------------------------------

TEST_F(ControllerTest, ASetAlarmMovesToTheTimeChosenInItsBoxes)
{
    // The alarm is set, so choosing the hour moves it. The only log entry is the new caption,
    // 08:30, and the file is written at once.
    controller->chooseHour(8);
    EXPECT_EQ(log, QStringList({"caption 08:30"}));
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 4), (QList<QByteArray>{"08", "30", "Wake up", "Yes"}));
    // The old time of 07:30 no longer rings.
    tickAt(QTime(7, 30));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    tickAt(QTime(8, 30));
    EXPECT_EQ(fakes.sound.played.size(), 1);
}

TEST_F(ControllerTest, AnAlarmNotSetStaysNotSetWhenATimeIsChosenAndKeepsTheTime)
{
    // Cancelled first, so choosing an hour only updates the box and the saved time.
    controller->cancelAlarm();
    controller->chooseHour(8);
    EXPECT_EQ(view.hour, "08");
    EXPECT_FALSE(controller->model().isSet());
    // The new hour is saved with the set flag still "No".
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 4), (QList<QByteArray>{"08", "30", "Wake up", "No"}));
    tickAt(QTime(8, 30));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

TEST_F(ControllerTest, AnHourThatIsNoClockTimeNeverRingsLateEither)
{
    // The settings are rewritten with "7" as the second field. No ring may come from it: not at
    // 07:29:50, and not late at 08:15.
    dir.writeSettings("Yes", "7");
    startUp();
    tickAt(QTime(7, 29, 50));
    tickAt(QTime(8, 15));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

// ---- One sound at a time, never holding the program ------------------------------------------------------------

TEST_F(ControllerTest, ARepeatWaitsForTheSoundThatPlaysAndCancelSilencesIt)
{
    // With a repeat every five seconds, repeatSound asks for another play. While a sound is
    // playing, at most one request waits.
    controller->repeatEveryFiveSeconds();
    tickAt(QTime(7, 30));
    ASSERT_EQ(fakes.sound.played.size(), 1);
    // Two repeats arrive while the first sound is playing: nothing starts, and one of them is held
    // back.
    controller->repeatSound();
    controller->repeatSound(); // a long sound: two repeats come while it plays, one waits
    EXPECT_EQ(fakes.sound.played.size(), 1);
    // The end of the first sound starts the held repeat, so the count goes from 1 to 2.
    fakes.sound.finish();
    EXPECT_EQ(fakes.sound.played.size(), 2) << "the waiting repeat starts as the sound ends";
    // Nothing was waiting when the second sound ended, so the count stays at 2.
    fakes.sound.finish();
    EXPECT_EQ(fakes.sound.played.size(), 2);

    // The first repeat starts play number 3 at once because nothing is playing; the second waits
    // behind it.
    controller->repeatSound();
    controller->repeatSound();
    // Cancel stops the playing sound once and drops the waiting repeat, so played stays at 3.
    controller->cancelAlarm();
    EXPECT_EQ(fakes.sound.stops, 1);
    EXPECT_FALSE(fakes.sound.playing());
    EXPECT_EQ(fakes.sound.played.size(), 3) << "the repeat that waited is forgotten";
}

// A sound the sound server let no one hear (unreachable, or late and cut short) is played again whole, a few
// seconds later, until one is heard; the window and the notification say so meanwhile, once; the ringing's end
// forgets it. Play Sound is not retried.
TEST_F(ControllerTest, AnAlarmSoundNotHeardIsPlayedAgainUntilHeardOrTheRingingEnds)
{
    // The timer named soundRetry replays a sound that was not heard.
    QTimer &retry = timer("soundRetry");
    tickAt(QTime(7, 30));
    ASSERT_EQ(fakes.sound.played.size(), 1);
    const QString ringing = view.description;
    // Three failures in a row. Each must arm the retry and say so in the window, with an interval
    // between 1 and 10 seconds. None may replay at once: after failure n there are still n plays.
    for (int failures = 1; failures <= 3; ++failures) {
        fakes.sound.finish(false);
        ASSERT_TRUE(retry.isActive()) << "after failure " << failures;
        EXPECT_TRUE(view.description.startsWith(ringing + " Its sound could not be played")) << failures;
        EXPECT_GE(retry.interval(), 1000);
        EXPECT_LE(retry.interval(), 10000);
        EXPECT_EQ(fakes.sound.played.size(), failures) << "not at once";
        const int interval = retry.interval();
        // Starting the timer with 0 makes it fire on the next event-loop turn. qWaitFor then spins
        // the loop for up to 5 s until the replay shows up.
        retry.start(0); // its time is up
        EXPECT_TRUE(QTest::qWaitFor([&] { return fakes.sound.played.size() == failures + 1; }, 5000));
        // The original interval is put back, so the next round checks the controller's interval
        // and not 0.
        retry.setInterval(interval);
        EXPECT_EQ(fakes.sound.played.last(), fakes.sound.played.first()) << "the same sound, whole";
    }
    // The text added after the ringing description and its separating space.
    const QString notHeard = view.description.mid(ringing.size() + 1);
    // Exactly two notifications: the ringing, and the ringing with the not-heard text. Three
    // failures must not give three of them.
    EXPECT_EQ(fakes.notifier.shown, QStringList({"ringing 07:30", "ringing 07:30: " + notHeard}))
        << "the notification says it too, once while it lasts";
    // A sound that is heard stops the retries and removes the note from both the window and the
    // notification.
    fakes.sound.finish(true);
    EXPECT_FALSE(retry.isActive()) << "a sound heard is not played again (Play Message Once)";
    EXPECT_EQ(view.description, ringing) << "nor said to be unheard";
    EXPECT_EQ(fakes.notifier.shown.last(), "ringing 07:30") << "nor in the notification";

    struct Ending {
        const char *name;
        std::function<void(AlarmController &)> end;
    };
    const Ending endings[] = {{"cancel", [](AlarmController &c) { c.cancelAlarm(); }},
                              {"snooze", [](AlarmController &c) { c.snooze(); }}};
    for (const Ending &ending : endings) {
        // Set at 07:31 for 07:30, the alarm does not ring at that look. Moving the minute to 32
        // makes it due at the next look.
        controller->setAlarm();
        tickAt(QTime(7, 31));
        controller->chooseMinute(32);
        tickAt(QTime(7, 32));
        ASSERT_TRUE(controller->ringing()) << ending.name;
        fakes.sound.finish(false);
        ASSERT_TRUE(retry.isActive()) << ending.name;
        // Cancel and snooze must each stop a pending retry.
        ending.end(*controller);
        EXPECT_FALSE(retry.isActive()) << ending.name;
        // Leaves the alarm not set before the next ending sets it again.
        controller->cancelAlarm();
    }

    const qsizetype before = fakes.sound.played.size();
    // Play Sound reaches the same fake sound, but a failure of it arms no retry.
    controller->sounds().playSound();
    fakes.sound.finish(false);
    EXPECT_FALSE(retry.isActive()) << "Play Sound";
    EXPECT_EQ(fakes.sound.played.size(), before + 1);
}

TEST_F(ControllerTest, TheAlarmSoundTakesOverFromPlaySound)
{
    // Play Sound is playing when the alarm goes off, so it is stopped once and the alarm's sound
    // becomes the second play.
    controller->sounds().playSound();
    ASSERT_TRUE(fakes.sound.playing());
    tickAt(QTime(7, 30));
    EXPECT_EQ(fakes.sound.stops, 1);
    EXPECT_EQ(fakes.sound.played.size(), 2);
    EXPECT_TRUE(fakes.sound.playing());
}

// ---- The alarm's own level --------------------------------------------------------------------------------------

// The alarm's sound plays at the volume chosen, its gentle start rising from its first sound across the repeats and
// anew when it rings again; Play Sound plays the sound as recorded.
TEST_F(ControllerTest, TheAlarmPlaysAtItsVolumeAndRisesFromItsFirstSound)
{
    // With no options saved yet, the volume is 100 and gentle start is off.
    EXPECT_EQ(controller->alarmVolume(), 100) << "the default";
    EXPECT_FALSE(controller->gentleStart()) << "the default";
    controller->chooseAlarmVolume(50);
    // Only 50 is taken; the 60 leaves the volume at 50.
    controller->chooseAlarmVolume(60); // not a step: ignored
    controller->setGentleStart(true);
    EXPECT_EQ(controller->alarmVolume(), 50);
    controller->repeatEveryFiveSeconds();
    tickAt(QTime(7, 30));
    ASSERT_EQ(fakes.sound.levels.size(), 1);
    // The level given with the first alarm sound: 50 percent with a rise, since gentle start is
    // on.
    const SoundLevel first = fakes.sound.levels[0];
    EXPECT_EQ(first.percent, 50);
    ASSERT_TRUE(first.risingFrom.has_value());
    fakes.sound.finish();
    // The repeat must carry the same level, including the same risingFrom, so the rise goes on
    // instead of restarting.
    controller->repeatSound();
    ASSERT_EQ(fakes.sound.levels.size(), 2);
    EXPECT_EQ(fakes.sound.levels[1], first) << "the rise goes on from the first sound";

    controller->setGentleStart(false);
    // Changed while a sound is playing; the values are read when the next sound starts.
    controller->chooseAlarmVolume(25);
    fakes.sound.finish();
    controller->repeatSound();
    // The next repeat uses 25 with no rise.
    EXPECT_EQ(fakes.sound.levels.last(), (SoundLevel{25, std::nullopt})) << "a change is taken with the next sound";

    controller->setGentleStart(true);
    controller->cancelAlarm();
    controller->setAlarm();
    controller->chooseMinute(31);
    // The alarm was moved to 07:31, so it rings a second time at that look.
    tickAt(QTime(7, 31));
    ASSERT_TRUE(controller->ringing());
    ASSERT_TRUE(fakes.sound.levels.last().risingFrom.has_value());
    // A second ringing starts its rise anew, with a larger risingFrom than the first ringing had.
    EXPECT_GT(*fakes.sound.levels.last().risingFrom, *first.risingFrom) << "rung again, it rises again";
    controller->cancelAlarm();

    controller->sounds().playSound();
    // A default SoundLevel means the sound plays as recorded, without the alarm's volume or rise.
    EXPECT_EQ(fakes.sound.levels.last(), SoundLevel{}) << "Play Sound: as recorded";
}

// Test Alarm Sound plays the alarm's sound as it will ring, for a few seconds at the most: its time running out,
// its end, choosing it again and the alarm going off each end the test, and the next choice starts one anew.
TEST_F(ControllerTest, TestAlarmSoundPlaysAsTheAlarmWillAndEnds)
{
    controller->chooseAlarmVolume(75);
    controller->setGentleStart(true);
    // The timer named testLimit bounds how long a test sound may play.
    QTimer &limit = timer("testLimit");
    EXPECT_GE(limit.interval(), 2000) << "a few seconds";
    EXPECT_LE(limit.interval(), 5000) << "a few seconds";
    // The path the alarm itself plays, worked out from the model's sound and the folder. Every
    // test play must use exactly this path.
    const std::optional<QByteArray> alarmSound = SoundChoice::alarmSoundPath(controller->model().sound(), dir.path());
    struct Ending {
        const char *name;
        std::function<void()> end;
        // true for endings that stop the player; false when the sound ran out by itself.
        bool stopsTheSound; // else it ended by itself
    };
    // Each entry ends the test started just before it. Calling testAlarmSound during a test ends
    // it instead of starting another one.
    const Ending endings[] = {
        {"chosen again", [&] { controller->testAlarmSound(); }, true},
        {"its time is up",
         [&] {
             // The limit is made due at once, the test waits for it to fire, and the real interval
             // is restored afterwards.
             const int interval = limit.interval();
             limit.start(0);
             QTest::qWaitFor([&] { return !limit.isActive(); }, 5000);
             limit.setInterval(interval);
         },
         true},
        {"its sound ended", [&] { fakes.sound.finish(); }, false},
        {"the alarm goes off", [&] { tickAt(QTime(7, 30)); }, true},
    };
    // Each round starts a test, checks that it plays the alarm's path at 75 with a rise, then ends
    // it. After the last round the alarm is ringing.
    for (const Ending &ending : endings) {
        const qsizetype played = fakes.sound.played.size();
        const int stops = fakes.sound.stops;
        controller->testAlarmSound();
        ASSERT_EQ(fakes.sound.played.size(), played + 1) << ending.name;
        EXPECT_EQ(fakes.sound.played.last(), alarmSound) << ending.name;
        EXPECT_EQ(fakes.sound.levels.last().percent, 75) << ending.name;
        EXPECT_TRUE(fakes.sound.levels.last().risingFrom.has_value()) << ending.name;
        EXPECT_TRUE(controller->testingAlarmSound()) << ending.name;

        ending.end();
        // Waits, while the event loop runs, for the test to end, since the timer ending fires
        // asynchronously.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !controller->testingAlarmSound(); }, 5000)) << ending.name;
        // One stop for every ending except the sound ending by itself.
        EXPECT_EQ(fakes.sound.stops, stops + (ending.stopsTheSound ? 1 : 0)) << ending.name;
    }
    ASSERT_TRUE(controller->ringing());
    EXPECT_EQ(fakes.sound.played.last(), alarmSound) << "the alarm's own sound plays";
    const qsizetype played = fakes.sound.played.size();
    // While the alarm rings, a test request plays nothing and starts no test.
    controller->testAlarmSound();
    EXPECT_EQ(fakes.sound.played.size(), played) << "no test while the alarm rings";
    EXPECT_FALSE(controller->testingAlarmSound());
    controller->cancelAlarm();

    // With No Sound chosen there is no path to play, so a test request does nothing.
    controller->sounds().chooseNoSound();
    controller->testAlarmSound();
    EXPECT_EQ(fakes.sound.played.size(), played) << "No Sound: nothing to test";
    EXPECT_FALSE(controller->testingAlarmSound());
}

// The volume and the gentle start are kept in options.dat, alarm.dat keeping its nine fields byte for byte.
TEST_F(ControllerTest, TheVolumeAndTheGentleStartAreKeptOverARestart)
{
    // The bytes of alarm.dat before the options change; they must come back unchanged.
    const QByteArray settings = dir.read("alarm.dat");
    controller->chooseAlarmVolume(25);
    controller->setGentleStart(true);
    EXPECT_EQ(dir.read("alarm.dat"), settings);
    // A killed restart, so these choices count only if they were written when chosen.
    restartAt(QDateTime(QDate(2026, 12, 13), QTime(7, 29)), true);
    EXPECT_EQ(controller->alarmVolume(), 25);
    EXPECT_TRUE(controller->gentleStart());
    // Not changed in this test, this option comes back at its default after the restart.
    EXPECT_TRUE(controller->ringsEvenWhenMuted());
    EXPECT_EQ(dir.read("alarm.dat"), settings);
}

// ---- A file error never takes the alarm with it ------------------------------------------------------------------

TEST_F(ControllerTest, AFailedSaveLeavesTheAlarmSetAndSaysSo)
{
    QFile::remove(dir.file("alarm.dat"));
    // setAlarm must report this failure without losing the alarm.
    ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat"))); // a folder where the file should be: no save can replace it
    controller->setAlarm();
    // Exactly one report for one failed save.
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_TRUE(fakes.errors.reported[0].startsWith("Cannot write " + dir.file("alarm.dat") + ": "));
    EXPECT_TRUE(fakes.errors.reported[0].endsWith("The alarm is still set for 07:30, but it is not saved: Alarm "
                                                  "saves it again at the next save."))
        << fakes.errors.reported[0].toStdString();
    EXPECT_TRUE(controller->model().isSet());
    // The time check keeps running even though the save failed.
    EXPECT_TRUE(timer("Timer1").isActive());
    tickAt(QTime(7, 30));
    EXPECT_EQ(fakes.sound.played.size(), 1) << "it still rings";

    // With the folder gone, a plain saveSettings returns true and writes the set flag "Yes".
    ASSERT_TRUE(QDir().rmdir(dir.file("alarm.dat")));
    EXPECT_TRUE(controller->saveSettings()) << "the next save writes it";
    EXPECT_EQ(dir.fields("alarm.dat").value(4), "Yes");
}

TEST_F(ControllerTest, AFailedSaveOnLeavingSaysNothingOfTheAlarmStayingSet)
{
    QFile::remove(dir.file("alarm.dat"));
    ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat")));
    // When leaving, the report leaves out the "still set" sentence, and saveSettings returns
    // false.
    EXPECT_FALSE(controller->saveSettings(AlarmController::Then::Leave));
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_FALSE(fakes.errors.reported[0].contains("still set"));
}

} // namespace

// ---- Days, snooze, and turning off a set alarm -----------------------------------------------------------------

// In December 2026 the 18th is a Friday, the 19th and 20th a weekend, the 21st a Monday.
class ScheduleTest : public ControllerTest {
protected:
    // Moves the whole fake instant, date included, and looks if the check is on.
    void lookAt(const QDateTime &instant)
    {
        fakes.clock.instant = instant;
        tick();
    }
    // Sets the alarm as if at that instant.
    void setAt(const QDateTime &instant)
    {
        fakes.clock.instant = instant;
        controller->setAlarm();
    }
    // Each play counts, repeats included.
    qsizetype rings() const { return fakes.sound.played.size(); }
    QString caption() const
    {
        // Returns the most recent caption entry without its 8-character "caption " prefix. If no
        // caption was logged since the last clear, it returns an empty string.
        const QStringList captions = log.filter(QRegularExpression("^caption "));
        return captions.isEmpty() ? QString() : captions.last().mid(8);
    }
    // QLocale::dayName takes 1 for Monday up to 7 for Sunday. For example, next(1) gives "Next:
    // Monday 07:30" in an English locale.
    static QString next(int isoDay) { return "Next: " + QLocale().dayName(isoDay) + " 07:30"; }
};

TEST_F(ScheduleTest, AWeekdayAlarmRingsOnItsDaysAndGoesOnToTheNextWhenCancelled)
{
    // The day marks in the view follow the days chosen.
    controller->chooseDays(AlarmDays::mondayToFriday());
    EXPECT_EQ(view.dayMarks, AlarmDays::mondayToFriday());
    // Set at 07:00 on the Friday, so the next ring is that same morning.
    setAt(at(18, 7, 0));
    EXPECT_EQ(view.nextRing, next(5));
    lookAt(at(18, 7, 30));
    EXPECT_EQ(rings(), 1);

    log.clear();
    // Cancelling a weekday alarm while it rings ends the ringing but leaves it set: the window
    // minimises, the menu stays enabled, and the next ring moves to Monday.
    controller->cancelAlarm();
    EXPECT_TRUE(controller->model().isSet());
    EXPECT_FALSE(controller->ringing());
    EXPECT_EQ(caption(), "07:30");
    EXPECT_TRUE(log.contains("minimised"));
    EXPECT_FALSE(log.contains("cancel menu 0")) << "still set, so it can still be turned off";
    EXPECT_EQ(view.nextRing, next(1));

    // A later look in the cancelled minute, and the weekend mornings: none may ring.
    for (const QDateTime &notDue : {at(18, 7, 30, 40), at(19, 7, 30), at(20, 7, 30)})
        lookAt(notDue);
    EXPECT_EQ(rings(), 1) << "not again in the minute it was cancelled in, nor at the weekend";
    lookAt(at(21, 7, 30));
    EXPECT_EQ(rings(), 2);
}

// One case: the days chosen, when it is set, the looks, and what rings.
struct DaysCase {
    const char *name;
    AlarmDays days;
    QDateTime setAt;
    QList<QDateTime> looks;
    // The first look that has rung, counted the same way as in MissedMinute.
    int ringsAtLook;      // -1 for none
    const char *lateNote; // "" for on time
};

// Prints only the case name, as for MissedMinute.
void PrintTo(const DaysCase &c, std::ostream *os)
{
    *os << c.name;
}

// In sleptFromFridayMorningIntoSaturday, the Friday 07:30 passes unseen and is found on Saturday.
// Since that is not the day of the look, the note adds the day. In sleptOverNotDueDaysOnly, only
// the weekend passes between the looks, so nothing is late.
const DaysCase kDaysCases[] = {
    {"setOnASaturdayForWeekdays",
     AlarmDays::mondayToFriday(),
     at(19, 7, 0),
     {at(19, 7, 30), at(20, 7, 30), at(20, 23, 0), at(21, 7, 30)},
     3,
     ""},
    {"weekendOnly",
     AlarmDays().toggled(Qt::Saturday).toggled(Qt::Sunday),
     at(18, 7, 0),
     {at(18, 7, 30), at(19, 7, 30)},
     1,
     ""},
    {"sleptOverTheWeekendIntoMonday",
     AlarmDays::mondayToFriday(),
     at(19, 8, 0),
     {at(19, 8, 1), at(21, 9, 0)},
     1,
     "Late: it was due at 07:30."},
    {"sleptFromFridayMorningIntoSaturday",
     AlarmDays::mondayToFriday(),
     at(18, 7, 0),
     {at(18, 7, 1), at(19, 9, 0)},
     1,
     "Late: it was due at 07:30 on Friday 18 December."},
    {"sleptOverNotDueDaysOnly", AlarmDays::mondayToFriday(), at(19, 7, 0), {at(19, 7, 1), at(20, 9, 0)}, -1, ""},
    {"onceRingsOnAnyDay", AlarmDays::once(), at(19, 7, 0), {at(19, 7, 30)}, 0, ""},
};

// Reuses ScheduleTest's helpers with one DaysCase per test.
class DaysTest : public ScheduleTest, public testing::WithParamInterface<DaysCase> {};

// Chooses the days, sets the alarm, then looks in turn; the ring count is judged after each look.
TEST_P(DaysTest, RingsOnlyOnDueDaysAndLateForADueDayItSleptThrough)
{
    const DaysCase c = GetParam();
    controller->chooseDays(c.days);
    setAt(c.setAt);
    for (int look = 0; look < c.looks.size(); ++look) {
        SCOPED_TRACE(look);
        lookAt(c.looks[look]);
        EXPECT_EQ(rings(), look >= c.ringsAtLook && c.ringsAtLook >= 0 ? 1 : 0);
    }
    // A late note exists only for a case that rings.
    if (c.ringsAtLook >= 0)
        EXPECT_EQ(lateNote(), c.lateNote) << view.description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Controller, DaysTest, testing::ValuesIn(kDaysCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The snooze is taken at 07:30:20, so with the default length it ends at 07:40:20. The caption
// shows it in minutes.
TEST_F(ScheduleTest, SnoozeSilencesMinimisesAndRingsAgainAfterItsLength)
{
    tickAt(QTime(7, 30));
    log.clear();
    // A snooze counts from the clock's time when it is chosen, not from the alarm's minute.
    fakes.clock.time = QTime(7, 30, 20);
    controller->snooze();
    EXPECT_FALSE(controller->ringing());
    EXPECT_FALSE(view.ringingCommands);
    EXPECT_EQ(fakes.sound.stops, 1);
    EXPECT_TRUE(log.contains("off top"));
    EXPECT_TRUE(log.contains("minimised"));
    EXPECT_EQ(caption(), "07:30 (snoozed to 07:40)");
    EXPECT_TRUE(controller->model().isSet());

    // One second before the snooze ends nothing rings; at 07:40:20 the same alarm rings again, on
    // time.
    tickAt(QTime(7, 40, 19));
    EXPECT_EQ(rings(), 1);
    tickAt(QTime(7, 40, 20));
    EXPECT_EQ(rings(), 2) << "the same sound again";
    EXPECT_TRUE(controller->ringing());
    EXPECT_TRUE(view.ringingCommands);
    EXPECT_EQ(caption(), "07:30");
    EXPECT_EQ(lateNote(), "");

    // The length mark follows at once, and a snooze taken at 07:40:20 for 5 minutes ends at 07:45.
    controller->chooseSnoozeLength(5);
    EXPECT_EQ(view.snoozeLengthMark, 5);
    controller->snooze();
    EXPECT_EQ(caption(), "07:30 (snoozed to 07:45)");
}

// The snooze ends at 07:40. A look at 07:35 is before that, and the next look, at 08:05, finds the
// end passed unseen, so it rings late and names the snooze's end.
TEST_F(ScheduleTest, ASnoozeThatEndedWhileTheMachineSleptRingsLate)
{
    tickAt(QTime(7, 30));
    controller->snooze();
    tickAt(QTime(7, 35));
    tickAt(QTime(8, 5));
    EXPECT_EQ(rings(), 2);
    EXPECT_EQ(lateNote(), "Late: the snooze ended at 07:40.");
}

TEST_F(ScheduleTest, CancelWhileSnoozedEndsTheSnoozeForGood)
{
    // Run once for a once alarm and once for an every-day alarm. Cancelling a snooze ends it in
    // both; only the once alarm becomes not set.
    for (const AlarmDays &days : {AlarmDays::once(), AlarmDays::everyDay()}) {
        SCOPED_TRACE(days.isOnce() ? "once" : "every day");
        controller->chooseDays(days);
        setAt(at(13, 7, 0));
        lookAt(at(13, 7, 30));
        controller->snooze();
        controller->cancelAlarm();
        EXPECT_EQ(controller->model().isSet(), !days.isOnce());
        EXPECT_EQ(caption(), days.isOnce() ? "Not Set" : "07:30");
        // The every-day alarm moves on to the next day, a Monday; the once alarm has no next ring.
        EXPECT_EQ(view.nextRing, days.isOnce() ? "" : next(1));
        const qsizetype rung = rings();
        lookAt(at(13, 7, 40));
        lookAt(at(13, 8, 0));
        EXPECT_EQ(rings(), rung);
        // The list is emptied so the second round counts its rings from zero.
        fakes.sound.played.clear();
    }
}

// The snooze of 15 minutes, taken at 07:30, must survive a normal restart at 07:35 and ring at
// 07:45.
TEST_F(ScheduleTest, ARestartKeepsTheSnoozeAndTheDays)
{
    controller->chooseDays(AlarmDays::mondayToFriday());
    controller->chooseSnoozeLength(15);
    setAt(at(14, 7, 0));
    lookAt(at(14, 7, 30));
    controller->snooze();
    // The view's marks are cleared, so the checks show that start-up set them again from the
    // files.
    view.dayMarks = AlarmDays();
    view.snoozeLengthMark = 0;
    log.clear();
    restartAt(at(14, 7, 35));
    EXPECT_EQ(caption(), "07:30 (snoozed to 07:45)");
    EXPECT_EQ(view.dayMarks, AlarmDays::mondayToFriday());
    EXPECT_EQ(view.snoozeLengthMark, 15);
    const qsizetype rung = rings();
    lookAt(at(14, 7, 45));
    EXPECT_EQ(rings(), rung + 1);
    // Restarting with the snooze and the days in the files must report no error.
    EXPECT_TRUE(fakes.errors.reported.isEmpty()) << fakes.errors.reported.join('\n').toStdString();
}

TEST_F(ScheduleTest, CancelTurnsOffAnAlarmThatIsSetButNotRinging)
{
    // Cancelled before its minute, the alarm turns off, the cancel menu is disabled, and 07:30
    // passes silently.
    setAt(at(13, 7, 0));
    log.clear();
    controller->cancelAlarm();
    EXPECT_FALSE(controller->model().isSet());
    EXPECT_EQ(caption(), "Not Set");
    EXPECT_TRUE(log.contains("cancel menu 0"));
    lookAt(at(13, 7, 30));
    EXPECT_EQ(rings(), 0);
}

// ---- Sleeping until the minute ---------------------------------------------------------------------------------

TEST_F(ScheduleTest, TheCheckSleepsUntilTheAlarmMinuteAndAClockChangeWakesIt)
{
    // Set at 07:00:10, the alarm minute is 07:30 and the check's timer waits at most a minute.
    setAt(at(13, 7, 0, 10));
    EXPECT_EQ(fakes.wakeups.at, at(13, 7, 30)) << "the wake-up waits for the alarm minute on the real clock";
    EXPECT_EQ(timer("Timer1").interval(), 60000) << "and the check's own timer for a minute at the most";
    lookAt(at(13, 7, 29, 45));
    // At 07:29:45 the interval is 15000, the 15 s left until the minute.
    EXPECT_EQ(timer("Timer1").interval(), 15000);

    // The clock is set back: the wake-up comes at once, nothing rings, and it waits for 07:30 again.
    fakes.clock.instant = at(13, 6, 0);
    // A wake-up with the clock set back to 06:00 rings nothing and waits for 07:30 again.
    fakes.wakeups.wake();
    EXPECT_EQ(rings(), 0);
    EXPECT_EQ(fakes.wakeups.at, at(13, 7, 30));

    // The machine resumes from a suspend over the minute: it rings at once, late.
    fakes.clock.instant = at(13, 8, 15);
    // A wake-up at 08:15 finds the minute passed unseen and rings at once, late.
    fakes.wakeups.wake();
    EXPECT_EQ(rings(), 1);
    EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
    // While it rings, the wake-up is already aimed at the next day's 07:30.
    EXPECT_EQ(fakes.wakeups.at, at(14, 7, 30)) << "ringing, the check looks on for tomorrow's";

    // A wake-up that comes while it rings does not ring the same time again.
    fakes.wakeups.wake();
    EXPECT_EQ(rings(), 1);
}

TEST_F(ScheduleTest, SkipNextSaysWhichDayItSkipsIsUndoneAgainAndEndsWithThatDay)
{
    // Set on the Friday after 07:30, so the next weekday ring is Monday and can be skipped.
    controller->chooseDays(AlarmDays::mondayToFriday());
    setAt(at(18, 8, 0)); // Friday, after its time
    EXPECT_TRUE(view.skipOffered);
    controller->toggleSkipNext();
    EXPECT_TRUE(view.skipMark);
    // With Monday skipped, the next ring shown is Tuesday, and the text names the skipped day.
    EXPECT_EQ(view.nextRing, "Next: " + QLocale().dayName(2) + " 07:30 (" + QLocale().dayName(1) + " skipped)");
    // A second toggle undoes the skip and shows Monday again.
    controller->toggleSkipNext();
    EXPECT_FALSE(view.skipMark);
    EXPECT_EQ(view.nextRing, next(1));

    // Skipped for real this time: Monday's minute rings nothing.
    controller->toggleSkipNext();
    lookAt(at(21, 7, 30));
    EXPECT_EQ(rings(), 0) << "Monday is skipped";
    // Just after midnight, with Monday over, the skip mark clears itself and the next ring becomes
    // Tuesday's.
    lookAt(at(22, 0, 1));
    EXPECT_FALSE(view.skipMark) << "off again once the day is over";
    EXPECT_EQ(view.nextRing, next(2));
    lookAt(at(22, 7, 30));
    EXPECT_EQ(rings(), 1);
}

TEST_F(ScheduleTest, AnAlarmOnADateNamesItInTheCaptionRingsOnItAndIsNotSetAfterwards)
{
    fakes.clock.instant = at(18, 7, 0);
    // Choosing a date also sets the alarm. The caption names the date in QLocale's "ddd d MMM"
    // format before the time.
    controller->chooseDate(QDate(2026, 12, 21));
    EXPECT_TRUE(controller->model().isSet());
    EXPECT_TRUE(view.onDateMark);
    EXPECT_FALSE(view.skipOffered) << "nothing to skip on an alarm that rings once";
    EXPECT_EQ(caption(), QLocale().toString(QDate(2026, 12, 21), "ddd d MMM") + " 07:30");
    // The mornings before the chosen date pass without a ring.
    for (const QDateTime &notDue : {at(18, 7, 30), at(19, 7, 30), at(20, 7, 30)})
        lookAt(notDue);
    EXPECT_EQ(rings(), 0);
    lookAt(at(21, 7, 30));
    EXPECT_EQ(rings(), 1);
    // Cancelling after it rang on its date leaves it not set, so the next morning is silent.
    controller->cancelAlarm();
    EXPECT_FALSE(controller->model().isSet());
    EXPECT_FALSE(view.onDateMark);
    EXPECT_EQ(caption(), "Not Set");
    lookAt(at(22, 7, 30));
    EXPECT_EQ(rings(), 1);
}

TEST_F(ScheduleTest, TheCheckWakesAtTheSnoozesEndAndAtOnceInTheAlarmMinute)
{
    // Set inside its own minute at 07:30:20, the alarm rings at once. A snooze then ends at
    // 07:40:20, and the wake-up is aimed there.
    setAt(at(13, 7, 30, 20));
    EXPECT_EQ(rings(), 1) << "set in its own minute, it rings at once";
    controller->snooze();
    EXPECT_EQ(fakes.wakeups.at, at(13, 7, 40, 20));
}

// ---- An alarm that fell due while the program was not running ---------------------------------------------------

struct MissedWhileOff {
    const char *name;
    AlarmDays days;
    // The alarm was set at 07:00 that Monday, and the program starts again at this instant.
    QDateTime restartedAt; // the alarm was due at 07:30 on the 14th, a Monday
    // true when the restart is within the grace and rings late; false when it is reported as
    // missed.
    bool rings;            // at once, late; else said to be missed
    // Whether the alarm is still set after start-up: a missed once alarm is turned off.
    bool staysSet;
};

void PrintTo(const MissedWhileOff &c, std::ostream *os)
{
    *os << c.name;
}

// The grace is inclusive. From a due time of 07:30, a restart at 07:40:00 still rings and one at
// 07:40:01 is missed. In daysLaterWithDays, Monday, Tuesday and Wednesday all pass, and the note
// names the last of them.
const MissedWhileOff kMissedWhileOff[] = {
    {"justAfter", AlarmDays::once(), at(14, 7, 31), true, true},
    {"atTheEdgeOfTheGrace", AlarmDays::once(), at(14, 7, 40), true, true},
    {"justAfterTheGrace", AlarmDays::once(), at(14, 7, 40, 1), false, false},
    {"hoursLater", AlarmDays::once(), at(14, 12, 0), false, false},
    {"hoursLaterWithDays", AlarmDays::mondayToFriday(), at(14, 12, 0), false, true},
    {"daysLaterWithDays", AlarmDays::mondayToFriday(), at(16, 12, 0), false, true}, // the last day missed is said
};

// One MissedWhileOff per test.
class MissedWhileOffTest : public ScheduleTest, public testing::WithParamInterface<MissedWhileOff> {};

TEST_P(MissedWhileOffTest, RingsWithinTheGraceElseSaysItWasMissed)
{
    // Chooses the days, sets at 07:00, restarts normally at the case's instant, and looks once.
    const MissedWhileOff &c = GetParam();
    controller->chooseDays(c.days);
    setAt(at(14, 7, 0));
    restartAt(c.restartedAt);
    tick();
    EXPECT_EQ(rings(), c.rings ? 1 : 0);
    EXPECT_EQ(controller->model().isSet(), c.staysSet);
    if (c.rings) {
        EXPECT_EQ(lateNote(), "Late: it was due at 07:30.");
        return;
    }
    // The last time it was missed.
    const QString day =
        QLocale().toString(c.restartedAt.date().addDays(c.restartedAt.time() < QTime(7, 30) ? -1 : 0), "dddd d MMMM");
    EXPECT_EQ(view.description,
              "Missed: the alarm for 07:30 was due at 07:30 on " + day + ", while Alarm was not running.");
    // Field 4 of alarm.dat shows whether the missed alarm stays set.
    EXPECT_EQ(dir.fields("alarm.dat")[4], c.staysSet ? "Yes" : "No") << "a once alarm is no longer set";
    if (c.staysSet)
        EXPECT_EQ(fakes.wakeups.at, nextDue(QTime(7, 30), c.days, c.restartedAt)->instant)
            << "an alarm with days waits for its next day";
}

INSTANTIATE_TEST_SUITE_P(Controller, MissedWhileOffTest, testing::ValuesIn(kMissedWhileOff),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleTest, ASnoozeThatEndedLongBeforeARestartIsMissedNotRung)
{
    // The snooze ends at 07:40. A restart at 09:00 is far past the grace, so it is reported as
    // missed, not rung, and the snooze is gone.
    tickAt(QTime(7, 30));
    controller->snooze();
    restartAt(at(13, 9, 0));
    tick();
    EXPECT_EQ(rings(), 1);
    EXPECT_TRUE(view.description.startsWith("Missed: ")) << view.description.toStdString();
    EXPECT_FALSE(controller->snoozed());
}

// ---- Days over, with nobody at the computer: the alarm as one model ----------------------------------------------

// An instant read on the clock of a zone, whatever zone the computer is in while the test runs.
QDateTime in(const char *zone, int day, int hour, int minute, int second = 0)
{
    // The wall time in the named zone is converted to UTC, so the same instant results whatever
    // zone the machine is in.
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), QTimeZone(zone)).toUTC();
}

struct DaysOver {
    const char *name;
    // A plain function pointer, so every case below is a lambda without captures that receives the
    // fixture.
    void (*run)(ScheduleTest &t);
};

void PrintTo(const DaysOver &c, std::ostream *os)
{
    *os << c.name;
}

// The using-declarations make the fixture's protected members public, so the lambdas in kDaysOver,
// which are not members, can reach them after casting to this class.
class DaysOverTest : public ScheduleTest, public testing::WithParamInterface<DaysOver> {
public:
    using ScheduleTest::caption;
    using ScheduleTest::controller;
    using ScheduleTest::dir;
    using ScheduleTest::fakes;
    using ScheduleTest::lookAt;
    using ScheduleTest::restartAt;
    using ScheduleTest::rings;
    using ScheduleTest::setAt;
    using ScheduleTest::view;
};

const DaysOver kDaysOver[] = {
    {"anUnansweredEveryDayAlarmRingsTheNextMorningToo",
     [](ScheduleTest &t) {
         // The cast matches the object, because the test body passes *this, which is a
         // DaysOverTest.
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         d.controller->chooseDays(AlarmDays::everyDay());
         d.setAt(at(14, 7, 0));
         d.lookAt(at(14, 7, 30));
         // The Monday ringing was never answered, so Tuesday's 07:30 rings again while it is still
         // ringing, and the next ring moves to Wednesday.
         d.lookAt(at(15, 7, 30)); // still ringing from Monday
         EXPECT_EQ(d.rings(), 2);
         EXPECT_TRUE(d.controller->ringing());
         EXPECT_EQ(d.view.nextRing, "Next: " + QLocale().dayName(3) + " 07:30");
         EXPECT_EQ(d.fakes.wakeups.at, at(16, 7, 30));
     }},
    {"aZoneChangeBetweenRunsKeepsTheWallClockTime",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         {
             LocalZone berlin("Europe/Berlin");
             d.setAt(in("Europe/Berlin", 13, 22, 0));
         }
         LocalZone london("Europe/London");
         // In December, 07:30 in Berlin is 06:30 in London, which is already past at the 06:45
         // restart. The alarm keeps its wall time of 07:30, so nothing counts as missed.
         d.restartAt(in("Europe/London", 14, 6, 45));
         EXPECT_TRUE(d.controller->model().isSet());
         EXPECT_EQ(d.view.description, "") << "nothing was missed";
         EXPECT_EQ(d.dir.fields("alarm.dat").value(4), "Yes");
         d.lookAt(in("Europe/London", 14, 7, 29, 59));
         EXPECT_EQ(d.rings(), 0);
         d.lookAt(in("Europe/London", 14, 7, 30));
         EXPECT_EQ(d.rings(), 1);
     }},
    {"aDaysAlarmMissedOnSeveralDaysRingsTodayWithinTheGrace",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         LocalZone berlin("Europe/Berlin");
         // As an earlier version left it: Saturday's due time.
         d.dir.writeFields("schedule.dat", {"Mon Tue Wed Thu Fri Sat Sun", "10", "", "2026-12-12T07:30:00+01:00"});
         // Killed and restarted at 07:35 on Tuesday, 5 minutes after that day's 07:30, so today's
         // time is within the grace.
         d.restartAt(in("Europe/Berlin", 15, 7, 35), true);
         d.lookAt(in("Europe/Berlin", 15, 7, 35, 1));
         EXPECT_EQ(d.rings(), 1);
         // The older due times from the days in between are not reported as missed.
         EXPECT_FALSE(d.view.description.contains("Missed")) << d.view.description.toStdString();
     }},
    {"aSnoozePastMidnightMissedWhileOffLeavesTheNextDayToRing",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         d.controller->chooseDays(AlarmDays::everyDay());
         d.controller->chooseHour(23);
         d.controller->chooseMinute(55);
         d.setAt(at(14, 23, 50));
         d.lookAt(at(14, 23, 55));
         // The snooze taken at 23:55:30 runs past midnight to 00:05:30.
         d.fakes.clock.instant = at(14, 23, 55, 30);
         d.controller->snooze();
         // At 00:30, 25 minutes past the snooze's end and outside the grace, the snooze is
         // reported as missed.
         d.restartAt(at(15, 0, 30), true);
         EXPECT_TRUE(d.view.description.startsWith("Missed")) << d.view.description.toStdString();
         EXPECT_EQ(d.rings(), 1);
         // Tuesday's own 23:55 still rings.
         d.lookAt(at(15, 23, 55));
         EXPECT_EQ(d.rings(), 2) << "Tuesday's own time rings";
     }},
    {"aZoneChangeWhileRunningMovesTheWakeups",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         // Held by a unique_ptr, so the Berlin zone can end partway through the lambda, before
         // London begins.
         auto berlin = std::make_unique<LocalZone>("Europe/Berlin");
         d.setAt(in("Europe/Berlin", 14, 6, 0));
         EXPECT_EQ(d.fakes.wakeups.at, in("Europe/Berlin", 14, 7, 30));
         berlin.reset();
         LocalZone london("Europe/London");
         // The first look under London time re-aims the wake-up at London's 07:30.
         d.lookAt(in("Europe/London", 14, 6, 10));
         EXPECT_EQ(d.fakes.wakeups.at, in("Europe/London", 14, 7, 30));
         d.lookAt(in("Europe/London", 14, 7, 30));
         EXPECT_EQ(d.rings(), 1);
     }},
    {"aCancelAndAChangedSoundAreSavedAtOnceForAKill",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         // Both changes must be in alarm.dat without a save, because the restart below is a kill.
         d.controller->sounds().chooseNoSound();
         d.controller->cancelAlarm();
         // Fields 4 and 5 of alarm.dat: the set flag and the sound, "No" and "None".
         EXPECT_EQ(d.dir.fields("alarm.dat").mid(4, 2), (QList<QByteArray>{"No", "None"}));
         d.restartAt(at(13, 7, 29, 30), true);
         d.lookAt(at(13, 7, 30));
         EXPECT_FALSE(d.controller->model().isSet());
         EXPECT_EQ(d.caption(), "Not Set");
     }},
    {"aMissedOnceAlarmStaysOffWhenTheInformationWindowClosed",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         d.setAt(at(12, 22, 0));
         // The hook runs inside restartAt's startUp, while the missed alarm is being reported.
         d.view.whileStartScreenShows = [&d] {
             d.controller->pauseTimeCheck(); // the information window opens, and closes
             d.controller->resumeTimeCheck();
         };
         // 22:00 the evening before to 09:00 the next morning passes 07:30 by far more than the
         // grace, so the once alarm is missed.
         d.restartAt(at(13, 9, 0), true);
         EXPECT_FALSE(d.controller->model().isSet());
         EXPECT_EQ(d.dir.fields("alarm.dat").value(4), "No");
         // Field 3 of schedule.dat is empty, so a further start has nothing left to report as
         // missed.
         EXPECT_EQ(d.dir.fields("schedule.dat").value(3), "") << "written at once, nothing left to say missed";
         d.lookAt(at(14, 7, 30));
         EXPECT_EQ(d.rings(), 0);
     }},
    {"theGraceIsMeasuredFromTheLaunch",
     [](ScheduleTest &t) {
         DaysOverTest &d = static_cast<DaysOverTest &>(t);
         d.setAt(at(12, 22, 0));
         // Start-up reads the clock a few seconds after the launch.
         d.restartAt(at(13, 7, 40, 3), true, at(13, 7, 39, 59));
         d.lookAt(at(13, 7, 40, 4));
         EXPECT_EQ(d.rings(), 1) << "rung late, not missed";
     }},
};

TEST_P(DaysOverTest, NoAlarmIsLostOrBroughtBack)
{
    // Runs the case's lambda against this fixture.
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Controller, DaysOverTest, testing::ValuesIn(kDaysOver),
                         [](const auto &info) { return std::string(info.param.name); });

// The user turned the session's autostart entry off: the window says the alarm will not start with the session.
TEST_F(ControllerTest, ASetAlarmSaysSoWhenTheUserTurnedAutostartOff)
{
    // The autostart entry reports itself turned off.
    FakeAutostart autostart;
    autostart.turnedOff = true;
    Services services = fakes.services();
    services.autostart = &autostart;
    // The fixture's controller is replaced by one using this autostart, and started again so the
    // notice is worked out.
    controller = std::make_unique<AlarmController>(state, view, services, dir.path());
    startUp();
    EXPECT_TRUE(view.description.contains("its autostart entry is turned off")) << view.description.toStdString();
    // Once the alarm is not set, the autostart notice disappears.
    controller->cancelAlarm();
    EXPECT_FALSE(view.description.contains("autostart")) << "not set, nothing to start";
}

// ---- A muted or nearly silent output never silences the alarm ----------------------------------------------------

namespace {
// The output level that the fake server reports it raised: a named output, muted, with two channel
// volumes. It must come back unchanged in every restore.
const OutputLevel kMutedLow{"alsa_output.speakers", true, {6554, 3277}};
enum class RingingEnd { Cancel, Snooze, Exit, KilledAndStartedAgain };
// Indexes by the enum's value, so the names must stay in the same order as RingingEnd.
std::string ringingEndName(const testing::TestParamInfo<RingingEnd> &info)
{
    const char *names[] = {"Cancel", "Snooze", "Exit", "KilledAndStartedAgain"};
    return names[int(info.param)];
}
} // namespace

class OutputRaiseTest : public ControllerTest {
protected:
    // The file that keeps the output's level from before a raise until a restore is confirmed.
    QString record() const { return dir.file("output.dat"); }
};

class RingingEndTest : public OutputRaiseTest, public testing::WithParamInterface<RingingEnd> {
protected:
    // The ringing asks for a single raise with the pair {100, kQuietOutputPercent}, and the fake
    // answers with the muted level it replaced.
    void ringRaised()
    {
        tickAt(QTime(7, 30));
        ASSERT_TRUE(controller->ringing());
        ASSERT_EQ(fakes.loudness.raises, (QList<QPair<int, int>>{{100, kQuietOutputPercent}}));
        fakes.loudness.onRaised(kMutedLow);
    }
    void end(RingingEnd how)
    {
        switch (how) {
        case RingingEnd::Cancel:
            controller->cancelAlarm();
            break;
        case RingingEnd::Snooze:
            controller->snooze();
            break;
        case RingingEnd::Exit:
            controller->saveSettings(AlarmController::Then::Leave);
            // Leaving waits for the loudness work to finish before returning.
            EXPECT_EQ(fakes.loudness.finishes, 1) << "waited for, before the program ends";
            break;
        case RingingEnd::KilledAndStartedAgain:
            // Nothing may be put back before the kill, so only the next start-up can restore from
            // the record.
            EXPECT_TRUE(fakes.loudness.restores.isEmpty());
            // The restart is at 07:45 and killed, so the level can come back only from output.dat.
            restartAt(QDateTime(QDate(2026, 12, 13), QTime(7, 45)), true);
            break;
        }
    }
};

// Ringing, a muted output is raised and what it was is kept until it is put back exactly as it was: on Cancel, on
// Snooze, on Exit, and at the next start after the program was killed.
TEST_P(RingingEndTest, IsPutBackExactlyAsItWasAndItsRecordGoesOnlyThen)
{
    ringRaised();
    QString error;
    // The level read back from the record must equal what the raise replaced.
    EXPECT_EQ(OutputRecord::read(record(), &error), kMutedLow) << error.toStdString();
    EXPECT_TRUE(fakes.loudness.restores.isEmpty()) << "not while it rings";

    end(GetParam());
    // A second leave while a restore is already under way must not ask for another one.
    controller->saveSettings(AlarmController::Then::Leave); // leaving as well asks nothing more while it is asked
    ASSERT_EQ(fakes.loudness.restores, QList<OutputLevel>{kMutedLow});
    EXPECT_TRUE(QFile::exists(record())) << "kept until the server says it is done";
    // A failed restore keeps the record for a later try. Only a confirmed restore removes it.
    fakes.loudness.onRestored(false);
    EXPECT_TRUE(QFile::exists(record())) << "a restore that failed is tried again later";
    fakes.loudness.onRestored(true);
    EXPECT_FALSE(QFile::exists(record()));
    // No ending, not even the restart, may raise the output a second time.
    EXPECT_EQ(fakes.loudness.raises.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Controller, RingingEndTest,
                         testing::Values(RingingEnd::Cancel, RingingEnd::Snooze, RingingEnd::Exit,
                                         RingingEnd::KilledAndStartedAgain),
                         &ringingEndName);

// An answer that comes after the ringing has ended is put back at once; an output loud enough is left alone.
TEST_F(OutputRaiseTest, ARaiseAnsweredAfterTheRingingEndedIsPutBackAtOnce)
{
    tickAt(QTime(7, 30));
    // Cancelled before the raise was answered, so there is nothing to restore yet.
    controller->cancelAlarm();
    EXPECT_TRUE(fakes.loudness.restores.isEmpty());
    // The late answer is put back at once, since nothing rings any more.
    fakes.loudness.onRaised(kMutedLow);
    EXPECT_EQ(fakes.loudness.restores, QList<OutputLevel>{kMutedLow});

    fakes.loudness.onRestored(true);
    controller->setAlarm();
    controller->chooseMinute(31);
    // A new ringing at 07:31 asks for a second raise.
    tickAt(QTime(7, 31));
    ASSERT_EQ(fakes.loudness.raises.size(), 2);
    // An answer without a level means nothing was changed: no record is written, and cancel
    // restores nothing.
    fakes.loudness.onRaised(std::nullopt);
    EXPECT_FALSE(QFile::exists(record()));
    controller->cancelAlarm();
    EXPECT_EQ(fakes.loudness.restores.size(), 1) << "nothing to put back";
}

// Ring Even When Muted turned off leaves the output alone, and stays off after a restart (in options.dat, alarm.dat
// keeping its nine fields).
TEST_F(OutputRaiseTest, TurnedOffTheOutputIsLeftAloneAndTheChoiceIsKept)
{
    EXPECT_TRUE(controller->ringsEvenWhenMuted()) << "on by default";
    const QByteArray settings = dir.read("alarm.dat");
    // The choice goes to options.dat; alarm.dat stays byte for byte the same.
    controller->setRingEvenWhenMuted(false);
    EXPECT_EQ(dir.read("alarm.dat"), settings);
    restartAt(QDateTime(QDate(2026, 12, 13), QTime(7, 29)));
    EXPECT_FALSE(controller->ringsEvenWhenMuted());
    // restartAt left an instant on the fake clock. It is cleared here before tickAt sets only the
    // time.
    fakes.clock.instant = QDateTime();
    tickAt(QTime(7, 30));
    ASSERT_TRUE(controller->ringing());
    // With the option off, a ringing asks for no raise at all.
    EXPECT_TRUE(fakes.loudness.raises.isEmpty());
}

// A damaged record is removed and nothing in it reaches the output.
TEST_F(OutputRaiseTest, ADamagedRecordIsRemovedAndNothingIsPutBack)
{
    const struct {
        const char *name;
        QList<QByteArray> fields;
    } damaged[] = {
        {"too few fields", {"sink", "muted"}},
        {"no name", {"", "muted", "100"}},
        {"a name with a line break", {"si\nnk", "muted", "100"}},
        {"neither muted nor unmuted", {"sink", "loud", "100"}},
        {"a volume that is no number", {"sink", "muted", "10x"}},
        {"a deafening volume", {"sink", "muted", "4000000000"}},
        {"too many channels", {"sink", "muted", QByteArray("1,").repeated(40) + "1"}},
    };
    // The loop variable shadows the member function record(), which is why the body calls
    // this->record().
    for (const auto &record : damaged) {
        dir.writeFields("output.dat", record.fields);
        // Each damaged record is met at a normal start-up. It must lead to no restore, and the
        // file must be gone afterwards.
        restartAt(QDateTime(QDate(2026, 12, 13), QTime(7, 29)));
        EXPECT_TRUE(fakes.loudness.restores.isEmpty()) << record.name;
        EXPECT_FALSE(QFile::exists(this->record())) << record.name;
    }
    // 100000 bytes of quote characters as output.dat.
    dir.write("output.dat", QByteArray(100000, '"'));
    restartAt(QDateTime(QDate(2026, 12, 13), QTime(7, 29)));
    EXPECT_TRUE(fakes.loudness.restores.isEmpty()) << "a large file is not read";
}
