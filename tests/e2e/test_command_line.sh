#!/usr/bin/env bash
# The command line without a display: --help and --version (and -h, -v) print and end with status 0, an unknown
# option or an argument is refused with status 2 and a pointer to --help; none of them connects to a desktop.
# Without an option and without a display, the program says so in one line and ends with status 1.
. "$(dirname "$0")/lib/common.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/alarm-cmdline.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
folder=$scratch/prog
mkdir "$folder"
cp "$ALARM_PROGRAM" "$folder/alarm"
# run_in SESSION ARGUMENT...: runs the program with no desktop to reach but the variables of SESSION (words such as
# "QT_QPA_PLATFORM=xcb DISPLAY=:5"), within a bound; sets STATUS, OUT and ERR. run ARGUMENT...: the same with the X
# platform asked for.
run_in() {
    local session=$1
    shift
    OUT=$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $session timeout 10 ./alarm "$@" \
        2>"$scratch/stderr")
    STATUS=$?
    ERR=$(cat "$scratch/stderr")
}
run() { run_in QT_QPA_PLATFORM=xcb "$@"; }
# Whether the usage names the files and the program folder they are in.
names_files() { grep -q 'alarm\.dat' <<<"$OUT" && grep -q 'message\.dat' <<<"$OUT" && grep -qxF "  $folder" <<<"$OUT"; }

for help in --help -h; do
    run "$help"
    check "$help: status 0 (was $STATUS)" test "$STATUS" = 0
    check "$help: the usage line" grep -qx 'Usage: alarm \[OPTION\]' <<<"$OUT"
    check "$help: what the program is" grep -q 'desktop alarm clock' <<<"$OUT"
    check "$help: both options" grep -q -- '-h, --help' <<<"$OUT"
    check "$help: and the version" grep -q -- '-v, --version' <<<"$OUT"
    check "$help: and the quiet start of the session's entry" grep -q -- '^ *--autostart ' <<<"$OUT"
    check "$help: where the settings and messages are kept" names_files
    check "$help: nothing on stderr ($ERR)" test -z "$ERR"
done

version=$(project_version)
for option in --version -v; do
    run "$option"
    check "$option: status 0 (was $STATUS)" test "$STATUS" = 0
    check "$option: prints 'alarm $version' (was '$OUT')" test "$OUT" = "alarm $version"
    check "$option: nothing on stderr ($ERR)" test -z "$ERR"
done

# refused ARGUMENTS|FIRST LINE OF THE ERROR
for refusal in "--frobnicate|alarm: unknown option '--frobnicate'" "-x|alarm: unknown option '-x'" \
    "tomorrow|alarm: unexpected argument 'tomorrow' (Alarm takes none)" \
    "--help=all|alarm: unexpected value after '--help'"; do
    argument=${refusal%%|*}
    run "$argument"
    check "$argument: status 2 (was $STATUS)" test "$STATUS" = 2
    check "$argument: says why (was '$(head -n 1 <<<"$ERR")')" test "$(head -n 1 <<<"$ERR")" = "${refusal#*|}"
    check "$argument: points to --help" test "$(tail -n 1 <<<"$ERR")" = "Try 'alarm --help'."
    check "$argument: nothing on stdout" test -z "$OUT"
done
check "no option made a file in the program folder" test "$(ls "$folder")" = alarm

# Without an option the program goes on to start, and so needs a display: where there is none, or the X display
# cannot be opened, it says so in one line and ends with status 1, not in Qt's abort (134, a core dump). A display
# number with no server behind it stands for one that cannot be opened (servers started side by side take the
# lowest free numbers).
absent=590
while [ -e "/tmp/.X$absent-lock" ] || [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
for session in "no display at all|" "the X platform asked for, no DISPLAY|QT_QPA_PLATFORM=xcb" \
    "an empty DISPLAY|DISPLAY=" "a DISPLAY with no server|DISPLAY=:$absent" \
    "the X platform asked for, a DISPLAY with no server|QT_QPA_PLATFORM=xcb DISPLAY=:$absent"; do
    what=${session%%|*}
    run_in "${session#*|}"
    check "$what: status 1 (was $STATUS)" test "$STATUS" = 1
    check "$what: one line on stderr (was '$ERR')" test "$(wc -l <<<"$ERR")" = 1
    check "$what: it says there is no display and what to do" \
        grep -qx 'alarm: no graphical display: start Alarm in a desktop session (.*)' <<<"$ERR"
    check "$what: nothing on stdout" test -z "$OUT"
    check "$what: no core dump, no file made" test "$(ls "$folder")" = alarm
done
e2e_end
