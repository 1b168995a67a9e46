// The alarm in its main window: start-up, arming, the time check, ringing, flashing, repeating, cancelling,
// the sound choice, the menus and leaving the program. The desktop's services are recorders.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/Colours.h"
#include "windows/Alarm.h"
#include "windows/LimitedTextEdit.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

// Fixture for the main window's tests: each test gets a ProgramDir of its own, a SharedState,
// recording fakes for the desktop's services, and the window once start() runs. Members are
// destroyed in reverse order of declaration, so the window goes before the fakes, the state and
// the folder it uses.
class AlarmTest : public testing::Test {
protected:
    // Starts the program's main window on the test's own folder; start-up screens are closed at once.
    Alarm &start()
    {
        // startAlarm closes the start screens at once and gives nothing when the settings cannot
        // be read; the reasons then sit in fakes.errors.reported.
        window = startAlarm(state, fakes.services(), dir.path());
        // Throwing ends the test with every reported reason, one per line, instead of letting a
        // later call dereference a null window.
        if (!window)
            throw std::runtime_error(fakes.errors.reported.join('\n').toStdString());
        return *window;
    }
    // Runs before any test body, so whatever installSounds puts in the folder is there before a
    // test writes its settings and starts the program.
    AlarmTest() { dir.installSounds(); }
    // A tick of the time check, when it is on.
    void tick()
    {
        // Calls checkTime only while Timer1 runs, as the real timer would: with the alarm not set,
        // Timer1 is stopped and a tick does nothing, which NothingGoesOffWhenNotSet relies on.
        if (timer("Timer1").isActive())
            window->controller().checkTime();
    }
    // The clock reads the time and the check looks; a ringing window's sound starts once the window is on
    // screen again.
    void ringAt(const QTime &time)
    {
        // The fake clock is what the time check reads, so a test chooses the exact second it wants
        // to check.
        fakes.clock.time = time;
        tick();
        (void)QTest::qWaitFor([this] { return window->windowHandle()->isExposed(); }, 1000);
        QCoreApplication::processEvents();
    }
    // The main window\'s timers, by their design names.
    QTimer &timer(const char *name) { return *child<QTimer>(&window->controller(), name); }
    // The model behind the window, for checks of what is set, the sound and the repeat mode.
    AlarmModel &model() { return window->controller().model(); }
    // The user picks an item of the hour or minute list.
    void choose(const char *timeBox, int item)
    {
        // setCurrentIndex alone does not emit activated in Qt, so the test emits it as a user's
        // pick would; the program reacts to activated.
        auto *box = control<QComboBox>(timeBox);
        box->setCurrentIndex(item);
        emit box->activated(item);
    }
    // The window's controls and menu items, by their design names.
    template <class Control>
    Control *control(const char *name)
    {
        // child() records a failure when no control has that name but still returns null, so a
        // misspelt name fails the test rather than passing silently.
        return child<Control>(window.get(), name);
    }
    QAction *menuItem(const char *name) { return child<QAction>(window.get(), name); }

    ProgramDir dir;
    SharedState state;
    FakeServices fakes;
    std::unique_ptr<Alarm> window;
};

TEST_F(AlarmTest, StartsArmedOrNotAsTheFileSays)
{
    dir.writeSettings("Yes", "06", "45");
    Alarm &w = start();
    // The title is the stored hour and minute joined by a colon; a set alarm starts minimised with
    // the time check on.
    EXPECT_EQ(w.windowTitle(), "06:45");
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(timer("Timer1").isActive());
    EXPECT_FALSE(timer("Timer3").isActive()) << "the clock label rests while the window cannot be seen";
    // 24 hour items and 60 minute items; item 59 reads "59", the lists holding two-digit text.
    EXPECT_EQ(control<QComboBox>("Combo1")->count(), 24);
    EXPECT_EQ(control<QComboBox>("Combo2")->itemText(59), "59");
    EXPECT_EQ(state.helpFile, dir.file("alarm.hlp"));

    // A second program on another folder with a state of its own, started with the same fakes, for
    // the not-set case side by side.
    ProgramDir other;
    other.writeSettings("No");
    SharedState otherState;
    const std::unique_ptr<Alarm> notSet = startAlarm(otherState, fakes.services(), other.path());
    EXPECT_EQ(notSet->windowTitle(), "Not Set");
    EXPECT_FALSE(notSet->isMinimized());
    EXPECT_FALSE(child<QTimer>(&notSet->controller(), "Timer1")->isActive());
    EXPECT_TRUE(child<QTimer>(&notSet->controller(), "Timer3")->isActive());

    // Restored from the task bar, the clock label is current before it shows, and ticks again.
    fakes.clock.time = QTime(6, 10);
    // Restoring the window reads the fake clock before it shows: 06:10 set just above, not the
    // time at start-up.
    w.showNormal();
    EXPECT_EQ(control<QLabel>("labeltime")->text(), "Time 06:10");
    EXPECT_TRUE(timer("Timer3").isActive());
}

