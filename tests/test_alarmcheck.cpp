// Check Alarm: the lines worked out from what the alarm and the services say (a table of cases for each line), and
// the controller's part: what it gathers for the check, the short verdict in the window's description, and Test.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmCheck.h"
#include "core/AlarmController.h"
#include "windows/CheckAlarm.h"

#include <QLabel>

namespace {

using Topic = CheckLine::Topic;
using Wake = AlarmFacts::Wake;
using Autostart = AlarmFacts::Autostart;

// Builds an output reading for the check's tests: always the output named auto_null, its mute flag
// as given and the same volume on both channels, scaled from a percentage of kFullVolume.
OutputLevel output(bool muted, int percent)
{
    // Multiplying in 64 bits before dividing keeps percent times kFullVolume from wrapping in 32
    // bits; the division truncates, so 80 gives four fifths of full volume rounded down.
    const quint32 volume = quint32(qint64(percent) * kFullVolume / 100);
    return {"auto_null", muted, {volume, volume}};
}

// An alarm set for Monday 14 December 2026 at 07:30, looked at on the Sunday at 22:18; its output loud, the
// computer woken by the program's own timer, the autostart entry in place.
AlarmFacts setAlarm()
{
    AlarmFacts facts;
    // From 22:18 on Sunday to 07:30 on Monday is 9 hours 12 minutes, the wait the plain Rings rows
    // expect to read.
    facts.now = QDateTime(QDate(2026, 12, 13), QTime(22, 18));
    facts.nextRing = QDateTime(QDate(2026, 12, 14), QTime(7, 30));
    // The Rings line ends with this zone in parentheses, so rows that pin the whole sentence
    // depend on it.
    facts.timeZone = QStringLiteral("Europe/Berlin");
    facts.output = output(false, 80);
    facts.wake = Wake::Wakes;
    facts.wakeWay = ComputerWakeup::Way::OwnTimer;
    facts.autostart = Autostart::InPlace;
    return facts;
}

// One row of the line table: the facts are the set alarm changed by change, and the line for topic
// must contain says and carry the verdict fine.
struct LineCase {
    const char *name;
    // Applied to a fresh copy of setAlarm(), so each row differs from the set alarm only in what
    // it touches.
    std::function<void(AlarmFacts &)> change;
    Topic topic;
    const char *says; // what the line's text holds
    bool fine;
};

class CheckLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CheckLineTest, SaysWhatItFindsWithItsVerdict)
{
    const LineCase &c = GetParam();
    AlarmFacts facts = setAlarm();
    // The row's change comes after the set alarm's facts are built, so it overrides them rather
    // than being overridden.
    c.change(facts);
    const QList<CheckLine> lines = AlarmCheck::lines(facts);
    // The check always gives one line per topic, four in all; a missing line would make the
    // indexing below read out of range.
    ASSERT_EQ(lines.size(), 4);
    // Lines are looked up by the topic's number, so the check must return them in the order of
    // Topic; the next assertion catches a reordering.
    const CheckLine &line = lines[int(c.topic)];
    EXPECT_EQ(line.topic, c.topic);
    EXPECT_FALSE(line.title.isEmpty());
    // Contains rather than equals, so a row can pin only the part of the text it is about.
    EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.says))) << qPrintable(line.text);
    EXPECT_EQ(line.fine, c.fine) << qPrintable(line.text);
}

// Undoes the set alarm: no next ring, and waking and autostart no longer needed; the wake way is
// cleared since nothing is asked to wake.
void notSet(AlarmFacts &facts)
{
    facts.nextRing = QDateTime();
    facts.wake = Wake::NotNeeded;
    facts.wakeWay.reset();
    facts.autostart = Autostart::NotNeeded;
}

