#!/usr/bin/env bash
# The session's autostart entry on a real desktop, for a program whose folder's name needs every kind of quoting.
# Setting the alarm writes the entry, naming the program with --autostart through a link with a plain path (its own
# path would need escapes that launchers undo differently); after the program is killed, the entry, started as a
# desktop session starts one (GLib's launcher), brings the alarm back quietly: armed, minimised, with no start
# screen. A second quiet start leaves it minimised. File, Cancel Alarm removes the entry; another program's entry
# beside it is never touched. An entry that the user turned off is kept byte for byte over Set and Cancel, and a
# named pipe at the entry's name holds nothing up: the set alarm comes up and says why there is no entry.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# The program folder: a copy of the test's, with spaces, quotes, a dollar sign, backquotes, a backslash, a per cent
# sign and a letter outside ASCII in its name. The entry starts it through a link in the user's state folder.
odd='my "alarms" $HOME `id` & 100% more \ zoë'
check "the test's folder needs no quoting of its own ($E2E_DIR)" grep -qx '[A-Za-z0-9/._-]*' <<<"$E2E_DIR"
mkdir "$E2E_DIR/$odd"
cp -p "$PROG"/* "$E2E_DIR/$odd/"
PROG=$E2E_DIR/$odd
export XDG_STATE_HOME=$E2E_DIR/state
autostart=$XDG_CONFIG_HOME/autostart
entry=$autostart/net.halvane.Alarm.desktop
link=$XDG_STATE_HOME/alarm-autostart/alarm
expected_exec="Exec=\"$link\" --autostart"

# The process running the program of $PROG, if there is one.
program_pid() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        [ "$(readlink "$exe" 2>/dev/null)" = "$PROG/alarm" ] && { exe=${exe#/proc/}; echo "${exe%/exe}"; return 0; }
    done
    return 1
}
# Whether any window of the program is on the screen (the main window waits minimised: it is not).
shows_a_window() { [ -n "$(xdotool search --onlyvisible --pid "$ALARM_PID" 2>/dev/null)" ]; }
exec_line() { grep '^Exec=' "$entry"; }

# Not set, with the splash as the start screen.
write_settings "Autostart test" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
start_alarm
wid=$(wait_window '^Not Set$' 15)
check "the alarm starts, not set" test -n "$wid"
check "no entry while no alarm is set" test ! -e "$entry"

check "the window is brought up" until_true 10 brought_up "$wid"
xdotool key ctrl+s
check "Ctrl+S sets the alarm: caption 07:30" until_true 5 caption_is "$wid" 07:30
check "the entry is written" until_true 5 test -s "$entry"
check "the entry is valid (desktop-file-validate: $(desktop-file-validate "$entry" 2>&1))" \
    desktop-file-validate "$entry"
check "it starts the program through the link, quoted, with --autostart (was '$(exec_line)')" \
    test "$(exec_line)" = "$expected_exec"
check "the link leads to the program (it leads to '$(readlink "$link")')" test "$(readlink "$link")" = "$PROG/alarm"
check "it is an application's entry, started with the session" \
    grep -qx 'X-GNOME-Autostart-enabled=true' "$entry"
check "the folders made for it are the user's alone" \
    test "$(stat -c %a "$XDG_CONFIG_HOME") $(stat -c %a "$autostart")" = "700 700"
written=$(stat -c %i "$entry")
# Another program's entry, which the alarm must leave alone.
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other\n' >"$autostart/org.example.Other.desktop"
cp "$autostart/org.example.Other.desktop" "$E2E_DIR/other.desktop"

# The session is gone without a word, as at a power cut: the entry stays and starts the alarm at the next login.
kill -9 "$ALARM_PID"
wait "$ALARM_PID" 2>/dev/null
ALARM_PID=
check "the entry outlives the program" test -s "$entry"
# A desktop's own launcher reads the entry, unquotes its Exec key and starts the program: GLib's, as GNOME's session
# uses it (gio, of libglib2.0-bin, which libpulse-dev brings to the build).
(cd / && exec env -u DBUS_SESSION_BUS_ADDRESS gio launch "$entry" >>"$E2E_DIR/gio.log" 2>&1)
launched=$?
check "GLib's launcher starts the entry (status $launched, said '$(cat "$E2E_DIR/gio.log")')" test "$launched" = 0
check "the program of the odd folder runs again" until_true 10 program_pid
ALARM_PID=$(program_pid)
seen=
watch_start() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$ALARM_PID" 2>/dev/null); do
        seen+=" $id '$(window_title "$id")'"
    done
    false
}
# A start screen would show before the main window (the splash) or after it (the Information window).
until_true 3 watch_start
wid=$(wait_window '^07:30$' 10)
until_true 1 watch_start
check "no window showed as it started (saw:$seen)" test -z "$seen"
check "it comes back armed: caption 07:30" test -n "$wid"
check "and waits minimised" until_true 3 is_iconic "$wid"
check "it kept the entry as it was, unwritten (inode $written)" test "$(stat -c %i "$entry")" = "$written"

# A second start from the entry while the alarm runs: it ends, quietly, and leaves the window minimised.
(cd / && exec timeout 10 "$PROG/alarm" --autostart >"$E2E_DIR/again.log" 2>&1)
again=$?
check "a second quiet start ends with status 0 (was $again)" test "$again" = 0
check "and says nothing (said '$(cat "$E2E_DIR/again.log")')" test ! -s "$E2E_DIR/again.log"
sleep 0.5
check "the running alarm stays minimised" is_iconic "$wid"
check "no window of it shows" not shows_a_window

check "the window is brought up again" until_true 10 brought_up "$wid"
menu_item alt+f c
check "File, Cancel Alarm turns the alarm off: caption Not Set" until_true 5 caption_is "$wid" 'Not Set'
check "the entry is gone" until_true 5 test ! -e "$entry"
check "the other program's entry is as it was" cmp "$E2E_DIR/other.desktop" "$autostart/org.example.Other.desktop"
check "nothing else is in the autostart folder" test "$(ls -A "$autostart")" = org.example.Other.desktop
check "no failure of the entry was said" not grep -h '^alarm: .*autostart' "$E2E_DIR/alarm.log" "$E2E_DIR/gio.log"

# The user turns the entry off, as GNOME's switch does: neither Set nor Cancel touches it.
printf '[Desktop Entry]\nType=Application\nName=Alarm\nExec=alarm --autostart\nX-GNOME-Autostart-enabled=false\n' \
    >"$entry"
cp "$entry" "$E2E_DIR/turned-off.desktop"
# The window waits minimised once its handler of a command has returned, after the entry was dealt with; a menu
# opens only once the handler of the command before has returned.
menu_was_opened() { xdotool key alt+f && until_true 5 popup_open && xdotool key Escape; }
check "the window is brought up to set the alarm again" until_true 10 brought_up "$wid"
xdotool key ctrl+s
check "Ctrl+S sets the alarm again" until_true 5 is_iconic "$wid"
check "the entry turned off is kept byte for byte over Set" cmp "$E2E_DIR/turned-off.desktop" "$entry"
check "the window is brought up to cancel the alarm" until_true 10 brought_up "$wid"
menu_item alt+f c
check "File, Cancel Alarm turns the alarm off again" until_true 5 caption_is "$wid" 'Not Set'
check "a menu opens after the cancel" menu_was_opened
check "the entry turned off is kept byte for byte over Cancel" cmp "$E2E_DIR/turned-off.desktop" "$entry"

# A named pipe at the entry's name: a set alarm still comes up, and says in one line that there is no entry.
launched_pid=$ALARM_PID
stop_alarm
has_ended() { ! kill -0 "$1" 2>/dev/null; }
check "the program started by the entry has ended" until_true 10 has_ended "$launched_pid"
rm "$entry"
mkfifo "$entry"
write_settings "Autostart test" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
: >"$E2E_DIR/alarm.log"
start_alarm
check "with a named pipe at the entry's name, the set alarm comes up" test -n "$(wait_window '^07:30$' 20)"
check "and says why there is no entry ($(cat "$E2E_DIR/alarm.log"))" until_true 5 grep -qx \
    "alarm: Cannot write $entry: it is a named pipe, not a regular file. Alarm will not start by itself with the session." \
    "$E2E_DIR/alarm.log"
check "the pipe is left as it is" test -p "$entry"
e2e_end
