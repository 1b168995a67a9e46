#!/usr/bin/env bash
# The ringing alarm as a desktop notification, with a real notification server (dunst) on a private session bus
# that dbus-monitor watches: the alarm goes off and asks for a critical notification with its time, its message
# and the actions Show Alarm, Snooze and Cancel Alarm; Cancel Alarm chosen in dunst's action menu cancels the
# alarm, and Snooze snoozes it; a cancel in the window takes the notification away; and with no notification server on the bus the alarm rings
# on time all the same.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
e2e_begin
dbus_start || exit 1

# dunst offers the actions of what it shows in a menu made by its dmenu command, one "#NAME (SUMMARY) [ID,KEY]"
# a line: this command chooses the action named in the file "choice", as a person would.
printf '#!/bin/sh\ngrep -m1 "^#$(cat "%s") "\n' "$E2E_DIR/choice" >"$E2E_DIR/choose"
chmod +x "$E2E_DIR/choose"
printf '[global]\n    dmenu = %s\n' "$E2E_DIR/choose" >"$E2E_DIR/dunstrc"
# choose ACTION: the action dunst's menu chooses in the notification shown.
choose() { echo "$1" >"$E2E_DIR/choice" && dunstctl context; }

MONITOR_LOG=$DBUS_RUN/monitor.log
dbus_background monitor dbus-monitor "type='method_call',interface='org.freedesktop.Notifications'"
dbus_background dunst dunst -config "$E2E_DIR/dunstrc"
DUNST_PID=$LAST_PID
until_true 10 bus_name_owned org.freedesktop.Notifications || { check "dunst is on the bus" false; e2e_end; }

# calls MEMBER: each call of the notification server's method seen on the bus, one a line: the method's name and
# its arguments as dbus-monitor prints them, joined by " | ".
calls() {
    awk -v method="$1" '
        /^(method call|method return|signal|error) / { if (call != "") print call
                                                         call = $NF == "member=" method ? method : ""
                                                         next }
        call != "" { sub(/^ +/, ""); gsub(/ +/, " "); call = call " | " $0 }
        END { if (call != "") print call }' "$MONITOR_LOG"
}
# The monitor is watching once a call to the server shows in its log.
monitor_sees_a_call() {
    dbus-send --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
        org.freedesktop.Notifications.GetServerInformation >/dev/null 2>&1
    [ -n "$(calls GetServerInformation)" ]
}
until_true 10 monitor_sees_a_call || { check "dbus-monitor watches the bus" false; e2e_end; }

# count_at_least METHOD N: the server's method has been called at least N times. A function, so that until_true
# counts again each time it looks.
count_at_least() { [ "$(calls "$1" | wc -l)" -ge "$2" ]; }
dunst_shows() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }
# ring: starts the program armed for 07:30 a few seconds before the minute and waits until its Notify is seen,
# the n-th since the test began. Sets WID.
ring() {
    write_settings "Notification test" "07" "30" "Take the <b>bins</b> & go"$'\n'"second line" "Yes" "AlarmCal.wav" \
        "No" "No" ""
    rm -f "$PROG/schedule.dat" # no snooze left from the run before
    start_alarm '@2026-12-13 07:29:55'
    WID=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
    check "at the alarm minute the window comes back on top" until_true 12 is_on_top "$WID"
    # Asked for after the window and its sound, so seen a moment later; a loaded machine may take seconds.
    if ! check "the alarm asks for a notification" until_true 15 count_at_least Notify "$1"; then
        sed 's/^/  alarm: /' "$E2E_DIR/alarm.log"
        calls Notify | sed 's/^/  seen: /'
    fi
}
end_run() {
    wmctrl -i -c "$WID"
    wait_alarm_exit 10
}

# The alarm goes off: the notification asked for, and what dunst shows.
ring 1
notify=$(calls Notify | tail -1)
echo "  Notify: $notify"
has() { grep -qF -- "$1" <<<"$notify"; }
check "from Alarm, replacing nothing, with the program's icon and the alarm time as summary" \
    has 'Notify | string "Alarm" | uint32 0 | string "net.halvane.Alarm" | string "Alarm 07:30" |'
check "the body is the message's first line, as text" \
    has '| string "Alarm 07:30" | string "Take the &lt;b&gt;bins&lt;/b&gt; &amp; go" |'
check "with the actions Show Alarm, Snooze and Cancel Alarm" \
    has '| array [ | string "default" | string "Show Alarm" | string "snooze" | string "Snooze" | string "cancel" | string "Cancel Alarm" | ] |'
check "critical: urgency the byte 2" has '| string "urgency" | variant byte 2 |'
check "naming the program's desktop entry" has '| string "desktop-entry" | variant string "net.halvane.Alarm" |'
check "staying until dealt with" test "${notify##*| }" = "int32 0"
check "dunst shows it" until_true 5 dunst_shows 1

# Cancel Alarm chosen in dunst's menu of actions cancels the alarm.
choose "Cancel Alarm"
check "Cancel Alarm in the notification cancels the alarm: caption Not Set" until_true 10 caption_is "$WID" "Not Set"
check "cancelled: not on top" until_true 2 not is_on_top "$WID"
check "the notification is gone" until_true 5 dunst_shows 0
end_run

# Snooze chosen in the notification snoozes the alarm.
ring 2
check "dunst shows the snoozed alarm's ringing" until_true 5 dunst_shows 1
choose "Snooze"
check "Snooze in the notification snoozes the alarm: caption 07:30 (snoozed to 07:40)" \
    until_true 10 caption_is "$WID" "07:30 (snoozed to 07:40)"
check "snoozed: back in the task bar" until_true 5 is_iconic "$WID"
check "snoozed: its notification is gone" until_true 5 dunst_shows 0
end_run

# A cancel in the window takes the notification away.
closes_before=$(calls CloseNotification | wc -l)
ring 3
check "dunst shows the second ringing" until_true 5 dunst_shows 1
xdotool key --window "$WID" ctrl+c
check "Ctrl+C cancels: caption Not Set" until_true 10 caption_is "$WID" "Not Set"
check "the program closes its notification" until_true 5 count_at_least CloseNotification $((closes_before + 1))
check "dunst shows none" until_true 5 dunst_shows 0
end_run

# With no notification server on the bus, the alarm rings on time, the program says so in one line at most, and
# the window answers.
end_pid "$DUNST_PID"
until_true 10 not bus_name_owned org.freedesktop.Notifications
log_lines_before=$(wc -l <"$E2E_DIR/alarm.log")
ring 4
check "the ringing window is the alarm's" caption_is "$WID" "07:30"
xdotool key --window "$WID" ctrl+c
check "Ctrl+C still cancels at once" until_true 10 caption_is "$WID" "Not Set"
end_run
tail -n +"$((log_lines_before + 1))" "$E2E_DIR/alarm.log" >"$E2E_DIR/alarm-without-server.log"
sed 's/^/  alarm: /' "$E2E_DIR/alarm-without-server.log"
check "at most one line about the missing notification" \
    test "$(grep -c 'notification' "$E2E_DIR/alarm-without-server.log")" -le 1
e2e_end