TEST_F(AlarmTest, TimeBoxesShowAnyStoredTextButTakeNoTyping)
{
    dir.writeSettings("No", "7", "30");
    start();
    auto *hour = control<QComboBox>("Combo1"), *minute = control<QComboBox>("Combo2");
    // "7" is not an item of the two-digit list, yet the box shows the stored text as it is.
    EXPECT_EQ(hour->currentText(), "7");
    // Typing into the boxes' line edits is refused: both keep their stored text.
    QTest::keyClicks(hour->lineEdit(), "12");
    QTest::keyClicks(minute->lineEdit(), "5");
    EXPECT_EQ(hour->currentText(), "7");
    EXPECT_EQ(minute->currentText(), "30");
}

// Up/Down, the wheel and the opened list go on from the stored time, not from the list's first item.
TEST_F(AlarmTest, StoredTimeIsTheCurrentItemOfEachList)
{
    dir.writeSettings("No", "06", "15");
    Alarm &w = start();
    w.show();
    auto *hour = control<QComboBox>("Combo1"), *minute = control<QComboBox>("Combo2");
    // "06" and "15" are items 6 and 15, so Down on the hour gives item 7, "07", and Up on the
    // minute gives item 14, "14".
    EXPECT_EQ(hour->currentIndex(), 6);
    EXPECT_EQ(minute->currentIndex(), 15);
    QTest::keyClick(hour, Qt::Key_Down);
    QTest::keyClick(minute, Qt::Key_Up);
    EXPECT_EQ(hour->currentText(), "07");
    EXPECT_EQ(minute->currentText(), "14");
}

// A wheel turned over a box on the way elsewhere moves no alarm; in the box the user works in, it moves the alarm,
// and the caption, the file and the time it rings at go with it. So do the arrow keys.
TEST_F(AlarmTest, TheWheelTurnsOnlyTheTimeBoxThatHasTheFocusAndASetAlarmFollowsItsBoxes)
{
    dir.writeSettings("Yes", "07", "30");
    Alarm &w = start();
    w.showNormal();
    QApplication::setActiveWindow(&w);
    auto *hour = control<QComboBox>("Combo1"), *minute = control<QComboBox>("Combo2");
    const auto turnWheelUp = [](QWidget *box) {
        const QPointF middle = QRectF(box->rect()).center();
        // An angle delta of 120 is one notch of a wheel turned up.
        QWheelEvent wheel(middle, box->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    };

    // The focus is in the message box, so neither time box has it while the wheel turns over them.
    control<LimitedTextEdit>("Text1")->setFocus();
    turnWheelUp(hour);
    // Sent to the minute's line edit, the child a pointer over the box would be over.
    turnWheelUp(minute->lineEdit());
    EXPECT_EQ(hour->currentText(), "07");
    EXPECT_EQ(minute->currentText(), "30");
    EXPECT_EQ(w.windowTitle(), "07:30");

    hour->setFocus();
    turnWheelUp(hour);
    // One notch up in the box with the focus moves the hour to the item before: 07 becomes 06.
    EXPECT_EQ(hour->currentText(), "06");
    minute->setFocus();
    QTest::keyClick(minute, Qt::Key_Down);
    // Down in the minute box moves 30 to 31; since the alarm is set, the title follows at once.
    EXPECT_EQ(w.windowTitle(), "06:31");
    // Fields 1 and 2 of alarm.dat are the hour and minute; field 0 is the head.
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 2), (QList<QByteArray>{"06", "31"}));
    // The old time no longer rings: only the moved time, 06:31, does.
    ringAt(QTime(7, 30));
    EXPECT_TRUE(fakes.sound.played.isEmpty());
    ringAt(QTime(6, 31));
    EXPECT_EQ(fakes.sound.played.size(), 1);
}

TEST_F(AlarmTest, StartUpRemovesWhatAKilledSaveLeftBehind)
{
    dir.writeSettings("No");
    // Files named like a record file with a suffix, as an interrupted save would leave, are
    // removed at start-up; "alarm.dat.backup" is kept, so not every file that begins with a record
    // file's name goes.
    dir.write("alarm.dat.qWeRty", "half a save");
    dir.write("message.dat.AbCdEf", "half a save");
    dir.write("alarm.dat.backup", "the user's own");
    start();
    EXPECT_FALSE(QFile::exists(dir.file("alarm.dat.qWeRty")));
    EXPECT_FALSE(QFile::exists(dir.file("message.dat.AbCdEf")));
    EXPECT_TRUE(QFile::exists(dir.file("alarm.dat.backup")));
}

