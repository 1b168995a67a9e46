#!/usr/bin/env bash
# A save that cannot be written: the disk fills while alarm.dat is written (a file size limit the program runs
# under), or the program folder and alarm.dat are read-only. Each time the old alarm.dat stays whole, no temporary
# file is left behind, the error names the file and the program ends with a non-zero status. Then a sound server
# that stops answering during Play Sound: the window answers again soon after the sound's length. A case whose
# program does not start fails there, with the program's log, and runs none of its other checks.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# A message longer than the file size limit below, so the new alarm.dat cannot be written whole.
long_message=$(printf 'Remember the long meeting. %.0s' $(seq 40))
write_settings "Head" "07" "30" "$long_message" "No" "AlarmCal.wav" "No" "No" ""
cp "$PROG/alarm.dat" "$E2E_DIR/before.dat"
ls -A "$PROG" >"$E2E_DIR/files-before"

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

# start_limited COMMAND...: starts the program in its folder under a wrapper command.
start_limited() {
    mark_case_log
    (cd "$PROG" && exec "$@" "$PROG/alarm" >>"$E2E_DIR/alarm.log" 2>&1) &
    ALARM_PID=$!
}

# save_fails WHAT: sets the alarm with Ctrl+S, closes the error report and checks what the failure left.
save_fails() {
    local what=$1 report
    main_window_up "$what" || return
    xdotool windowactivate --sync "$WID" key ctrl+s
    report=$(wait_window '^Alarm$' 10)
    check "$what: the error is reported in a message box" test -n "$report"
    [ -n "$report" ] && xdotool windowactivate --sync "$report" key Return
    wait_alarm_exit 10
    check "$what: the program ends with status 1 (was $ALARM_STATUS)" test "$ALARM_STATUS" = 1
    check "$what: the report names the file" grep -q "alarm: Cannot write $PROG/alarm.dat: ." <(case_log)
    check "$what: the old alarm.dat is whole" cmp "$E2E_DIR/before.dat" "$PROG/alarm.dat"
    check "$what: no temporary file is left" cmp "$E2E_DIR/files-before" <(ls -A "$PROG")
    stop_alarm
}

# Writes beyond 1000 bytes fail with "File too large"; the signal that would kill the program is ignored, as
# a full disk sends none.
start_limited bash -c 'trap "" XFSZ; exec prlimit --fsize=1000 -- "$@"' limited
save_fails "disk full"

if [ "$(id -u)" -eq 0 ]; then
    # Root writes through permissions: the folder is made read-only by a bind mount that only the program sees.
    start_limited unshare -m bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"' \
        readonly "$PROG"
else
    # Neither the folder nor alarm.dat may be written (a writable alarm.dat in a read-only folder is saved in
    # place). The program has read both by the time its window is up.
    start_limited
    wait_window '^Not Set$' 10 >/dev/null
    chmod a-w "$PROG" "$PROG/alarm.dat"
fi
save_fails "read-only folder"
chmod u+w "$PROG" "$PROG/alarm.dat"

# AlarmCal.wav lasts 3 s: with the server stopped, the window must answer again within 3 + 2 s (and up to a
# second more for the keys and the polling here).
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
    # Once the menu has closed, Play Sound holds the window and Ctrl+D waits for it (while the menu is open, the
    # menu would take the key).
    until_true 5 not popup_open
    # Ctrl+D opens the standard messages: it can only once Play Sound has given up on the stuck server.
    xdotool key ctrl+d
    picker=$(wait_window '^Standard Messages$' 8)
    waited=$((($(date +%s%N) - started) / 1000000))
    check "with the sound server stopped, the window answers again (after $waited ms)" \
        test -n "$picker" -a "$waited" -lt 6000
    kill -CONT "$pa_pid"
    [ -n "$picker" ] && xdotool windowactivate --sync "$picker" key Escape
    until_true 5 not window_shown '^Standard Messages$'
    wmctrl -i -c "$WID"
    wait_alarm_exit 10
    check "the program then ends normally" test "$ALARM_STATUS" = 0
}
stuck_server_answers
e2e_end
