<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni su Alarm</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>Non impostata</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Ora sveglia</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>Messaggio?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Imposta</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Posticipa</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Nessun suono</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Suoneria sveglia</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>&amp;File WAV personale</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Riproduci suono</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>&amp;Riproduci messaggio una volta</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Ripeti messaggio ogni &amp;cinque secondi</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Ripeti messaggio ogni &amp;dieci secondi</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>&amp;Mostra messaggi predefiniti</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>M&amp;odifica messaggi predefiniti</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Sommario ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Come usare la guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Alarm</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Una volta</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>&amp;Ogni giorno</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>Da &amp;lunedì a venerdì</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minuti</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 minuti</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minuti</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minuti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>&amp;Giorni della sveglia</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>Durata del &amp;posticipo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>&amp;Imposta</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Mai</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>Smetti di &amp;suonare dopo</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>Suona anche con audio &amp;escluso</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>Salta la &amp;prossima</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>In una &amp;data…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>&amp;Avvio graduale</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>&amp;Prova suono sveglia</translation>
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
        <translation>&amp;Volume della sveglia</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>&amp;Verifica sveglia…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Nuova sveglia</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>&amp;Elimina sveglia ...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>S&amp;veglie</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Elimina sveglia</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>Eliminare la sveglia delle %1?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>Il suo suono non si sentirà: l&apos;uscita audio è esclusa o troppo bassa e «Suona anche con audio escluso» è disattivato.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Quando suona</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>La sveglia non è impostata: non suonerà.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, tra %3 (fuso orario %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>È scelto «Nessun suono»: la sveglia mostra la sua finestra e non riproduce nulla.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>Non è stato possibile interrogare l&apos;uscita audio: non si sa se è esclusa.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>esclusa, livello %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>non esclusa, livello %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Si sentirà.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>Il programma toglierà l&apos;esclusione e la alzerà al %1 % mentre la sveglia suona.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>Non si sentirà: «Suona anche con audio escluso» è disattivato.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Potrebbe essere troppo basso per sentirlo: «Suona anche con audio escluso» è disattivato.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Suona su %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Risveglio dalla sospensione</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>Non serve: la sveglia non è impostata.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>Si sta ancora chiedendo se il computer può essere risvegliato per essa.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>Il computer si risveglierà dalla sospensione per essa.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>Il computer si risveglierà dalla sospensione per essa, con un timer del programma stesso.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>Il computer si risveglierà dalla sospensione per essa, tramite il servizio energetico del desktop.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>Il computer si risveglierà dalla sospensione per essa, tramite l&apos;aiutante alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>Il computer non si risveglierà per essa: il sistema non consente nessuna delle tre vie (un timer del programma stesso, il servizio energetico del desktop, l&apos;aiutante alarm-wake). Suona solo mentre il computer è acceso.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Avvio con la sessione</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>La voce di avvio automatico è presente: la sveglia torna dopo un&apos;uscita o un riavvio.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>La voce di avvio automatico è disattivata nelle impostazioni del desktop: la sveglia non tornerà dopo un&apos;uscita o un riavvio.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Un&apos;altra sveglia suona prima: %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Sveglia persa: quella delle %1 doveva suonare alle %2 di %3, mentre Alarm non era in esecuzione.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>In ritardo: il posticipo è terminato alle %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>In ritardo: doveva suonare alle %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>In ritardo: doveva suonare alle %1 di %2.</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Adesso %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>Il computer verrà riattivato dalla sospensione per questa sveglia.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Questo computer non può essere riattivato per la sveglia: suona solo mentre il computer è acceso e attivo.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm non si avvierà con la sessione per questa sveglia: la sua voce di avvio automatico è disattivata.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>Ha suonato %1 minuti alle %2 senza risposta.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

La sveglia resta impostata per le %1, ma non è stata salvata: Alarm la salverà al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>contiene %1 dei %2 campi di una sveglia</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 è danneggiato: la sveglia %2 (%3) non si può leggere, perché %4. Alarm prosegue senza di essa.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm prosegue con la sola prima sveglia e lascia %1 com’è finché non aggiungi una sveglia.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>La sveglia delle %1 sta suonando: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>Non è stato possibile riprodurre il suo suono (nessuna uscita audio, o il server audio non ha risposto): nuovo tentativo ogni pochi secondi.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>Non impostata</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (posticipata alle %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Prossima: %1 alle %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a date format: the weekday, the day and the month</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm on a date: its date, then its time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a short date format: the weekday, the day and the month, as in Fri 18 Dec</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>Next: %1 %2 (%3 skipped)</source>
        <translation>Prossima: %1 alle %2 (saltato: %3)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Ogni giorno</translation>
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
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm non si avvierà da solo con la sessione.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>Impossibile scrivere la voce di avvio automatico: non c&apos;è una cartella home in cui tenerla. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>Impossibile scrivere %1: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>Impossibile rimuovere %1: %2. Alarm potrebbe avviarsi da solo con la sessione anche se nessuna sveglia è impostata.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file normale</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>è lungo più di %1 byte</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>il percorso del programma %1 non è in UTF-8, e una voce desktop non può contenerlo</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>il percorso del programma %1 contiene un carattere che non tutti i lanciatori prendono così com&apos;è (%, \, &quot;, `, $ o un carattere di controllo), e così anche il percorso di un collegamento a esso, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>impossibile creare il collegamento %1 al programma, il cui percorso contiene un carattere che non tutti i lanciatori prendono così com&apos;è: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Verifica sveglia</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Riproduce il suono della sveglia come suonerà</translation>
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
        <translation>Usare &apos;alarm --help&apos; per ulteriori informazioni.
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
        <translation>Uso: alarm [OPZIONE]
Una sveglia per il desktop: all&apos;ora impostata la sua finestra passa in primo
piano con il messaggio, suona e lampeggia finché non la si annulla.

  -h, --help       mostra questo aiuto ed esce
  -v, --version    mostra la versione ed esce
      --autostart  si avvia in silenzio, ridotto a icona e senza la schermata
                   iniziale, come fa la sessione del desktop mentre una
                   sveglia è impostata

Senza opzioni Alarm apre la sua finestra. Conserva le impostazioni in alarm.dat
e i messaggi predefiniti in message.dat, in questa cartella:
  %1
Se lo si avvia di nuovo mentre è in esecuzione, porta in primo piano la
sveglia già attiva.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(nessuna: non c&apos;è una cartella home in cui tenerla)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>argomento inatteso &apos;%1&apos; (Alarm non accetta argomenti)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Sveglia in una data</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>Il giorno in cui suona la sveglia</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>Sveglia delle %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>Sveglia delle %1 (in ritardo)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Sveglia delle %1 persa</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Suonerà appena la sveglia che suona ora verrà annullata o posticipata.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>In attesa anche: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>alarm: nessun display grafico: avviare Alarm in una sessione desktop (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostate</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM è xcb e DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>impossibile aprire il display X %1</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Modifica messaggi predefiniti</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Messaggio %1</translation>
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
        <translation>File WAV personale</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>File  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>File WAV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>la cartella %1 appartiene a un altro utente</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>un attributo style</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>un elemento &lt;%1&gt;</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>i suoi elementi sono annidati su più di %1 livelli, più di quanti il visualizzatore possa impaginare in sicurezza</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>ha più di %1 elementi, più di quanti il visualizzatore possa impaginare in tempi ragionevoli</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>le sue tabelle sono annidate su più di %1 livelli, più di quanti il visualizzatore possa impaginare in tempi ragionevoli</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>contiene %1, che il visualizzatore non sa impaginare</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>non è un file della guida in HTML</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>non è una delle pagine proprie del visualizzatore</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>non è una pagina della guida di Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>si trova fuori dalla cartella della guida di Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>il file della guida %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>la pagina %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm cerca il file della guida, alarm.hlp, nella cartella che contiene il programma.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Usare Indietro per tornare alla pagina precedente.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guida di Alarm&lt;/h2&gt;&lt;p&gt;Impossibile mostrare %1: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Guida di Alarm</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>Per ulteriori informazioni contattare Halvane Technology</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>Contattare Halvane Technology per conoscere i titoli attualmente disponibili.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Contabilità Halvane Ledger</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Contabilità clienti, fornitori e generale per la piccola impresa, con fatturazione, scadenzario dei crediti e report di fine mese, su un solo PC o su una piccola rete d&apos;ufficio.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Paghe settimanali e mensili fino a 500 dipendenti: buste paga, trattenute fiscali e previdenziali, dichiarazioni di fine anno e file per i bonifici bancari.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Titoli per casa e tempo libero</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Software per casa e tempo libero</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Programmi semplici per tutta la famiglia: un pianificatore del bilancio familiare, un ricettario, un&apos;agenda di famiglia e giochi educativi per bambini.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Giacenze sotto controllo in negozi e magazzini, con livelli di riordino, ordini ai fornitori, etichette con codice a barre e un report di valorizzazione.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Sviluppo di software su misura</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Sviluppo di software su misura</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Programmi per Windows scritti secondo le vostre esigenze, da una singola schermata di inserimento dati a un sistema completo per la vostra azienda, con assistenza successiva.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Progettazione e conversione di database</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Progettazione e conversione di database</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Database progettati per nuovi sistemi e dati trasferiti da programmi e formati di file meno recenti senza perdere un solo record.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Digitalizzazione e archiviazione di documenti</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Digitalizzazione e archiviazione di documenti</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Documenti cartacei acquisiti in un archivio consultabile su disco o CD-ROM, per trovare fatture, lettere e disegni in pochi secondi.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Backup e recupero dei dati</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Backup e recupero dei dati</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>I dati della vostra azienda salvati su nastro o CD-ROM e conservati in un&apos;altra sede, e file recuperati da dischi danneggiati o guasti.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Progettazione e hosting di siti web</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Progettazione e hosting di siti web</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Siti web progettati, realizzati e ospitati per la vostra azienda, con indirizzi e-mail a vostro nome e pagine che potete aggiornare da soli.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Software gestionale disponibile per Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Software per la casa disponibile per Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Sviluppo per Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Per ogni esigenza di software e PC, contattate oggi stesso Halvane Technology.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Accettiamo le principali carte di credito e di debito</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>&amp;Non mostrare più questa finestra</translation>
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
Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Telefono:  %1
Fax:  %2
E-mail:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Messaggi predefiniti</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Mostra sveglia</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Annulla sveglia</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>Impossibile creare la cartella delle impostazioni: non c&apos;è una cartella home in cui tenerla (HOME non è impostata e il database delle password non ne indica nessuna per questo utente)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>Impossibile creare la cartella delle impostazioni %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una named pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un file speciale</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>non è possibile scrivere né il file (%1) né la sua cartella %2 (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>non è possibile scrivere il file (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>non è possibile scrivere nella sua cartella %1 (%2), quindi non vi si può creare il file</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file normale</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>è lungo %1 byte, più dei %2 consentiti</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>Impossibile leggere %1: contiene %2 dei %3 campi previsti.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>Impossibile leggere %1: il campo %2 è lungo %3 byte, più dei %4 consentiti per un campo.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>; non è possibile scrivere nella sua cartella, quindi è stato sovrascritto direttamente ed ora è troncato</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>Impossibile scrivere %1: è stato possibile scrivere solo %2 dei suoi %3 byte (il disco è pieno?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>mancano i giorni (&quot;Once&quot; oppure giorni della settimana come &quot;Mon Tue Wed Thu Fri&quot;)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>i giorni %1 contengono %2, che non è uno tra Mon, Tue, Wed, Thu, Fri, Sat e Sun, ciascuno una sola volta e separati da uno spazio, né &quot;Once&quot; da solo</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>i giorni %1 nominano %2 due volte</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>la durata del posticipo %1 non è di %2 minuti</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 non è una data e un&apos;ora con lo scostamento da UTC, come &quot;2026-12-14T07:40:00+01:00&quot;</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>la fine del posticipo</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>la prossima scadenza</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 è danneggiato: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm prosegue come se non ci fosse: la sveglia suona una volta, con un posticipo di %1 minuti.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>l&apos;ora già gestita</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>la fine del posticipo %1 è senza ora già gestita</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>la fine del posticipo %1 non è entro %2 minuti dopo l&apos;ora già gestita %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>il suo tempo per smettere di suonare %1 non è Never, 5, 10 o 30 minuti</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 non è una data come &quot;2026-12-14&quot;</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>il giorno già gestito</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>il giorno saltato</translation>
    </message>
    <message>
        <source>date</source>
        <translation>la data</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>contiene %1 campi, non da %2 a %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>impossibile garantire che da %1 sia in esecuzione una sola sveglia: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossibile creare %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>la sveglia di %1 è in esecuzione ma non risponde; non ne viene avviata una seconda</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>un secondo avvio da %1 non riesce a raggiungere questa istanza: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
</TS>
