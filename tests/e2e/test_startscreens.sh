#!/usr/bin/env bash
# The start-up screens on a real desktop. With ShowInfo "No" a borderless splash, centred on the screen, shows
# for about two seconds before the main window. With "Yes" the Information window shows first; ticking its box
# with Alt+D and choosing Ok with Alt+O turns it off, and closing the main window saves "No" as field 8.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# The visible window of the program whose type is a splash window, once there is one.
splash_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$ALARM_PID" 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH && { echo "$id"; return 0; }
    done
    return 1
}
splash_shows() { splash_window >/dev/null; }
has_no_frame() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= 0, 0, 0, 0'; }
# image_pixel PNG X Y: a pixel of a screenshot as RRGGBB; -1 counts from the right or bottom edge.
image_pixel() {
    local x=$2 y=$3 w h
    read -r w h < <(identify -format '%w %h' "$1")
    [ "$x" -lt 0 ] && x=$((w + x))
    [ "$y" -lt 0 ] && y=$((h + y))
    convert "$1" -crop "1x1+$x+$y" +repage -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
# Whether the Information window's "Don't display" box shows its tick: dark pixels inside the box, whose inside
# is the 11 by 11 pixels from 10,379 of the client area at 96 DPI.
box_ticked() {
    screenshot "$info" "$E2E_DIR/box.png" &&
        convert "$E2E_DIR/box.png" -crop 11x11+10+379 +repage -colorspace gray -threshold 50% \
            -format '%[fx:mean]' info: | awk '{exit !($1 < 0.95)}'
}
is_centred() {
    local x y w h sw sh
    read -r x y w h < <(window_geometry "$1")
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
    [ $((x - (sw - w) / 2)) -ge -1 ] && [ $((x - (sw - w) / 2)) -le 1 ] &&
        [ $((y - (sh - h) / 2)) -ge -1 ] && [ $((y - (sh - h) / 2)) -le 1 ]
}

# ---- ShowInfo "No": the splash ----
write_settings "Start screens" "07" "30" "" "No" "None" "No" "No" ""
start_alarm
until_true 10 splash_shows
seen=$(date +%s%N)
splash=$(splash_window)
# How long it shows, watched beside the checks below so that a slow machine does not shorten it.
(until_true 10 is_gone "$splash"; date +%s%N >"$E2E_DIR/splash-gone") &
watcher=$!
check "a splash window shows at start-up" test -n "$splash"
check "it has no window frame" until_true 2 has_no_frame "$splash"
check "it is centred on the screen" is_centred "$splash"
check "the main window waits for it" not window_shown '^Not Set$'
screenshot "$splash" "$E2E_DIR/splash.png"
check "its panel is lit at the top left" test "$(image_pixel "$E2E_DIR/splash.png" 0 0)" = FFFFFF
check "and shaded at the bottom right" test "$(image_pixel "$E2E_DIR/splash.png" -1 -1)" = 808080
# It closes itself two seconds after it was built, and only then the main window shows.
wait "$watcher"
shown_ms=$(( ($(cat "$E2E_DIR/splash-gone") - seen) / 1000000 ))
check "the splash shows for about two seconds (${shown_ms} ms)" test "$shown_ms" -ge 1200 -a "$shown_ms" -le 4000
main=$(wait_window '^Not Set$' 10)
check "then the main window appears" test -n "$main"
wmctrl -i -c "$main"
wait_alarm_exit 10

# ---- ShowInfo "Yes": the Information window, turned off for later start-ups ----
write_settings "Start screens" "07" "30" "" "No" "None" "No" "Yes" ""
start_alarm
info=$(wait_window '^Information$' 10)
check "the Information window shows at start-up" test -n "$info"
check "the main window waits for it" not window_shown '^Not Set$'
screenshot "$info" "$E2E_DIR/information.png"
xdotool windowactivate --sync "$info"
xdotool key alt+d
until_true 3 box_ticked # by an animated click, a moment after the key
xdotool key alt+o
main=$(wait_window '^Not Set$' 10)
check "Ok closes it and the main window appears" test -n "$main"
check "the Information window has gone" is_gone "$info"
wmctrl -i -c "$main"
wait_alarm_exit 10
check "closing the main window ends the program normally" test "$ALARM_STATUS" = 0
check "the settings file now says not to show it (field 8)" test "$(field 8 "$PROG/alarm.dat")" = No
e2e_end
