# Source me from a real-desktop test script:
#   . "$(dirname "$0")/lib/common.sh"; e2e_begin; start_alarm; ...; check "what" command...; e2e_end
# Each test gets its own program folder ($PROG, a copy of the built executable with fresh data files), its own
# configuration folder ($XDG_CONFIG_HOME), its own Xvfb display with openbox, and its own PulseAudio server with a
# null sink. Everything is ended by PID on exit,
# also when a check fails.
set -u
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_ROOT=$(cd "$E2E_LIB/../../.." && pwd)
ALARM_PROGRAM=${ALARM_PROGRAM:-$E2E_ROOT/build/bin/alarm}
ALARM_DATA=${ALARM_DATA:-$E2E_ROOT/data}
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
E2E_PASSED=0
E2E_FAILED=0
ALARM_PID=

e2e_begin() {
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/alarm-e2e.XXXXXX")
    PROG=$E2E_DIR/prog
    mkdir -p "$PROG"
    # A copy, not a link: the program finds its data beside its own resolved path.
    cp "$ALARM_PROGRAM" "$PROG/alarm"
    local f
    for f in alarm.dat message.dat AlarmCal.wav Beeps.wav OHO.wav alarm.hlp; do cp "$ALARM_DATA/$f" "$PROG/"; done
    # The user's configuration folder is the test's own: a set alarm writes the session's autostart entry there.
    export XDG_CONFIG_HOME=$E2E_DIR/config
    # The program speaks English, whatever the language of the machine: the tests read its captions.
    export LANGUAGE=en
    export X_RUN=$E2E_DIR/x PA_RUN=$E2E_DIR/pa
    . "$E2E_LIB/xsession.sh"
    . "$E2E_LIB/pulse.sh"
    trap e2e_cleanup EXIT
    x_start auto openbox || { echo "cannot start the X session"; exit 1; }
    pa_start keepalive || { echo "cannot start PulseAudio"; exit 1; }
}

e2e_cleanup() {
    stop_alarm
    pa_stop >/dev/null 2>&1
    x_stop >/dev/null 2>&1
    if [ "$E2E_FAILED" -eq 0 ]; then rm -rf "$E2E_DIR"; else echo "kept for inspection: $E2E_DIR"; fi
}

# Writes alarm.dat: the nine fields given, each as a quoted line with CR LF.
write_settings() {
    : >"$PROG/alarm.dat"
    local field
    for field in "$@"; do printf '"%s"\r\n' "$field" >>"$PROG/alarm.dat"; done
}

# start_alarm [FAKETIME start such as '@2026-12-13 07:29:55']: starts the program in its folder.
# The program's timers and its bounded waits keep the real monotonic clock: libfaketime does not wrap every
# timed wait, and one on a faked monotonic clock never ends.
start_alarm() {
    local fake=()
    [ -n "${1:-}" ] && fake=("LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=$1" FAKETIME_DONT_FAKE_MONOTONIC=1)
    launch_alarm "${fake[@]}"
}

# launch_alarm [VAR=VALUE...] [WRAPPER COMMAND...]: starts the program in its folder through env with these
# words, its output in alarm.log.
launch_alarm() {
    (cd "${ALARM_CWD:-$PROG}" && exec env "$@" "$PROG/alarm" >>"$E2E_DIR/alarm.log" 2>&1) &
    ALARM_PID=$!
}

# start_alarm_on_clock 'YYYY-MM-DD HH:MM:SS [ZONE]' [VAR=VALUE...] [WRAPPER COMMAND...]: starts the program with
# its clock at that time, a clock that set_clock can set anew while the program runs (as a clock set by hand or by
# NTP, or a machine waking up). The other words go to launch_alarm.
start_alarm_on_clock() {
    set_clock "$1"
    shift
    launch_alarm "LD_PRELOAD=$FAKETIME_LIB" "FAKETIME_TIMESTAMP_FILE=$E2E_DIR/faketime" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}

# set_clock 'YYYY-MM-DD HH:MM:SS [ZONE]': the time the program's clock shows from now on; a zone such as CET or
# CEST tells which of two instants a local time is on the night summer time ends.
set_clock() {
    local target now
    target=$(date -d "$1" +%s.%N)
    now=$(date +%s.%N)
    awk -v t="$target" -v n="$now" 'BEGIN { printf "%+.3f\n", t - n }' >"$E2E_DIR/faketime.new"
    mv "$E2E_DIR/faketime.new" "$E2E_DIR/faketime"
    signal_clock_change
}

