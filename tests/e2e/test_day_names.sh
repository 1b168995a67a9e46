#!/usr/bin/env bash
# Day and month names follow the language of the texts, whichever variable chose it: with LANGUAGE naming the
# language and LANG a locale of no language (C.UTF-8) or of English (en_US.UTF-8), a screen reader reads that
# language's names in the Alarm Days menu, the caption of an alarm on a date, the clock's "Next: …", the Alarms
# menu's line, Check Alarm and the calendar window. The expected names are the common ones for each language, written here.
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/dbus.sh"
. "$(dirname "$0")/lib/atspi.sh"
LC_ALL=C.UTF-8 # for the shell's own lower-casing of the names; the program's variables are given below
e2e_begin
dbus_start || exit 1
a11y_start || { check "the accessibility bus is up" false; e2e_end; }

# LANGUAGE LANG | Monday … Sunday | Friday | Friday short | December short | December in a date | December alone
CASES=$(
    cat <<'TABLE'
de C.UTF-8|Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag|Freitag|Fr.|Dez.|Dezember|Dezember
ja en_US.UTF-8|月曜日 火曜日 水曜日 木曜日 金曜日 土曜日 日曜日|金曜日|金|12月|12月|12月
ru C.UTF-8|понедельник вторник среда четверг пятница суббота воскресенье|пятница|пт|дек.|декабря|декабрь
fr en_US.UTF-8|lundi mardi mercredi jeudi vendredi samedi dimanche|vendredi|ven.|déc.|décembre|décembre
de en_US.UTF-8|Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag|Freitag|Fr.|Dez.|Dezember|Dezember
TABLE
)
TREE=$E2E_DIR/tree

# read_tree [NAME]: the program's objects as a screen reader finds them, in $TREE, and lower-cased in $TREE.lower
# (names are compared without case: a menu may capitalise a day's name); with a name, that object's action is done.
read_tree() {
    /usr/bin/python3 "$E2E_LIB/atspi_tree.py" "$ALARM_PID" "$@" >"$TREE" 2>"$TREE.err" || return 1
    local text
    text=$(cat "$TREE")
    printf '%s\n' "${text,,}" >"$TREE.lower"
    grep -q $'\tmenu item\t' "$TREE"
}
# Lines of the tree: "above<TAB>role<TAB>name<TAB>description".
under() { awk -F '\t' -v above="$1" '$1 == above && $2 == "menu item" {print NR}' "$TREE.lower"; }
line() { sed -n "$1p" "$2" | cut -f "$3"; }
# has TEXT WANTED...: whether the text holds each of the names, without case.
has() {
    local text=$1 name
    shift
    for name in "$@"; do [[ ${text,,} == *"${name,,}"* ]] || { echo "  \"$text\" lacks \"$name\""; return 1; }; done
}
# The caption as the task bar reads it (UTF-8), and as a screen reader names the minimised window.
caption() { LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
spoken_caption() { awk -F '\t' '$2 == "frame" {print $3; exit}' "$TREE"; }
# dialog_holds TEXT: whether a window opened from the main one (a dialog) is open, and one of its objects has that
# text in its name.
dialog_holds() {
    read_tree || return 1
    local dialog
    dialog=$(awk -F '\t' '$2 == "dialog" {print $1 "/" $3; exit}' "$TREE.lower")
    [ -n "$dialog" ] && awk -F '\t' -v d="$dialog" -v t="${1,,}" 'index($1, d) == 1 && index($3, t) {f = 1} END {exit !f}' \
        "$TREE.lower"
}
dialog_open() { read_tree && grep -q $'\tdialog\t' "$TREE"; }

while IFS='|' read -r variables days friday friday_short december_short december december_alone; do
    read -r language lang <<<"$variables"
    what="LANGUAGE=$language LANG=$lang"
    read -r -a day_names <<<"$days"
    # An alarm on Friday 18 December, seen on Sunday the 13th: its caption names the date.
    write_settings "Names" "07" "30" "Train" "Yes" "AlarmCal.wav" "No" "No" ""
    printf '"Once"\r\n"10"\r\n""\r\n""\r\n""\r\n"Never"\r\n""\r\n"2026-12-18"\r\n' >"$PROG/schedule.dat"
    start_alarm_on_clock '2026-12-13 12:00:00' LANGUAGE="$language" LANG="$lang" LC_ALL= LC_TIME= LC_MESSAGES= \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    wid=$(wait_window '.' 30) || { check "$what: the window is up" false; stop_alarm; continue; }
    check "$what: a screen reader finds the menus" until_true 30 read_tree || { cat "$TREE.err"; stop_alarm; continue; }

    monday=$(awk -F '\t' -v d="${day_names[0],,}" '$2 == "menu item" && $3 == d {print $1; exit}' "$TREE.lower")
    items=$(for n in $(under "$monday"); do line "$n" "$TREE" 3; done)
    check "$what: the Alarm Days menu names the days: $days" has "$items" "${day_names[@]}" ||
        echo "  the tree: $TREE"
    check "$what: the caption names the date: $friday_short, $december_short" \
        has "$(caption "$wid")" "$friday_short" "$december_short"
    check "$what: a screen reader names the minimised window by that caption" test "$(spoken_caption)" = "$(caption "$wid")"
    clock=$(awk -F '\t' '$2 == "label" && index($4, "07:30") {print $4; exit}' "$TREE")
    check "$what: the clock's Next names the date: $friday, $december" has "$clock" "$friday" "$december"
    alarm_line=$(awk -F '\t' '$2 == "menu item" && index($3, "07:30") {print $3; exit}' "$TREE")
    check "$what: the Alarms menu's line names the date" has "$alarm_line" "$friday_short" "$december_short"

    # Check Alarm…, the last item of the Tools menu (the one above Alarm Days), says on which day it rings.
    tools=${monday%/}
    tools=${tools%/*}
    check_alarm=$(line "$(under "$tools" | tail -1)" "$TREE" 3)
    on_date=$(line "$(under "$monday" | tail -1)" "$TREE" 3) # On a Date…, the last item of the Alarm Days menu
    read_tree "$check_alarm"
    check "$what: Check Alarm says it rings on $friday" until_true 20 dialog_holds "$friday"
    xdotool key Escape
    until_true 20 not dialog_open
    # The calendar opens at this month.
    read_tree "$on_date"
    check "$what: the calendar window names the month: $december_alone" until_true 20 dialog_holds "$december_alone"
    stop_alarm
done <<<"$CASES"
e2e_end