TEST_F(AlarmTest, GoesOffOnceAtItsMinuteInOrder)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    // One second before the minute nothing is called on the fake window order.
    ringAt(QTime(7, 29, 59));
    EXPECT_TRUE(fakes.order.calls.isEmpty());

    ringAt(QTime(7, 30, 0));
    // Going off puts the window on top, its one call to the window order.
    EXPECT_EQ(fakes.order.calls, QStringList{"on top"});
    EXPECT_TRUE(control<QPushButton>("Command2")->isVisibleTo(&w));
    EXPECT_TRUE(menuItem("mnucancel")->isEnabled());
    EXPECT_TRUE(timer("Timer2").isActive());
    EXPECT_TRUE(timer("Timer1").isActive()) << "it looks on for its next due time while it rings";
    EXPECT_FALSE(timer("Timer4").isActive()); // played once
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(w.windowTitle(), "07:30");
    EXPECT_EQ(fakes.sound.played, QList<QByteArray>{QFile::encodeName(dir.file("AlarmCal.wav"))});
    EXPECT_TRUE(model().isSet());

    // A second tick within the same minute plays nothing more.
    tick(); // a due time goes off once
    EXPECT_EQ(fakes.sound.played.size(), 1);
}

TEST_F(AlarmTest, ComparesTheTimeAsText)
{
    // The file holds "7", the clock gives "07:30": compared as text they differ, so nothing goes
    // off.
    dir.writeSettings("Yes", "7", "30");
    start();
    ringAt(QTime(7, 30));
    EXPECT_TRUE(fakes.order.calls.isEmpty());
}

TEST_F(AlarmTest, NothingGoesOffWhenNotSet)
{
    dir.writeSettings("No");
    start();
    ringAt(QTime(7, 30));
    // With the alarm not set the time check is off, and tick() does nothing.
    EXPECT_FALSE(timer("Timer1").isActive());
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

TEST_F(AlarmTest, SetArmsSavesAndMinimises)
{
    dir.writeSettings("No");
    Alarm &w = start();
    // Item 8 is "08" and item 5 is "05", so Set arms 08:05.
    choose("Combo1", 8);
    choose("Combo2", 5);
    control<QPushButton>("Command1")->click();
    EXPECT_EQ(w.windowTitle(), "08:05");
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(timer("Timer1").isActive());
    const QList<QByteArray> saved = dir.fields("alarm.dat");
    // Fields 1 to 5: hour, minute, message, whether set, and the sound file.
    EXPECT_EQ(saved.mid(1, 5), (QList<QByteArray>{"08", "05", "Wake up", "Yes", "AlarmCal.wav"}));

    ringAt(QTime(8, 5)); // arming for the current minute goes off at the next tick
    EXPECT_EQ(fakes.order.calls, (QStringList{"on top"}));
}

TEST_F(AlarmTest, FlashingGoesOnWhereTheLastRingingStopped)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    ringAt(QTime(7, 30));
    auto flash = [&] {
        window->controller().flash();
        return w.background();
    };
    // Uses the flash() lambda so that each step is a tick of the flashing timer followed by
    // reading the window's background.
    EXPECT_EQ(flash(), Colours::lightGrey); // the first tick of a run only starts the alternation
    EXPECT_EQ(flash(), Colours::yellow);
    EXPECT_EQ(flash(), Colours::brightGreen);
    EXPECT_EQ(flash(), Colours::yellow);

    control<QPushButton>("Command2")->click();
    EXPECT_EQ(w.background(), Colours::lightGrey);
    EXPECT_EQ(w.windowTitle(), "Not Set");
    EXPECT_FALSE(control<QPushButton>("Command2")->isVisibleTo(&w));
    EXPECT_FALSE(menuItem("mnucancel")->isEnabled());
    EXPECT_FALSE(timer("Timer2").isActive());
    EXPECT_EQ(fakes.order.calls.last(), "off top");

    // Set again and rung again, the flashing goes on after yellow with bright green instead of
    // starting over at light grey.
    control<QPushButton>("Command1")->click();
    ringAt(QTime(7, 30));
    EXPECT_EQ(flash(), Colours::brightGreen);
}

