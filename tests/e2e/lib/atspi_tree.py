#!/usr/bin/python3
# Reads a program's objects from the session's accessibility bus as a screen reader finds them, walking down from
# the program's application object: prints one line for each object, tab separated: the names of the objects above
# it joined by "/", its role, its name and its description (where Qt puts a tooltip). Menus are read without being opened (a menu's items are its children).
#   atspi_tree.py PID [NAME]
# With a name, it also does the first action (a menu item's Click) of the first object of that name, as a screen
# reader's user does, without waiting for what the action opens. Fails while the program is not on the bus yet.
import sys

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"


def call(bus, sender, path, interface, method, args, reply):
    return bus.call_sync(sender, path, interface, method, args, GLib.VariantType(reply), Gio.DBusCallFlags.NONE,
                         5000, None).unpack()


def text_of(bus, sender, path, kind):
    text = call(bus, sender, path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (ACCESSIBLE, kind)),
                "(v)")[0]
    return text.replace("\t", " ").replace("\n", " ")


def walk(bus, sender, path, above, depth, found):
    name = text_of(bus, sender, path, "Name")
    role = call(bus, sender, path, ACCESSIBLE, "GetRoleName", None, "(s)")[0]
    print(f"{'/'.join(above)}\t{role}\t{name}\t{text_of(bus, sender, path, 'Description')}")
    found.setdefault(name, (sender, path))
    if depth < 12:
        for child_sender, child_path in call(bus, sender, path, ACCESSIBLE, "GetChildren", None, "(a(so))")[0]:
            walk(bus, child_sender, child_path, above + [name], depth + 1, found)


def main():
    pid = int(sys.argv[1])
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    for sender, path in call(bus, "org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren", None, "(a(so))")[0]:
        owner = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (sender,)), "(u)")[0]
        if owner == pid:
            found = {}
            walk(bus, sender, path, [], 0, found)
            if len(sys.argv) > 2:
                if sys.argv[2] not in found:
                    return 1
                # An action that opens a modal window answers once the window closes: the call is sent, not awaited.
                bus.call(*found[sys.argv[2]], "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (0,)), None,
                         Gio.DBusCallFlags.NONE, -1, None, None)
                bus.flush_sync(None)
            return 0
    return 1


try:
    sys.exit(main())
except GLib.Error as error:
    print(error.message, file=sys.stderr)
    sys.exit(1)
