#!/usr/bin/env bash
# Waking the computer from suspend for the alarm, as the kernel holds the timer that does it (a CLOCK_REALTIME_ALARM
# timer, clock 8, in /proc/PID/fdinfo) and as a screen reader reads the window's description (AT-SPI on the
# session's accessibility bus):
# - as root, the program holds the timer itself, set a minute before the alarm, and says the computer will wake;
#   cancelled, the timer is gone and nothing is said;
# - as a regular user at the computer (uid 1000, with an active session on a seat as logind's state shows it, in a
#   mount namespace of the test's own), the helper alarm-wake beside the program, given cap_wake_alarm as the package
#   gives it, holds the timer while the program holds none;
# - where neither may wake the computer (root's uid without capabilities, which the helper does not serve), the
#   program runs as before (set, minimised, rings at its minute), says the computer cannot be woken, and one line on
#   standard error says why;
# - the helper alone: it serves only a regular user with an active session at this computer, refuses whatever is
#   not one instant a line at least 10 seconds ahead, and holds the timer for one that is.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
e2e_begin
dbus_start || exit 1
dbus_background a11y /usr/libexec/at-spi-bus-launcher

HELPER=$PROG/alarm-wake
cp "$(dirname "$ALARM_PROGRAM")/alarm-wake" "$HELPER"
chmod 711 "$E2E_DIR" # every user reaches the program's folder, as an installed program's
WILL_WAKE="The computer will wake from sleep for this alarm."
CANNOT_WAKE="This computer cannot be woken for the alarm: it rings only while the computer is awake."
# Root's uid without any capability, as an ordinary user runs: no capability is gained at exec but from a file's.
NO_CAPABILITY=(setpriv --securebits=+noroot,+noroot_locked,+no_setuid_fixup,+no_setuid_fixup_locked --inh-caps=-all)

USER_UID=1000 # a regular user's, within UID_MIN..UID_MAX of /etc/login.defs
# as_user SESSION: sets AS_USER to the words that run a command as the regular user, with no capability but those
# its file gives, where logind's state (the folder /run/systemd, which sd-login reads) shows that user with one
# session: "local" (active, on seat0), "remote" (active, from another host), "inactive" (on seat0, another session
# in front) or "none". The folder is mounted in a namespace of the command's own: the machine's is untouched.
as_user() {
    local state=$E2E_DIR/logind-$1 active=1 remote=0 seat=seat0 sessions=7
    case $1 in
        remote) remote=1 seat= ;;
        inactive) active=0 ;;
        none) sessions= ;;
    esac
    mkdir -p "$state/users" "$state/sessions"
    printf 'NAME=user\nSTATE=%s\nSESSIONS=%s\nACTIVE_SESSIONS=%s\nONLINE_SESSIONS=%s\n' \
        "$([ "$active" = 1 ] && echo active || echo online)" "$sessions" "$([ "$active" = 1 ] && echo "$sessions")" \
        "$sessions" >"$state/users/$USER_UID"
    [ -n "$sessions" ] && printf 'UID=%s\nUSER=user\nACTIVE=%s\nSTATE=%s\nREMOTE=%s\nSEAT=%s\nTYPE=x11\nCLASS=user\n' \
        "$USER_UID" "$active" "$([ "$active" = 1 ] && echo active || echo online)" "$remote" "$seat" \
        >"$state/sessions/$sessions"
    AS_USER=(unshare -m sh -c '{ [ -d /run/systemd ] || { mount -t tmpfs tmpfs /run && mkdir /run/systemd; }; } &&
        mount --bind "$1" /run/systemd && shift && exec "$@"' as_user "$state"
        setpriv --reuid="$USER_UID" --regid="$USER_UID" --clear-groups --inh-caps=-all)
}