// The flashing colours the area behind the controls, and only that: a control given a new palette on every
// flash would be restyled each time, and the style's pixmap cache would grow through a long ringing.
TEST_F(AlarmTest, FlashingPaintsTheBackgroundAndLeavesTheControlsAlone)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    QList<QWidget *> controls;
    for (const char *name : {"Command1", "Combo1", "Text1", "Label3"})
        controls << control<QWidget>(name);
    // A palette's cache key changes when the palette does, so equal keys afterwards show that no
    // control was given a new palette.
    QList<qint64> paletteKeys;
    for (QWidget *control : controls)
        paletteKeys << control->palette().cacheKey();

    ringAt(QTime(7, 30));
    for (const QColor &colour : {Colours::yellow, Colours::brightGreen}) {
        // Flashes until the window's background is the colour wanted, whatever step the
        // alternation is at.
        while (w.background() != colour)
            window->controller().flash();
        // A point near the central widget's corner, behind the controls, must be painted the
        // flashing colour.
        EXPECT_EQ(w.centralWidget()->grab().toImage().pixelColor(3, 3), colour);
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->palette().cacheKey(), paletteKeys[i]) << controls[i]->objectName().toStdString();
}

// One repeat mode as alarm.dat spells it, the three menu marks it should set, and the repeat
// timer's interval and whether it runs after going off.
struct RepeatCase {
    const char *mode;
    bool once, five, ten;
    int interval;
    bool repeats;
};

// Names each case by its mode in test output rather than by its bytes.
void PrintTo(const RepeatCase &c, std::ostream *os)
{
    *os << c.mode;
}

class RepeatModeTest : public AlarmTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatModeTest, MarksAndRepeatTimerFollowTheMode)
{
    const RepeatCase c = GetParam();
    dir.writeSettings("Yes", "07", "30", "AlarmCal.wav", c.mode);
    start();
    EXPECT_EQ(menuItem("mnup1")->isChecked(), c.once);
    EXPECT_EQ(menuItem("mnup2")->isChecked(), c.five);
    EXPECT_EQ(menuItem("mnup3")->isChecked(), c.ten);
    ringAt(QTime(7, 30));
    EXPECT_EQ(timer("Timer4").isActive(), c.repeats);
    EXPECT_EQ(timer("Timer4").interval(), c.interval);
    // With the first sound finished, a repeat called directly plays again in every mode, even
    // "No", so played holds two sounds.
    fakes.sound.finish(); // the first sound ends before the repeat
    window->controller().repeatSound();
    EXPECT_EQ(fakes.sound.played.size(), 2);
}

// "Weekly" sets none of the three marks but still repeats, on the 6000 ms period of "No".
INSTANTIATE_TEST_SUITE_P(Alarm, RepeatModeTest,
                         testing::Values(RepeatCase{"No", true, false, false, 6000, false},
                                         RepeatCase{"Five", false, true, false, 5000, true},
                                         RepeatCase{"Ten", false, false, true, 10000, true},
                                         RepeatCase{"Weekly", false, false, false, 6000, true}),
                         [](const auto &info) { return std::string(info.param.mode); });

TEST_F(AlarmTest, RepeatCommandsWhileRinging)
{
    dir.writeSettings("Yes", "07", "30", "AlarmCal.wav", "Five");
    start();
    ringAt(QTime(7, 30));
    // Choosing every ten seconds while ringing starts the repeat with a 10000 ms period and
    // changes the model's mode.
    menuItem("mnup3")->trigger();
    EXPECT_TRUE(timer("Timer4").isActive());
    EXPECT_EQ(timer("Timer4").interval(), 10000);
    EXPECT_TRUE(model().repeatMode() == RepeatMode::EveryTenSeconds);
    menuItem("mnup1")->trigger(); // stops the repeat at once
    EXPECT_FALSE(timer("Timer4").isActive());
    EXPECT_TRUE(menuItem("mnup1")->isChecked() && !menuItem("mnup3")->isChecked());
    menuItem("mnup2")->trigger(); // changes the period but never starts the repeat
    EXPECT_FALSE(timer("Timer4").isActive());
    EXPECT_EQ(timer("Timer4").interval(), 5000);
}

// Set while ringing arms and minimises, but the ringing, its flashing timer, the window's top
// place and the Cancel controls stay.
TEST_F(AlarmTest, SetFromTheMenuWhileRingingKeepsTheRinging)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    ringAt(QTime(7, 30));
    menuItem("mnuset")->trigger();
    EXPECT_TRUE(timer("Timer1").isActive());
    EXPECT_TRUE(timer("Timer2").isActive());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(fakes.order.topmost);
    EXPECT_TRUE(control<QPushButton>("Command2")->isVisibleTo(&w));
    EXPECT_TRUE(menuItem("mnucancel")->isEnabled());
}

