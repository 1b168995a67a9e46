// Several alarms: the list and its file beside alarm.dat, and the controller that rings each at its own time, one
// after another, with the window showing the one that rings.

#include "AlarmWalks.h"
#include "core/AlarmList.h"
#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QFile>
#include <QTimer>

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

using namespace AlarmWalks;

// Several alarms over days, against each alarm's rules: random sequences of alarms added, set anew, given days,
// cancelled and deleted, the clock running on minute by minute or jumping (a suspend), a zone change, the nights
// the clock changes, and the program left or killed and started again, with every ring answered by a cancel or a
// snooze as it rings. After every step each alarm has rung at its own times (and its snooze's end) only, one at a
// time and shown as it rings, deleting one has moved no other, and alarm.dat with the other alarms' file hold the
// alarms as they are. ALARM_SEVERAL_ALARMS_RUNS sets how many sequences run.
enum class Kind { New, Set, Days, Cancel, Delete, Happens };

struct Step {
    Kind kind;
    // Set, Days, Cancel, Delete: the alarm's line in the list (counted round); Set: hour and minute; Days: which;
    // Happens: as describe()
    int line = 0, a = 0, b = 0;
    Happening happening = Happening::RunOn;
    unsigned answers = 0; // which rings in the step are snoozed and which cancelled
};

std::string describe(const Step &s)
{
    static const char *names[] = {"new", "set", "days", "cancel", "delete"};
    std::ostringstream out;
    if (s.kind == Kind::Happens)
        out << describe(s.happening, s.a);
    else
        out << names[int(s.kind)];
    if (s.kind != Kind::New && s.kind != Kind::Happens)
        out << " line " << s.line + 1;
    if (s.kind == Kind::Set)
        out << ' ' << s.a << ':' << s.b;
    else if (s.kind == Kind::Days)
        out << ' ' << s.a;
    out << " (answers " << s.answers << ')';
    return out.str();
}

class SeveralAlarmsWalk : private WalkedProgram {
public:
    SeveralAlarmsWalk(const QDateTime &start, int zone) : WalkedProgram(start, zone)
    {
        // A ring is its sound starting (rung anew, as setting a ringing alarm again does, it starts again): for the
        // alarm that rings as it starts.
        fakes.sound.onPlay = [this] {
            int ringing = 0;
            for (int i = 0; i < alarms().count(); ++i)
                if (alarms().at(i).ringing()) {
                    ++ringing;
                    ++m_rang[alarms().at(i).message()];
                }
            if (ringing != 1)
                m_soundsAmiss << QStringLiteral("the sound started with %1 alarms ringing").arg(ringing);
        };
        startProgram();
        controller->setMessage("A0"); // each alarm's message names it
        controller->saveSettings();
        m_alarms.append(WalkedAlarm{0, {}});
    }

    // Runs the step; an empty answer when the program and the rules agree after it.
    std::string run(const Step &s)
    {
        m_answers.seed(s.answers);
        m_found.str({});
        switch (s.kind) {
        case Kind::New: {
            if (m_alarms.size() >= 5)
                break;
            controller->newAlarm(); // not set, at the next whole hour
            AlarmRules rules;
            rules.time = QTime((instant().toLocalTime().time().hour() + 1) % 24, 0);
            m_alarms.append(WalkedAlarm{m_nextId++, rules});
            controller->setMessage(QStringLiteral("A%1").arg(m_alarms.last().id));
            controller->saveSettings(); // a message typed is written after a pause
            break;
        }
        case Kind::Set: {
            // As the one alarm's walk sets it: the hour, then the minute, each moving a set alarm at once.
            AlarmRules &rules = show(s.line);
            controller->chooseHour(s.a);
            rules.choose(QTime(s.a, rules.time.minute()), instant());
            controller->chooseMinute(s.b);
            rules.choose(QTime(rules.time.hour(), s.b), instant());
            controller->setAlarm();
            rules.setAt(instant());
            break;
        }
        case Kind::Days: {
            AlarmRules &rules = show(s.line);
            controller->chooseDays(daysOfChoice(s.a));
            rules.chooseDays(daysOfChoice(s.a));
            rules.look(instant());
            break;
        }
        case Kind::Cancel: {
            AlarmRules &rules = show(s.line);
            controller->cancelAlarm();
            rules.cancel(instant());
            break;
        }
        case Kind::Delete:
            if (m_alarms.size() == 1)
                break;
            show(s.line);
            controller->deleteShownAlarm();
            m_alarms.removeAt(s.line % m_alarms.size());
            break;
        case Kind::Happens:
            happen(s.happening, s.a);
            break;
        }
        answerRings();
        if (m_found.str().empty())
            disagreement(m_found);
        if (!m_found.str().empty())
            m_found << " at " << localNow();
        return m_found.str();
    }

private:
    struct WalkedAlarm {
        int id = 0;
        AlarmRules rules;
    };

