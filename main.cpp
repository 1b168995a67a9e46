// Alarm: a desktop alarm clock. Its folder holds its sounds and help, and its settings and messages where it may
// be written; otherwise each user has a folder of their own (core/Paths.h).

#include "core/SharedState.h"
#include "core/Paths.h"
#include "platform/Autostart.h"
#include "platform/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/ClockWakeups.h"
#include "platform/DesktopNotifier.h"
#include "platform/DisplayCheck.h"
#include "platform/FreedMemory.h"
#include "platform/LeaveOnSignals.h"
#include "platform/PulseOutput.h"
#include "platform/SessionBusProbe.h"
#include "platform/SingleInstance.h"
#include "platform/WakeFromSleep.h"
#include "platform/Translations.h"
#include "platform/WavePlayer.h"
#include "windows/Alarm.h"
#include "windows/ErrorReport.h"
#include "windows/HelpWindow.h"
#include "windows/ProgramStyle.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {
// Wayland lets no client put itself above other windows, so on a Wayland session with X11 at hand the
// program runs through XWayland, unless the user chose a platform.
void preferX11ForOnTop()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// Prints the answer of a start that opens no window in the user's language: one worked out again once the
// translations are in place, without a display.
int printInUserLanguage(int argc, char *argv[], const std::function<CommandLineAnswer()> &answer)
{
    QCoreApplication app(argc, argv);
    useUserLanguage(app);
    return printAnswer(answer());
}
} // namespace

int main(int argc, char *argv[])
{
    // An alarm missed while the program was not running is measured from here, not from whenever start-up reads
    // the clock.
    const QDateTime launchedAt = QDateTime::currentDateTime();
    // Read before any connection to the desktop, so that --help and --version work without one.
    const auto answerToArguments = [argc, argv] {
        return readCommandLine(commandLineArguments(argc, argv), ALARM_VERSION, programFolderLocation());
    };
    const CommandLineAnswer answer = answerToArguments();
    if (!answer.startAlarm)
        return printInUserLanguage(argc, argv, answerToArguments);
    preferX11ForOnTop();
    // Qt ends in an abort where it finds no display: say so in one line instead.
    if (!displayAnswer().startAlarm)
        return printInUserLanguage(argc, argv, displayAnswer);
    QString folderProblem;
    const QString folder = ProgramFolder(&folderProblem);
    // Qt waits on the window's thread, without a bound, for a session bus that takes connections and never answers.
    if (const QString busProblem = setAsideSilentSessionBus(); !busProblem.isEmpty())
        std::fprintf(stderr, "alarm: %s\n", qPrintable(busProblem));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Alarm"));
    // A desktop finds the program's entry and icon by this name (on Wayland it is the window's app id).
    QApplication::setDesktopFileName(QStringLiteral("net.halvane.Alarm"));
    QApplication::setStyle(new ProgramStyle); // Fusion
    useUserLanguage(app);
    if (!folderProblem.isEmpty()) {
        MessageBoxErrors().report(folderProblem); // as unreadable settings are, before there is an alarm to lose
        return 1;
    }

    // One alarm for each folder's alarm.dat: a second start brings the running alarm to the front and ends; one
    // from the session's autostart entry leaves the running alarm where it is.
    SingleInstance instance(folder);
    const SingleInstance::Outcome claim =
        instance.claim(answer.quietStart ? SingleInstance::Arrival::Quiet : SingleInstance::Arrival::BringToFront);
    if (!instance.problem().isEmpty())
        std::fprintf(stderr, "alarm: %s\n", qPrintable(instance.problem()));
    if (claim != SingleInstance::Outcome::Run)
        return 0;

    SystemClock clock;
    PulseOutput output;
    WavePlayer sound(output);
    DesktopWindowOrder order;
    HelpWindowOpener help;
    MessageBoxErrors errors;
    DesktopNotifier notifier;
    XdgAutostart autostart;
    ClockWakeups wakeups;
    WakeFromSleep computerWakeup;
    PulseLoudness loudness;
    SharedState state;
    const std::unique_ptr<Alarm> window = Alarm::start(
        state, {&clock, &sound, &order, &help, &errors, &notifier, &autostart, &wakeups, &computerWakeup, &loudness},
        folder, answer.quietStart ? AlarmController::StartMode::Quiet : AlarmController::StartMode::Normal, launchedAt);
    if (!window)
        return 1;
    instance.setFrontHandler([&window] { window->bringToFront(); });
    // Logout, shutdown and Ctrl+C leave as Exit does; the session's end saves first (every change is saved as it
    // happens; this writes a message still being typed).
    const LeaveOnSignals leaveOnSignals([&window, &errors] {
        errors.reportOnStandardErrorOnly();
        window->saveOnLeaving();
        QCoreApplication::exit(window->leftUnsaved() ? 1 : 0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window.get(),
                     [&window](QSessionManager &) { window->saveOnLeaving(); });
    // The event loop runs once the start screen has gone; by a second later the sound server has answered the
    // first look at the output.
    constexpr int kSettledAfterMs = 1000;
    QTimer::singleShot(kSettledAfterMs, &giveBackFreedMemory);
    const int status = app.exec();
    return window->leftUnsaved() ? 1 : status; // the settings could not be saved on the way out
}
