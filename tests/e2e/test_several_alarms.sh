#!/usr/bin/env bash
# Several alarms on the real desktop, by keyboard and by mouse. A user who never adds an alarm keeps alarm.dat and
# schedule.dat byte for byte and gets no alarms.dat. A second alarm added with Alarms, New Alarm by keyboard and set
# for the same minute as the first rings after it, as soon as the first is cancelled; a third added by mouse, an
# alarm's line chosen by mouse (by its number and time), and the third deleted leave the other two, which a
# restart finds again. The mouse clicks where a screen reader finds the menu's items, whatever the fonts.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/atspi.sh"
e2e_begin
dbus_start || exit 1
a11y_start || { check "the accessibility bus is up" false; e2e_end; }

ringing() { is_on_top "$1" && is_normal "$1"; }
no_more_alarms() { [ ! -e "$PROG/alarms.dat" ]; }
# more_field N: the Nth field of alarms.dat (the second alarm's: nine of alarm.dat's kind, then eight of the schedule).
more_field() { field "$1" "$PROG/alarms.dat"; }
# choose_by_mouse ITEM_REGEX: clicks the Alarms menu open and the item in it.
choose_by_mouse() { a11y_click '^Alarms$' 'menu item' && a11y_click "$1" 'menu item'; }

# One alarm, as every user had it: nothing changes in its files.
write_settings "One" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
printf '"Once"\r\n"10"\r\n""\r\n"2026-12-14T07:00:00+00:00"\r\n""\r\n"Never"\r\n' >"$PROG/schedule.dat"
cp "$PROG/alarm.dat" "$E2E_DIR/alarm.before"
cp "$PROG/schedule.dat" "$E2E_DIR/schedule.before"
start_alarm_on_clock '2026-12-14 07:00:00 UTC'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
stop_alarm
check "one alarm: alarm.dat byte for byte" cmp -s "$PROG/alarm.dat" "$E2E_DIR/alarm.before"
check "one alarm: schedule.dat byte for byte" cmp -s "$PROG/schedule.dat" "$E2E_DIR/schedule.before"
check "one alarm: no alarms.dat" no_more_alarms

# The first alarm not set, so that the window comes up with the keyboard in the hour box.
write_settings "Two" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
rm -f "$PROG/schedule.dat"
start_alarm_on_clock '2026-12-14 07:00:00 UTC' QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wid=$(wait_window '^Not Set$' 10) || { check "the window is up" false; e2e_end; }
check "a screen reader finds its menus" until_true 30 a11y_shows '^Alarms$' 'menu item'
check "the window has the keyboard" until_true 10 brought_up "$wid"
xdotool windowactivate --sync "$wid" key ctrl+s
check "the first alarm is set" until_true 15 test "$(field 5 "$PROG/alarm.dat")" = Yes
xdotool windowactivate --sync "$wid"
menu_item alt+l n
check "New Alarm keeps the other alarm in alarms.dat" until_true 15 test "$(more_field 2):$(more_field 3)" = "08:00"
# The new alarm at 08:00 in the hour box: an hour back, thirty minutes on, a message, Set Alarm.
xdotool windowactivate --sync "$wid" key Up Tab
xdotool key --repeat 30 Down
xdotool key Tab type "Second"
xdotool key ctrl+s
check "the second alarm is set for 07:30 with its message" \
    until_true 15 test "$(more_field 2):$(more_field 3) $(more_field 4) $(more_field 5)" = "07:30 Second Yes"
check "alarm.dat still holds the first" test "$(field 4 "$PROG/alarm.dat")" = "Wake up"
check "minimised, the caption says one more is set" until_true 15 caption_is "$wid" "07:30 +1"

set_clock '2026-12-14 07:29:56 UTC'
check "07:30 rings" until_true 15 ringing "$wid"
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled, the first is not set" until_true 15 test "$(field 5 "$PROG/alarm.dat")" = No
check "the second rings next" until_true 15 ringing "$wid"
check "the second is still set while it rings" test "$(more_field 5)" = Yes
xdotool windowactivate --sync "$wid" key ctrl+c
check "cancelled too, the second is not set" until_true 15 test "$(more_field 5)" = No
check "nothing rings" until_true 15 caption_is "$wid" "Not Set"

# A third by mouse, and the alarms' lines chosen by mouse: the second's shows checked; the third's chosen again is
# the one deleted after the question, and the two others stay.
xdotool windowactivate --sync "$wid"
check "Alarms, New Alarm by mouse" choose_by_mouse '^New Alarm$'
check "the third alarm joins alarms.dat" \
    until_true 15 test "$(awk 'BEGIN{RS="\r\n"} END{print NR}' "$PROG/alarms.dat")" = 34
check "the second's line chosen by mouse" choose_by_mouse '^2  07:30 .*Second$'
check "the menu closes" until_true 15 not popup_open
a11y_click '^Alarms$' 'menu item'
check "the second's line is checked" until_true 15 a11y_checked '^2  07:30 .*Second$' 'menu item'
check "the third's line chosen by mouse" a11y_click '^3  08:00 ' 'menu item'
check "the menu closes again" until_true 15 not popup_open
xdotool windowactivate --sync "$wid"
menu_item alt+l d
question=$(wait_window '^Delete Alarm$' 10)
check "Delete Alarm asks first" test -n "$question"
[ -n "$question" ] && xdotool windowactivate --sync "$question" key y
check "the question closes" until_true 15 is_gone "$question"
check "deleted, alarms.dat holds the second alone" \
    until_true 15 test "$(awk 'BEGIN{RS="\r\n"} END{print NR}' "$PROG/alarms.dat"):$(more_field 4)" = 17:Second
stop_alarm

cp "$PROG/alarms.dat" "$E2E_DIR/alarms.before"
start_alarm_on_clock '2026-12-14 09:00:00 UTC'
wid=$(wait_window '^Not Set$' 10)
check "started again, the window is up" test -n "$wid"
check "started again, both alarms are there" \
    test "$(field 4 "$PROG/alarm.dat") / $(more_field 4)" = "Wake up / Second"
stop_alarm
check "and alarms.dat is as it was" cmp -s "$PROG/alarms.dat" "$E2E_DIR/alarms.before"
e2e_end