TEST_F(AlarmTest, MenuShortcutsWinOverTheTextBoxes)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    w.showNormal();
    QApplication::setActiveWindow(&w);
    auto *message = control<LimitedTextEdit>("Text1");
    message->setFocus();
    message->selectAll();
    QApplication::clipboard()->clear();
    // Cancel Alarm is enabled while the alarm is set, but its Ctrl+C only cancels a ringing alarm: here it copies.
    EXPECT_TRUE(menuItem("mnucancel")->isEnabled());
    // Ctrl+C with the text selected goes to the message box as copy: the alarm stays set and the
    // clipboard holds the text.
    QTest::keyClick(message, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(model().isSet());
    EXPECT_EQ(QApplication::clipboard()->text(), message->toPlainText());

    // For each text box in turn: arm, ring at 07:30, put the focus there, and Ctrl+C must cancel
    // the ringing alarm.
    for (const char *textBox : {"Text1", "Combo1", "Combo2"}) {
        SCOPED_TRACE(textBox);
        QWidget *focused = control<QWidget>(textBox);
        control<QPushButton>("Command1")->click();
        ringAt(QTime(7, 30));
        w.showNormal();
        QApplication::setActiveWindow(&w);
        focused->setFocus();
        // Sent to the focus widget, since for a time box the focus may be in its line edit rather
        // than the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_FALSE(model().isSet());
        EXPECT_EQ(w.windowTitle(), "Not Set");
    }
}

TEST_F(AlarmTest, SnoozeIsOfferedWhileRingingWithoutMovingAControl)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    auto *snoozeButton = control<QPushButton>("snoozeButton");
    EXPECT_FALSE(snoozeButton->isVisibleTo(&w));
    EXPECT_FALSE(menuItem("snoozeAction")->isEnabled());
    // The window's size before any ringing, checked at the end: offering snooze must not resize
    // it.
    const QSize size = w.size();

    for (const char *how : {"button", "Ctrl+N in the message box"}) {
        SCOPED_TRACE(how);
        ringAt(QTime(7, 30));
        EXPECT_TRUE(snoozeButton->isVisibleTo(&w));
        EXPECT_TRUE(menuItem("snoozeAction")->isEnabled());
        // What a screen reader speaks of the control with the focus.
        QAccessibleInterface *snoozeAccessible = QAccessible::queryAccessibleInterface(snoozeButton);
        EXPECT_EQ(snoozeAccessible->text(QAccessible::Description), "Alarm ringing for 07:30: Wake up");
        // No other visible control directly in the central widget may overlap the snooze button.
        for (auto *other : w.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != snoozeButton && other->isVisibleTo(&w))
                EXPECT_FALSE(other->geometry().intersects(snoozeButton->geometry()))
                    << other->objectName().toStdString();
        if (QByteArray(how) == "button") {
            snoozeButton->click();
        } else {
            QApplication::setActiveWindow(&w);
            control<QWidget>("Text1")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        }
        EXPECT_TRUE(w.isMinimized());
        // Snoozing minimises the window and names both the alarm's time and the time it rings
        // again, ten minutes later.
        EXPECT_EQ(w.windowTitle(), "07:30 (snoozed to 07:40)");
        EXPECT_FALSE(snoozeButton->isVisibleTo(&w));
        EXPECT_EQ(snoozeAccessible->text(QAccessible::Description), "");
        EXPECT_FALSE(timer("Timer2").isActive());
        ringAt(QTime(7, 40));
        // Going off after the snooze shows the alarm's own time again.
        EXPECT_EQ(w.windowTitle(), "07:30");
        control<QPushButton>("Command2")->click();
        // Cancelled and armed again at 07:29, so the next pass starts from a set alarm that is not
        // yet due.
        fakes.clock.time = QTime(7, 29);
        control<QPushButton>("Command1")->click();
    }
    EXPECT_EQ(w.size(), size);
}

TEST_F(AlarmTest, DaysSnoozeLengthAndStopRingingMarksFollowTheChoice)
{
    dir.writeSettings("Yes");
    start();
    EXPECT_TRUE(menuItem("onceAction")->isChecked());
    EXPECT_TRUE(menuItem("snooze10Action")->isChecked());

    menuItem("mondayToFridayAction")->trigger();
    // Day actions 1 to 7; Monday to Friday marks days 1 to 5 and no others.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(menuItem(("dayAction" + std::to_string(day)).c_str())->isChecked(), day <= 5) << day;
    EXPECT_FALSE(menuItem("onceAction")->isChecked());
    menuItem("dayAction6")->trigger(); // Saturday as well
    EXPECT_FALSE(menuItem("mondayToFridayAction")->isChecked());
    EXPECT_TRUE(menuItem("dayAction6")->isChecked());
    // With Sunday added all seven days are marked, which is Every Day.
    menuItem("dayAction7")->trigger();
    EXPECT_TRUE(menuItem("everyDayAction")->isChecked());
    EXPECT_FALSE(control<QLabel>("labeltime")->toolTip().isEmpty()) << "the clock label says when it next rings";

    menuItem("snooze30Action")->trigger();
    EXPECT_TRUE(menuItem("snooze30Action")->isChecked());
    EXPECT_FALSE(menuItem("snooze10Action")->isChecked());

    EXPECT_TRUE(menuItem("stopRinging0Action")->isChecked()) << "rings until answered, unless chosen";
    menuItem("stopRinging5Action")->trigger();
    EXPECT_TRUE(menuItem("stopRinging5Action")->isChecked());
    EXPECT_FALSE(menuItem("stopRinging0Action")->isChecked());
    menuItem("stopRinging5Action")->trigger(); // chosen again: still the one chosen
    EXPECT_TRUE(menuItem("stopRinging5Action")->isChecked());
    // Field 5 of schedule.dat holds the stop-ringing minutes chosen, here "5".
    EXPECT_EQ(dir.fields("schedule.dat").value(5), "5");
}