# alarm_timers PID: for each alarm timer the process holds, the seconds until it expires.
alarm_timers() {
    local info
    for info in /proc/"$1"/fdinfo/*; do
        awk '/^clockid: 8$/ {alarm = 1} /^it_value:/ {gsub(/[(),]/, " "); value = $2 + $3 / 1e9}
             END {if (alarm) printf "%.1f\n", value}' "$info" 2>/dev/null
    done
}
# holds_timer_for PID EPOCH: whether the process holds exactly one alarm timer, expiring at that instant (within
# two seconds; what the kernel shows is the time left).
holds_timer_for() {
    local timers
    timers=$(alarm_timers "$1")
    [ -n "$timers" ] && [ "$(wc -l <<<"$timers")" = 1 ] &&
        awk -v left="$timers" -v want="$(($2 - $(date +%s)))" 'BEGIN {d = left - want; exit !(d > -2 && d < 2)}'
}
# show_timers PID EPOCH: what a failed check of the timers saw.
show_timers() {
    echo "  alarm timers of ${1:-no process} (seconds left): $(alarm_timers "$1" | tr '\n' ' ')wanted $(($2 - $(date +%s)))"
}
holds_no_timer() { [ -z "$(alarm_timers "$1")" ]; }
helper_of() { pgrep -P "$1" -x alarm-wake; }
# helper_holds_timer_for EPOCH: whether the program's helper holds the one alarm timer, for that instant.
helper_holds_timer_for() {
    local helper
    helper=$(helper_of "$ALARM_PID") && holds_timer_for "$helper" "$1"
}

A11Y_BUS=
# window_description: the accessible description of the program's one window on screen (the start screen gone).
window_description() {
    local app windows
    A11Y_BUS=${A11Y_BUS:-$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')}
    app=$(busctl --address="$A11Y_BUS" list --no-legend 2>/dev/null |
        awk -v pid="$ALARM_PID" '$1 ~ /^:/ && $2 == pid {print $1; exit}')
    [ -n "$app" ] || return 1
    windows=$(busctl --address="$A11Y_BUS" call "$app" /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible \
        GetChildren 2>/dev/null | grep -o '"/org/a11y/atspi/accessible/[^"]*"' | tr -d '"')
    [ "$(wc -w <<<"$windows")" = 1 ] || return 1
    busctl --address="$A11Y_BUS" get-property "$app" "$windows" org.a11y.atspi.Accessible Description 2>/dev/null |
        sed -n 's/^s "\(.*\)"$/\1/p'
}
# says TEXT: whether the window's description is the text.
says() {
    local said
    said=$(window_description) && [ "$said" = "$1" ]
}
# show_description: what a failed check of the description saw.
show_description() {
    echo "  description: '$(window_description || echo "(not one window of the program's on the accessibility bus)")'"
}
process_gone() { ! kill -0 "$1" 2>/dev/null; }
# set_alarm_at EPOCH: alarm.dat with an alarm set for that minute, and no schedule of an earlier run. Sets CAPTION.
set_alarm_at() {
    CAPTION=$(date -d "@$1" +%H:%M)
    write_settings "Wake test" "${CAPTION%:*}" "${CAPTION#*:}" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
    rm -f "$PROG/schedule.dat"
}
start_with_a11y() { launch_alarm QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"; }

# ---- As root: the program's own timer ----
due=$((($(date +%s) / 60 + 11) * 60)) # a whole minute at least ten minutes on
set_alarm_at "$due"
start_with_a11y
wid=$(wait_window "^$CAPTION$" 15) || { check "the armed window is up" false; e2e_end; }
check "as root the program holds one alarm timer, set a minute before the alarm" \
    until_true 5 holds_timer_for "$ALARM_PID" $((due - 60)) || show_timers "$ALARM_PID" $((due - 60))
check "and says the computer will wake" until_true 10 says "$WILL_WAKE" || show_description
check "the window is minimised, as ever" until_true 5 is_iconic "$wid"
until_true 10 brought_up "$wid"
menu_item alt+f c
check "File, Cancel Alarm turns the alarm off" until_true 5 caption_is "$wid" "Not Set"
check "and the timer is gone" until_true 5 holds_no_timer "$ALARM_PID"
check "and nothing is said of waking" until_true 5 says "" || show_description
stop_alarm

# ---- A regular user at the computer: the helper holds the timer ----
# The program's own session bus and accessibility bus are root's, which the user may not reach: the timers tell.
set_alarm_at "$due"
mkdir -p "$E2E_DIR/home" "$XDG_CONFIG_HOME"
chown -R "$USER_UID:$USER_UID" "$PROG" "$E2E_DIR/home" "$XDG_CONFIG_HOME" # which takes a file's capabilities away
if setcap cap_wake_alarm+ep "$HELPER" 2>"$E2E_DIR/setcap.log"; then
    as_user local
    launch_alarm -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR "HOME=$E2E_DIR/home" "${AS_USER[@]}"
    wid=$(wait_window "^$CAPTION$" 15) || { check "the armed window is up" false; e2e_end; }
    check "a program of uid $USER_UID (was $(awk '/^Uid:/ {print $2}' /proc/"$ALARM_PID"/status))" \
        test "$(awk '/^Uid:/ {print $2}' /proc/"$ALARM_PID"/status)" = "$USER_UID"
    check "without capabilities (CapEff $(awk '/^CapEff/ {print $2}' /proc/"$ALARM_PID"/status))" \
        test "$(awk '/^CapEff/ {print $2}' /proc/"$ALARM_PID"/status)" = 0000000000000000
    check "holds no alarm timer itself" holds_no_timer "$ALARM_PID"
    check "its helper holds it, a minute before the alarm" until_true 10 helper_holds_timer_for $((due - 60)) ||
        { show_timers "$(helper_of "$ALARM_PID")" $((due - 60)); cat "$E2E_DIR/alarm.log"; }
    helper=$(helper_of "$ALARM_PID")
    stop_alarm
    check "the helper ends with the program" until_true 5 process_gone "$helper"
else
    echo "  (no file capabilities here: $(cat "$E2E_DIR/setcap.log"); the helper's part is left out)"
fi
chown -R 0:0 "$PROG" "$XDG_CONFIG_HOME"

# ---- Neither the program nor the helper may wake the computer: the alarm as before ----
setcap -r "$HELPER" 2>/dev/null
: >"$E2E_DIR/alarm.log"
write_settings "Wake test" "07" "30" "Wake up" "Yes" "AlarmCal.wav" "No" "No" ""
rm -f "$PROG/schedule.dat"
start_with_a11y "LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=@$(date +%F) 07:29:20" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "${NO_CAPABILITY[@]}"
wid=$(wait_window '^07:30$' 15) || { check "the armed window is up" false; e2e_end; }
check "without any way to wake the computer the alarm is set, minimised" until_true 5 is_iconic "$wid"
check "the window says it cannot be woken" until_true 10 says "$CANNOT_WAKE" || show_description
check "one line on standard error says why" \
    test "$(grep -c '^Alarm cannot wake the computer from sleep for the alarm' "$E2E_DIR/alarm.log")" = 1
check "naming the helper's refusal of root" grep -q "alarm-wake: .*uid 0: not a regular user" "$E2E_DIR/alarm.log"
check "no alarm timer is held" holds_no_timer "$ALARM_PID"
check "no helper is left running" until_true 5 not helper_of "$ALARM_PID"
check "the alarm rings at its minute" until_true 45 is_on_top "$wid"
check "saying why it rings" until_true 5 says "Alarm ringing for 07:30: Wake up" || show_description
xdotool key --window "$wid" ctrl+c
check "Ctrl+C cancels it" until_true 5 caption_is "$wid" "Not Set"
stop_alarm

# ---- The helper alone ----
"$HELPER" 1900000000 </dev/null 2>"$E2E_DIR/helper.err"
status=$?
check "the helper given an argument ends with status 2 (was $status)" test "$status" = 2
check "  saying it takes none" grep -q "takes no arguments" "$E2E_DIR/helper.err"
as_user local
"${AS_USER[@]}" "$HELPER" </dev/null 2>"$E2E_DIR/helper.err"
status=$?
check "the helper without the capability ends with status 1 (was $status)" test "$status" = 1
check "  saying it cannot make the timer" grep -q "cannot make a timer that wakes the computer: Operation not permitted" \
    "$E2E_DIR/helper.err"
setcap cap_wake_alarm+ep "$HELPER" 2>/dev/null || {
    echo "  (no file capabilities here; the helper's callers and input are left out)"
    e2e_end
}

# Each caller, given an instant an hour ahead: the status wanted, what the message says ("" for none: it is served
# and says the instant back), a name, and who runs it (a session of the regular user's, for as_user).
in_an_hour=$(($(date +%s) + 3600))
while IFS='|' read -r status said name caller; do
    case $caller in
        root) run=() ;;
        [0-9]*) run=(setpriv --reuid="$caller" --regid="$caller" --clear-groups --inh-caps=-all) ;;
        *) as_user "$caller" && run=("${AS_USER[@]}") ;;
    esac
    out=$(echo "$in_an_hour" | "${run[@]}" "$HELPER" 2>"$E2E_DIR/helper.err")
    got=$?
    check "the helper run by $name ends with status $status (was $got)" test "$got" = "$status"
    if [ -n "$said" ]; then
        check "  saying so in one line ($(cat "$E2E_DIR/helper.err"))" test "$(wc -l <"$E2E_DIR/helper.err")" = 1
        check "  that serves only a regular user at the computer" grep -q \
            "^alarm-wake: serves only a regular user with an active session at this computer; $said$" "$E2E_DIR/helper.err"
        check "  having set no timer, nor answered" test -z "$out"
    else
        check "  without a word ($(cat "$E2E_DIR/helper.err"))" test ! -s "$E2E_DIR/helper.err"
        check "  having set the timer" test "$out" = "$in_an_hour"
    fi
done <<'CALLERS'
3|uid 65534: not a regular user|nobody|65534
3|uid 999: not a regular user|a system account|999
3|uid 0: not a regular user|root, with every capability|root
3|uid 1000: no active session at this computer|a regular user with no session|none
3|uid 1000: no active session at this computer|a regular user whose session is remote|remote
3|uid 1000: no active session at this computer|a regular user whose session is not in front|inactive
0||a regular user at the computer|local
CALLERS

# Each input, from the regular user at the computer: the status wanted, what the message says ("" for none), a name,
# and the bytes (printf %b).
as_user local
while IFS='|' read -r status said name input; do
    out=$(printf '%b' "$input" | "${AS_USER[@]}" "$HELPER" 2>"$E2E_DIR/helper.err")
    got=$?
    check "the helper given $name ends with status $status (was $got)" test "$got" = "$status"
    if [ -n "$said" ]; then
        check "  saying so ($(cat "$E2E_DIR/helper.err"))" grep -q "^alarm-wake: .*$said" "$E2E_DIR/helper.err"
    else
        check "  without a word" test ! -s "$E2E_DIR/helper.err"
    fi
    [ "$name" = "a valid instant, then letters" ] && check "  having answered the valid one" test "$out" = 1900000000
done <<INPUTS
0||nothing (the program ended at once)|
2|empty|an empty line|\n
2|not a number|letters|seven\n
2|not a number|a negative number|-5\n
2|outside|zero|0\n
2|outside|an instant after the year 9999|253402300800\n
2|outside|a number too long for a time|99999999999999999999\n
2|not a number|two numbers on one line|1900000000 1900000060\n
2|not a number|an extra field|1900000000,snooze\n
2|not a number|a carriage return|1900000000\r\n
2|not a number|a sign|+1900000000\n
2|does not end with a line end|an instant without its line end|1900000000
2|not a number|a valid instant, then letters|1900000000\nnow\n
2|less than 10 seconds ahead|an instant 5 seconds ahead|$(($(date +%s) + 5))\n
2|less than 10 seconds ahead|an instant a minute ago|$(($(date +%s) - 60))\n
INPUTS

# A valid instant, on a pipe kept open as the program keeps it: the helper holds the timer and says the instant back;
# the next line moves it; the end of its input ends it, with status 0.
in_an_hour=$(($(date +%s) + 3600))
coproc HELD { exec "${AS_USER[@]}" "$HELPER"; }
echo "$in_an_hour" >&"${HELD[1]}"
read -r -t 5 answer <&"${HELD[0]}"
check "the helper says the instant back once its timer is set" test "$answer" = "$in_an_hour"
check "and holds one alarm timer for that instant" holds_timer_for "$HELD_PID" "$in_an_hour" ||
    show_timers "$HELD_PID" "$in_an_hour"
echo $((in_an_hour + 60)) >&"${HELD[1]}"
read -r -t 5 answer <&"${HELD[0]}"
check "the next line moves it" holds_timer_for "$HELD_PID" $((in_an_hour + 60)) ||
    show_timers "$HELD_PID" $((in_an_hour + 60))
check "it holds no capability but that one" \
    test "$(awk '/^CapEff/ {print $2}' /proc/"$HELD_PID"/status)" = 0000000800000000
held=$HELD_PID
eval "exec ${HELD[1]}>&-"
wait "$held"
status=$?
check "the end of its input ends it, with status 0 (was $status)" test "$status" = 0
e2e_end
