#!/usr/bin/env bash
# Remakes the screenshots in docs/: the main window at rest and ringing, under Xvfb and openbox.
# Usage: scripts/screenshots.sh [build folder with bin/alarm]   (after scripts/test.sh or scripts/run.sh)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
export ALARM_PROGRAM=${1:-$root/build-tests}/bin/alarm
. "$root/tests/e2e/lib/common.sh"
e2e_begin

write_settings "Alarm settings" "07" "30" "Team meeting in room 4" "No" "AlarmCal.wav" "Five" "No" ""
start_alarm '@2026-12-13 07:29:40'
wid=$(wait_window '^Not Set$' 10) || { echo "no main window"; exit 1; }
# The frame is drawn as the active window's.
until_true 5 is_active "$wid"
until_still 10 window_picture "$wid" # drawn and placed
screenshot_framed "$wid" "$root/docs/main-window.png"
xdotool key --window "$wid" ctrl+s
wid=$(wait_window '^07:30$' 5)
until_true 30 is_on_top "$wid"
# past the first sound (3 s), into the flashing
until_true 10 shows_colour "$wid" 3 60 FFFF00
screenshot_framed "$wid" "$root/docs/ringing.png"
echo "written: docs/main-window.png docs/ringing.png"
