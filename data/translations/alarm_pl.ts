<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarm na</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godz.</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>Komunikat?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Ustaw alarm</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>&amp;Anuluj alarm</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>D&amp;rzemka</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Bez dźwięku</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Sygnał alarmu</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>&amp;Własny plik WAV</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Odtwórz dźwięk</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>&amp;Odtwarzaj komunikat raz</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Powtarzaj komunikat co &amp;pięć sekund</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Powtarzaj komunikat co &amp;dziesięć sekund</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>&amp;Wyświetl gotowe komunikaty</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>&amp;Edytuj gotowe komunikaty</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Spis treści ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Jak korzystać z pomocy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Jednorazowo</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>&amp;Codziennie</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>Od &amp;poniedziałku do piątku</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minut</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 minut</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minut</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minut</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>Dni &amp;alarmu</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>Długość d&amp;rzemki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>&amp;Ustaw alarm</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nigdy</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>&amp;Zatrzymaj dzwonienie po</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>Dzwoń &amp;też przy wyciszonym dźwięku</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>P&amp;omiń następny</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>W &amp;wybrany dzień…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>&amp;Łagodny start</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>&amp;Testuj dźwięk alarmu</translation>
    </message>
    <message>
        <source>&amp;25 %</source>
        <translation>&amp;25%</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50%</translation>
    </message>
    <message>
        <source>&amp;75 %</source>
        <translation>&amp;75%</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>Alarm &amp;Volume</source>
        <translation>&amp;Głośność alarmu</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>&amp;Sprawdź alarm…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Nowy alarm</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>&amp;Usuń alarm ...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>A&amp;larmy</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Usuń alarm</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>Usunąć alarm na %1?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>Jego dźwięku nie będzie słychać: wyjście dźwięku jest wyciszone lub za ciche, a „Dzwoń też przy wyciszonym dźwięku” jest wyłączone.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Kiedy zadzwoni</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>Alarm nie jest ustawiony: nie zadzwoni.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, za %3 (strefa czasowa %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>Wybrano „Bez dźwięku”: alarm pokaże swoje okno i nic nie odtworzy.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>Nie udało się zapytać wyjścia dźwięku: nie wiadomo, czy jest wyciszone.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>wyciszone, poziom %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>niewyciszone, poziom %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Będzie słychać.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>Program wyłączy wyciszenie i podniesie poziom do %1 %, dopóki alarm dzwoni.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>Nie będzie słychać: „Dzwoń też przy wyciszonym dźwięku” jest wyłączone.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Może być za cicho, by go usłyszeć: „Dzwoń też przy wyciszonym dźwięku” jest wyłączone.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Odtwarza na %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Wybudzanie z uśpienia</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>Niepotrzebne: alarm nie jest ustawiony.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>Trwa sprawdzanie, czy komputer można dla niego wybudzić.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>Komputer wybudzi się dla niego z uśpienia.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>Komputer wybudzi się dla niego z uśpienia, dzięki własnemu zegarowi programu.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>Komputer wybudzi się dla niego z uśpienia, dzięki usłudze zasilania pulpitu.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>Komputer wybudzi się dla niego z uśpienia, dzięki pomocnikowi alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>Komputer nie wybudzi się dla niego: system nie pozwala na żaden z trzech sposobów (własny zegar programu, usługa zasilania pulpitu, pomocnik alarm-wake). Dzwoni tylko, gdy komputer nie śpi.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Uruchamianie z sesją</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>Wpis autostartu jest na miejscu: alarm wróci po wylogowaniu lub ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>Wpis autostartu jest wyłączony w ustawieniach pulpitu: alarm nie wróci po wylogowaniu ani ponownym uruchomieniu.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Inny alarm zadzwoni wcześniej: %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Pominięty: alarm na %1 miał zadzwonić o %2 (%3), gdy Alarm nie był uruchomiony.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>Spóźniony: drzemka skończyła się o %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>Spóźniony: miał zadzwonić o %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>Spóźniony: miał zadzwonić o %1 (%2).</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Teraz %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>Komputer zostanie wybudzony z uśpienia na ten alarm.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Tego komputera nie można wybudzić na alarm: zadzwoni tylko wtedy, gdy komputer nie jest uśpiony.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm nie uruchomi się wraz z sesją dla tego alarmu: jego wpis autostartu jest wyłączony.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>Dzwonił %1 minut o %2 bez odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

Alarm nadal jest ustawiony na %1, ale nie został zapisany: Alarm zapisze go przy następnym zapisie.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>zawiera %1 z %2 pól alarmu</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 jest uszkodzony: nie można odczytać alarmu %2 (%3), ponieważ %4. Alarm działa dalej bez niego.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm działa dalej tylko z pierwszym alarmem i zostawia %1 bez zmian, dopóki nie dodasz alarmu.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>Dzwoni alarm na %1: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>Nie udało się odtworzyć dźwięku (brak wyjścia dźwięku lub serwer dźwięku nie odpowiedział): ponowna próba co kilka sekund.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (drzemka do %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Następny: %1, %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a date format: the weekday, the day and the month</comment>
        <translation>dddd, d MMMM</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm on a date: its date, then its time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a short date format: the weekday, the day and the month, as in Fri 18 Dec</comment>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>Next: %1 %2 (%3 skipped)</source>
        <translation>Następny: %1, %2 (pominięto: %3)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Raz</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Codziennie</translation>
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
        <translation>Ustawiony</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm nie uruchomi się samoczynnie wraz z sesją.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>Nie można zapisać wpisu autostartu: brak katalogu domowego, w którym można by go przechować. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>Nie można zapisać %1: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>Nie można usunąć %1: %2. Alarm może uruchamiać się samoczynnie wraz z sesją, mimo że żaden alarm nie jest ustawiony.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>jest %1, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>ma ponad %1 bajtów</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>ścieżka programu %1 nie jest w UTF-8, więc wpis pulpitu nie może jej zawierać</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>ścieżka programu %1 zawiera znak, którego nie każdy program uruchamiający przyjmuje tak, jak jest zapisany (%, \, &quot;, `, $ lub znak sterujący), podobnie jak ścieżka dowiązania do niego, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>nie można utworzyć dowiązania %1 do programu, którego ścieżka zawiera znak, którego nie każdy program uruchamiający przyjmuje tak, jak jest zapisany: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Sprawdź alarm</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Odtwarza dźwięk alarmu tak, jak zadzwoni</translation>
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
        <translation>Polecenie &apos;alarm --help&apos; wyświetli więcej informacji.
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
        <translation>Użycie: alarm [OPCJA]
Budzik na pulpit: o ustawionej godzinie jego okno wysuwa się na wierzch
z komunikatem, dzwoni i miga, dopóki alarm nie zostanie anulowany.

  -h, --help       wyświetla tę pomoc i kończy działanie
  -v, --version    wyświetla wersję i kończy działanie
      --autostart  uruchamia się po cichu, zminimalizowany i bez ekranu
                   powitalnego, tak jak robi to sesja pulpitu, gdy alarm
                   jest ustawiony

Bez opcji Alarm otwiera swoje okno. Ustawienia przechowuje w pliku alarm.dat,
a gotowe komunikaty w pliku message.dat, w tym katalogu:
  %1
Ponowne uruchomienie w trakcie działania wysuwa działający alarm na wierzch.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(brak: nie ma katalogu domowego, w którym można by go przechować)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>nieoczekiwany argument &apos;%1&apos; (Alarm nie przyjmuje argumentów)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Alarm w wybrany dzień</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>Dzień, w którym zadzwoni alarm</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>Alarm %1 (spóźniony)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Pominięty alarm %1</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Zadzwoni, gdy budzik dzwoniący teraz zostanie wyłączony lub uśpiony drzemką.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>Także na teraz: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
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
        <translation>alarm: brak ekranu graficznego: uruchom Alarm w sesji pulpitu (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM ma wartość xcb, a DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>nie można otworzyć ekranu X %1</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Edycja gotowych komunikatów</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Komunikat %1</translation>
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
        <translation>Własny plik WAV</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>Pliki  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Pliki WAV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>folder %1 należy do innego użytkownika</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>atrybut style</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>elementy są zagnieżdżone na ponad %1 poziomach, więcej, niż przeglądarka może bezpiecznie wyświetlić</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>ma ponad %1 elementów, więcej, niż przeglądarka może wyświetlić w rozsądnym czasie</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>tabele są zagnieżdżone na ponad %1 poziomach, więcej, niż przeglądarka może wyświetlić w rozsądnym czasie</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>zawiera %1, czego przeglądarka nie wyświetla</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>nie jest plikiem pomocy w formacie HTML</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>nie jest żadną z własnych stron przeglądarki</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>nie jest stroną pomocy programu Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>leży poza katalogiem pomocy programu Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>pliku pomocy %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>strony %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm szuka pliku pomocy alarm.hlp w katalogu, w którym znajduje się program.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Użyj przycisku Wstecz, aby wrócić do poprzedniej strony.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Pomoc programu Alarm&lt;/h2&gt;&lt;p&gt;Nie można wyświetlić %1: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Pomoc programu Alarm</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>Aby uzyskać więcej informacji, skontaktuj się z Halvane Technology</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>Skontaktuj się z Halvane Technology, aby poznać aktualnie dostępne tytuły.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Księgowość Halvane Ledger</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Rejestry sprzedaży i zakupów oraz księga główna dla małej firmy, z fakturowaniem, analizą wiekowania należności i raportami na koniec miesiąca, na jednym komputerze lub w małej sieci biurowej.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Tygodniowe i miesięczne listy płac dla maksymalnie 500 pracowników: paski wypłat, potrącenia podatkowe i emerytalne, rozliczenia roczne i pliki przelewów bankowych.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Programy dla domu i na czas wolny</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Oprogramowanie dla domu i na czas wolny</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Proste programy dla całej rodziny: planer budżetu domowego, książka kucharska, rodzinny terminarz i gry edukacyjne dla dzieci.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Stany magazynowe pod kontrolą we wszystkich sklepach i magazynach, z progami zamawiania, zamówieniami u dostawców, etykietami z kodem kreskowym i raportem wyceny.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Oprogramowanie na zamówienie</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Oprogramowanie na zamówienie</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Programy dla Windows pisane zgodnie z Twoimi wymaganiami, od pojedynczego ekranu wprowadzania danych po kompletny system dla Twojej firmy, wraz z późniejszym wsparciem.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Projektowanie i konwersja baz danych</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Projektowanie i konwersja baz danych</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Bazy danych projektowane dla nowych systemów oraz przenoszenie Twoich danych ze starszych programów i formatów plików bez utraty choćby jednego wpisu.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Skanowanie i archiwizacja dokumentów</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Skanowanie i archiwizacja dokumentów</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Papierowe dokumenty zeskanowane do przeszukiwalnego archiwum na dysku lub płycie CD-ROM, dzięki czemu faktury, listy i rysunki znajdziesz w kilka sekund.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Kopie zapasowe i odzyskiwanie danych</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Kopie zapasowe i odzyskiwanie danych</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>Kopie danych Twojej firmy na taśmie lub płycie CD-ROM, przechowywane poza siedzibą, oraz odzyskiwanie plików z uszkodzonych lub niesprawnych dysków.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Projektowanie i hosting stron WWW</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Projektowanie i hosting stron WWW</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Strony WWW zaprojektowane, wykonane i utrzymywane dla Twojej firmy, z adresami e-mail we własnej domenie i treścią, którą możesz aktualizować samodzielnie.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Oprogramowanie biznesowe dla Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Oprogramowanie domowe dla Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Tworzenie oprogramowania dla Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Archiwizacja</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Oprogramowanie i komputery? Skontaktuj się już dziś z Halvane Technology.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Akceptujemy popularne karty kredytowe i debetowe</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>&amp;Nie wyświetlaj więcej tego okna</translation>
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
Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Telefon:  %1
Faks:  %2
E-mail:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Gotowe komunikaty</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Pokaż alarm</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Anuluj alarm</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>Nie można utworzyć katalogu ustawień: brak katalogu domowego, w którym można by go przechować (zmienna HOME nie jest ustawiona, a baza haseł nie podaje żadnego katalogu dla tego użytkownika)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>Nie można utworzyć katalogu ustawień %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>katalogiem</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potokiem nazwanym</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzeniem</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdem</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>plikiem specjalnym</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>nie można zapisywać ani w pliku (%1), ani w jego katalogu %2 (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>nie można zapisywać w pliku (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>nie można zapisywać w jego katalogu %1 (%2), więc nie można w nim utworzyć pliku</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>jest %1, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>ma %1 bajtów, więcej niż dopuszczalne %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>Nie można odczytać %1: zawiera %2 z %3 oczekiwanych pól.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>Nie można odczytać %1: pole %2 ma %3 bajtów, więcej niż dopuszczalne dla pola %4.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>; nie można zapisywać w jego katalogu, więc plik został nadpisany w miejscu i jest teraz obcięty</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>Nie można zapisać %1: udało się zapisać tylko %2 z %3 bajtów (czy dysk jest pełny?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>brak dni (&quot;Once&quot; lub dni tygodnia, np. &quot;Mon Tue Wed Thu Fri&quot;)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>dni %1 zawierają %2, które nie jest żadnym z Mon, Tue, Wed, Thu, Fri, Sat i Sun (każdy najwyżej raz, oddzielone pojedynczą spacją) ani samym &quot;Once&quot;</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>dni %1 wymieniają %2 dwukrotnie</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>długość drzemki %1 nie wynosi %2 minut</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 nie jest datą i godziną z przesunięciem względem UTC, np. &quot;2026-12-14T07:40:00+01:00&quot;</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>koniec drzemki</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>następny termin</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>plik %1 jest uszkodzony: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm działa dalej tak, jakby tego pliku nie było: alarm zadzwoni raz, a drzemka trwa %1 minut.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>obsłużony czas</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>koniec drzemki %1 nie ma obsłużonego czasu</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>koniec drzemki %1 nie mieści się w %2 minutach po obsłużonym czasie %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>jego czas do przestania dzwonienia %1 to nie Never, 5, 10 ani 30 minut</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 nie jest datą, np. &quot;2026-12-14&quot;</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>obsłużony dzień</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>pominięty dzień</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>zawiera %1 pól, a nie od %2 do %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>nie można zapewnić, że z %1 działa tylko jeden alarm: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>nie można utworzyć %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>alarm z %1 działa, ale nie odpowiada; drugi nie zostanie uruchomiony</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>drugie uruchomienie z %1 nie może połączyć się z tym: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Katalog domowy</translation>
    </message>
</context>
</TS>
