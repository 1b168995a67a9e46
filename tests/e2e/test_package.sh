#!/usr/bin/env bash
# The Debian package, built from this tree by scripts/package.sh (which stops where lintian finds an error): the
# program folder in /usr/lib/alarm, the launcher, desktop entry, AppStream data, icons, manual page and copyright;
# dependencies found from the binary, with libsndfile and libpulse beside them; the version the program reports.
# Unpacked into a root of its own and run from there read-only, for users with fresh homes: the first start makes
# the user's own folder with copies of the defaults, Set Alarm saves there and writes the user's autostart entry,
# which starts the package's launcher, the alarm rings with the program's sound and its cancelling removes the
# entry, and a second user beside the first has an alarm of their own; a user whose settings folder cannot be made
# is told which and why. The program folder is never written. Also: scripts/deps.sh installs all the package build
# needs.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

OUT=$E2E_DIR/package
ROOT=$E2E_DIR/root
FOLDER=$ROOT/usr/lib/alarm
SECOND_PID=
cleanup() {
    [ -n "$SECOND_PID" ] && kill "$SECOND_PID" 2>/dev/null
    [ -d "$FOLDER" ] && chmod -R u+w "$ROOT"
    e2e_cleanup
}
trap cleanup EXIT

# Every build dependency of the package, and build-essential, which the package build always asks for, is among
# the packages that scripts/deps.sh installs for it: dpkg-checkbuilddeps, asked of a package database that holds
# those packages alone, finds nothing missing. So a fresh machine has all the build needs once package.sh has run
# deps.sh.
ADMIN=$E2E_DIR/dpkg-admin
mkdir -p "$ADMIN"
"$E2E_ROOT/scripts/deps.sh" --list package >"$E2E_DIR/package-deps"
awk -v list="$E2E_DIR/package-deps" '
    BEGIN { while ((getline name < list) > 0) wanted[name]; RS = ""; ORS = "\n\n" }
    { package = $0; sub(/\n.*/, "", package); sub(/^Package: /, "", package); if (package in wanted) print }
' /var/lib/dpkg/status >"$ADMIN/status"
check "scripts/deps.sh package installs every build dependency of the package" \
    dpkg-checkbuilddeps --admindir="$ADMIN" "$E2E_ROOT/desktop/debian/control"

version=$(project_version)
arch=$(dpkg --print-architecture)
deb=$OUT/alarm_${version}_$arch.deb
if ! check "scripts/package.sh builds alarm_${version}_$arch.deb and lintian finds no error" \
    bash -c '"$1/scripts/package.sh" "$2" >"$3" 2>&1 && test -f "$4"' package "$E2E_ROOT" "$OUT" \
    "$E2E_DIR/package.log" "$deb"; then
    tail -n 30 "$E2E_DIR/package.log"
    e2e_end
fi

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$E2E_DIR/contents"
for path in /usr/lib/alarm/alarm /usr/lib/alarm/alarm-wake /usr/lib/alarm/alarm.dat /usr/lib/alarm/message.dat /usr/lib/alarm/alarm.hlp \
    /usr/lib/alarm/AlarmCal.wav /usr/lib/alarm/Beeps.wav /usr/lib/alarm/OHO.wav /usr/bin/alarm \
    /usr/share/applications/net.halvane.Alarm.desktop /usr/share/metainfo/net.halvane.Alarm.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/net.halvane.Alarm.svg \
    /usr/share/icons/hicolor/48x48/apps/net.halvane.Alarm.png /usr/share/man/man1/alarm.1.gz \
    /usr/share/doc/alarm/copyright; do
    check "the package holds $path" grep -qxF "$path" "$E2E_DIR/contents"
done
check "nothing outside /usr" test -z "$(grep -v '^/$' "$E2E_DIR/contents" | grep -v '^/usr')"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libsndfile1 libpulse0 libcap2-bin; do
    check "it depends on $library" grep -qE "(^|, )$library( |,|$)" <<<"$depends"
done
check "its version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"

dpkg-deb -x "$deb" "$ROOT"
check "the program says the same version" test "$("$ROOT/usr/bin/alarm" --version)" = "alarm $version"
check "the desktop entry is valid" desktop-file-validate "$ROOT/usr/share/applications/net.halvane.Alarm.desktop"
check "and starts /usr/bin/alarm" grep -qx 'Exec="/usr/bin/alarm"' \
    "$ROOT/usr/share/applications/net.halvane.Alarm.desktop"
check "the AppStream data is valid" appstreamcli validate --no-net \
    "$ROOT/usr/share/metainfo/net.halvane.Alarm.metainfo.xml"
check "the manual page tells the files kept" bash -c 'zcat "$1" | grep -q "^\.SH FILES"' man \
    "$ROOT/usr/share/man/man1/alarm.1.gz"

# The wake-up helper gets its one capability from the post-install step (dpkg carries no file capabilities), and no
# file of the package is setuid or setgid. The step is run as dpkg runs it, as root, in a mount namespace of its own
# where /usr/lib (through an overlay, which keeps the machine's own untouched) holds the unpacked program folder.
check "no file of the package is setuid or setgid" test -z "$(dpkg-deb -c "$deb" | awk '$1 ~ /[sS]/')"
dpkg-deb -e "$deb" "$E2E_DIR/control"
# post_install: runs the package's post-install step on the unpacked folder; prints the helper's capabilities.
post_install() {
    mkdir -p "$E2E_DIR/overlay/upper" "$E2E_DIR/overlay/work"
    unshare -m sh -c 'mount -t overlay overlay -o "lowerdir=/usr/lib,upperdir=$1,workdir=$2" /usr/lib &&
        mkdir /usr/lib/alarm && mount --bind "$3" /usr/lib/alarm && sh -e "$4" configure >&2 &&
        getcap /usr/lib/alarm/alarm-wake' post_install "$E2E_DIR/overlay/upper" "$E2E_DIR/overlay/work" "$FOLDER" \
        "$E2E_DIR/control/postinst"
}
if [ "$(id -u)" -eq 0 ]; then
    capabilities=$(post_install)
    check "the post-install step gives the helper cap_wake_alarm, and nothing more (got '$capabilities')" \
        test "$capabilities" = "/usr/lib/alarm/alarm-wake cap_wake_alarm=ep"
    check "the helper stays as it was packed, not setuid" test "$(stat -c %a "$FOLDER/alarm-wake")" = 755
