#!/usr/bin/env bash
# Installing into a prefix, as a user does with  cmake --install BUILD --prefix ~/.local : the program folder
# under lib/alarm, the launcher in bin, a desktop entry and AppStream data that their validators accept, the
# icon in every size. The installed launcher starts the program, which keeps its settings in its own folder,
# and installing again keeps the settings and messages a user has changed.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

BUILD=$(cd "$(dirname "$ALARM_PROGRAM")/.." && pwd)
PREFIX="$E2E_DIR/home with spaces/.local"
APP_ID=net.halvane.Alarm
FOLDER=$PREFIX/lib/alarm
ENTRY=$PREFIX/share/applications/$APP_ID.desktop
METAINFO=$PREFIX/share/metainfo/$APP_ID.metainfo.xml

install_alarm() { cmake --install "$BUILD" --prefix "$PREFIX" >>"$E2E_DIR/install.log" 2>&1; }
same_file() { cmp -s "$1" "$2"; }
# png_side FILE: the picture's width and height, "W H".
png_side() { identify -format '%w %h' "$1" 2>/dev/null; }
entry_key() { sed -n "s/^$1=//p" "$ENTRY"; }

check "it installs" install_alarm
check "the executable is in the program folder" test -x "$FOLDER/alarm"
for f in alarm.dat message.dat AlarmCal.wav Beeps.wav OHO.wav alarm.hlp; do
    check "$f lies beside it, as shipped" same_file "$ALARM_DATA/$f" "$FOLDER/$f"
done
check "the launcher leads to the executable" test "$(readlink -f "$PREFIX/bin/alarm")" = "$(readlink -f "$FOLDER/alarm")"
check "the desktop entry is valid" desktop-file-validate "$ENTRY"
check "it starts the launcher" test "$(entry_key Exec)" = "\"$PREFIX/bin/alarm\""
check "it names the installed icon" test "$(entry_key Icon)" = "$APP_ID"
check "the AppStream data is valid" appstreamcli validate --no-net "$METAINFO"
check "the scalable icon is the program's picture" \
    same_file "$E2E_ROOT/data/pictures/icon.svg" "$PREFIX/share/icons/hicolor/scalable/apps/$APP_ID.svg"
for side in 16 22 24 32 48 64 128 256; do
    check "the icon is drawn at ${side}x$side" \
        test "$(png_side "$PREFIX/share/icons/hicolor/${side}x$side/apps/$APP_ID.png")" = "$side $side"
done

# Started as a desktop starts it: the entry's command, from another folder.
write_settings "Installed" "06" "15" "Installed reminder" "No" "None" "No" "No" ""
cp "$PROG/alarm.dat" "$FOLDER/alarm.dat"
(cd / && eval exec "$(entry_key Exec)" >>"$E2E_DIR/alarm.log" 2>&1) &
ALARM_PID=$!
wid=$(wait_window '^Not Set$' 15)
check "the installed launcher shows the main window" test -n "$wid"
check "with the settings of its own folder" grep -q 'Installed reminder' "$FOLDER/alarm.dat"
wmctrl -c 'Not Set'
wait_alarm_exit 10
check "it ends when its window is closed" test "$ALARM_STATUS" = 0
check "and saves its settings in its own folder" test "$(field 3 "$FOLDER/alarm.dat")" = 15

# A user's settings and messages survive an install over the old one; the program's own files are renewed.
printf '"Edited"\r\n' >>"$FOLDER/message.dat"
cp "$FOLDER/alarm.dat" "$E2E_DIR/alarm.before"
cp "$FOLDER/message.dat" "$E2E_DIR/message.before"
echo "damaged" >"$FOLDER/alarm.hlp"
check "it installs again" install_alarm
check "the edited alarm.dat is kept" same_file "$E2E_DIR/alarm.before" "$FOLDER/alarm.dat"
check "the edited message.dat is kept" same_file "$E2E_DIR/message.before" "$FOLDER/message.dat"
check "the help file is renewed" same_file "$ALARM_DATA/alarm.hlp" "$FOLDER/alarm.hlp"
e2e_end
