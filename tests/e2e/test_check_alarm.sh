#!/usr/bin/env bash
# Check Alarm, opened by keyboard (Tools, Check Alarm) for an alarm set on a muted output (named as the sound server
# describes it), on a computer that no way may wake, with the autostart entry turned off by the user: a screen
# reader reads each of its lines as the focus reaches it (Tab), each saying what it is about and its verdict. A
# picture of the window is kept when ALARM_SHOTS names a folder, in English and German.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/atspi.sh"
e2e_begin
dbus_start || exit 1
a11y_start || { check "the accessibility bus is up" false; e2e_end; }

pactl set-sink-mute "$PA_SINK" 1
# Turned off by the user: the entry is there and the session will not start it.
mkdir -p "$XDG_CONFIG_HOME/autostart"
printf '[Desktop Entry]\nType=Application\nName=Alarm\nExec=alarm --autostart\nX-GNOME-Autostart-enabled=false\n' \
    >"$XDG_CONFIG_HOME/autostart/net.halvane.Alarm.desktop"
write_settings "Check" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
# No way to wake the computer: no capability (root's uid without any, as an ordinary user runs), no helper beside
# the program, and no desktop power service on the session bus.
NO_CAPABILITY=(setpriv --securebits=+noroot,+noroot_locked,+no_setuid_fixup,+no_setuid_fixup_locked --inh-caps=-all)

# open_check LANGUAGE MENU_KEY ITEM_KEY: starts the program in the language with the alarm set, brings its window
# back and opens Check Alarm by keyboard; sets CHECK_WID, and keeps a picture of it where ALARM_SHOTS says.
open_check() {
    launch_alarm LANGUAGE="$1" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "LD_PRELOAD=$FAKETIME_LIB" \
        "FAKETIME=@2026-12-13 22:18:00" FAKETIME_DONT_FAKE_MONOTONIC=1 "${NO_CAPABILITY[@]}"
    local wid
    wid=$(wait_window '^07:30$' 15) || { check "$1: the set alarm's window is up" false; return 1; }
    check "$1: the set alarm's window is minimised" until_true 5 is_iconic "$wid"
    xdotool windowactivate --sync "$wid" 2>/dev/null
    check "$1: the window is brought back" until_true 10 is_active "$wid"
    menu_item "$2" "$3"
    CHECK_WID=$(wait_window "$4" 10) || { check "$1: Check Alarm opens by keyboard" false; return 1; }
    check "$1: Check Alarm opens by keyboard" until_true 10 is_active "$CHECK_WID"
    if [ -n "${ALARM_SHOTS:-}" ]; then
        until_still 10 window_picture "$CHECK_WID"
        screenshot_framed "$CHECK_WID" "$ALARM_SHOTS/check-alarm-$1.png"
    fi
}

# The menu is typed into before the listener is there (see atspi.sh).
open_check en alt+t c '^Check Alarm$' || e2e_end
check_wid=$CHECK_WID

FOCUSED=object:state-changed:focused
a11y_listen $FOCUSED || { check "a listener is on the accessibility bus" false; e2e_end; }
show_events() { echo "  events seen:"; a11y_events | sed 's/^/    /'; }
# read_line PATTERN: whether a line the focus reached reads so (an awk pattern on the object's name).
read_line() { a11y_events | awk -F '\t' -v re="$1" '$1 == "object:state-changed:focused" && $2 == 1 && $3 ~ re {f = 1} END {exit !f}'; }
a11y_mark
xdotool key Tab Tab Tab Tab # from Close, round to the four lines
check "when it rings: Monday 07:30, within hours, and its time zone" \
    until_true 10 read_line '^When it rings: Monday 07:30, in 9 hours [0-9]+ minutes? \(time zone .+\)\.$' || show_events
# The null sink named as the sound server describes it to the user, not by its name ($PA_SINK).
check "the sound: the output named by its description, muted, and to be raised" \
    until_true 10 read_line '^Sound: Plays on Null Output \(muted, level [0-9]+ %\)\. The program will unmute it' || show_events
check "waking from sleep: none of the ways, said so" \
    until_true 10 read_line '^Waking from sleep: The computer will not wake for it: the system allows none' || show_events
check "starting with the session: the entry turned off" \
    until_true 10 read_line '^Starting with the session: The autostart entry is turned off' || show_events

xdotool key Escape
check "Escape closes it" until_true 10 is_gone "$check_wid"
check "the autostart entry is left as the user has it" grep -q 'X-GNOME-Autostart-enabled=false' \
    "$XDG_CONFIG_HOME/autostart/net.halvane.Alarm.desktop"
stop_alarm

# A picture in German too, for a person to look at (the lines are read in English above).
if [ -n "${ALARM_SHOTS:-}" ]; then
    open_check de alt+x p '^Wecker prüfen$' && xdotool key Escape
    stop_alarm
fi
e2e_end
