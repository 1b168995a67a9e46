#!/usr/bin/env bash
# The session's autostart entry on a real desktop, for a program whose folder's name needs every kind of quoting.
# Setting the alarm writes the entry, naming the program with --autostart; after the program is killed, the entry,
# started as a desktop session starts one (GLib's launcher), brings the alarm back quietly: armed, minimised, with
# no start screen. A second quiet start leaves it minimised. File, Cancel Alarm removes the entry; another
# program's entry beside it is never touched.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# The program folder: a copy of the test's, with spaces, quotes, a dollar sign, backquotes, a backslash and a
# letter outside ASCII in its name. Below it, how the entry's Exec key must hold that name: ", `, $ and \ escaped
# with a backslash inside the double quotes, and each backslash then doubled. (No per cent sign, which the entry
# doubles: GLib's launcher looks for the program before it halves them again. The unit tests have it.)
odd='my "alarms" $HOME `id` & more \ zoë'
odd_in_exec='my \\"alarms\\" \\$HOME \\`id\\` & more \\\\ zoë'
check "the test's folder needs no quoting of its own ($E2E_DIR)" grep -qx '[A-Za-z0-9/._-]*' <<<"$E2E_DIR"
mkdir "$E2E_DIR/$odd"
cp -p "$PROG"/* "$E2E_DIR/$odd/"
PROG=$E2E_DIR/$odd
autostart=$XDG_CONFIG_HOME/autostart
entry=$autostart/net.halvane.Alarm.desktop
expected_exec="Exec=\"$E2E_DIR/$odd_in_exec/alarm\" --autostart"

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
check "it starts the program by its path, quoted, with --autostart (was '$(exec_line)')" \
    test "$(exec_line)" = "$expected_exec"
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
e2e_end
