<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>Non activée</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>Message&#xa0;?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>&amp;Désactiver</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Reporter</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Aucun son</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Sonnerie</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>&amp;Fichier WAV personnel</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Lire le son</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>Lire le message &amp;une fois</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Répéter le message toutes les &amp;cinq secondes</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Répéter le message toutes les &amp;dix secondes</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>&amp;Afficher les messages prédéfinis</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>&amp;Modifier les messages prédéfinis</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Sommaire ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Comment utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>&amp;Tous les jours</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>Du &amp;lundi au vendredi</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 minutes</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minutes</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minutes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>&amp;Jours d&apos;alarme</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>Durée du &amp;report</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>Ac&amp;tiver</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>Arrêter de &amp;sonner après</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>So&amp;nner même en sourdine</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>&amp;Ignorer la prochaine</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>À une &amp;date…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>&amp;Démarrage progressif</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>&amp;Tester le son de l&apos;alarme</translation>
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
        <translation>&amp;Volume de l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>&amp;Vérifier l&apos;alarme…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Nouvelle alarme</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>&amp;Supprimer l’alarme ...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>A&amp;larmes</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Supprimer l’alarme</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>Supprimer l’alarme de %1 ?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>Son son ne sera pas entendu : la sortie son est en sourdine ou trop faible, et « Sonner même en sourdine » est désactivé.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Quand elle sonne</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>L&apos;alarme n&apos;est pas réglée : elle ne sonnera pas.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, dans %3 (fuseau horaire %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>« Aucun son » est choisi : l&apos;alarme affiche sa fenêtre et ne joue rien.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>La sortie son n&apos;a pas pu être interrogée : on ne sait pas si elle est en sourdine.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>en sourdine, niveau %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>pas en sourdine, niveau %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Il sera entendu.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>Le programme la sortira de la sourdine et la montera à %1 % tant que l&apos;alarme sonne.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>Il ne sera pas entendu : « Sonner même en sourdine » est désactivé.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Il risque d&apos;être trop faible pour être entendu : « Sonner même en sourdine » est désactivé.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Joue sur %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Sortie de veille</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>Inutile : l&apos;alarme n&apos;est pas réglée.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>On demande encore si l&apos;ordinateur peut être réveillé pour elle.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>L&apos;ordinateur sortira de veille pour elle.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>L&apos;ordinateur sortira de veille pour elle, par une minuterie propre au programme.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>L&apos;ordinateur sortira de veille pour elle, par le service d&apos;énergie du bureau.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>L&apos;ordinateur sortira de veille pour elle, par l&apos;assistant alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>L&apos;ordinateur ne sortira pas de veille pour elle : le système n&apos;autorise aucune des trois voies (une minuterie propre au programme, le service d&apos;énergie du bureau, l&apos;assistant alarm-wake). Elle ne sonne que tant que l&apos;ordinateur est éveillé.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Démarrage avec la session</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>L&apos;entrée de démarrage automatique est en place : l&apos;alarme revient après une déconnexion ou un redémarrage.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>L&apos;entrée de démarrage automatique est désactivée dans les réglages du bureau : l&apos;alarme ne reviendra pas après une déconnexion ou un redémarrage.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Une autre alarme sonne plus tôt : %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Manquée&#xa0;: l&apos;alarme de %1 devait sonner le %3 à %2, alors qu&apos;Alarm n&apos;était pas lancé.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>En retard&#xa0;: le report a pris fin à %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>En retard&#xa0;: elle devait sonner à %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>En retard&#xa0;: elle devait sonner le %2 à %1.</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Il est %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>L&apos;ordinateur sortira de veille pour cette alarme.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Cet ordinateur ne peut pas sortir de veille pour l&apos;alarme&#xa0;: elle ne sonne que si l&apos;ordinateur n&apos;est pas en veille.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm ne démarrera pas avec la session pour ce réveil : son entrée de démarrage automatique est désactivée.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>A sonné %1 minutes à %2 sans réponse.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

L&apos;alarme reste activée pour %1, mais elle n&apos;est pas enregistrée&#xa0;: Alarm l&apos;enregistrera de nouveau au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>elle contient %1 des %2 champs d’une alarme</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 est endommagé : l’alarme %2 (%3) est illisible, car %4. Alarm continue sans elle.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm continue avec la première alarme seule et laisse %1 tel quel jusqu’à ce que vous ajoutiez une alarme.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>L&apos;alarme de %1 sonne&#xa0;: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>Son son n’a pas pu être joué (aucune sortie audio, ou le serveur de son n’a pas répondu) : nouvel essai toutes les quelques secondes.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>Non activée</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (reportée à %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Prochaine alarme&#xa0;: %1 à %2</translation>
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
        <translation>Prochaine alarme : %1 à %2 (%3 ignoré)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Tous les jours</translation>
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
        <translation>Activée</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm ne démarrera pas de lui-même avec la session.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>Impossible d&apos;écrire l&apos;entrée de démarrage automatique&#xa0;: il n&apos;y a pas de dossier personnel où la conserver. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>Impossible de supprimer %1&#xa0;: %2. Alarm risque de démarrer de lui-même avec la session alors qu&apos;aucune alarme n&apos;est activée.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>il fait plus de %1 octets</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>le chemin du programme %1 n&apos;est pas en UTF-8, ce qu&apos;une entrée de bureau ne peut contenir</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>le chemin du programme %1 contient un caractère que tous les lanceurs ne prennent pas tel quel (%, \, &quot;, `, $ ou un caractère de contrôle), tout comme le chemin d&apos;un lien vers lui, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>impossible de créer le lien %1 vers le programme, dont le chemin contient un caractère que tous les lanceurs ne prennent pas tel quel&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Vérifier l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Joue le son de l&apos;alarme tel qu&apos;il sonnera</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;alarm --help&apos;.
</source>
        <translation>Saisissez «&#xa0;alarm --help&#xa0;» pour plus d&apos;informations.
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
        <translation>Usage&#xa0;: alarm [OPTION]
Un réveil de bureau&#xa0;: à l&apos;heure choisie, sa fenêtre passe au premier plan
avec votre message, sonne et clignote jusqu&apos;à ce que vous la désactiviez.

  -h, --help       afficher cette aide et quitter
  -v, --version    afficher la version et quitter
      --autostart  démarrer discrètement, réduit et sans écran d&apos;accueil,
                   comme le fait la session de bureau tant qu&apos;une alarme est
                   activée

Sans option, Alarm ouvre sa fenêtre. Il garde ses réglages dans alarm.dat
et ses messages prédéfinis dans message.dat, dans ce dossier&#xa0;:
  %1
Le relancer pendant qu&apos;il tourne ramène l&apos;alarme en cours au premier plan.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(aucun&#xa0;: il n&apos;y a pas de dossier personnel où le conserver)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (Alarm n&apos;en accepte aucun)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Alarme à une date</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>Le jour où l&apos;alarme sonne</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>Alarme %1 (en retard)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Alarme %1 manquée</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Sonnera dès que l’alarme qui sonne maintenant sera annulée ou reportée.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>Également dû : %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>alarm&#xa0;: pas d&apos;affichage graphique&#xa0;: lancez Alarm dans une session de bureau (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM vaut xcb et DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>l&apos;affichage X %1 ne peut pas être ouvert</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Modifier les messages prédéfinis</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Message %1</translation>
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
        <translation>Fichier WAV personnel</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>Fichiers  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Fichiers WAV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>le dossier %1 appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>un attribut style</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>un élément &lt;%1&gt;</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>ses éléments sont imbriqués sur plus de %1 niveaux, davantage que ce que l&apos;afficheur met en page sans risque</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>on y compte plus de %1 éléments, davantage que ce que l&apos;afficheur met en page dans un délai raisonnable</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>ses tableaux sont imbriqués sur plus de %1 niveaux, davantage que ce que l&apos;afficheur met en page dans un délai raisonnable</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>on y trouve %1, que l&apos;afficheur ne met pas en page</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>ce n&apos;est pas un fichier d&apos;aide HTML</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>ce n&apos;est pas une des pages propres à l&apos;afficheur</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>ce n&apos;est pas une page de l&apos;aide d&apos;Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>son emplacement est hors du dossier de l&apos;aide d&apos;Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>le fichier d&apos;aide %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>la page %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm cherche son fichier d&apos;aide, alarm.hlp, dans le dossier qui contient le programme.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Utilisez «&#xa0;Précédent&#xa0;» pour revenir à la page d&apos;où vous venez.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Aide d&apos;Alarm&lt;/h2&gt;&lt;p&gt;Impossible d&apos;afficher %1&#xa0;: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Aide d&apos;Alarm</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>Pour plus d&apos;informations, contactez Halvane Technology</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>Contactez Halvane Technology pour connaître les titres actuellement disponibles.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Comptabilité Halvane Ledger</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Comptabilité clients, fournisseurs et générale pour la petite entreprise, avec facturation, balance âgée et états de fin de mois, sur un PC ou un petit réseau de bureau.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Paie hebdomadaire et mensuelle jusqu&apos;à 500 salariés&#xa0;: bulletins de paie, retenues d&apos;impôt et cotisations de retraite, déclarations annuelles et fichiers de virement bancaire.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Titres maison et loisirs</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Logiciels maison et loisirs</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Des programmes simples pour toute la famille&#xa0;: un gestionnaire de budget familial, un livre de recettes, un agenda familial et des jeux éducatifs pour les enfants.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Suivi des stocks dans tous les magasins et entrepôts, avec seuils de réapprovisionnement, commandes fournisseurs, étiquettes à code-barres et rapport de valorisation.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Développement de logiciels sur mesure</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Développement de logiciels sur mesure</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Des programmes Windows écrits selon vos besoins, d&apos;un simple écran de saisie à un système complet pour votre entreprise, puis suivis dans la durée.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Conception et conversion de bases de données</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Conception et conversion de bases de données</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Des bases de données conçues pour de nouveaux systèmes, et vos fiches reprises d&apos;anciens programmes et formats de fichiers sans perdre une seule entrée.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Numérisation et archivage de documents</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Numérisation et archivage de documents</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Vos dossiers papier numérisés dans une archive consultable sur disque ou CD-ROM, pour retrouver factures, lettres et plans en quelques secondes.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Sauvegarde et récupération de données</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Sauvegarde et récupération de données</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>Les données de votre entreprise sauvegardées sur bande ou CD-ROM et conservées hors site, et vos fichiers récupérés sur des disques endommagés ou en panne.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Conception et hébergement de sites web</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Conception et hébergement de sites web</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Des sites web conçus, réalisés et hébergés pour votre entreprise, avec des adresses e-mail à votre nom et des pages que vous pouvez mettre à jour vous-même.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Logiciels de gestion disponibles pour Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Logiciels grand public disponibles pour Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Développement pour Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Archivage</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Pour vos logiciels et vos PC, contactez dès aujourd&apos;hui Halvane Technology.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Principales cartes de crédit et de débit acceptées</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>&amp;Ne plus afficher cet écran</translation>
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
Tous droits réservés.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Tél.&#xa0;:  %1
Fax&#xa0;:  %2
Mél.&#xa0;:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Messages prédéfinis</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Afficher l&apos;alarme</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>Impossible de créer le dossier des réglages&#xa0;: il n&apos;y a pas de dossier personnel où le conserver (HOME n&apos;est pas défini et la base des mots de passe n&apos;en indique aucun pour cet utilisateur)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>Impossible de créer le dossier des réglages %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>le fichier n&apos;est pas accessible en écriture (%1), ni son dossier %2 (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>le fichier n&apos;est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>son dossier %1 n&apos;est pas accessible en écriture (%2), le fichier ne peut donc pas y être créé</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>il fait %1 octets, plus que les %2 autorisés</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>Impossible de lire %1&#xa0;: il contient %2 des %3 champs attendus.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>Impossible de lire %1&#xa0;: le champ %2 fait %3 octets, plus que les %4 qu&apos;un champ peut contenir.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>&#xa0;; son dossier n&apos;est pas accessible en écriture, il a donc été réécrit sur place et se trouve maintenant tronqué</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: seuls %2 de ses %3 octets ont pu être écrits (le disque est-il plein&#xa0;?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>ses jours sont absents («&#xa0;Once&#xa0;», ou des jours de la semaine comme «&#xa0;Mon Tue Wed Thu Fri&#xa0;»)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>ses jours %1 contiennent %2, qui ne fait pas partie de Mon, Tue, Wed, Thu, Fri, Sat et Sun, chacun une seule fois et séparés par une espace, ou «&#xa0;Once&#xa0;» seul</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>ses jours %1 citent %2 deux fois</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>sa durée de report %1 n&apos;est pas de %2 minutes</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 n&apos;est pas une date et une heure avec leur décalage par rapport à UTC, comme «&#xa0;2026-12-14T07:40:00+01:00&#xa0;»</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>sa fin de report</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>sa prochaine échéance</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 est endommagé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm continue comme s&apos;il n&apos;existait pas&#xa0;: l&apos;alarme sonne une fois, avec un report de %1 minutes.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>son heure traitée</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>sa fin de report %1 vient sans heure traitée</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>sa fin de report %1 n&apos;est pas dans les %2 minutes après son heure traitée %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>sa durée avant de cesser de sonner %1 n’est pas Never, 5, 10 ou 30 minutes</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 n&apos;est pas une date comme « 2026-12-14 »</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>son jour traité</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>son jour ignoré</translation>
    </message>
    <message>
        <source>date</source>
        <translation>sa date</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>il contient %1 champs, et non %2 à %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>impossible de garantir qu&apos;une seule alarme tourne depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>l&apos;alarme de %1 est lancée mais ne répond pas&#xa0;; une seconde n&apos;est pas démarrée</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>un second lancement depuis %1 ne peut pas joindre celui-ci&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
</context>
</TS>
