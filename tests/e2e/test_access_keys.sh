#!/usr/bin/env bash
# Alt with the letter underlined in the Set Alarm button sets the alarm on a real desktop, in English and in
# languages whose menu bar once took that letter first (French "&Aide", Spanish "&Archivo", Japanese
# "サウンド(&S)", Russian "&Звук", Chinese "声音(&S)"): no menu opens instead. Each language starts the program afresh on a stored 07:30, not set.
. "$(dirname "$0")/lib/common.sh"
e2e_begin

# LANGUAGE, the button's letter, the caption of a window with no alarm set
while IFS='|' read -r language key not_set; do
    write_settings "Keys" "07" "30" "Wake up" "No" "AlarmCal.wav" "No" "No" ""
    launch_alarm LANGUAGE="$language"
    wid=$(wait_window "^$not_set\$" 10) || { check "$language: the main window is up" false; stop_alarm; continue; }
    xdotool windowactivate --sync "$wid"
    until_true 5 is_active "$wid" # a key that comes before the window has the focus goes elsewhere
    xdotool key "alt+$key"
    check "$language: Alt+$key sets the alarm (caption 07:30)" until_true 5 caption_is "$wid" 07:30
    check "$language: and opens no menu" not popup_open
    check "$language: the alarm is saved as set" test "$(field 5 "$PROG/alarm.dat")" = Yes
    stop_alarm
done <<'TABLE'
en|a|Not Set
fr|t|Non activée
es|t|No activada
ja|a|未設定
ru|Cyrillic_a|Не установлен
zh_CN|a|未设置
TABLE
e2e_end
