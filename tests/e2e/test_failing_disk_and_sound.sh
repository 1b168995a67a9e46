#!/usr/bin/env bash
# A save that cannot be written: the disk fills while alarm.dat is written (a file size limit the program runs
# under), or the program folder and alarm.dat are read-only. Each time the old alarm.dat stays whole, no temporary
# file is left behind, the error names the file and says the alarm is still set, and the program goes on: the
# alarm rings at its minute, and once the disk can be written again the next save writes it. A message.dat gone
# when the standard messages are asked for is reported the same way and takes no alarm with it. Then a sound
# server that stops answering during Play Sound: the window answers all the while. A case whose program does not
# start fails there, with the program's log, and runs none of its other checks.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# A message longer than the file size limit below, so the new alarm.dat cannot be written whole.
long_message=$(printf 'Remember the long meeting. %.0s' $(seq 40))
write_settings "Head" "07" "30" "$long_message" "No" "None" "No" "No" ""
cp "$PROG/alarm.dat" "$E2E_DIR/before.dat"
ls -A -I alarm.lock "$PROG" >"$E2E_DIR/files-before" # the lock is there while the program runs

# The program's log is shared by the cases: each marks where its own part starts and reads only that part.
mark_case_log() { case_log_start=$(stat -c %s "$E2E_DIR/alarm.log" 2>/dev/null || echo 0); }
case_log() { tail -c +$((case_log_start + 1)) "$E2E_DIR/alarm.log" 2>/dev/null; }

# main_window_up WHAT: sets WID to the main window once it is up. If it never comes up the case fails here with
# the program's log, which says why it did not start, and the caller skips the case's other checks: they would
# only look at a program that never ran.
main_window_up() {
    WID=$(wait_window '^Not Set$' 10)
    check "$1: the main window is up" test -n "$WID"
    [ -n "$WID" ] && return 0
    echo "  $1: the program did not start; its log:"
    case_log | sed 's/^/  | /'
    echo "  $1: the case's other checks are skipped"
    stop_alarm
    return 1
}

# start_limited COMMAND...: starts the program in its folder under a wrapper command, its clock at 07:29:45.
start_limited() {
    mark_case_log
    launch_alarm "LD_PRELOAD=$FAKETIME_LIB" 'FAKETIME=@2026-12-13 07:29:45' FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}

# close_report WHAT: the error report's message box is on screen; closes it.
close_report() {
    local report
    report=$(wait_window '^Alarm$' 10)
    check "$1: the error is reported in a message box" test -n "$report"
    [ -n "$report" ] && xdotool windowactivate --sync "$report" key Return
    until_true 5 not window_shown '^Alarm$'
}

# save_fails WHAT UNBLOCK...: sets the alarm for 07:30 with Ctrl+S, closes the error report and checks what the
# failure left and that the alarm still rings; then runs UNBLOCK, which lets the disk be written again, and checks
# that the next save (closing the window) writes the settings.
save_fails() {
    local what=$1
    shift
    main_window_up "$what" || return
    xdotool windowactivate --sync "$WID" key ctrl+s
    close_report "$what"
    check "$what: the report names the file" grep -q "alarm: Cannot write $PROG/alarm.dat: ." <(case_log)
    check "$what: and says the alarm is still set" grep -q "The alarm is still set for 07:30, but it is not saved" \
        <(case_log)
    check "$what: the old alarm.dat is whole" cmp "$E2E_DIR/before.dat" "$PROG/alarm.dat"
    check "$what: no temporary file is left" cmp "$E2E_DIR/files-before" <(ls -A -I alarm.lock "$PROG")
    check "$what: the program goes on" kill -0 "$ALARM_PID"
    check "$what: armed" caption_is "$WID" 07:30
    check "$what: the alarm rings at its minute" until_true 30 is_on_top "$WID"
    xdotool windowactivate --sync "$WID" key ctrl+c
    menu_item alt+s a # the alarm call: a setting the next save must write
    "$@"
    wmctrl -i -c "$WID"
    wait_alarm_exit 10
    check "$what: with the disk writable again, closing saves and ends with status 0 (was $ALARM_STATUS)" \
        test "$ALARM_STATUS" = 0
    check "$what: the settings are written" test "$(field 6 "$PROG/alarm.dat")" = AlarmCal.wav
    cp "$E2E_DIR/before.dat" "$PROG/alarm.dat"
    stop_alarm
}

