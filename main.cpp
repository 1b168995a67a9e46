// Alarm: a desktop alarm clock. The program's folder holds its settings, messages, sounds and help.

#include "core/Alarm1.h"
#include "platform/Desktop.h"
#include "platform/HelpViewer.h"
#include "platform/ProgramFolder.h"
#include "platform/PulseOutput.h"
#include "windows/Alarm.h"
#include "windows/Pictures.h"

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
    QApplication::setWindowIcon(Pictures::programIcon());

    SystemClock clock;
    PulseOutput sound;
    DesktopWindowOrder order;
    HelpViewerOpener help;
    ALARM1 state;
    Alarm window(state, {&clock, &sound, &order, &help}, ProgramFolder());
    window.Form_Load();
    return app.exec();
}
