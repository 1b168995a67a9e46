#!/usr/bin/env bash
# Remakes docs/screens-96/ and docs/screens-144/: every window of the program as the screen shows it at 96 DPI
# and at 144 DPI (QT_FONT_DPI, which Qt turns into a scale of 1.5, as it does a desktop's Xft.dpi), under Xvfb
# and openbox.
# Usage: scripts/screenshots-dpi.sh [build folder with bin/alarm]   (after scripts/test.sh or scripts/run.sh)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
export ALARM_PROGRAM=${1:-$root/build-tests}/bin/alarm
. "$root/tests/e2e/lib/common.sh"
e2e_begin

# shoot TITLE FILE: waits for the window and saves what the screen shows of it.
shoot() {
    local id
    id=$(wait_window "^$1\$" 10) || { echo "no window \"$1\""; E2E_FAILED=$((E2E_FAILED + 1)); return 1; }
    until_still 10 window_picture "$id" # drawn and placed
    screenshot "$id" "$out/$2.png"
    echo "written: ${out#"$root"/}/$2.png"
}

# open_and_shoot "KEY [ITEM_KEY]" TITLE FILE: presses the key in the main window (with an item's key: opens the
# menu and chooses the item), shoots the window that opens, closes it.
open_and_shoot() {
    local key item
    read -r key item <<<"$1"
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    if [ -n "$item" ]; then menu_item "$key" "$item"; else xdotool key "$key"; fi
    shoot "$2" "$3" && wmctrl -c "$2"
    until_true 5 not window_shown "^$2\$"
}

for dpi in 96 144; do
    out=$root/docs/screens-$dpi
    mkdir -p "$out"
    export QT_FONT_DPI=$dpi

    write_settings "Screenshots" "07" "30" "Team meeting in room 4" "No" "AlarmCal.wav" "Five" "No" ""
    start_alarm '@2026-12-13 07:25:00'
    main=$(wait_window '^Not Set$' 15) || { echo "no main window"; exit 1; }
    shoot 'Not Set' main-window
    open_and_shoot ctrl+i Information information
    open_and_shoot 'alt+h a' About about-box
    open_and_shoot 'alt+s u' 'User Defined Wave File' wave-file-picker
    open_and_shoot ctrl+d 'Standard Messages' standard-messages
    open_and_shoot 'alt+t e' 'Edit Standard Messages' edit-standard-messages
    open_and_shoot F1 'Alarm Help' help
    stop_alarm

    start_alarm '@2026-12-13 07:29:55'
    main=$(wait_window '^Not Set$' 15) || { echo "no main window"; exit 1; }
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    xdotool key ctrl+s
    until_true 30 is_on_top "$main"
    # past the first sound (3 s), into the flashing
    until_true 10 shows_colour "$main" 3 $((dpi * 60 / 96)) FFFF00
    screenshot "$main" "$out/ringing.png"
    echo "written: ${out#"$root"/}/ringing.png"
    stop_alarm
done
e2e_end