    const AlarmList &alarms() const { return controller->alarms(); }
    QByteArray name(const WalkedAlarm &alarm) const { return "A" + QByteArray::number(alarm.id); }
    // Shows the alarm at the line, as choosing it in the menu does.
    AlarmRules &show(int line)
    {
        const int index = line % int(m_alarms.size());
        controller->showAlarmAt(index);
        return m_alarms[index].rules;
    }
    // Each ring is answered as it rings.
    void look() override
    {
        controller->checkTime();
        for (WalkedAlarm &alarm : m_alarms)
            alarm.rules.look(instant());
        answerRings();
    }
    void started() override
    {
        for (WalkedAlarm &alarm : m_alarms)
            alarm.rules.start(instant());
        answerRings();
    }
    // Every alarm that rings now, one at a time and shown as it rings, snoozed or cancelled as the step's answers
    // say; nothing more once a disagreement is found.
    void answerRings()
    {
        std::ostringstream &out = m_found;
        if (!out.str().empty())
            return;
        for (qsizetype answered = 0; answered <= m_alarms.size(); ++answered) {
            int ringing = -1;
            for (int i = 0; i < alarms().count(); ++i)
                if (alarms().at(i).ringing()) {
                    if (ringing >= 0) {
                        out << "A" << m_alarms.value(ringing).id << " and A" << m_alarms.value(i).id << " ring at once";
                        return;
                    }
                    ringing = i;
                }
            if (ringing < 0 || ringing >= m_alarms.size())
                return;
            WalkedAlarm &alarm = m_alarms[ringing];
            if (alarms().shownIndex() != ringing)
                out << "the window shows line " << alarms().shownIndex() + 1 << " while " << name(alarm).data()
                    << " rings; ";
            if (!alarm.rules.ringing) {
                out << name(alarm).data() << " rings, the rules say not; ";
                return;
            }
            if (m_answers() % 2) {
                controller->snooze();
                alarm.rules.snooze(instant());
            } else {
                controller->cancelAlarm();
                alarm.rules.cancel(instant());
            }
        }
        out << "the rings never end; ";
    }
    // Each alarm's rings and state against its rules, and the files against the alarms.
    void disagreement(std::ostringstream &out) const
    {
        if (alarms().count() != m_alarms.size()) {
            out << alarms().count() << " alarms, the rules say " << m_alarms.size();
            return;
        }
        QList<QByteArray> fields = dir.fields("alarm.dat").mid(0, SettingsFile::kFieldCount);
        const bool moreFile = QFile::exists(dir.file("alarms.dat"));
        if (moreFile != (m_alarms.size() > 1))
            out << (moreFile ? "alarms.dat with one alarm; " : "no alarms.dat with more alarms; ");
        const QList<QByteArray> more = dir.fields("alarms.dat");
        if (moreFile && more.size() != (m_alarms.size() - 1) * MoreAlarmsFile::kFieldsPerAlarm)
            out << "alarms.dat holds " << more.size() << " fields; ";
        for (qsizetype start = 0; start < more.size(); start += MoreAlarmsFile::kFieldsPerAlarm)
            fields << more.mid(start, SettingsFile::kFieldCount);
        for (int i = 0; i < m_alarms.size(); ++i) {
            const WalkedAlarm &walked = m_alarms[i];
            const AlarmRules &rules = walked.rules;
            const AlarmModel &alarm = alarms().at(i);
            const std::string named = name(walked).toStdString();
            if (alarm.message() != QString::fromLatin1(name(walked)))
                out << "line " << i + 1 << " shows " << alarm.message().toStdString() << " for " << named << "; ";
            const int rang = m_rang.value(QString::fromLatin1(name(walked)));
            if (rang != rules.rings)
                out << named << " rang " << rang << " times, the rules say " << rules.rings << "; ";
            if (alarm.isSet() != rules.set)
                out << named << (alarm.isSet() ? " set" : " not set") << ", the rules say otherwise; ";
            if (alarm.snoozed() != rules.snoozeEnd.isValid())
                out << named << (alarm.snoozed() ? " snoozed" : " not snoozed") << ", the rules say otherwise; ";
            if (alarm.ringing() || rules.ringing)
                out << named << " still rings; ";
            if (alarm.days() != rules.days)
                out << named << "'s days differ from the rules; ";
            const QList<QByteArray> inFile = fields.mid(i * SettingsFile::kFieldCount, SettingsFile::kFieldCount);
            const QByteArray setInRules = rules.set ? "Yes" : "No";
            if (inFile.value(3) != name(walked) || inFile.value(4) != setInRules ||
                inFile.value(1) + ':' + inFile.value(2) != rules.time.toString("HH:mm").toLatin1())
                out << "the files hold " << inFile.value(3).toStdString() << ' ' << inFile.value(1).toStdString() << ':'
                    << inFile.value(2).toStdString() << ' ' << inFile.value(4).toStdString() << " for " << named << ' '
                    << rules.time.toString("HH:mm").toStdString() << ' ' << setInRules.toStdString() << "; ";
        }
        if (!m_soundsAmiss.isEmpty())
            out << m_soundsAmiss.join("; ").toStdString() << "; ";
    }

