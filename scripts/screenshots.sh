#!/usr/bin/env bash
# Remakes the screenshots in docs/: the main window at rest and ringing, in English, German and Japanese, under
# Xvfb and openbox.
# Usage: scripts/screenshots.sh [build folder with bin/alarm]   (after scripts/test.sh or scripts/run.sh)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
export ALARM_PROGRAM=${1:-$root/build-tests}/bin/alarm
. "$root/tests/e2e/lib/common.sh"
e2e_begin

# translated LANGUAGE TEXT: TEXT as the program shows it in LANGUAGE (English for "en").
translated() {
    [ "$1" = en ] && { echo "$2"; return; }
    awk -v source="<source>$2</source>" 'index($0, source) {
        getline; sub(/.*<translation>/, ""); sub(/<\/translation>.*/, ""); print; exit }' \
        "$root/data/translations/alarm_$1.ts"
}

# screenshots LANGUAGE MESSAGE SUFFIX: docs/main-window{SUFFIX}.png and docs/ringing{SUFFIX}.png, the program
# speaking LANGUAGE, with MESSAGE as the reminder.
screenshots() {
    local language=$1 message=$2 suffix=$3 wid
    write_settings "Alarm settings" "07" "30" "$message" "No" "AlarmCal.wav" "Five" "No" ""
    LANGUAGE=$language start_alarm '@2026-12-13 07:29:40'
    wid=$(LC_ALL=C.UTF-8 wait_window "^$(translated "$language" "Not Set")\$" 10) || { echo "no main window ($language)"; exit 1; }
    # Matched as UTF-8 text. The frame is drawn as the active window's.
    until_true 5 is_active "$wid"
    until_still 10 window_picture "$wid" # drawn and placed
    screenshot_framed "$wid" "$root/docs/main-window$suffix.png"
    xdotool key --window "$wid" ctrl+s
    wid=$(wait_window '^07:30$' 5)
    until_true 30 is_on_top "$wid"
    # past the first sound (3 s), into the flashing
    until_true 10 shows_colour "$wid" 3 60 FFFF00
    screenshot_framed "$wid" "$root/docs/ringing$suffix.png"
    stop_alarm
    echo "written: docs/main-window$suffix.png docs/ringing$suffix.png"
}

screenshots en "Team meeting in room 4" ""
screenshots de "Teambesprechung in Raum 4" "-de"
screenshots ja "4番会議室でチーム会議" "-ja"