else
    check "its post-install step gives the helper cap_wake_alarm" \
        grep -q '^ *if ! setcap cap_wake_alarm+ep "$helper"; then' "$E2E_DIR/control/postinst"
fi

# The unpacked program folder may not be written, as /usr/lib/alarm may not by a user: root, whom permissions do
# not stop, runs the program where its folder is mounted read-only.
find "$FOLDER" -type f -exec sha256sum {} + | sort >"$E2E_DIR/folder.before"
chmod -R a-w "$FOLDER"
read_only=()
[ "$(id -u)" -eq 0 ] &&
    read_only=(unshare -m bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"'
        read-only "$FOLDER")
# start_as HOME: the packaged program for a user whose home that is, with the clock at 07:29:40; sets STARTED.
start_as() {
    mkdir -p "$1"
    (cd "$1" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME "HOME=$1" "LD_PRELOAD=$FAKETIME_LIB" \
        'FAKETIME=@2026-12-13 07:29:40' FAKETIME_DONT_FAKE_MONOTONIC=1 "${read_only[@]}" "$ROOT/usr/bin/alarm" \
        >>"$E2E_DIR/alarm.log" 2>&1) &
    STARTED=$!
}
# past_information: the defaults show the Information window first; Ok leads to the main window.
past_information() {
    local info
    info=$(wait_window '^Information$' 15) || return 1
    xdotool windowactivate --sync "$info" key alt+o
}

FIRST=$E2E_DIR/first
OWN=$FIRST/.local/share/alarm
start_as "$FIRST"
ALARM_PID=$STARTED
check "the first user's first start shows the Information window" past_information
wid=$(wait_window '^Not Set$' 10)
check "then the main window" test -n "$wid"
check "the first start made ~/.local/share/alarm" test -d "$OWN"
check "with a copy of the default alarm.dat" cmp "$ALARM_DATA/alarm.dat" "$OWN/alarm.dat"
check "and of the default message.dat" cmp "$ALARM_DATA/message.dat" "$OWN/message.dat"
check "and nothing else but its lock" test "$(ls -A "$OWN" | tr '\n' ' ')" = "alarm.dat alarm.lock message.dat "

xdotool windowactivate --sync "$wid" key ctrl+s
check "Set Alarm arms the alarm for 07:30" until_true 5 caption_is "$wid" 07:30
check "and saves it in the user's folder" test "$(field 5 "$OWN/alarm.dat")" = Yes
ENTRY=$FIRST/.config/autostart/net.halvane.Alarm.desktop
check "and writes the user's autostart entry, which starts the package's launcher" \
    grep -qxF "Exec=\"$ROOT/usr/bin/alarm\" --autostart" "$ENTRY"

SECOND=$E2E_DIR/second
start_as "$SECOND"
SECOND_PID=$STARTED
check "a second user starts beside the first" past_information
check "with a main window of their own" test -n "$(wait_window '^Not Set$' 10)"
check "and a folder of their own" cmp "$ALARM_DATA/alarm.dat" "$SECOND/.local/share/alarm/alarm.dat"

check "the first user's alarm rings at its minute" until_true 30 is_on_top "$wid"
check "with the alarm call from the program folder" until_true 3 alarm_stream_playing
xdotool key --window "$wid" ctrl+c
wmctrl -i -c "$wid"
wait_alarm_exit 10
check "closing ends the program normally (status $ALARM_STATUS)" test "$ALARM_STATUS" = 0
check "the first user's settings are saved in their folder" test "$(field 5 "$OWN/alarm.dat")" = No
check "and the cancelled alarm's autostart entry is gone" test ! -e "$ENTRY"
check "the second user's are untouched" cmp "$ALARM_DATA/alarm.dat" "$SECOND/.local/share/alarm/alarm.dat"
# A user whose home has no room for a settings folder (a file where ~/.local should be) is told which folder and
# why, in the report that unreadable settings get, and the program ends with status 1.
BLOCKED=$E2E_DIR/blocked
mkdir -p "$BLOCKED"
printf 'a file\n' >"$BLOCKED/.local"
start_as "$BLOCKED"
ALARM_PID=$STARTED
report=$(wait_window '^Alarm$' 15)
check "a user whose settings folder cannot be made gets the report" test -n "$report"
check "which names the folder and the reason" grep -qxF \
    "alarm: Cannot make the settings folder $BLOCKED/.local/share/alarm: Not a directory" "$E2E_DIR/alarm.log"
[ -n "$report" ] && xdotool windowactivate --sync "$report" key Return
wait_alarm_exit 10
check "once it is read, the program ends with status 1 (status $ALARM_STATUS)" test "$ALARM_STATUS" = 1

find "$FOLDER" -type f -exec sha256sum {} + | sort >"$E2E_DIR/folder.after"
check "the program folder is as the package made it, no file added" \
    cmp "$E2E_DIR/folder.before" "$E2E_DIR/folder.after"
e2e_end
