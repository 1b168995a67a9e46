// Alarm: a desktop alarm clock. The program's folder holds its settings, messages, sounds and help.

#include "core/Alarm1.h"
#include "core/Paths.h"
#include "platform/Desktop.h"
#include "platform/DesktopNotifier.h"
#include "platform/HelpViewer.h"
#include "platform/PulseOutput.h"
#include "platform/WavePlayer.h"
#include "windows/Alarm.h"
#include "windows/ErrorReport.h"

#include <QApplication>

namespace {
// Wayland lets no client put itself above other windows, so on a Wayland session with X11 at hand the
// program runs through XWayland, unless the user chose a platform.
void preferX11ForOnTop()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
} // namespace

int main(int argc, char *argv[])
{
    preferX11ForOnTop();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Alarm"));
    // A desktop finds the program's entry and icon by this name (on Wayland it is the window's app id).
    QApplication::setDesktopFileName(QStringLiteral("net.halvane.Alarm"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    SystemClock clock;
    PulseOutput output;
    WavePlayer sound(output);
    DesktopWindowOrder order;
    HelpViewerOpener help;
    MessageBoxErrors errors;
    DesktopNotifier notifier;
    ALARM1 state;
    const std::unique_ptr<Alarm> window =
        Alarm::start(state, {&clock, &sound, &order, &help, &errors, &notifier}, ProgramFolder());
    return window ? app.exec() : 1;
}