// Worked wait: at 06:29 the 07:30 ring is 61 minutes off, read as 1 hour 1 minute; at 22:30 it is
// exactly 9 hours, the zero minutes left out.
INSTANTIATE_TEST_SUITE_P(
    Lines, CheckLineTest,
    testing::Values(
        // When it rings: how long until then in its two largest parts, a part that is zero left out.
        LineCase{"NextRingWithinADay", [](AlarmFacts &) {}, Topic::Rings,
                 "Monday 07:30, in 9 hours 12 minutes (time zone Europe/Berlin).", true},
        LineCase{"NextRingInWholeHours", [](AlarmFacts &f) { f.now = QDateTime(QDate(2026, 12, 13), QTime(22, 30)); },
                 Topic::Rings, "Monday 07:30, in 9 hours (time zone", true},
        LineCase{"NextRingWithinAnHour", [](AlarmFacts &f) { f.now = QDateTime(QDate(2026, 12, 14), QTime(7, 18)); },
                 Topic::Rings, "Monday 07:30, in 12 minutes (time zone", true},
        LineCase{"NextRingInOneOfEach", [](AlarmFacts &f) { f.now = QDateTime(QDate(2026, 12, 14), QTime(6, 29)); },
                 Topic::Rings, ", in 1 hour 1 minute (time zone", true},
        LineCase{"NextRingNow", [](AlarmFacts &f) { f.now = f.nextRing; }, Topic::Rings, ", in 0 minutes (time zone",
                 true},
        LineCase{"NextRingDaysAhead", [](AlarmFacts &f) { f.nextRing = QDateTime(QDate(2026, 12, 17), QTime(7, 30)); },
                 Topic::Rings, "Thursday 07:30, in 3 days 9 hours (time zone", true},
        LineCase{"NextRingInOneWholeDay",
                 [](AlarmFacts &f) { f.nextRing = QDateTime(QDate(2026, 12, 14), QTime(22, 18)); }, Topic::Rings,
                 "Monday 22:18, in 1 day (time zone", true},
        LineCase{"NextRingAWeekAheadNamesItsDate",
                 [](AlarmFacts &f) { f.nextRing = QDateTime(QDate(2026, 12, 24), QTime(7, 30)); }, Topic::Rings,
                 " 07:30, in 10 days 9 hours (time zone Europe/Berlin).", true},
        LineCase{"AnotherAlarmRingsSooner",
                 [](AlarmFacts &f) { f.otherRingsSooner = QDateTime(QDate(2026, 12, 14), QTime(6, 0)); }, Topic::Rings,
                 "Monday 07:30, in 9 hours 12 minutes (time zone Europe/Berlin). Another alarm rings sooner: Monday "
                 "06:00.",
                 true},
        LineCase{"NotSetRingsNot", notSet, Topic::Rings, "The alarm is not set: it will not ring.", false},
        // The sound.
        LineCase{"LoudOutput", [](AlarmFacts &) {}, Topic::Sound,
                 "Plays on auto_null (not muted, level 80 %). It will be heard.", true},
        LineCase{"MutedOutputRaised", [](AlarmFacts &f) { f.output = output(true, 80); }, Topic::Sound,
                 "Plays on auto_null (muted, level 80 %). The program will unmute it and raise it to 100 %", true},
        LineCase{"QuietOutputRaised", [](AlarmFacts &f) { f.output = output(false, 10); }, Topic::Sound,
                 "(not muted, level 10 %). The program will unmute it and raise it to 100 %", true},
        LineCase{"MutedOutputNotRaised",
                 [](AlarmFacts &f) {
                     f.output = output(true, 80);
                     // The expected text ties raisesOutput being false to Ring Even When Muted
                     // being off.
                     f.raisesOutput = false;
                 },
                 Topic::Sound, "It will not be heard: Ring Even When Muted is off.", false},
        LineCase{"QuietOutputNotRaised",
                 [](AlarmFacts &f) {
                     f.output = output(false, 10);
                     f.raisesOutput = false;
                 },
                 Topic::Sound, "It may be too quiet to hear: Ring Even When Muted is off.", false},
        LineCase{"OutputAtTheFloorIsLoudEnough",
                 [](AlarmFacts &f) {
                     // A level exactly at kQuietOutputPercent counts as loud enough, so the floor
                     // itself passes.
                     f.output = output(false, kQuietOutputPercent);
                     f.raisesOutput = false;
                 },
                 Topic::Sound, "It will be heard.", true},
        LineCase{"OutputNamedByItsDescription",
                 [](AlarmFacts &f) { f.output->description = QStringLiteral("Built-in Audio Analog Stereo"); },
                 Topic::Sound, "Plays on Built-in Audio Analog Stereo (not muted, level 80 %).", true},
        LineCase{"UnknownOutput", [](AlarmFacts &f) { f.output.reset(); }, Topic::Sound,
                 "The sound output could not be asked: whether it is muted is not known.", false},
        LineCase{"NoSoundChosen", [](AlarmFacts &f) { f.noSound = true; }, Topic::Sound, "No Sound is chosen", false},
        // Waking from sleep.
        LineCase{"WokenByItsOwnTimer", [](AlarmFacts &) {}, Topic::Wake, "by a timer of the program's own.", true},
        LineCase{"WokenByThePowerService", [](AlarmFacts &f) { f.wakeWay = ComputerWakeup::Way::PowerService; },
                 Topic::Wake, "by the desktop's power service.", true},
        LineCase{"WokenByTheHelper", [](AlarmFacts &f) { f.wakeWay = ComputerWakeup::Way::Helper; }, Topic::Wake,
                 "by the helper alarm-wake.", true},
        LineCase{"NoWayToWake",
                 [](AlarmFacts &f) {
                     // Cannot comes with no way, as the system allowed none.
                     f.wake = Wake::Cannot;
                     f.wakeWay.reset();
                 },
                 Topic::Wake, "The computer will not wake for it: the system allows none of the three ways", false},
        LineCase{"WakeStillAsked",
                 [](AlarmFacts &f) {
                     // While the answer is pending there is no way yet, and the verdict is not
                     // fine.
                     f.wake = Wake::Asking;
                     f.wakeWay.reset();
                 },
                 Topic::Wake, "Still asking", false},
        LineCase{"WakeNotNeeded", notSet, Topic::Wake, "Not needed: the alarm is not set.", true},
        // Starting with the session.
        LineCase{"AutostartInPlace", [](AlarmFacts &) {}, Topic::Autostart, "The autostart entry is in place", true},
        LineCase{"AutostartTurnedOff", [](AlarmFacts &f) { f.autostart = Autostart::TurnedOff; }, Topic::Autostart,
                 "The autostart entry is turned off in the desktop's settings", false},
        LineCase{"AutostartNotNeeded", notSet, Topic::Autostart, "Not needed: the alarm is not set.", true}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// The window's description carries a verdict only where the sound is known not to be heard.
TEST(SoundWarning, OnlyForASetAlarmWhoseOutputIsKnownTooQuietAndNotRaised)
{
    // A warning is expected only when the output is known, muted or too quiet, not raised, and the
    // alarm set; unknown output and an unset alarm stay silent.
    struct Case {
        const char *name;
        std::function<void(AlarmFacts &)> change;
        bool warns;
    } cases[] = {
        {"loud", [](AlarmFacts &) {}, false},
        {"muted, raised", [](AlarmFacts &f) { f.output = output(true, 80); }, false},
        {"muted, not raised",
         [](AlarmFacts &f) {
             f.output = output(true, 80);
             f.raisesOutput = false;
         },
         true},
        {"quiet, not raised",
         [](AlarmFacts &f) {
             f.output = output(false, 5);
             f.raisesOutput = false;
         },
         true},
        {"unknown, not raised",
         [](AlarmFacts &f) {
             f.output.reset();
             f.raisesOutput = false;
         },
         false},
        {"muted, not raised, not set",
         [](AlarmFacts &f) {
             f.output = output(true, 80);
             f.raisesOutput = false;
             notSet(f);
         },
         false},
    };
    for (const Case &c : cases) {
        // Each case starts again from the set alarm, so one case's change cannot leak into the
        // next.
        AlarmFacts facts = setAlarm();
        c.change(facts);
        // Only whether a warning is given is checked, not its wording.
        EXPECT_EQ(!AlarmCheck::soundWarning(facts).isEmpty(), c.warns) << c.name;
    }
}

// The sound server's text is shown as one bounded line, its own name standing in where it describes nothing.
TEST(OutputShownName, IsTheServersDescriptionMadeSafeToShow)
{
    // A hundred characters, far past the bound: the expected result keeps 59 and ends in one
    // ellipsis, sixty characters shown.
    const QString longName = QString(100, QLatin1Char('x'));
    const struct {
        const char *name;
        QString description;
        QString shown;
    } cases[] = {
        {"described", QStringLiteral("Built-in Audio Analog Stereo"), QStringLiteral("Built-in Audio Analog Stereo")},
        {"not described", QString(), QStringLiteral("auto_null")},
        {"described by blanks", QStringLiteral(" \t\n "), QStringLiteral("auto_null")},
        {"line breaks and direction overrides", QStringLiteral("Speakers\nsecond line\u202Eevil\u0007"),
         QStringLiteral("Speakers second line evil")},
        {"too long", longName, QString(59, QLatin1Char('x')) + QChar(0x2026)},
    };
    for (const auto &c : cases) {
        OutputLevel level = output(false, 80);
        // Only the description varies; the name auto_null stays, so it is what the blank and empty
        // cases fall back to.
        level.description = c.description;
        EXPECT_EQ(AlarmCheck::outputShownName(level), c.shown) << c.name;
    }
}

// The controller: an alarm for 07:30, not set, at 22:18 on Sunday 13 December; the output muted.
class ControllerCheckTest : public testing::Test {
protected:
    ControllerCheckTest()
    {
        // The first test finds no next ring before setAlarm, so the settings written here leave
        // the alarm unset.
        dir.writeSettings("No");
        // At 22:18 on Sunday an alarm for 07:30 next rings on Monday 14 December.
        fakes.clock.instant = QDateTime(QDate(2026, 12, 13), QTime(22, 18));
        // Muted at 40 %: the gathered facts must return this reading unchanged, and the
        // description test needs a muted output to warn about.
        fakes.loudness.level = output(true, 40);
        Services services = fakes.services();
        // The fixture's own wakeup and autostart replace the defaults so tests can change their
        // answers before setting the alarm.
        services.computerWakeup = &wakeup;
        services.autostart = &autostart;
        // startUp comes after construction with the settings and schedule read back from the
        // directory; read errors go to the fakes' error list.
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
        controller->startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
    }

    // Members are built in this order: log precedes the view that holds it, and the controller,
    // declared last, is destroyed first, before the fakes it uses.
    ProgramDir dir;
    QStringList log;
    FakeServices fakes;
    FakeComputerWakeup wakeup;
    FakeAutostart autostart;
    LoggingView view{log};
    SharedState state;
    std::unique_ptr<AlarmController> controller;
};

TEST_F(ControllerCheckTest, GathersWhatTheServicesSayOfTheSetAlarm)
{
    EXPECT_FALSE(controller->checkFacts().nextRing.isValid());
    wakeup.way = ComputerWakeup::Way::Helper;
    autostart.turnedOff = true;
    controller->setAlarm();
    // Setting the alarm looks at the output once, so the facts below need no further look.
    EXPECT_EQ(fakes.loudness.looks, 1) << "the output is looked at as the alarm is set";
    const AlarmFacts facts = controller->checkFacts();
    EXPECT_EQ(facts.nextRing, QDateTime(QDate(2026, 12, 14), QTime(7, 30)));
    EXPECT_FALSE(facts.timeZone.isEmpty());
    EXPECT_EQ(facts.output, output(true, 40));
    // Raising is on by default, as the description test below relies on.
    EXPECT_TRUE(facts.raisesOutput);
    EXPECT_EQ(facts.wake, Wake::Wakes);
    EXPECT_EQ(facts.wakeWay, ComputerWakeup::Way::Helper);
    EXPECT_EQ(facts.autostart, Autostart::TurnedOff);
}

TEST_F(ControllerCheckTest, AMissingWakeWayIsSaid)
{
    wakeup.refuses = true;
    controller->setAlarm();
    EXPECT_EQ(controller->checkFacts().wake, Wake::Cannot);
    // Later answers keep the next question open; choosing 45 moves the alarm to a new instant that
    // must be asked about again, so it reads Asking.
    wakeup.answersLater = true;
    controller->chooseMinute(45);
    EXPECT_EQ(controller->checkFacts().wake, Wake::Asking) << "a new instant, not answered yet";
}

// A run without a sound server to ask says that the output is not known, rather than guessing.
TEST_F(ControllerCheckTest, WithoutALoudnessTheOutputIsUnknown)
{
    Services services = fakes.services();
    // With no loudness service there is nothing to ask for the output.
    services.loudness = nullptr;
    // Its own state keeps this second controller from touching the fixture's; it shares only the
    // view and directory.
    SharedState otherState;
    AlarmController other(otherState, view, services, dir.path());
    other.startUp(*loadSettings(dir.path(), fakes.errors), loadSchedule(dir.path(), fakes.errors));
    other.setAlarm();
    // Even an explicit look leaves the output unknown rather than filled in.
    other.lookAtOutput();
    EXPECT_EQ(other.checkFacts().output, std::nullopt);
}

TEST_F(ControllerCheckTest, TheDescriptionSaysASoundThatWillNotBeHeardAndFollowsRingEvenWhenMuted)
{
    controller->setAlarm();
    // The output is muted, yet raising is on, so no warning is given.
    EXPECT_FALSE(view.description.contains("will not be heard")) << "the output is raised";
    // Turning raising off updates the description at once, and turning it back on clears the
    // warning.
    controller->setRingEvenWhenMuted(false);
    EXPECT_TRUE(view.description.contains("Its sound will not be heard")) << qPrintable(view.description);
    controller->setRingEvenWhenMuted(true);
    EXPECT_FALSE(view.description.contains("will not be heard"));
}

// The check speaks of the alarm the window shows, and says when another set alarm rings before it.
TEST_F(ControllerCheckTest, SpeaksOfTheShownAlarmAndOfOneThatRingsSooner)
{
    controller->setAlarm(); // 07:30
    // The new alarm becomes the shown one, at 23:00 and not set, until its hour and minute are
    // chosen.
    controller->newAlarm(); // 23:00, not set
    controller->chooseHour(6);
    controller->chooseMinute(0);
    // While the shown alarm is unset, neither its ring nor a sooner one is reported, though the
    // 07:30 alarm is set.
    EXPECT_FALSE(controller->checkFacts().nextRing.isValid()) << "the shown alarm is not set";
    EXPECT_FALSE(controller->checkFacts().otherRingsSooner.isValid()) << "nothing is said of it";
    controller->setAlarm();
    AlarmFacts facts = controller->checkFacts();
    EXPECT_EQ(facts.nextRing, QDateTime(QDate(2026, 12, 14), QTime(6, 0)));
    // The 07:30 alarm rings after 06:00, so it is not named.
    EXPECT_FALSE(facts.otherRingsSooner.isValid()) << "the other one rings later";
    // Index 0 is the first alarm, the 07:30 one; the 06:00 one now counts as ringing sooner.
    controller->showAlarmAt(0);
    facts = controller->checkFacts();
    EXPECT_EQ(facts.nextRing, QDateTime(QDate(2026, 12, 14), QTime(7, 30)));
    EXPECT_EQ(facts.otherRingsSooner, QDateTime(QDate(2026, 12, 14), QTime(6, 0)));
}

// What the sound server calls the output is text from outside: shown as it reads, never as markup.
TEST_F(ControllerCheckTest, TheWindowShowsTheOutputsDescriptionAsPlainText)
{
    // Markup from the sound server, to be shown as written.
    fakes.loudness.level->description = QStringLiteral("<b>Speakers</b><img src=\"x\">");
    controller->setAlarm();
    CheckAlarm window(*controller);
    const auto *sound = window.findChild<QLabel *>(QStringLiteral("soundLine"));
    ASSERT_TRUE(sound);
    // With plain text format the label shows the tags instead of bold text and an image.
    EXPECT_EQ(sound->textFormat(), Qt::PlainText);
    EXPECT_TRUE(sound->text().startsWith(QStringLiteral("Plays on <b>Speakers</b><img src=\"x\"> (muted")))
        << qPrintable(sound->text());
}

TEST_F(ControllerCheckTest, TestPlaysTheAlarmSoundOnce)
{
    // The fake sound records one play, of the alarm's own sound file, while the output is left
    // unraised.
    controller->testAlarmSound();
    ASSERT_EQ(fakes.sound.played.size(), 1);
    EXPECT_TRUE(fakes.sound.played[0].endsWith("AlarmCal.wav")) << fakes.sound.played[0].constData();
    EXPECT_TRUE(fakes.loudness.raises.isEmpty()) << "a test leaves the output as the user has it";
}

} // namespace