# signal_clock_change: the kernel tells programs that the clock was set (a timerfd with TFD_TIMER_CANCEL_ON_SET
# wakes), as it does when NTP or a person sets it or the machine resumes; libfaketime's moved clock alone is not
# signalled. Done by setting the real clock to the time it shows (it moves by microseconds), which needs
# CAP_SYS_TIME; without it the program sees the change at its next look, within a minute.
signal_clock_change() {
    date -s '+0 seconds' >/dev/null 2>&1 || echo "  (the clock change is not signalled: no CAP_SYS_TIME)"
}

stop_alarm() {
    [ -n "$ALARM_PID" ] || return 0
    kill "$ALARM_PID" 2>/dev/null
    wait "$ALARM_PID" 2>/dev/null
    ALARM_PID=
}

# Waits until the program has ended by itself and sets ALARM_STATUS to its exit status (124 if it did not end).
wait_alarm_exit() {
    local secs=${1:-10} i
    ALARM_STATUS=124
    for i in $(seq $((secs * 20))); do kill -0 "$ALARM_PID" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$ALARM_PID" 2>/dev/null && return
    wait "$ALARM_PID" 2>/dev/null
    ALARM_STATUS=$?
    ALARM_PID=
}

# wait_window REGEX [SECONDS]: prints the id of the managed top-level window whose title matches.
wait_window() {
    local re=$1 secs=${2:-10} i id
    for i in $(seq $((secs * 10))); do
        for id in $(xdotool search --name "$re" 2>/dev/null); do
            if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state'; then echo "$id"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}

window_title() { xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'; }
# caption_is WID TEXT: whether the window's caption is the text.
caption_is() { [ "$(window_title "$1")" = "$2" ]; }
is_on_top() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
is_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
is_normal() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
# Whether the window is the active one (keys go to it).
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# brought_up WID: asks the window manager to restore and activate the window, and tells whether it is now the
# active, restored window. A request made while the window is still being iconified can be lost: wait with
# until_true, which asks again.
brought_up() {
    xdotool windowactivate "$1" 2>/dev/null
    sleep 0.1
    is_active "$1" && is_normal "$1"
}
# Whether the window is off the screen: unmapped or destroyed.
is_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# window_shown REGEX: whether a window whose title matches is on the screen.
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# popups_open COUNT: whether at least that many of the program's menus or combo box lists are open (a menu and its
# submenu are two). Qt maps each as an override-redirect window of its own, directly on the root; the program's other
# windows sit inside the window manager's frames.
popups_open() {
    local id n=0
    for id in $(xdotool search --onlyvisible --maxdepth 1 --pid "$ALARM_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && n=$((n + 1))
    done
    [ "$n" -ge "$1" ]
}
# Whether one of them is open.
popup_open() { popups_open 1; }

# menu_item MENU_KEY ITEM_KEY: opens a menu with its key and, once it shows, chooses an item with the item's key.
menu_item() { xdotool key "$1" && until_true 5 popup_open && xdotool key "$2"; }

# until_true SECONDS command...: retries the command every 50 ms until it succeeds or the time is up.
until_true() {
    local secs=$1 i
    shift
    for i in $(seq $((secs * 20))); do "$@" && return 0; sleep 0.05; done
    return 1
}

# not command...: succeeds when the command fails, so that until_true can wait for a state to end.
not() { ! "$@"; }

# Absolute position and size of a window's client area: "X Y W H".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# screenshot WID FILE: the window's area as the screen shows it.
screenshot() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# screenshot_framed WID FILE: the window with the frame the window manager draws around it.
screenshot_framed() {
    local x y w h l r t b
    read -r x y w h < <(window_geometry "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    import -window root -crop "$((w + ${l:-0} + ${r:-0}))x$((h + ${t:-0} + ${b:-0}))+$((x - ${l:-0}))+$((y - ${t:-0}))" \
        +repage "$2"
}

# pixel_colour WID X Y: the colour at a point of the window as on screen, as RRGGBB.
pixel_colour() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    import -window root -crop "1x1+$((x + $2))+$((y + $3))" +repage -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# shows_colour WID X Y RRGGBB: whether the window shows that colour at the point.
shows_colour() { [ "$(pixel_colour "$1" "$2" "$3")" = "$4" ]; }

# A fingerprint of the window's picture on the screen; empty while the picture is of one colour (not drawn yet).
window_picture() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage miff:- 2>/dev/null |
        identify -format '%k %#' - 2>/dev/null | awk '$1 > 1 {print $2}'
}

# until_still SECONDS command...: reruns the command until it prints the same, not empty, twice in a row, such as a
# window's picture once it is drawn and no longer moved by the window manager's placing. Sets STILL to that output.
until_still() {
    local secs=$1 last= i
    shift
    for i in $(seq $((secs * 20))); do
        STILL=$("$@")
        [ -n "$STILL" ] && [ "$STILL" = "$last" ] && return 0
        last=$STILL
        sleep 0.05
    done
    return 1
}

# clock_face WID: a checksum of the clock label ("Time HH:MM", dark red, at the left below the message box) as
# the screen shows it, from its dark red pixels alone, so that the flashing background around it does not count.
clock_face() {
    screenshot "$1" "$E2E_DIR/clock.png" &&
        convert "$E2E_DIR/clock.png" -crop 110x60+0+70 +repage -fuzz 15% -fill white +opaque '#800000' rgb:- | md5sum
}

# record_sink SECONDS FILE [PAREC OPTION...]: records the null sink's monitor in the background for at most SECONDS
# (at 44.1 kHz in stereo unless the options say otherwise); sets RECORD_PID. Returns once the recording stream is
# connected, so that a sound started next is recorded from its start.
record_sink() {
    timeout "$1" parec -d "$PA_SINK.monitor" --file-format=wav --rate=44100 --channels=2 "${@:3}" "$2" 2>"$2.log" &
    RECORD_PID=$!
    until_true 5 recording
}
recording() { pactl list source-outputs 2>/dev/null | grep -q 'application.name = "parec"'; }

# Ends the recording now (parec closes the file properly on SIGTERM).
stop_recording() {
    kill "$RECORD_PID" 2>/dev/null
    wait "$RECORD_PID" 2>/dev/null
}

# peak FILE: the largest absolute sample of a recording, 0 to 1.
peak() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/{print $3}'; }

# heard FILE: whether the recording holds sound; if not, says what was recorded and what the server logged.
heard() {
    awk -v p="$(peak "$1")" 'BEGIN{exit !(p > 0.05)}' && return 0
    echo "  recording $1: $(stat -c %s "$1" 2>/dev/null || echo no file) bytes, peak '$(peak "$1")'"
    sed 's/^/  parec: /' "$1.log" 2>/dev/null
    tail -5 "$PA_RUN/pa.log" 2>/dev/null | sed 's/^/  pulseaudio: /'
    tail -5 "$E2E_DIR/alarm.log" 2>/dev/null | sed 's/^/  alarm: /'
    return 1
}

# How many streams of the program are playing into the sound server right now, and whether there is one.
alarm_streams() { pactl list sink-inputs 2>/dev/null | grep -c 'application.name = "Alarm"'; }
alarm_stream_playing() { [ "$(alarm_streams)" -gt 0 ]; }

# The version the build gives the program, from the project's CMakeLists.txt.
project_version() { sed -n 's/^project(alarm VERSION \([0-9.]*\).*/\1/p' "$E2E_ROOT/CMakeLists.txt"; }

# field N FILE: the Nth quoted field of a record file, raw bytes.
field() { awk -v n="$1" 'BEGIN{RS="\r\n"} NR==n' "$2" | sed 's/^"\(.*\)"$/\1/'; }

# check WHAT command...: counts and prints the result of the command; returns it too.
check() {
    local what=$1
    shift
    if "$@"; then
        E2E_PASSED=$((E2E_PASSED + 1)); echo "ok: $what"
    else
        E2E_FAILED=$((E2E_FAILED + 1)); echo "FAILED: $what"
        return 1
    fi
}

e2e_end() {
    echo "$E2E_PASSED passed, $E2E_FAILED failed"
    [ "$E2E_FAILED" -eq 0 ]
    exit $?
}
