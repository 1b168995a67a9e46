// The alarm controller against a view that writes down what it is told, in order, beside the services: the
// order of the steps of going off, cancelling and arming, which the window itself cannot show.

#include "Fakes.h"
#include "TestSupport.h"
#include "core/AlarmController.h"
#include "core/Colours.h"

namespace {

// The main window as the controller sees it: its state, and every call written down in one log with the
// services' calls.
class LoggingView : public AlarmView {
public:
    explicit LoggingView(QStringList &log) : m_log(log) {}

    QWindow *nativeWindow() override { return nullptr; }
    void fillTimeLists(const QStringList &, const QStringList &) override {}
    QString hourText() const override { return hour; }
    QString minuteText() const override { return minute; }
    QString messageText() const override { return message; }
    void setHourText(const QString &text) override { hour = text; }
    void setMinuteText(const QString &text) override { minute = text; }
    void setMessageText(const QString &text) override { message = text; }
    void setCaption(const QString &caption) override { m_log << "caption " + caption; }
    void setBackground(const QColor &colour) override { m_log << "background " + colour.name(); }
    void showMinimised() override { m_log << "minimised"; }
    void showNormalState() override { m_log << "normal"; }
    void repaintNow() override { m_log << "painted"; }
    void setSetButtonVisible(bool visible) override { m_log << QStringLiteral("set button %1").arg(visible); }
    void setCancelButtonVisible(bool visible) override { m_log << QStringLiteral("cancel button %1").arg(visible); }
    void setCancelMenuEnabled(bool enabled) override { m_log << QStringLiteral("cancel menu %1").arg(enabled); }
    void setRepeatMarks(bool, bool, bool) override {}
    void setSoundMarks(bool, bool, bool) override {}
    void setPlaySoundEnabled(bool) override {}
    void setClockLabel(const QString &text) override { m_log << "label " + text; }
    void setRingingDescription(const QString &) override {}
    void showStartScreen(bool) override {}

    QString hour = "07", minute = "30", message = "Wake up";

private:
    QStringList &m_log;
};

class LoggingOrder : public WindowOrder {
public:
    explicit LoggingOrder(QStringList &log) : m_log(log) {}
    void setTopmost(QWindow *) override { m_log << "on top"; }
    void clearTopmost(QWindow *) override { m_log << "off top"; }

private:
    QStringList &m_log;
};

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
