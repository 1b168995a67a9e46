#!/usr/bin/env bash
# A screen reader names the time boxes for what they are: as the focus moves into the hour and the minute box, the
# object it reads is named "Hour" and "Minute", not by the value shown ("07", "30"), in English and in German. The
# File menu's Cancel Alarm is named for its command alone: no menu item's name holds its shortcut ("Ctrl+C").
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/atspi.sh"
e2e_begin
dbus_start || exit 1
a11y_start && a11y_listen object:state-changed:focused || {
    check "a listener is on the accessibility bus" false
    e2e_end
}
FOCUSED=object:state-changed:focused
show_events() { echo "  events seen:"; a11y_events | sed 's/^/    /'; }

for language in en de; do
    if [ $language = en ]; then hour=Hour minute=Minute file=File cancel="Cancel Alarm"; else
        hour=Stunde minute=Minute file=Datei cancel=Abstellen
    fi
    write_settings "Names" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
    a11y_mark
    launch_alarm LANGUAGE=$language QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    wid=$(wait_window '.' 15) || { check "$language: the main window is up" false; continue; }
    until_true 5 is_active "$wid"
    xdotool mousemove --window "$wid" 150 40 click 1 # into the hour box
    check "$language: the hour box is named $hour" until_true 10 a11y_event_seen $FOCUSED 1 "$hour" "*" "*" ||
        show_events
    xdotool key Tab
    check "$language: the minute box is named $minute" until_true 10 a11y_event_seen $FOCUSED 1 "$minute" "*" "*" ||
        show_events
    check "$language: no box is named by its value" not a11y_event_seen $FOCUSED 1 07 "*" "*"
    # The items sit below the menu's own object, which has no name: their path ends in "File/".
    /usr/bin/python3 "$E2E_LIB/atspi_tree.py" "$ALARM_PID" >"$E2E_DIR/tree"
    check "$language: the File menu holds an item named \"$cancel\"" \
        awk -F '\t' -v menu="/$file/" -v name="$cancel" \
        '$2 == "menu item" && substr($1, length($1) - length(menu) + 1) == menu && $3 == name {f = 1} END {exit !f}' \
        "$E2E_DIR/tree"
    check "$language: no menu item's name holds a shortcut" not grep -q $'\tmenu item\t[^\t]*Ctrl+' "$E2E_DIR/tree"
    stop_alarm
done
e2e_end
