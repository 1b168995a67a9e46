#!/usr/bin/env bash
# scripts/run.sh without a graphical session: it says that Alarm needs one and how to try it under Xvfb, and ends
# with a non-zero status before it installs or builds anything. With a session (or a Qt platform that needs none)
# it goes on to build. Runs the real run.sh in a scratch copy of the tree whose deps.sh and cmake only note that
# they were called, so no case installs or builds anything, whatever run.sh does.
. "$(dirname "$0")/lib/common.sh"

tree=$(mktemp -d "${TMPDIR:-/tmp}/alarm-run.XXXXXX")
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/stand-ins"
cp "$E2E_ROOT/scripts/run.sh" "$tree/scripts/"
printf '#!/bin/sh\necho deps.sh >>"%s/called"\n' "$tree" >"$tree/scripts/deps.sh"
printf '#!/bin/sh\necho "cmake $*" >>"%s/called"\n' "$tree" >"$tree/stand-ins/cmake"
chmod +x "$tree/scripts/deps.sh" "$tree/stand-ins/cmake"

# run_in_session [NAME=VALUE...]: runs run.sh with only the given session variables set; sets STATUS, OUTPUT and
# CALLED (the steps run.sh took, such as "deps.sh,cmake -S . ...,cmake --build build").
run_in_session() {
    rm -f "$tree/called"
    OUTPUT=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" PATH="$tree/stand-ins:$PATH" \
        bash "$tree/scripts/run.sh" 2>&1)
    STATUS=$?
    CALLED=$(paste -sd, "$tree/called" 2>/dev/null)
}

for refused in "no session|" "an empty DISPLAY|DISPLAY=" "the X platform asked for, no session|QT_QPA_PLATFORM=xcb"; do
    what=${refused%%|*}
    run_in_session ${refused#*|}
    check "$what: run.sh ends with a non-zero status (was $STATUS)" test "$STATUS" -ne 0
    check "$what: it says a graphical session is needed" grep -q 'needs a graphical session' <<<"$OUTPUT"
    check "$what: it names DISPLAY and WAYLAND_DISPLAY" grep -q 'DISPLAY nor WAYLAND_DISPLAY' <<<"$OUTPUT"
    check "$what: it shows how to try it under Xvfb" grep -qF 'xvfb-run -a ./scripts/run.sh' <<<"$OUTPUT"
    check "$what: nothing was installed or built (called: ${CALLED:-nothing})" test -z "$CALLED"
    check "$what: no build folder was made" test ! -e "$tree/build"
done

for allowed in "an X session|DISPLAY=:5" "a Wayland session|WAYLAND_DISPLAY=wayland-5" \
    "the offscreen platform|QT_QPA_PLATFORM=offscreen"; do
    what=${allowed%%|*}
    run_in_session ${allowed#*|}
    check "$what: run.sh goes on to install the packages" grep -q '^deps.sh,' <<<"$CALLED"
    check "$what: and to build (called: ${CALLED:-nothing})" grep -q ',cmake --build build' <<<"$CALLED"
done
e2e_end
