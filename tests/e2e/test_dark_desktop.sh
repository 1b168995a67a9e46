#!/usr/bin/env bash
# On a desktop with a dark palette (qt6ct's "darker" colours, as a user may choose them), the main window keeps its
# own light look, so that its fixed blue texts stay readable: the hour, minute and message boxes are white behind
# their texts and the window is grey, while the desktop's dark colours do reach the program (its opened menus). So
# it is while the alarm rings.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
CONF

# commonest_colour WID X Y W H: the colour most of that part of the window shows, as RRGGBB.
commonest_colour() {
    screenshot "$1" "$E2E_DIR/window.png" &&
        convert "$E2E_DIR/window.png" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 -format %c histogram:info:- |
        sort -rn | head -1 | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
# popup_colour: the commonest colour of the program's open menu.
popup_colour() {
    local id
    for id in $(xdotool search --onlyvisible --maxdepth 1 --pid "$ALARM_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        import -window "$id" -depth 8 -format %c histogram:info:- 2>/dev/null |
            sort -rn | head -1 | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
        return
    done
}

write_settings "Dark" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
launch_alarm QT_QPA_PLATFORMTHEME=qt6ct
wid=$(wait_window '^Not Set$' 10) || { check "the main window is up" false; e2e_end; }
until_true 5 is_active "$wid"
until_still 10 window_picture "$wid" # drawn and placed
screenshot "$wid" "$E2E_DIR/dark-desktop.png"

# At 96 DPI, below the menu bar: the hour box's text part from 138 to 175 and the minute box's from 242 to 279, 32
# to 46 down; the message box's text 98 to 282 by 64 to 120.
check "the hour box is white behind its text" test "$(commonest_colour "$wid" 138 32 37 14)" = FFFFFF
check "the minute box is white behind its text" test "$(commonest_colour "$wid" 242 32 37 14)" = FFFFFF
check "the message box is white behind its text" test "$(commonest_colour "$wid" 98 64 184 56)" = FFFFFF
check "the window is light grey" test "$(pixel_colour "$wid" 3 60)" = C0C0C0
# dark: each of its red, green and blue below 60 (hexadecimal)
is_dark() { [ -n "$1" ] && [ $((16#${1:0:2})) -lt 96 ] && [ $((16#${1:2:2})) -lt 96 ] && [ $((16#${1:4:2})) -lt 96 ]; }
xdotool key alt+f
until_true 5 popup_open
check "the desktop's palette reaches the program: its File menu opens dark" until_true 5 eval 'is_dark "$(popup_colour)"'
stop_alarm

# Ringing, the window flashes its own colours behind the labels, and the boxes stay white behind their texts.
write_settings "Dark" "07" "30" "Wake up" "Yes" "None" "No" "No" ""
start_alarm_on_clock '2026-12-13 07:29:57' QT_QPA_PLATFORMTHEME=qt6ct
wid=$(wait_window '^07:30$' 10) || { check "the armed window is up" false; e2e_end; }
check "the alarm rings" until_true 15 eval 'is_on_top "$wid" && is_normal "$wid"'
until_still 10 window_picture "$wid"
check "ringing: the hour box is white behind its text" test "$(commonest_colour "$wid" 138 32 37 14)" = FFFFFF
check "ringing: the message box is white behind its text" test "$(commonest_colour "$wid" 98 64 184 56)" = FFFFFF
check "ringing: the window shows its own light colours, not the desktop's dark ones" \
    not is_dark "$(pixel_colour "$wid" 3 60)"
e2e_end
