#!/usr/bin/env bash
# One program folder, one running alarm. A second start from the folder of an armed, minimised alarm ends at once
# with status 0 and brings the running window back, still armed; a copy of the program in another folder is
# another alarm and runs beside it; after the running one is killed with SIGKILL, the next start runs. None of it
# needs the session's runtime folder.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

OTHER=$E2E_DIR/other
OTHER_PID=
trap '[ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null; e2e_cleanup' EXIT

# How many processes run the program of a folder.
programs_of() {
    local exe count=0
    for exe in /proc/[0-9]*/exe; do
        [ "$(readlink "$exe" 2>/dev/null)" = "$1/alarm" ] && count=$((count + 1))
    done
    echo "$count"
}

# start_again [env's words...]: starts the program of $PROG once more (through env with these words) and waits for it
# to end, at most 10 s; sets AGAIN_STATUS, AGAIN_SECONDS and AGAIN_OUTPUT (what it printed).
start_again() {
    local began=$(date +%s%N)
    (cd "$PROG" && exec env "$@" timeout 10 "$PROG/alarm" >"$E2E_DIR/again.log" 2>&1)
    AGAIN_STATUS=$?
    AGAIN_SECONDS=$(awk -v ns=$(($(date +%s%N) - began)) 'BEGIN {printf "%.1f", ns / 1e9}')
    AGAIN_OUTPUT=$(cat "$E2E_DIR/again.log")
}

# The alarm is set for 07:30 and its clock says 06:00, so it waits, minimised.
write_settings "One instance" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
start_alarm '@2026-12-13 06:00:00'
wid=$(wait_window '^07:30$' 10)
check "the armed alarm starts with the alarm time as caption" test -n "$wid"
check "and waits minimised" until_true 3 is_iconic "$wid"
cp "$PROG/alarm.dat" "$E2E_DIR/before.dat"

start_again
check "a second start from the same folder ends with status 0 (was $AGAIN_STATUS)" test "$AGAIN_STATUS" = 0
check "within 5 s (took $AGAIN_SECONDS s)" awk "BEGIN {exit !($AGAIN_SECONDS < 5)}"
check "and says nothing (said '$AGAIN_OUTPUT')" test -z "$AGAIN_OUTPUT"
check "the running alarm's window comes back" until_true 5 is_normal "$wid"
check "still armed: its caption is the alarm time" caption_is "$wid" 07:30
check "one program runs from the folder (were $(programs_of "$PROG"))" test "$(programs_of "$PROG")" = 1
check "the first is the one that runs" kill -0 "$ALARM_PID"
check "the second start left alarm.dat alone" cmp "$E2E_DIR/before.dat" "$PROG/alarm.dat"

# A copy of the program in another folder has an alarm.dat of its own, and so is an alarm of its own.
mkdir -p "$OTHER"
cp "$PROG"/alarm "$PROG"/message.dat "$PROG"/*.wav "$PROG"/alarm.hlp "$OTHER/"
PROG=$OTHER write_settings "Other folder" "09" "45" "Lunch" "No" "AlarmCal.wav" "No" "No" ""
(cd "$OTHER" && exec "$OTHER/alarm" >>"$E2E_DIR/other.log" 2>&1) &
OTHER_PID=$!
check "a copy in another folder opens its own window" test -n "$(wait_window '^Not Set$' 10)"
check "and runs beside the first" kill -0 "$OTHER_PID"
check "the first runs on" kill -0 "$ALARM_PID"
check "one program runs from each folder" test "$(programs_of "$PROG") $(programs_of "$OTHER")" = "1 1"
kill "$OTHER_PID"
wait "$OTHER_PID" 2>/dev/null
OTHER_PID=

# Killed with SIGKILL, the first leaves its lock file and socket behind; the next start takes them over.
kill -9 "$ALARM_PID"
wait "$ALARM_PID" 2>/dev/null
ALARM_PID=
check "the killed alarm's window is gone" until_true 5 is_gone "$wid"
start_alarm '@2026-12-13 06:00:00'
wid=$(wait_window '^07:30$' 10)
check "after a kill -9 the next start runs, armed" test -n "$wid"
check "and waits minimised" until_true 3 is_iconic "$wid"
check "it keeps running" kill -0 "$ALARM_PID"
start_again
check "a start after it is forwarded to it (status $AGAIN_STATUS, '$AGAIN_OUTPUT')" test "$AGAIN_STATUS" = 0
check "and brings its window back" until_true 5 is_normal "$wid"
check "one program runs from the folder" test "$(programs_of "$PROG")" = 1

# guard_holds WHAT [env's words...]: both starts in that environment; the second brings the first to the front.
guard_holds() {
    local what=$1
    shift
    stop_alarm
    until_true 5 is_gone "$wid"
    launch_alarm "$@" "LD_PRELOAD=$FAKETIME_LIB" 'FAKETIME=@2026-12-13 06:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1
    wid=$(wait_window '^07:30$' 10)
    check "$what: the alarm starts" test -n "$wid"
    check "$what: and waits minimised" until_true 3 is_iconic "$wid"
    start_again "$@"
    check "$what: a second start ends with status 0 (was $AGAIN_STATUS)" test "$AGAIN_STATUS" = 0
    check "$what: and has nothing to say about the alarm ('$AGAIN_OUTPUT')" not grep -q '^alarm:' <<<"$AGAIN_OUTPUT"
    check "$what: the running alarm's window comes back" until_true 5 is_normal "$wid"
    check "$what: one program runs from the folder" test "$(programs_of "$PROG")" = 1
}

# No runtime folder, and the state folder a link into the user's dotfiles, as GNU Stow makes it.
mkdir -p "$E2E_DIR/home/dotfiles/alarm" "$E2E_DIR/home/.local/state"
ln -s "$E2E_DIR/home/dotfiles/alarm" "$E2E_DIR/home/.local/state/alarm"
guard_holds "no runtime folder, a linked state folder" -u XDG_RUNTIME_DIR -u XDG_STATE_HOME "HOME=$E2E_DIR/home"

# A runtime folder of 100 characters: longer than a socket's path may be.
long_runtime=$E2E_DIR/$(printf 'r%.0s' $(seq $((99 - ${#E2E_DIR}))))
mkdir -m 700 "$long_runtime"
check "the long runtime folder's path has 100 characters" test "${#long_runtime}" = 100
guard_holds "a runtime folder of 100 characters" "XDG_RUNTIME_DIR=$long_runtime"
e2e_end
