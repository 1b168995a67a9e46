#!/usr/bin/env bash
# A screen reader hears the alarm ring: with a listener on the accessibility bus registered as Orca registers, the
# ringing alarm moves the focus to Snooze and changes that button's description to why it rings, the event Orca
# speaks for the control with the focus; the window's own description says it too. Snoozed, neither says it rings.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/atspi.sh"
e2e_begin
dbus_start || exit 1
a11y_start && a11y_listen object:property-change:accessible-description object:state-changed:focused || {
    check "a listener is on the accessibility bus" false
    e2e_end
}

RINGING="Alarm ringing for 07:30: Wake up"
DESCRIBED=object:property-change:accessible-description
# window_says_other_than TEXT: the window's description changed since the mark, last to another text.
window_says_other_than() {
    a11y_events | awk -F '\t' -v event="$DESCRIBED" -v text="$1" '
        $1 == event && $4 == "frame" { seen = 1; last = $5 }
        END { exit !(seen && last != text) }'
}
show_events() { echo "  events seen:"; a11y_events | sed 's/^/    /'; }

write_settings "Spoken" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm_on_clock '2026-12-13 07:29:56' QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wid=$(wait_window '^07:30$' 15) || { check "the armed window is up" false; e2e_end; }
check "at 07:30 the alarm rings on top" until_true 15 is_on_top "$wid"
check "Snooze gets the focus, as a screen reader follows it" \
    until_true 10 a11y_event_seen object:state-changed:focused 1 Snooze "push button" "$RINGING" || show_events
check "Snooze's description changes to why it rings: the event a screen reader speaks" \
    until_true 10 a11y_event_seen "$DESCRIBED" 0 Snooze "push button" "$RINGING" || show_events
check "the window's description says it too" \
    until_true 5 a11y_event_seen "$DESCRIBED" 0 "*" frame "$RINGING" || show_events

a11y_mark
xdotool windowactivate --sync "$wid" key alt+n
check "snoozed: the caption says until when" until_true 5 caption_is "$wid" "07:30 (snoozed to 07:40)"
check "snoozed: the window's description changes to no longer say it rings" \
    until_true 5 window_says_other_than "$RINGING" || show_events
check "and Snooze, hidden, no longer speaks of ringing" until_true 5 a11y_event_seen "$DESCRIBED" 0 Snooze "push button" ""
wmctrl -i -c "$wid"
wait_alarm_exit 10
e2e_end
