#include "platform/DisplayCheck.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

namespace {
CommandLineAnswer noDisplay(const QString &why)
{
    const QString line = QCoreApplication::translate(
        "DisplayCheck", "alarm: no graphical display: start Alarm in a desktop session (%1)\n");
    return {false, {}, line.arg(why), 1};
}

// Opens the X display and closes it again, as the X platform will open it: a display that is not there, or that
// refuses the program, ends Qt with an abort.
bool xDisplayOpens()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}
} // namespace

CommandLineAnswer displayAnswer()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty() && x11.isEmpty() && !wayland)
        return noDisplay(QCoreApplication::translate("DisplayCheck", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    // The X platform is used where it is chosen, and by Qt itself where there is no Wayland display.
    const bool onX11 = platform == "xcb" || (platform.isEmpty() && !wayland);
    if (!onX11)
        return {};
    if (x11.isEmpty())
        return noDisplay(QCoreApplication::translate("DisplayCheck", "QT_QPA_PLATFORM is xcb and DISPLAY is not set"));
    if (!xDisplayOpens())
        return noDisplay(QCoreApplication::translate("DisplayCheck", "the X display %1 cannot be opened").arg(x11));
    return {};
}
