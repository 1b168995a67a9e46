#!/usr/bin/env bash
# The hour and minute boxes go on from the stored time, with real keys and the mouse wheel: the stored "06" and
# "15" are the current items of their lists, so the wheel and Down give "07" and "08" in the hour box, the
# opened minute list starts at "15", and the wheel in the minute box, which has the focus, goes on to "17". Then, armed, the clock label shows the alarm's own minute while its first
# sound plays. Last, a wheel turned over the hour box of a set alarm while the message box has the focus changes
# nothing.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

write_settings "Boxes" "06" "15" "Stand up" "No" "AlarmCal.wav" "No" "No" ""
start_alarm '@2026-12-13 08:15:50'
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up" false; e2e_end; }

# The hour box's text part, below the menu bar (at 96 DPI the box is 136..193 by 8..29 in the client area).
xdotool windowactivate --sync "$wid"
# The events reach the program in the order sent, so only the list, a window of its own, is waited for.
xdotool mousemove --window "$wid" 150 40 click 1
xdotool click 5          # the wheel: one item down
xdotool key Down         # and one more with the key
xdotool key Tab alt+Down # the minute box, its list opened
until_true 5 popup_open
xdotool key Down Return
until_true 5 not popup_open
xdotool mousemove --window "$wid" 265 40 click 5 # the wheel over the minute box (240..297), which has the focus
xdotool key ctrl+s
check "the wheel, Down, the opened list and the wheel again went on from 06 and 15 (caption 08:17)" \
    until_true 5 caption_is "$wid" 08:17
check "the alarm time is saved" test "$(field 2 "$PROG/alarm.dat") $(field 3 "$PROG/alarm.dat")" = "08 17"
stop_alarm

# Armed for 08:16: when the window comes back, the label already shows 08:16 while the first sound plays.
write_settings "Boxes" "08" "16" "Stand up" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm '@2026-12-13 08:15:56'
wid=$(wait_window '^08:16$' 10) || { check "the armed window is up" false; e2e_end; }
check "at the alarm minute the window comes back" until_true 20 is_normal "$wid"
check "the first sound is playing" until_true 2 alarm_stream_playing
# The window manager may still be placing the restored window: read the label once the screen holds still.
until_still 3 clock_face "$wid"
during=$STILL
check "the label was read while the first sound played" alarm_stream_playing
check "the sound ends" until_true 6 not alarm_stream_playing
xdotool key ctrl+c
check "cancelled" until_true 5 caption_is "$wid" 'Not Set'
stop_alarm
# The label as a program shows it in the middle of 08:16 on the grey of an alarm not set (the label's edges blend
# into the background), however long the machine took over the ringing above.
write_settings "Boxes" "08" "16" "Stand up" "No" "AlarmCal.wav" "No" "No" ""
start_alarm '@2026-12-13 08:16:20'
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up again" false; e2e_end; }
until_still 3 clock_face "$wid"
check "the clock label showed the alarm's minute while the sound played" test "$during" = "$STILL"
stop_alarm

write_settings "Boxes" "07" "30" "Stand up" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm_on_clock '2026-12-13 07:00:00'
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
until_true 5 is_iconic "$wid"
xdotool windowactivate --sync "$wid"
until_true 5 is_normal "$wid"
until_true 5 is_active "$wid" # a click that comes before the window has the focus is not a click into it
xdotool mousemove --window "$wid" 150 80 click 1 # into the message box
xdotool mousemove --window "$wid" 150 40 click 4 # the wheel over the hour box, one item up
sleep 0.5
check "a stray wheel moves nothing: the caption is the alarm time" caption_is "$wid" 07:30
set_clock '2026-12-13 07:29:58'
check "and it rings at 07:30, as the caption says" until_true 8 is_on_top "$wid"
e2e_end