    QList<WalkedAlarm> m_alarms;
    std::mt19937 m_answers;
    std::ostringstream m_found; // what disagrees
    int m_nextId = 1;
    QHash<QString, int> m_rang; // how often each alarm rang, by its message
    QStringList m_soundsAmiss;
};

// A time to set: often in the night hours the clock skips or shows twice, else any.
std::pair<int, int> someTime(const std::function<int(int)> &pick)
{
    const int roll = pick(10);
    const int hour = roll < 4 ? pick(4) : roll < 6 ? 7 : pick(24);
    const int minute = pick(2) ? pick(4) * 15 : pick(60);
    return {hour, minute};
}

Walk<Step> randomWalk(std::mt19937 &random)
{
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    Walk<Step> walk{pick(std::size(kStarts)), pick(3), {}};
    const int length = 5 + pick(30);
    for (int i = 0; i < length; ++i) {
        const int roll = pick(100);
        Step step{Kind::New};
        if (roll < 12)
            step = {Kind::New};
        else if (roll < 30) {
            const auto [hour, minute] = someTime(pick);
            step = {Kind::Set, pick(5), hour, minute};
        } else if (roll < 37)
            step = {Kind::Days, pick(5), pick(4)};
        else if (roll < 45)
            step = {Kind::Cancel, pick(5)};
        else if (roll < 50)
            step = {Kind::Delete, pick(5)};
        else {
            step.kind = Kind::Happens;
            step.happening = someHappening(pick, &step.a);
        }
        step.answers = unsigned(random());
        walk.steps.push_back(step);
    }
    return walk;
}

TEST(SeveralAlarmsWalk, EachAlarmRingsAtItsOwnTimesAndTheFilesFollow)
{
    const std::string failure =
        failingWalk<SeveralAlarmsWalk, Step>("ALARM_SEVERAL_ALARMS_RUNS", 100, randomWalk, describe);
    EXPECT_TRUE(failure.empty()) << failure;
}

} // namespace
