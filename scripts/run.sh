#!/usr/bin/env bash
# Builds Alarm (installing the Debian packages it needs when they are missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Alarm is a window on a desktop: without a graphical session Qt can only give up once it starts, after the whole
# build. Say so first. A platform chosen with QT_QPA_PLATFORM (offscreen, vnc, ...) needs no session.
case "${QT_QPA_PLATFORM:-}" in
    "" | xcb* | wayland*)
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            cat >&2 <<'EOF'
run.sh: Alarm is a desktop program and needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.
Run it from a desktop session, or try it on a virtual X display (Debian packages xvfb, xauth and openbox):
    xvfb-run -a ./scripts/run.sh
or with a window manager, and a screenshot to see it (import comes with imagemagick):
    Xvfb :99 -screen 0 1280x1024x24 & sleep 1; DISPLAY=:99 openbox & DISPLAY=:99 ./scripts/run.sh &
    import -display :99 -window root screen.png
Nothing was built.
EOF
            exit 1
        fi
        ;;
esac

scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALARM_TESTS=OFF >/dev/null
cmake --build build
exec build/bin/alarm
