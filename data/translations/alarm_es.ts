<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>No activada</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>¿Mensaje?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>&amp;Desactivar</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Sin sonido</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Tono de alarma</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>&amp;Archivo WAV propio</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Reproducir sonido</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>Reproducir mensaje &amp;una vez</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Repetir mensaje cada &amp;cinco segundos</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Repetir mensaje cada &amp;diez segundos</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>&amp;Mostrar mensajes predefinidos</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>&amp;Editar mensajes predefinidos</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Contenido ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo &amp;usar la ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Una vez</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>&amp;Todos los días</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>De &amp;lunes a viernes</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 minutos</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 minutos</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minutos</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minutos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>Días de &amp;alarma</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>Tiempo de &amp;posposición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>Ac&amp;tivar</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>Dejar de sonar &amp;tras</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>S&amp;onar aunque esté silenciado</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>&amp;Omitir la siguiente</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>En una &amp;fecha…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>&amp;Inicio suave</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>&amp;Probar sonido de alarma</translation>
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
        <translation>&amp;Volumen de la alarma</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>Compro&amp;bar alarma…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Nueva alarma</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>&amp;Eliminar alarma ...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>A&amp;larmas</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Eliminar alarma</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>¿Eliminar la alarma de las %1?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>Su sonido no se oirá: la salida de sonido está silenciada o demasiado baja, y «Sonar aunque esté silenciado» está desactivado.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Cuándo suena</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>La alarma no está puesta: no sonará.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, dentro de %3 (zona horaria %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>«Sin sonido» está elegido: la alarma muestra su ventana y no reproduce nada.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>No se pudo consultar la salida de sonido: no se sabe si está silenciada.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>silenciada, nivel %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>no silenciada, nivel %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Se oirá.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>El programa quitará el silencio y la subirá al %1 % mientras suene la alarma.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>No se oirá: «Sonar aunque esté silenciado» está desactivado.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Puede que sea demasiado bajo para oírlo: «Sonar aunque esté silenciado» está desactivado.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Suena por %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Despertar de la suspensión</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>No hace falta: la alarma no está puesta.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>Aún se está preguntando si el ordenador puede despertarse para ella.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>El ordenador despertará de la suspensión para ella.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>El ordenador despertará de la suspensión para ella, con un temporizador propio del programa.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>El ordenador despertará de la suspensión para ella, mediante el servicio de energía del escritorio.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>El ordenador despertará de la suspensión para ella, mediante el ayudante alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>El ordenador no despertará para ella: el sistema no permite ninguna de las tres vías (un temporizador propio del programa, el servicio de energía del escritorio, el ayudante alarm-wake). Solo suena mientras el ordenador está despierto.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Inicio con la sesión</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>La entrada de inicio automático está en su sitio: la alarma vuelve tras cerrar la sesión o reiniciar.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>La entrada de inicio automático está desactivada en la configuración del escritorio: la alarma no volverá tras cerrar la sesión o reiniciar.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Otra alarma suena antes: %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Perdida: la alarma de las %1 debía sonar el %3 a las %2, mientras Alarm no estaba en ejecución.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>Con retraso: la posposición terminó a las %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>Con retraso: debía sonar a las %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>Con retraso: debía sonar el %2 a las %1.</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Ahora %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>El equipo saldrá de la suspensión para esta alarma.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Este equipo no puede salir de la suspensión para la alarma: solo sonará mientras el equipo no esté suspendido.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm no se iniciará con la sesión para esta alarma: su entrada de inicio automático está desactivada.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>Sonó %1 minutos a las %2 sin respuesta.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

La alarma sigue activada para las %1, pero no está guardada: Alarm la guardará de nuevo la próxima vez que guarde.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>contiene %1 de los %2 campos de una alarma</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 está dañado: no se puede leer la alarma %2 (%3), porque %4. Alarm continúa sin ella.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm continúa solo con la primera alarma y deja %1 como está hasta que añada una alarma.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>Suena la alarma de las %1: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>No se pudo reproducir su sonido (no hay salida de sonido o el servidor de sonido no respondió): se vuelve a intentar cada pocos segundos.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>No activada</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (pospuesta hasta las %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Próxima alarma: %1 a las %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a date format: the weekday, the day and the month</comment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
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
        <translation>Próxima alarma: %1 a las %2 (%3 omitido)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Todos los días</translation>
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
        <translation>Activada</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm no se iniciará solo con la sesión.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>No se puede escribir la entrada de inicio automático: no hay ninguna carpeta personal donde guardarla. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>No se puede escribir %1: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>No se puede eliminar %1: %2. Alarm podría iniciarse solo con la sesión aunque no haya ninguna alarma activada.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>la ruta del programa %1 no está en UTF-8, y una entrada de escritorio no la admite así</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>la ruta del programa %1 contiene un carácter que no todos los lanzadores toman tal cual (%, \, &quot;, `, $ o un carácter de control), y también la ruta de un enlace a él, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>no se puede crear el enlace %1 al programa, cuya ruta contiene un carácter que no todos los lanzadores toman tal cual: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Comprobar alarma</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Reproduce el sonido de la alarma tal como sonará</translation>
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
        <translation>Pruebe «alarm --help» para más información.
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
        <translation>Uso: alarm [OPCIÓN]
Un despertador de escritorio: a la hora fijada, su ventana pasa al frente
con su mensaje, suena y parpadea hasta que usted la desactive.

  -h, --help       muestra esta ayuda y termina
  -v, --version    muestra la versión y termina
      --autostart  se inicia en silencio, minimizado y sin pantalla de inicio,
                   como hace la sesión de escritorio mientras haya una alarma
                   activada

Sin opciones, Alarm abre su ventana. Guarda su configuración en alarm.dat
y sus mensajes predefinidos en message.dat, en esta carpeta:
  %1
Iniciarlo de nuevo mientras se ejecuta trae al frente la alarma en marcha.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(ninguna: no hay ninguna carpeta personal donde guardarla)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>argumento inesperado «%1» (Alarm no admite ninguno)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Alarma en una fecha</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>El día en que suena la alarma</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>Alarma %1 (con retraso)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Alarma %1 perdida</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Sonará cuando la alarma que suena ahora se desactive o se posponga.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>También pendiente: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>alarm: no graphical display: start Alarm in a desktop session (%1)
</source>
        <translation>alarm: no hay pantalla gráfica: inicie Alarm en una sesión de escritorio (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM es xcb y DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>no se puede abrir la pantalla X %1</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Editar mensajes predefinidos</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Mensaje %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Archivo WAV propio</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>Archivos  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Archivos WAV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>la carpeta %1 pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>un atributo style</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>un elemento &lt;%1&gt;</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>sus elementos se anidan en más de %1 niveles, más de los que el visor puede presentar con seguridad</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>tiene más de %1 elementos, más de los que el visor puede presentar en un tiempo razonable</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>sus tablas se anidan en más de %1 niveles, más de los que el visor puede presentar en un tiempo razonable</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>contiene %1, que el visor no presenta</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>no es un archivo de ayuda HTML</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>no es una de las páginas propias del visor</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>no es una página de la ayuda de Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>está fuera de la carpeta de la ayuda de Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>el archivo de ayuda %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>la página %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm busca su archivo de ayuda, alarm.hlp, en la carpeta que contiene el programa.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Use «Atrás» para volver a la página de la que venía.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ayuda de Alarm&lt;/h2&gt;&lt;p&gt;No se puede mostrar %1: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Ayuda de Alarm</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>Póngase en contacto con Halvane Technology para más información</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>Póngase en contacto con Halvane Technology para conocer los títulos disponibles actualmente.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Contabilidad Halvane Ledger</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Libros de ventas, de compras y mayor para la pequeña empresa, con facturación, antigüedad de saldos de clientes e informes de cierre de mes, en un PC o en una pequeña red de oficina.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Nóminas semanales y mensuales para hasta 500 empleados: recibos de salario, retenciones fiscales y de pensiones, declaraciones de fin de año y ficheros de transferencia bancaria.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Títulos de hogar y ocio</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Software de hogar y ocio</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Programas sencillos para toda la familia: un planificador del presupuesto doméstico, un recetario, una agenda familiar y juegos educativos para niños.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Control de existencias en tiendas y almacenes, con niveles de reposición, pedidos a proveedores, etiquetas con código de barras y un informe de valoración.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Desarrollo de software a medida</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Desarrollo de software a medida</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Programas para Windows hechos según sus propias necesidades, desde una sola pantalla de entrada de datos hasta un sistema completo para su empresa, con asistencia posterior.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Diseño y conversión de bases de datos</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Diseño y conversión de bases de datos</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Bases de datos diseñadas para sistemas nuevos, y sus registros trasladados desde programas y formatos de archivo antiguos sin perder ni una sola entrada.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Digitalización y archivo de documentos</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Digitalización y archivo de documentos</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Documentos en papel escaneados a un archivo con búsqueda en disco o CD-ROM, para encontrar facturas, cartas y planos en segundos.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Copia de seguridad y recuperación de datos</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Copia de seguridad y recuperación de datos</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>Los datos de su empresa copiados en cinta o CD-ROM y guardados fuera de sus instalaciones, y archivos recuperados de discos dañados o averiados.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Diseño y alojamiento de sitios web</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Diseño y alojamiento de sitios web</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Sitios web diseñados, creados y alojados para su empresa, con direcciones de correo electrónico a su nombre y páginas que puede actualizar usted mismo.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Software empresarial disponible para Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Software doméstico disponible para Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Desarrollo para Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Para todo en software y PC, contacte hoy mismo con Halvane Technology.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Se aceptan las principales tarjetas de crédito y débito</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>&amp;No volver a mostrar esta pantalla</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Copyright © 1999–2026 Halvane Technology.
All rights reserved.</source>
        <translation>Copyright © 1999–2026 Halvane Technology.
Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Teléfono:  %1
Fax:  %2
E-mail:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Mensajes predefinidos</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Mostrar alarma</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>No se puede crear la carpeta de configuración: no hay ninguna carpeta personal donde guardarla (HOME no está definida y la base de datos de contraseñas no indica ninguna para este usuario)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>No se puede crear la carpeta de configuración %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>no se puede escribir en el archivo (%1) ni en su carpeta %2 (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>no se puede escribir en el archivo (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>no se puede escribir en su carpeta %1 (%2), así que el archivo no puede crearse allí</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>ocupa %1 bytes, más de los %2 permitidos</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>No se puede leer %1: contiene %2 de los %3 campos esperados.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>No se puede leer %1: el campo %2 ocupa %3 bytes, más de los %4 que admite un campo.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>; no se puede escribir en su carpeta, así que se sobrescribió directamente y ahora está truncado</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>No se puede escribir %1: solo se pudieron escribir %2 de sus %3 bytes (¿está lleno el disco?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>faltan sus días («Once», o días de la semana como «Mon Tue Wed Thu Fri»)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>sus días %1 contienen %2, que no es ninguno de Mon, Tue, Wed, Thu, Fri, Sat y Sun, cada uno una sola vez y separados por un espacio, ni «Once» solo</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>sus días %1 nombran %2 dos veces</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>su tiempo de posposición %1 no es de %2 minutos</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 no es una fecha y hora con su desfase respecto a UTC, como «2026-12-14T07:40:00+01:00»</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>su fin de posposición</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>su próxima hora prevista</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 está dañado: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm continúa como si no existiera: la alarma suena una vez, con una posposición de %1 minutos.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>su hora ya atendida</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>su fin de aplazamiento %1 no tiene hora ya atendida</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>su fin de aplazamiento %1 no está dentro de los %2 minutos posteriores a su hora ya atendida %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>su tiempo para dejar de sonar %1 no es Never, 5, 10 ni 30 minutos</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 no es una fecha como «2026-12-14»</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>su día ya atendido</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>su día omitido</translation>
    </message>
    <message>
        <source>date</source>
        <translation>su fecha</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>contiene %1 campos, no de %2 a %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>no se puede garantizar que solo se ejecute una alarma desde %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>la alarma de %1 está en ejecución pero no responde; no se inicia una segunda</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>un segundo inicio desde %1 no puede comunicarse con este: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
</context>
</TS>