// The Alarm Volume and Gentle Start marks show what options.dat has at start-up, and then what was chosen.
TEST_F(AlarmTest, AlarmVolumeAndGentleStartMarksFollowTheOptions)
{
    dir.writeSettings();
    dir.writeFields("options.dat", {"alarmVolume=75", "gentleStart=on"});
    start();
    const auto checkedVolumes = [this] {
        QList<int> checked;
        // Collects every volume step whose menu item is checked, so a test sees when more than one
        // mark is on.
        for (const int percent : kAlarmVolumeSteps)
            if (menuItem(("alarmVolume" + std::to_string(percent) + "Action").c_str())->isChecked())
                checked << percent;
        return checked;
    };
    EXPECT_EQ(checkedVolumes(), QList<int>{75});
    EXPECT_TRUE(menuItem("gentleStartAction")->isChecked());

    menuItem("alarmVolume25Action")->trigger();
    EXPECT_EQ(checkedVolumes(), QList<int>{25});
    menuItem("alarmVolume25Action")->trigger(); // chosen again: still the one chosen
    EXPECT_EQ(checkedVolumes(), QList<int>{25});
    menuItem("gentleStartAction")->trigger();
    EXPECT_FALSE(menuItem("gentleStartAction")->isChecked());
    // The options are written back whole: a third option, ringEvenWhenMuted=on, the test never
    // wrote, comes first.
    EXPECT_EQ(dir.fields("options.dat"),
              (QList<QByteArray>{"ringEvenWhenMuted=on", "alarmVolume=25", "gentleStart=off"}));
}

TEST_F(AlarmTest, MessageBoxTakesAtMost2000TypedCharacters)
{
    dir.writeSettings();
    start();
    auto *message = control<LimitedTextEdit>("Text1");
    // 1998 characters leave room for 2: of "bcd" only "bc" goes in.
    message->setPlainText(QString(1998, 'a'));
    message->moveCursor(QTextCursor::End);
    QTest::keyClicks(message, "bcd");
    EXPECT_EQ(message->toPlainText(), QString(1998, 'a') + "bc");
    // Return at the limit adds nothing to what is stored: the stored length stays 2000.
    QTest::keyClick(message, Qt::Key_Return);
    EXPECT_EQ(message->storedLength(), 2000);

    // Text the program sets may pass the limit, but typing into it is then refused.
    message->setPlainText(QString(2500, 'x')); // the program may put in more
    QTest::keyClicks(message, "y");
    EXPECT_EQ(message->toPlainText(), QString(2500, 'x'));
}

// One stored sound, the menu marks and Play Sound state it should give, and the paths played by
// Play Sound and by the alarm.
struct SoundCase {
    const char *soundFile;
    bool none, call, user, playEnabled;
    const char *playSound; // "@" stands for the program folder
    const char *alarm;
};

void PrintTo(const SoundCase &c, std::ostream *os)
{
    *os << c.soundFile;
}

class SoundChoiceTest : public AlarmTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundChoiceTest, MarksAndThePathEachCommandPlays)
{
    const SoundCase c = GetParam();
    dir.writeSettings("Yes", "07", "30", c.soundFile);
    start();
    EXPECT_EQ(menuItem("MnuS1")->isChecked(), c.none);
    EXPECT_EQ(menuItem("MnuS2")->isChecked(), c.call);
    EXPECT_EQ(menuItem("MnuS5")->isChecked(), c.user);
    EXPECT_EQ(menuItem("Mnuplaysound")->isEnabled(), c.playEnabled);

    // Replaces "@" with the encoded folder path, so a case can name a file in the test's own
    // folder.
    auto expected = [&](const char *path) { return QByteArray(path).replace("@", QFile::encodeName(dir.path())); };
    // No path to play is shown as "(nothing)", so cases compare plain text.
    auto optional = [](const std::optional<QByteArray> &p) { return p.value_or("(nothing)"); };
    EXPECT_EQ(optional(SoundChoice::playSoundPath(model().sound(), dir.path())), expected(c.playSound));
    EXPECT_EQ(optional(SoundChoice::alarmSoundPath(model().sound(), dir.path())), expected(c.alarm));
}