# Writes beyond 1000 bytes fail with "File too large"; the signal that would kill the program is ignored, as
# a full disk sends none.
# The hard limit stays open, so that the disk can be "freed" again by raising the program's own limit.
start_limited bash -c 'trap "" XFSZ; exec prlimit --fsize=1000:unlimited -- "$@"' limited
save_fails "disk full" prlimit --pid "$ALARM_PID" --fsize=unlimited:unlimited

if [ "$(id -u)" -eq 0 ]; then
    # Root writes through permissions: the folder is made read-only by a bind mount that only the program sees.
    # It becomes read-only once the program runs: a program folder read-only at start-up is an install for
    # every user, whose settings are kept in the user's own folder.
    start_limited unshare -m bash -c 'mount --bind "$1" "$1" && exec "$2"' readonly "$PROG"
    wait_window '^Not Set$' 10 >/dev/null && nsenter -t "$ALARM_PID" -m mount -o remount,bind,ro "$PROG"
    save_fails "read-only folder" nsenter -t "$ALARM_PID" -m mount -o remount,bind,rw "$PROG"
else
    # Neither the folder nor alarm.dat may be written (a writable alarm.dat in a read-only folder is saved in
    # place). The program has read both by the time its window is up.
    start_limited
    wait_window '^Not Set$' 10 >/dev/null
    chmod a-w "$PROG" "$PROG/alarm.dat"
    save_fails "read-only folder" chmod u+w "$PROG" "$PROG/alarm.dat"
fi
chmod u+w "$PROG" "$PROG/alarm.dat"

# message.dat gone while the alarm is armed: Ctrl+D reports it, and the alarm still rings.
mv "$PROG/message.dat" "$E2E_DIR/message.dat"
write_settings "Head" "07" "30" "Messages gone" "Yes" "None" "No" "No" ""
start_limited
WID=$(wait_window '^07:30$' 10)
if check "messages gone: the armed window is up" test -n "$WID"; then
    xdotool windowactivate --sync "$WID" key ctrl+d
    close_report "messages gone"
    check "messages gone: the report names message.dat" grep -q "alarm: Cannot open $PROG/message.dat: " <(case_log)
    check "messages gone: the alarm still rings at its minute" until_true 30 is_on_top "$WID"
fi
stop_alarm
mv "$E2E_DIR/message.dat" "$PROG/message.dat"

# AlarmCal.wav lasts 3 s: with the server stopped, the window answers all the while (within a second, for the
# keys and the polling here; the sound held it for up to 3 + 2 s before it played beside the program).
stuck_server_answers() {
    local pa_pid started picker waited
    write_settings "Head" "07" "30" "Stuck server" "No" "AlarmCal.wav" "No" "No" ""
    mark_case_log
    start_alarm
    main_window_up "stuck sound server" || return
    pa_pid=$(cat "$PA_RUN/pulse/pid")
    xdotool windowactivate --sync "$WID"
    kill -STOP "$pa_pid"
    menu_item alt+s p
    started=$(date +%s%N)
    # Once the menu has closed (while it is open, the menu would take the key), Ctrl+D opens the standard messages.
    until_true 5 not popup_open
    xdotool key ctrl+d
    picker=$(wait_window '^Standard Messages$' 8)
    waited=$((($(date +%s%N) - started) / 1000000))
    check "with the sound server stopped, the window answers again (after $waited ms)" \
        test -n "$picker" -a "$waited" -lt 1500
    kill -CONT "$pa_pid"
    [ -n "$picker" ] && xdotool windowactivate --sync "$picker" key Escape
    until_true 5 not window_shown '^Standard Messages$'
    wmctrl -i -c "$WID"
    wait_alarm_exit 10
    check "the program then ends normally" test "$ALARM_STATUS" = 0
}
stuck_server_answers
e2e_end
