# Source me beside common.sh and dbus.sh, after dbus_start: the session's accessibility bus (a11y_start, before the
# program starts, with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), and a listener that registers for AT-SPI events as a
# screen reader does and writes each one that comes to $A11Y_EVENTS, a line each: the event, its first detail, and
# the name, role and description of the object, tab separated.
#   a11y_listen EVENT...   e.g. a11y_listen object:property-change:accessible-description object:state-changed:focused
# While a listener is registered, Qt passes each key through the registry first, and a key sent by xdotool may
# reach the window out of order (Alt alone opening the menu bar): a test that types into menus does so before it
# listens.
A11Y_EVENTS=

a11y_start() {
    # The bus's socket in a folder of the test's own: another test's bus is not this one.
    mkdir -p "$E2E_DIR/a11y-run"
    chmod 700 "$E2E_DIR/a11y-run"
    dbus_background a11y env XDG_RUNTIME_DIR="$E2E_DIR/a11y-run" /usr/libexec/at-spi-bus-launcher
    until_true 10 a11y_bus_up || { echo "the accessibility bus did not start"; return 1; }
}

a11y_listen() {
    A11Y_EVENTS=$DBUS_RUN/a11y-events.log
    dbus_background a11y-events /usr/bin/python3 "$E2E_LIB/atspi_events.py" "$@"
    until_true 10 grep -q '^listening$' "$A11Y_EVENTS" || { cat "$A11Y_EVENTS"; return 1; }
}

a11y_bus_up() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# a11y_mark: the events seen from now on are those a11y_event_seen and a11y_events look at.
A11Y_FROM=1
a11y_mark() { A11Y_FROM=$(($(wc -l <"$A11Y_EVENTS") + 1)); }
# a11y_events: the events seen since the mark.
a11y_events() { tail -n "+$A11Y_FROM" "$A11Y_EVENTS"; }

# a11y_event_seen EVENT DETAIL NAME ROLE DESCRIPTION: whether the listener saw that event since the mark, exactly
# so; "*" stands for any value (the listener reads the object's texts as the event comes, so a name that changes
# at once, such as a caption, may be read either way).
a11y_event_seen() {
    a11y_events | awk -F '\t' -v want="$(printf '%s\t' "$@")" '
        BEGIN { n = split(want, w, "\t") - 1 }
        { for (i = 1; i <= n; i++) if (w[i] != "*" && w[i] != $i) next; found = 1; exit }
        END { exit !found }'
}

# a11y_click NAME_REGEX ROLE: clicks the middle of the object that a screen reader finds showing with that name and
# role (see atspi_find.py), as soon as it shows; fails if it does not within 15 s. a11y_checked NAME_REGEX ROLE:
# whether it shows checked. a11y_shows NAME_REGEX ROLE: whether it shows.
a11y_find() { /usr/bin/python3 "$E2E_LIB/atspi_find.py" "$@"; }
a11y_click() {
    local where="" i
    for i in $(seq 60); do
        where=$(a11y_find "$1" "$2") && break
        sleep 0.25
    done
    [ -n "$where" ] || return 1
    set -- $where
    xdotool mousemove "$1" "$2" click 1
}
a11y_shows() { a11y_find "$@" >/dev/null; }
a11y_checked() { a11y_find "$1" "$2" | grep -q ' checked$'; }
