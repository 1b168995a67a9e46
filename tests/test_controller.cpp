// The alarm controller against a view that writes down what it is told, in order, beside the services: the
// order of the steps of going off, cancelling and arming, which the window itself cannot show.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"
#include "core/Colours.h"

namespace {

class ControllerTest : public testing::Test {
protected:
    ControllerTest()
    {
        fakes.sound.onPlay = [this] { log << "sound " + fakes.sound.played.last(); };
        Services services = fakes.services();
        services.order = &order;
        controller = std::make_unique<AlarmController>(state, view, services, dir.path());
        dir.writeSettings("Yes");
        controller->StartUp(*LoadSettings(dir.path(), fakes.errors));
        log.clear();
    }
    void tickAt(const QTime &time)
    {
        fakes.clock.time = time;
        controller->Timer1_Timer();
    }

    ProgramDir dir;
    QStringList log;
    FakeServices fakes;
    LoggingOrder order{log};
    LoggingView view{log};
    ALARM1 state;
    std::unique_ptr<AlarmController> controller;
};

TEST_F(ControllerTest, GoingOffShowsTheRingingWindowOnTopBeforeTheSoundStarts)
{
    tickAt(QTime(7, 30, 0));
    const QString alarmCall = QString::fromLocal8Bit(QFile::encodeName(dir.file("AlarmCal.wav")));
    EXPECT_EQ(log, QStringList({"on top", "cancel button 1", "cancel menu 1", "normal", "label Time 07:30",
                                "painted", "sound " + alarmCall}));
}

TEST_F(ControllerTest, CancelLeavesTheTopAndPutsBackTheRestingWindow)
{
    tickAt(QTime(7, 30, 0));
    log.clear();
    controller->cancelAlarm();
    EXPECT_EQ(log, QStringList({"caption Not Set", "background " + Colours::lightGrey.name(), "off top",
                                "cancel button 0", "cancel menu 0", "set button 1"}));
    EXPECT_EQ(state.AlarmSet, "No");
}

TEST_F(ControllerTest, SetResetsThenArmsSavesAndMinimises)
{
    view.hour = "08";
    view.minute = "05";
    controller->Command1_Click();
    EXPECT_EQ(log, QStringList({"caption Not Set", "background " + Colours::lightGrey.name(), "off top",
                                "caption 08:05", "minimised"}));
    EXPECT_EQ(dir.fields("alarm.dat").mid(1, 4), (QList<QByteArray>{"08", "05", "Wake up", "Yes"}));
}

TEST_F(ControllerTest, AFailedSaveIsReported)
{
    QDir(dir.path()).removeRecursively();
    EXPECT_FALSE(controller->SaveSettings());
    ASSERT_EQ(fakes.errors.reported.size(), 1);
    EXPECT_TRUE(fakes.errors.reported[0].startsWith("Cannot write " + dir.file("alarm.dat") + ": "))
        << fakes.errors.reported[0].toStdString();
}

} // namespace
