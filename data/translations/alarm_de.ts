<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>Nicht gestellt</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Weckzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>Nachricht?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Stellen</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>&amp;Abstellen</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>Schl&amp;ummern</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Kein Ton</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Weckton</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>&amp;Eigene WAV-Datei</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>Ton &amp;abspielen</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>Nachricht &amp;einmal abspielen</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Nachricht alle &amp;fünf Sekunden wiederholen</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Nachricht alle &amp;zehn Sekunden wiederholen</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>Standardnachrichten &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>Standardnachrichten &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Inhalt ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nfo</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Einmalig</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>&amp;Montag bis Freitag</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 Minuten</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 Minuten</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 Minuten</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 Minuten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>&amp;Wecktage</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>Schlummer&amp;dauer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>&amp;Stellen</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>Klingeln &amp;stoppen nach</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>Auch bei stummgeschaltetem &amp;Ton klingeln</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>&amp;Nächsten auslassen</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>An einem Dat&amp;um…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>&amp;Sanfter Beginn</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>Weckton &amp;testen</translation>
    </message>
    <message>
        <source>&amp;25 %</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;75 %</source>
        <translation>&amp;75 %</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>Alarm &amp;Volume</source>
        <translation>&amp;Lautstärke des Alarms</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>Wecker &amp;prüfen…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Neuer Wecker</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>Wecker &amp;löschen ...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>&amp;Wecker</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Wecker löschen</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>Den Wecker für %1 löschen?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>Sein Ton wird nicht zu hören sein: die Tonausgabe ist stummgeschaltet oder zu leise, und „Auch bei stummgeschaltetem Ton klingeln“ ist aus.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Wann er klingelt</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>Der Wecker ist nicht gestellt: er wird nicht klingeln.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, in %3 (Zeitzone %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>„Kein Ton“ ist gewählt: der Wecker zeigt sein Fenster und spielt nichts.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>Die Tonausgabe ließ sich nicht abfragen: ob sie stummgeschaltet ist, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>stummgeschaltet, Pegel %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>nicht stummgeschaltet, Pegel %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Er wird zu hören sein.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>Das Programm hebt die Stummschaltung auf und stellt sie auf %1 %, solange der Wecker klingelt.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>Er wird nicht zu hören sein: „Auch bei stummgeschaltetem Ton klingeln“ ist aus.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Er ist vielleicht zu leise, um gehört zu werden: „Auch bei stummgeschaltetem Ton klingeln“ ist aus.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Spielt auf %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Aufwecken aus dem Ruhezustand</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>Nicht nötig: der Wecker ist nicht gestellt.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>Es wird noch gefragt, ob der Computer dafür geweckt werden kann.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>Der Computer wird dafür aus dem Ruhezustand geweckt.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>Der Computer wird dafür aus dem Ruhezustand geweckt, durch einen eigenen Timer des Programms.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>Der Computer wird dafür aus dem Ruhezustand geweckt, durch den Energiedienst der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>Der Computer wird dafür aus dem Ruhezustand geweckt, durch das Hilfsprogramm alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>Der Computer wird dafür nicht geweckt: das System erlaubt keinen der drei Wege (ein eigener Timer des Programms, der Energiedienst der Arbeitsumgebung, das Hilfsprogramm alarm-wake). Er klingelt nur, solange der Computer wach ist.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Start mit der Sitzung</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>Der Autostart-Eintrag ist vorhanden: der Wecker kommt nach einer Abmeldung oder einem Neustart zurück.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>Der Autostart-Eintrag ist in den Einstellungen der Arbeitsumgebung ausgeschaltet: der Wecker kommt nach einer Abmeldung oder einem Neustart nicht zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Ein anderer Wecker klingelt früher: %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Verpasst: Der Wecker für %1 war am %3 um %2 fällig, während Alarm nicht lief.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>Verspätet: Das Schlummern endete um %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>Verspätet: Er war um %1 fällig.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>Verspätet: Er war am %2 um %1 fällig.</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Uhrzeit %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>Der Computer wird für diesen Wecker aus dem Ruhezustand geweckt.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Dieser Computer kann für den Wecker nicht aus dem Ruhezustand geweckt werden: Er klingelt nur, solange der Computer nicht im Ruhezustand ist.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm startet für diesen Wecker nicht mit der Sitzung: Sein Autostart-Eintrag ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>Hat um %2 %1 Minuten lang ohne Antwort geklingelt.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

Der Wecker ist weiterhin auf %1 gestellt, aber nicht gespeichert: Alarm speichert ihn beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>es enthält %1 der %2 Felder eines Weckers</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 ist beschädigt: Wecker %2 (%3) kann nicht gelesen werden, da %4. Alarm macht ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm macht mit dem ersten Wecker allein weiter und lässt %1 unverändert, bis Sie einen Wecker hinzufügen.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>Wecker für %1 klingelt: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>Sein Klang konnte nicht abgespielt werden (keine Tonausgabe, oder der Soundserver hat nicht geantwortet): neuer Versuch alle paar Sekunden.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>Nicht gestellt</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (schlummert bis %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Nächster Alarm: %1, %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a date format: the weekday, the day and the month</comment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm on a date: its date, then its time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a short date format: the weekday, the day and the month, as in Fri 18 Dec</comment>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>Next: %1 %2 (%3 skipped)</source>
        <translation>Nächster Alarm: %1, %2 (%3 ausgelassen)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>an alarm&apos;s days: Monday to Friday</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1  %2  %3  %4</source>
        <comment>an alarm&apos;s line in the Alarms menu</comment>
        <extracomment>An alarm as the Alarms menu lists it: %1 its time, %2 its days, %3 Set or Not Set, %4 the start of its message.</extracomment>
        <translation>%1  %2  %3  %4</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>an alarm in the Alarms menu</comment>
        <translation>Gestellt</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm startet nicht von selbst mit der Sitzung.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>Der Autostart-Eintrag kann nicht geschrieben werden: Es gibt keinen persönlichen Ordner, in dem er liegen könnte. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>%1 kann nicht geschrieben werden: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>%1 kann nicht entfernt werden: %2. Alarm startet möglicherweise von selbst mit der Sitzung, obwohl kein Wecker gestellt ist.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>sie ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>es ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>der Programmpfad %1 ist nicht in UTF-8 geschrieben, und so kann ihn ein Desktop-Eintrag nicht enthalten</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>der Programmpfad %1 enthält ein Zeichen, das nicht jeder Starter so nimmt, wie es dasteht (%, \, &quot;, `, $ oder ein Steuerzeichen), und ebenso der Pfad einer Verknüpfung zu ihm, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>die Verknüpfung %1 zum Programm, dessen Pfad ein Zeichen enthält, das nicht jeder Starter so nimmt, wie es dasteht, kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Wecker prüfen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Spielt den Weckton so, wie er klingeln wird</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;alarm --help&apos;.
</source>
        <translation>»alarm --help« liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>Usage: alarm [OPTION]
A desktop alarm clock: at the time you set, its window comes to the front
with your message, rings and flashes until you cancel it.

  -h, --help       show this help and end
  -v, --version    show the version and end
      --autostart  start quietly, minimised and without the start screen, as
                   the desktop session does while an alarm is set

Without an option Alarm opens its window. It keeps its settings in alarm.dat
and its standard messages in message.dat, in this folder:
  %1
Starting it again while it runs brings the running alarm to the front.
</source>
        <translation>Aufruf: alarm [OPTION]
Ein Wecker für den Desktop: Zur gestellten Zeit kommt sein Fenster mit Ihrer
Nachricht nach vorn, klingelt und blinkt, bis Sie es abstellen.

  -h, --help       diese Hilfe anzeigen und beenden
  -v, --version    Versionsinformation anzeigen und beenden
      --autostart  still starten, minimiert und ohne Startbildschirm, wie es
                   die Desktop-Sitzung tut, solange ein Wecker gestellt ist

Ohne Option öffnet Alarm sein Fenster. Seine Einstellungen speichert es in
alarm.dat und seine Standardnachrichten in message.dat, in diesem Ordner:
  %1
Ein erneuter Start, während es läuft, holt den laufenden Wecker nach vorn.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(keiner: Es gibt keinen persönlichen Ordner dafür)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option »%1«</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>unerwartetes Argument »%1« (Alarm nimmt keine an)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Wecken an einem Datum</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>Der Tag, an dem der Wecker klingelt</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>Wecker %1 (verspätet)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Wecker %1 verpasst</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Klingelt, sobald der jetzt klingelnde Wecker abgestellt oder in den Schlummermodus versetzt ist.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>Ebenfalls fällig: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>alarm: no graphical display: start Alarm in a desktop session (%1)
</source>
        <translation>alarm: keine grafische Anzeige: Starten Sie Alarm in einer Desktop-Sitzung (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM ist xcb und DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>die X-Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Standardnachrichten bearbeiten</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Nachricht %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>FindWave</name>
    <message>
        <source>User Defined Wave File</source>
        <translation>Eigene WAV-Datei</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>Dateien  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>WAV-Dateien</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>ein style-Attribut</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>ein &lt;%1&gt;-Element</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>ihre Elemente sind mehr als %1 Ebenen tief verschachtelt, tiefer, als der Betrachter sicher darstellen kann</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>sie hat mehr als %1 Elemente, mehr, als der Betrachter rechtzeitig darstellen kann</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>ihre Tabellen sind mehr als %1 Ebenen tief verschachtelt, tiefer, als der Betrachter rechtzeitig darstellen kann</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>sie enthält %1, das der Betrachter nicht darstellt</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>sie ist keine HTML-Hilfedatei</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>sie ist keine der eigenen Seiten des Betrachters</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>sie ist keine Seite der Hilfe von Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>sie liegt außerhalb des Ordners der Hilfe von Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>Die Hilfedatei %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>Die Seite %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm sucht seine Hilfedatei alarm.hlp in dem Ordner, in dem das Programm liegt.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Mit »Zurück« kehren Sie zu der Seite zurück, von der Sie gekommen sind.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alarm-Hilfe&lt;/h2&gt;&lt;p&gt;%1 kann nicht angezeigt werden: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Alarm-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>Weitere Informationen erhalten Sie bei Halvane Technology.</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>Die derzeit erhältlichen Titel nennt Ihnen gern Halvane Technology.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Halvane Ledger Buchhaltung</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Debitoren-, Kreditoren- und Sachkontenbuchhaltung für kleine Unternehmen, mit Rechnungsstellung, Liste offener Posten nach Alter und Monatsabschlussberichten, auf einem PC oder in einem kleinen Büronetzwerk.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Wöchentliche und monatliche Lohnabrechnung für bis zu 500 Beschäftigte: Lohnzettel, Steuer- und Rentenabzüge, Jahresmeldungen und Dateien für Banküberweisungen.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Titel für Heim und Freizeit</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Software für Heim und Freizeit</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Einfache Programme für die ganze Familie: ein Haushaltsbuch, ein Kochbuch, ein Familienplaner und Lernspiele für Kinder.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Lagerbestände in allen Filialen und Lagern im Blick, mit Meldebeständen, Lieferantenbestellungen, Barcode-Etiketten und einem Bewertungsbericht.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Individuelle Softwareentwicklung</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Individuelle Softwareentwicklung</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Windows-Programme nach Ihren eigenen Anforderungen, von einer einzelnen Eingabemaske bis zum kompletten System für Ihr Unternehmen, mit anschließender Betreuung.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Datenbankentwurf und -konvertierung</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Datenbankentwurf und -konvertierung</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Datenbanken für neue Systeme entworfen und Ihre Datensätze aus älteren Programmen und Dateiformaten übernommen, ohne dass ein einziger Eintrag verloren geht.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Dokumentenerfassung und -archivierung</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Dokumentenerfassung und -archivierung</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Papierakten in ein durchsuchbares Archiv auf Festplatte oder CD-ROM eingescannt, sodass Rechnungen, Briefe und Zeichnungen in Sekunden gefunden sind.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Datensicherung und -wiederherstellung</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Datensicherung und -wiederherstellung</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>Die Daten Ihres Unternehmens auf Band oder CD-ROM gesichert und außer Haus aufbewahrt, und Dateien von beschädigten oder ausgefallenen Festplatten wiederhergestellt.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Webdesign und Webhosting</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Webdesign und Webhosting</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Websites für Ihr Unternehmen entworfen, erstellt und gehostet, mit E-Mail-Adressen unter Ihrem eigenen Namen und Seiten, die Sie selbst aktualisieren können.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Unternehmenssoftware für Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Privatanwender-Software für Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Entwicklung für Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Archivierung</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Rund um Software und PC: Wenden Sie sich noch heute an Halvane Technology.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Alle gängigen Kredit- und Debitkarten werden akzeptiert</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>Dieses Fenster &amp;nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Copyright © 1999–2026 Halvane Technology.
All rights reserved.</source>
        <translation>Copyright © 1999–2026 Halvane Technology.
Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Telefon:  %1
Fax:  %2
E-Mail:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Standardnachrichten</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Wecker anzeigen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Abstellen</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>Der Einstellungsordner kann nicht angelegt werden: Es gibt keinen persönlichen Ordner dafür (HOME ist nicht gesetzt, und die Passwortdatenbank nennt keinen für diesen Benutzer)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>Der Einstellungsordner %1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>die Datei ist nicht beschreibbar (%1), ihr Ordner %2 ebenso wenig (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>die Datei ist nicht beschreibbar (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>ihr Ordner %1 ist nicht beschreibbar (%2), daher kann die Datei dort nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>sie ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>sie ist %1 Byte groß, mehr als die erlaubten %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>%1 kann nicht gelesen werden: Die Datei enthält %2 der %3 erwarteten Felder.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>%1 kann nicht gelesen werden: Feld %2 ist %3 Byte lang, mehr als die %4, die ein Feld haben darf.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>; ihr Ordner ist nicht beschreibbar, daher wurde sie direkt überschrieben und ist nun abgeschnitten</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>%1 kann nicht geschrieben werden: Nur %2 von %3 Byte konnten geschrieben werden (ist der Datenträger voll?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>die Tage fehlen („Once“ oder Wochentage wie „Mon Tue Wed Thu Fri“)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>die Tage %1 enthalten %2; erlaubt sind Mon, Tue, Wed, Thu, Fri, Sat und Sun, jeder höchstens einmal und durch je ein Leerzeichen getrennt, oder „Once“ allein</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>die Tage %1 nennen %2 zweimal</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>die Schlummerdauer %1 beträgt nicht %2 Minuten</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 ist kein Datum mit Uhrzeit und Abweichung von UTC wie „2026-12-14T07:40:00+01:00“</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>das Schlummerende</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>die nächste Fälligkeit</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm macht weiter, als gäbe es die Datei nicht: Der Wecker klingelt einmal, mit %1 Minuten Schlummerdauer.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>die erledigte Zeit</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>sein Schlummerende %1 steht ohne erledigte Zeit</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>sein Schlummerende %1 liegt nicht innerhalb von %2 Minuten nach der erledigten Zeit %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>seine Zeit bis zum Verstummen %1 ist nicht Never, 5, 10 oder 30 Minuten</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 ist kein Datum wie „2026-12-14“</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>der erledigte Tag</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>der ausgelassene Tag</translation>
    </message>
    <message>
        <source>date</source>
        <translation>das Datum</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>es enthält %1 Felder, nicht %2 bis %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>es kann nicht sichergestellt werden, dass nur ein Alarm aus %1 läuft: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>der Alarm aus %1 läuft, antwortet aber nicht; ein zweiter wird nicht gestartet</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>ein zweiter Start aus %1 kann diesen nicht erreichen: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
</context>
</TS>
