#!/usr/bin/python3
# Listens on the session's accessibility bus as a screen reader does: registers with the AT-SPI registry for the
# events named on the command line (such as object:property-change:accessible-description), so that programs send
# them, and prints one line for each that comes, tab separated: the event, its first detail, and the name, role and
# description of the object it came from. Prints "listening" once registered.
import re
import sys

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"


def call(bus, sender, path, interface, method, args, reply):
    try:
        return bus.call_sync(sender, path, interface, method, args, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
    except GLib.Error:
        return ""


def accessible_text(bus, sender, path, name):
    return call(bus, sender, path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (ACCESSIBLE, name)),
                "(v)")


def main():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)

    def on_event(_connection, sender, path, _interface, member, parameters):
        kind, detail = parameters[0], parameters[1]
        event = "object:" + re.sub(r"(?<!^)([A-Z])", r"-\1", member).lower() + (":" + kind if kind else "")
        role = call(bus, sender, path, ACCESSIBLE, "GetRoleName", None, "(s)")
        fields = [event, str(detail), accessible_text(bus, sender, path, "Name"), role,
                  accessible_text(bus, sender, path, "Description")]
        print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields), flush=True)

    bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", None, None, None, Gio.DBusSignalFlags.NONE, on_event)
    for event in sys.argv[1:]:
        bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                      "RegisterEvent", GLib.Variant("(sass)", (event, [], "")), None, Gio.DBusCallFlags.NONE, 5000,
                      None)
    print("listening", flush=True)
    GLib.MainLoop().run()


main()
