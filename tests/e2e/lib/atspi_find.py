#!/usr/bin/python3
# Finds an object on screen over the session's accessibility bus, as a screen reader sees it: the first one showing
# whose name matches the pattern (a Python regular expression, matched from the name's start) and whose role is
# the one given (such as "menu item"). Prints the screen position of its middle and whether it is checked, as
# "X Y checked" or "X Y unchecked", so that a test clicks where the program put it, whatever its fonts. Exits with
# status 1 when no such object shows.
import re
import sys

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
STATE_CHECKED, STATE_SHOWING = 4, 25
SCREEN_COORDINATES = 0


def call(bus, sender, path, interface, method, args, reply):
    try:
        return bus.call_sync(sender, path, interface, method, args, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, 2000, None).unpack()
    except GLib.Error:
        return None


def has_state(states, state):
    return bool(states[state // 32] & (1 << (state % 32)))


def main():
    pattern, role_wanted = re.compile(sys.argv[1]), sys.argv[2]
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")
    if not address:
        return 1
    bus = Gio.DBusConnection.new_for_address_sync(
        address[0], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    # Breadth first from the desktop, past the programs (depth 1) into their windows.
    waiting = [("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", 0)]
    seen = set()
    while waiting:
        sender, path, depth = waiting.pop(0)
        if (sender, path) in seen or len(seen) > 5000:
            continue
        seen.add((sender, path))
        states = call(bus, sender, path, ACCESSIBLE, "GetState", None, "(au)")
        if depth > 1 and (not states or not has_state(states[0], STATE_SHOWING)):
            continue  # nothing under an object off screen shows (a menu that is closed)
        name = call(bus, sender, path, "org.freedesktop.DBus.Properties", "Get",
                    GLib.Variant("(ss)", (ACCESSIBLE, "Name")), "(v)")
        role = call(bus, sender, path, ACCESSIBLE, "GetRoleName", None, "(s)")
        if name and role and role[0] == role_wanted and pattern.match(name[0]) and states:
            extents = call(bus, sender, path, "org.a11y.atspi.Component", "GetExtents",
                           GLib.Variant("(u)", (SCREEN_COORDINATES,)), "((iiii))")
            if extents:
                x, y, width, height = extents[0]
                checked = "checked" if has_state(states[0], STATE_CHECKED) else "unchecked"
                print(x + width // 2, y + height // 2, checked)
                return 0
        children = call(bus, sender, path, ACCESSIBLE, "GetChildren", None, "(a(so))")
        if children:
            waiting.extend((child_sender, child_path, depth + 1) for child_sender, child_path in children[0]
                           if child_path != "/org/a11y/atspi/null")
    return 1


sys.exit(main())
