#!/usr/bin/env bash
# The standard messages on a real desktop: Ctrl+D opens the picker, a click on an entry makes it the alarm's
# message, and closing the main window saves it in alarm.dat; after a restart the Tools menu opens the editor,
# text typed there and left by the close box is in message.dat byte for byte. Last, while the alarm rings on
# top, Ctrl+D opens the picker above it and the window stays on top.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# xdotool types a letter missing from the keymap by remapping a key for a moment, and the program can read the
# key after it has been mapped back; giving "ë" a key of its own before the program starts avoids that race.
xmodmap -e "keycode 248 = ediaeresis Ediaeresis"
printf '"Time for the meeting"\r\n"Take a break"\r\n""\r\n"Call back"\r\n"Time to go home"\r\n' >"$PROG/message.dat"
write_settings "Messages test" "07" "30" "Old message" "No" "None" "No" "No" ""

# The top-left corner of the window's frame on the screen: "X Y".
frame_origin() {
    local x y w h l r t b
    read -r x y w h < <(window_geometry "$1")
    IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
    echo "$((x - l)) $((y - t))"
}
# A modal dialog of the main window: transient for it, in the modal state.
is_modal_for() {
    xprop -id "$1" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$2")\$" &&
        xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL
}
# The window asks for no minimise and no maximise button and function (Motif hints; openbox draws its buttons
# whatever a window asks, other window managers follow the hints).
asks_no_min_max() {
    local flags funcs decor
    IFS=', ' read -r flags funcs decor _ < <(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
    (( (flags & 3) == 3 && (funcs & 0x19) == 0 && (decor & 0x61) == 0 ))
}
# check_dialog NAME ID WIDTH HEIGHT LEFT TOP: a modal dialog of the main window $wid, with the keyboard, without
# minimise or maximise, its client area WIDTH by HEIGHT twips and its frame at LEFT,TOP twips (15 twips a pixel).
check_dialog() {
    local name=$1 id=$2 w=$3 h=$4 l=$5 t=$6 gw gh
    check "the $name has the keyboard" until_true 3 is_active "$id"
    check "the $name is modal over the main window" is_modal_for "$id" "$wid"
    check "the $name asks for no minimise or maximise button" asks_no_min_max "$id"
    read -r _ _ gw gh < <(window_geometry "$id")
    check "the $name's client area is $w by $h twips ($((w / 15)) by $((h / 15)) at 96 DPI)" \
        test "${gw}x${gh}" = "$((w / 15))x$((h / 15))"
    check "the $name is placed at $l,$t twips ($((l / 15)),$((t / 15)))" \
        test "$(frame_origin "$id")" = "$((l / 15)) $((t / 15))"
}

# --- the picker ---
start_alarm
wid=$(wait_window '^Not Set$' 15)
check "the main window is up" test -n "$wid"
xdotool windowactivate --sync "$wid" 2>/dev/null
check "the main window is active" until_true 3 is_active "$wid"
# The message box has the focus; Ctrl+D is the menu's shortcut even there.
xdotool key ctrl+d
picker=$(wait_window '^Standard Messages$' 5)
check "Ctrl+D opens the Standard Messages picker" test -n "$picker"
check_dialog picker "$picker" 4080 1230 2310 3915
read -r px py _ < <(window_geometry "$picker")
# The list starts 120 twips (8 px) in; the second of the five rows sits in the second fifth of its 69 px.
xdotool mousemove --sync $((px + 60)) $((py + 8 + 2 + 13 + 6)) click 1
check "a click on the second entry closes the picker" until_true 5 is_gone "$picker"
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "closing the main window ends the program normally" test "$ALARM_STATUS" = 0
check "the chosen standard message replaced the whole message (alarm.dat field 4)" \
    test "$(field 4 "$PROG/alarm.dat")" = "Take a break"
check "the picker left message.dat alone" cmp -s "$PROG/message.dat" <(printf '"Time for the meeting"\r\n"Take a break"\r\n""\r\n"Call back"\r\n"Time to go home"\r\n')

# --- the editor ---
start_alarm
wid=$(wait_window '^Not Set$' 15)
check "the program starts again" test -n "$wid"
check "with the chosen message" test "$(field 4 "$PROG/alarm.dat")" = "Take a break"
xdotool windowactivate --sync "$wid" 2>/dev/null
until_true 3 is_active "$wid"
menu_item alt+t e
editor=$(wait_window '^Edit Standard Messages$' 5)
check "Tools, Edit Standard Messages opens the editor" test -n "$editor"
check_dialog editor "$editor" 3885 2400 2955 3060
# The first box has the focus: go to the third (empty) box, type there, and add to the first.
xdotool key Tab Tab
xdotool type --delay 20 "Lunch with Zoë"
xdotool key shift+Tab shift+Tab End
xdotool type --delay 20 " at 10"
# The close reaches the program behind the typed keys (the window manager passes it on after them): no wait.
wmctrl -i -c "$editor" # the close box
check "the close box closes the editor" until_true 5 is_gone "$editor"
printf '"Time for the meeting at 10"\r\n"Take a break"\r\n"Lunch with Zo\xc3\xab"\r\n"Call back"\r\n"Time to go home"\r\n' >"$E2E_DIR/expected.dat"
check "what was typed is in message.dat, byte for byte" until_true 3 cmp -s "$E2E_DIR/expected.dat" "$PROG/message.dat"
cmp "$E2E_DIR/expected.dat" "$PROG/message.dat" || od -c "$PROG/message.dat" | head
check "the program is still running" kill -0 "$ALARM_PID"
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "the program ends normally" test "$ALARM_STATUS" = 0

# --- the picker over a ringing alarm ---
write_settings "Messages test" "07" "30" "Ringing" "Yes" "None" "No" "No" ""
start_alarm '@2026-12-13 07:29:57'
wid=$(wait_window '^07:30$' 15)
check "the alarm armed at start-up" test -n "$wid"
check "the alarm goes off on top" until_true 10 is_on_top "$wid"
until_true 3 is_normal "$wid"
xdotool windowactivate --sync "$wid" 2>/dev/null
until_true 3 is_active "$wid"
xdotool key ctrl+d
picker=$(wait_window '^Standard Messages$' 5)
check "while ringing, Ctrl+D opens the picker" test -n "$picker"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //')
check "the picker shows above the on-top window" \
    awk -v m="$(printf '0x%x' "$wid")" -v p="$(printf '0x%x' "$picker")" -F', ' \
    '{for (i = 1; i <= NF; i++) { if ($i == m) mi = i; if ($i == p) pi = i }} END {exit !(mi && pi > mi)}' <<<"$stacking"
check "the main window stays on top while the picker is open" is_on_top "$wid"
until_true 3 is_active "$picker"
xdotool key End # the keyboard chooses too: End chooses the last entry
check "the keyboard's choice closes the picker" until_true 5 is_gone "$picker"
check "the main window is still on top" is_on_top "$wid"
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "the message saved is the last standard message" test "$(field 4 "$PROG/alarm.dat")" = "Time to go home"
e2e_end
