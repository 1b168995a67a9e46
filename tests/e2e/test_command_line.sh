#!/usr/bin/env bash
# The command line without a display: --help and --version (and -h, -v) print and end with status 0, an unknown
# option or an argument is refused with status 2 and a pointer to --help; none of them connects to a desktop.
. "$(dirname "$0")/lib/common.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/alarm-cmdline.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
folder=$scratch/prog
mkdir "$folder"
cp "$ALARM_PROGRAM" "$folder/alarm"
# run ARGUMENT...: runs the program with no desktop to reach, within a bound; sets STATUS, OUT and ERR.
run() {
    OUT=$(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 ./alarm "$@" \
        2>"$scratch/stderr")
    STATUS=$?
    ERR=$(cat "$scratch/stderr")
}
# Whether the usage names the files and the program folder they are in.
names_files() { grep -q 'alarm\.dat' <<<"$OUT" && grep -q 'message\.dat' <<<"$OUT" && grep -qxF "  $folder" <<<"$OUT"; }

for help in --help -h; do
    run "$help"
    check "$help: status 0 (was $STATUS)" test "$STATUS" = 0
    check "$help: the usage line" grep -qx 'Usage: alarm \[OPTION\]' <<<"$OUT"
    check "$help: what the program is" grep -q 'desktop alarm clock' <<<"$OUT"
    check "$help: both options" grep -q -- '-h, --help' <<<"$OUT"
    check "$help: and the version" grep -q -- '-v, --version' <<<"$OUT"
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

# Without an option the program goes on to start, and so needs the display that is not there.
run
check "no option: the program tries to start (status $STATUS)" test "$STATUS" -ne 0 -a "$STATUS" -ne 2
check "no option: and needs a display" grep -qi 'display' <<<"$ERR"
e2e_end