// The built-in sounds other than AlarmCal.wav are played by Play Sound from the folder, but the
// alarm gets their bare names; a full path is used as it is by both.
INSTANTIATE_TEST_SUITE_P(Alarm, SoundChoiceTest,
                         testing::Values(SoundCase{"None", true, false, false, false, "(nothing)", "(nothing)"},
                                         SoundCase{"AlarmCal.wav", false, true, false, true, "@/AlarmCal.wav",
                                                   "@/AlarmCal.wav"},
                                         SoundCase{"Beeps.wav", false, false, true, true, "@/Beeps.wav", "Beeps.wav"},
                                         SoundCase{"OHO.wav", false, false, true, true, "@/OHO.wav", "OHO.wav"},
                                         SoundCase{"/home/u/my sounds/ring.wav", false, false, true, true,
                                                   "/home/u/my sounds/ring.wav", "/home/u/my sounds/ring.wav"}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(AlarmTest, SoundCommandsAndAMissingFile)
{
    dir.writeSettings("Yes", "07", "30", "/nowhere/gone.wav");
    start();
    QAction *noSound = menuItem("MnuS1"), *alarmCall = menuItem("MnuS2"), *playSound = menuItem("Mnuplaysound");
    playSound->trigger(); // the player puts the desktop's default sound in its place
    // The missing file's path is handed to the player unchanged.
    EXPECT_EQ(fakes.sound.played, QList<QByteArray>{"/nowhere/gone.wav"});

    noSound->trigger();
    EXPECT_EQ(model().sound(), AlarmSound::none());
    EXPECT_TRUE(noSound->isChecked() && !menuItem("MnuS5")->isChecked() && !playSound->isEnabled());
    // With No Sound the alarm goes off without playing: played still holds only the Play Sound.
    ringAt(QTime(7, 30)); // No Sound: rings silently
    EXPECT_EQ(fakes.sound.played.size(), 1);

    alarmCall->trigger();
    EXPECT_EQ(model().sound(), AlarmSound::alarmCall());
    EXPECT_TRUE(alarmCall->isChecked() && !noSound->isChecked() && playSound->isEnabled());
    // Calling the repeat directly shows that the new choice, AlarmCal.wav in the folder, is what
    // plays next.
    window->controller().repeatSound(); // a changed choice plays at the next repeat
    EXPECT_EQ(fakes.sound.played.last(), QFile::encodeName(dir.file("AlarmCal.wav")));
}

TEST_F(AlarmTest, HelpCommandsLeaveTheTopFirst)
{
    dir.writeSettings("Yes");
    start();
    ringAt(QTime(7, 30));
    menuItem("mnucontents")->trigger();
    menuItem("mnuhow")->trigger();
    // Each help command first takes the ringing window off the top, so "off top" follows "on top"
    // once per command.
    EXPECT_EQ(fakes.order.calls, (QStringList{"on top", "off top", "off top"}));
    ASSERT_EQ(fakes.help.opened.size(), 2);
    EXPECT_EQ(fakes.help.opened[0], qMakePair(dir.file("alarm.hlp"), HelpCommand::Contents));
    EXPECT_EQ(fakes.help.opened[1].second, HelpCommand::HelpOnHelp);
    EXPECT_EQ(menuItem("mnucontents")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(AlarmTest, ClockLabelShowsTheTime)
{
    dir.writeSettings();
    start();
    // Seconds are dropped: 23:05:09 shows as 23:05.
    fakes.clock.time = QTime(23, 5, 9);
    window->controller().refreshClock();
    EXPECT_EQ(control<QLabel>("labeltime")->text(), "Time 23:05");
}

// The window is painted before its sound starts: the label must already show the alarm's minute.
TEST_F(AlarmTest, ClockLabelShowsTheAlarmMinuteWhenItGoesOff)
{
    dir.writeSettings("Yes");
    start();
    ringAt(QTime(7, 29, 59));
    window->controller().refreshClock();
    QString labelWhilePlaying;
    // The fake player calls this as a sound starts, so the label is read at that moment.
    fakes.sound.onPlay = [&] { labelWhilePlaying = control<QLabel>("labeltime")->text(); };
    ringAt(QTime(7, 30, 0));
    EXPECT_EQ(labelWhilePlaying, "Time 07:30");
}

TEST_F(AlarmTest, MenusShareTheMenuBarsTypeface)
{
    dir.writeSettings();
    Alarm &w = start();
    const QFontInfo bar(w.menuBar()->font());
    // Each menu, opened, must show the same font family and size as the menu bar.
    for (const char *name : {"Mnufile", "MnuSound", "mnutools", "Mnuhelp"}) {
        const QMenu *menu = control<QMenu>(name);
        const QFontInfo opened(menu->font());
        EXPECT_EQ(opened.family(), bar.family()) << menu->title().toStdString();
        EXPECT_EQ(opened.pointSizeF(), bar.pointSizeF()) << menu->title().toStdString();
    }
}

TEST_F(AlarmTest, ExitAndCloseSaveEveryFieldAsHeld)
{
    // Fields as an older file might hold them: bytes that are not UTF-8, a line break inside a
    // field, quotes inside a path, and a ninth field.
    dir.writeFields("alarm.dat",
                    {"\x01\xfe head", "07", "30", "caf\xe9\r\nline", "No", "/a/\"b\" c.wav", "Weekly", "yes", "junk"});
    Alarm &w = start();
    menuItem("Mnuclose")->trigger();
    EXPECT_TRUE(w.isVisible()); // Exit ends the program without closing the window, so it saves once
    // Each field is written quoted, with CRLF line ends; byte 0xE9 comes back as the UTF-8 pair C3
    // A9, inner quotes stay as they are, and the ninth field is written empty.
    EXPECT_EQ(dir.read("alarm.dat"), QByteArray("\"\x01\xfe head\"\r\n\"07\"\r\n\"30\"\r\n\"caf\xc3\xa9\r\nline\"\r\n"
                                                "\"No\"\r\n\"/a/\"b\" c.wav\"\r\n\"Weekly\"\r\n\"yes\"\r\n\"\"\r\n"));

    // With the file removed, closing must write it again, with the minute chosen since: item 15,
    // "15".
    QFile::remove(dir.file("alarm.dat"));
    choose("Combo2", 15);
    w.close();
    EXPECT_EQ(dir.fields("alarm.dat").value(2), "15");
}

// Leaving without the settings saved is reported, and the program's status says it failed.
TEST_F(AlarmTest, LeavingWhenTheSettingsCannotBeSavedEndsAsAFailure)
{
    dir.writeSettings("Yes");
    for (const bool byExit : {true, false}) {
        SCOPED_TRACE(byExit ? "Exit" : "close");
        fakes.errors.reported.clear();
        Alarm &w = start();
        ASSERT_FALSE(w.leftUnsaved());
        QFile::remove(dir.file("alarm.dat"));
        ASSERT_TRUE(QDir().mkdir(dir.file("alarm.dat"))); // no save can replace a folder
        if (byExit)
            menuItem("Mnuclose")->trigger();
        else
            w.close();
        EXPECT_TRUE(w.leftUnsaved());
        ASSERT_EQ(fakes.errors.reported.size(), 1);
        EXPECT_FALSE(fakes.errors.reported[0].contains("still set")) << "the program is ending";
        // The folder is removed and the settings rewritten so the next pass starts from a program
        // that can save.
        ASSERT_TRUE(QDir().rmdir(dir.file("alarm.dat")));
        dir.writeSettings("Yes");
    }
}

TEST_F(AlarmTest, MissingOrShortSettingsStopStartUpWithTheReason)
{
    // No alarm.dat: nothing starts, and the first reason reported is that it cannot be opened.
    EXPECT_EQ(startAlarm(state, fakes.services(), dir.path()), nullptr);
    dir.writeFields("alarm.dat", {"Head", "07", "30"});
    EXPECT_EQ(startAlarm(state, fakes.services(), dir.path()), nullptr);
    ASSERT_EQ(fakes.errors.reported.size(), 2);
    EXPECT_EQ(fakes.errors.reported[0], "Cannot open " + dir.file("alarm.dat") + ": No such file or directory");
    // A file with only three fields stops start-up too, naming how many of the nine were found.
    EXPECT_TRUE(fakes.errors.reported[1].endsWith("alarm.dat: it holds 3 of the 9 fields expected."))
        << fakes.errors.reported[1].toStdString();
    // Neither failed start left any top-level window visible.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); }))
        << "no window was shown";
}

} // namespace

// Closing the window while the alarm rings answers it, as Cancel does: a once alarm is not set at the next start.
TEST_F(AlarmTest, ClosingTheWindowWhileItRingsCancelsIt)
{
    dir.writeSettings("Yes");
    Alarm &w = start();
    ringAt(QTime(7, 30));
    // Makes sure the alarm is ringing, so the close below answers it rather than just closing.
    ASSERT_TRUE(window->controller().ringing());
    w.close();
    // Field 4, whether set, is saved as "No", as Cancel would leave a once alarm.
    EXPECT_EQ(dir.fields("alarm.dat").value(4), "No");
}
