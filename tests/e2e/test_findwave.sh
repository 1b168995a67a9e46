#!/usr/bin/env bash
# A user wave file on a real desktop: from a working folder whose names hold spaces and a non-ASCII letter, the
# file is chosen in the picker with keys through the Sounds menu, Play Sound plays it into the sound server,
# and closing the window saves its full path as the sixth field, byte for byte.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

WAVES="$E2E_DIR/my sounds é"
TONE="my tone é.wav"
mkdir -p "$WAVES"
sox -q -n -r 44100 -c 1 "$WAVES/$TONE" synth 1 sine 1000 vol 0.5
sox -q -n -r 44100 -c 1 "$WAVES/other.WAV" synth 1 sine 300 vol 0.5
write_settings "Wave test" "07" "30" "" "No" "None" "No" "No" ""

ALARM_CWD=$WAVES start_alarm
wid=$(wait_window '^Not Set$' 10)
check "the main window is up" test -n "$wid"
xdotool windowactivate --sync "$wid"

# alt+s opens the Sounds menu, u its User Wave File item.
menu_item alt+s u
picker=$(wait_window '^User Defined Wave File$' 5)
check "User Wave File opens the picker" test -n "$picker"
read -r _ _ width height < <(window_geometry "$picker")
twips() { awk -v t="$1" -v dpi="${QT_FONT_DPI:-96}" 'BEGIN{printf "%d", t * dpi / 1440 + 0.5}'; }
check "the picker's client area is 6390 by 2715 twips" test "${width}x${height}" = "$(twips 6390)x$(twips 2715)"
screenshot "$picker" "$E2E_DIR/picker.png"

# The file list has the focus and lists the working folder's wave files: typing "m" selects the tone.
xdotool key m
xdotool key alt+o
check "OK closes the picker" until_true 3 not window_shown '^User Defined Wave File$'

record_sink 5 "$E2E_DIR/played.wav"
until_true 3 is_active "$wid"
menu_item alt+s p
# Play Sound's stream comes and, once the server has played the tone out, goes.
until_true 3 alarm_stream_playing
until_true 4 not alarm_stream_playing
stop_recording
check "Play Sound is heard on the sink" heard "$E2E_DIR/played.wav"
# The tone's own pitch, measured on the sound alone, without the silence before and after it.
frequency=$(sox "$E2E_DIR/played.wav" -n remix 1 silence 1 0.01 1% reverse silence 1 0.01 1% reverse stat 2>&1 |
    awk '/Rough +frequency/{print $3}')
check "and it is the 1 kHz tone (heard ${frequency} Hz)" awk -v f="$frequency" 'BEGIN{exit !(f > 950 && f < 1050)}'

wmctrl -i -c "$wid"
wait_alarm_exit 10
check "closing the window ends the program normally" test "$ALARM_STATUS" = 0
printf '"Wave test"\r\n"07"\r\n"30"\r\n""\r\n"No"\r\n"%s"\r\n"No"\r\n"No"\r\n""\r\n' "$WAVES/$TONE" >"$E2E_DIR/expected.dat"
check "the sixth field is the file's full path, byte for byte" cmp "$E2E_DIR/expected.dat" "$PROG/alarm.dat"
e2e_end
