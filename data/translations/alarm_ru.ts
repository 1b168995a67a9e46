<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>Не установлен</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>Текст?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Текст сообщения</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Завести</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>&amp;Выключить</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Отложить</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Информация</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Без звука</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Сигнал будильника</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>Свой &amp;звуковой файл</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Прослушать</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>Сигнал &amp;один раз</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Повторять сигнал каждые &amp;5 секунд</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Повторять сигнал каждые &amp;10 секунд</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>&amp;Показать стандартные сообщения</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>&amp;Изменить стандартные сообщения</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Содержание...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Один раз</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>&amp;Каждый день</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>С &amp;понедельника по пятницу</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 минут</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 минут</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 минут</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 минут</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>&amp;Дни будильника</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>От&amp;ложить на</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>З&amp;авести</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Никогда</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>Остановить &amp;звонок через</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>Звонить, даже если звук &amp;выключен</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>Пропустить с&amp;ледующий</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>В &amp;выбранный день…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>Плавное &amp;нарастание</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>&amp;Тест звука будильника</translation>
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
        <translation>&amp;Громкость будильника</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>Проверить &amp;будильник…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Новый будильник</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>&amp;Удалить будильник...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>&amp;Будильники</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Удалить будильник</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>Удалить будильник на %1?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>Его звук не будет слышен: звуковой выход выключен или слишком тихий, а «Звонить, даже если звук выключен» отключено.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Когда зазвонит</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>Будильник не установлен: он не зазвонит.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, через %3 (часовой пояс %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>Выбрано «Без звука»: будильник покажет своё окно и ничего не воспроизведёт.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>Не удалось опросить звуковой выход: неизвестно, выключен ли звук.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>звук выключен, уровень %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>звук включён, уровень %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Он будет слышен.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>Пока будильник звонит, программа включит звук и поднимет его до %1 %.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>Его не будет слышно: «Звонить, даже если звук выключен» отключено.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Он может быть слишком тихим: «Звонить, даже если звук выключен» отключено.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Играет через %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Выход из сна</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>Не нужно: будильник не установлен.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>Ещё выясняется, можно ли разбудить компьютер для него.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>Компьютер выйдет из сна для него.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>Компьютер выйдет из сна для него по собственному таймеру программы.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>Компьютер выйдет из сна для него с помощью службы питания рабочего стола.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>Компьютер выйдет из сна для него с помощью помощника alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>Компьютер не выйдет из сна для него: система не разрешает ни один из трёх способов (собственный таймер программы, служба питания рабочего стола, помощник alarm-wake). Он звонит, только пока компьютер не спит.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Запуск вместе с сеансом</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>Запись автозапуска на месте: будильник вернётся после выхода из сеанса или перезагрузки.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>Запись автозапуска отключена в настройках рабочего стола: будильник не вернётся после выхода из сеанса или перезагрузки.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Другой будильник зазвонит раньше: %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Пропущен сигнал: будильник на %1 должен был сработать в %2 (%3), когда Alarm не был запущен.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>С опозданием: отсрочка закончилась в %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>С опозданием: сигнал был назначен на %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>С опозданием: сигнал был назначен на %1 (%2).</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Сейчас %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>Компьютер выйдет из спящего режима, чтобы подать этот сигнал.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Этот компьютер нельзя вывести из спящего режима для сигнала: будильник звонит, только пока компьютер не спит.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm не запустится вместе с сеансом для этого будильника: его запись автозапуска выключена.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>Звонил %1 минут в %2 без ответа.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

Будильник по-прежнему заведён на %1, но не сохранён: Alarm сохранит его при следующем сохранении.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Не удаётся удалить %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>в нём %1 из %2 полей будильника</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 повреждён: будильник %2 (%3) не читается, так как %4. Alarm продолжает без него.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm продолжает только с первым будильником и оставляет %1 как есть, пока вы не добавите будильник.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>Звонит будильник на %1: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>Не удалось воспроизвести звук (нет устройства вывода звука или звуковой сервер не ответил): повторная попытка каждые несколько секунд.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>Не установлен</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (отложен до %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Следующий сигнал: %1, %2</translation>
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
        <translation>Следующий сигнал: %1, %2 (пропуск: %3)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Каждый день</translation>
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
        <translation>Заведён</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm не будет запускаться сам при входе в сеанс.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>Не удаётся записать элемент автозапуска: нет домашней папки, где его хранить. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>Не удаётся записать %1: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>Не удаётся удалить %1: %2. Alarm может запуститься сам при входе в сеанс, хотя будильник не заведён.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>это %1, а не обычный файл</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>его размер больше %1 байт</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>путь к программе %1 не в UTF-8, а запись рабочего стола не может такой содержать</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>путь к программе %1 содержит символ, который не всякая программа запуска понимает буквально (%, \, &quot;, `, $ или управляющий символ), как и путь ссылки на неё, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>не удаётся создать ссылку %1 на программу, путь к которой содержит символ, который не всякая программа запуска понимает буквально: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Проверить будильник</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Проверка</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Воспроизводит звук будильника так, как он прозвучит</translation>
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
        <translation>Попробуйте «alarm --help».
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
        <translation>Использование: alarm [ПАРАМЕТР]
Будильник для рабочего стола: в заданное время его окно выходит на передний
план с вашим сообщением, звонит и мигает, пока вы его не выключите.

  -h, --help       показать эту справку и выйти
  -v, --version    показать версию и выйти
      --autostart  запуститься тихо, свёрнутым и без заставки, как это делает
                   сеанс рабочего стола, пока будильник заведён

Без параметров Alarm открывает своё окно. Настройки хранятся в alarm.dat,
а стандартные сообщения — в message.dat, в этой папке:
  %1
Повторный запуск во время работы выводит будильник на передний план.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(нет: отсутствует домашняя папка, где её разместить)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>лишний аргумент «%1» (Alarm не принимает аргументов)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Будильник на дату</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>День, в который звонит будильник</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>Будильник %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>Будильник %1 (с опозданием)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Пропущен будильник %1</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Зазвонит, когда звонящий сейчас будильник будет отменён или отложен.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>Также пора: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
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
        <translation>alarm: нет графического дисплея: запустите Alarm в сеансе рабочего стола (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM равна xcb, а DISPLAY не задана</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>не удаётся открыть X-дисплей %1</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Правка стандартных сообщений</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Сообщение %1</translation>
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
        <translation>Свой звуковой файл</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>Файлы  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Файлы WAV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>папка %1 принадлежит другому пользователю</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>атрибут style</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>элемент &lt;%1&gt;</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>вложенность элементов превышает %1 уровней — больше, чем просмотрщик может безопасно отобразить</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>в тексте более %1 элементов — больше, чем просмотрщик успеет отобразить за разумное время</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>вложенность таблиц превышает %1 уровней — больше, чем просмотрщик успеет отобразить за разумное время</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>в тексте есть %1, который просмотрщик не отображает</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>это не файл справки в формате HTML</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>это не одна из собственных страниц просмотрщика</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>это не страница справки Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>путь ведёт за пределы папки справки Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>файл справки %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>страницу %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm ищет свой файл справки alarm.hlp в папке, где находится программа.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Нажмите «Назад», чтобы вернуться на предыдущую страницу.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Справка Alarm&lt;/h2&gt;&lt;p&gt;Невозможно показать %1: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Справка Alarm</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>За подробностями обращайтесь в Halvane Technology</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>О программах, доступных сейчас, узнавайте в Halvane Technology.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Бухгалтерия Halvane Ledger</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Книги продаж и покупок и главная книга для малого бизнеса: выставление счетов, учёт просроченной дебиторской задолженности и отчёты на конец месяца — на одном ПК или в небольшой офисной сети.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Еженедельный и ежемесячный расчёт зарплаты для штата до 500 сотрудников: расчётные листки, налоговые и пенсионные удержания, годовая отчётность и файлы банковских переводов.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Программы для дома и досуга</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Программы для дома и досуга</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Простые программы для всей семьи: планировщик домашнего бюджета, книга рецептов, семейный органайзер и обучающие игры для детей.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Учёт запасов по магазинам и складам: точки перезаказа, заказы поставщикам, этикетки со штрихкодом и отчёт об оценке запасов.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Разработка программ на заказ</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Разработка программ на заказ</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Программы для Windows, написанные под ваши требования, — от одного экрана ввода данных до законченной системы для вашего бизнеса — с последующей поддержкой.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Проектирование и перенос баз данных</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Проектирование и перенос баз данных</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Базы данных для новых систем и перенос ваших записей из старых программ и форматов файлов, не теряя ни одной записи.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Сканирование и архивация документов</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Сканирование и архивация документов</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Бумажные документы сканируются в архив с поиском на диске или компакт-диске, и счета, письма и чертежи находятся за секунды.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Резервное копирование данных</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Резервное копирование и восстановление данных</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>Резервные копии данных вашей компании на ленте или компакт-диске с хранением вне офиса, а также восстановление файлов с повреждённых или вышедших из строя дисков.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Создание и размещение веб-сайтов</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Создание и размещение веб-сайтов</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Веб-сайты для вашего бизнеса: дизайн, разработка и размещение, с адресами электронной почты на вашем собственном домене и страницами, которые вы можете обновлять сами.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Программы для бизнеса под Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Программы для дома под Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Разработка для Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Архивация</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Всё для программ и ПК — обращайтесь в Halvane Technology сегодня же.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Принимаем все основные кредитные и дебетовые карты</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>&amp;Больше не показывать это окно</translation>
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
        <translation>© 1999–2026 Halvane Technology.
Все права защищены.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Телефон:  %1
Факс:  %2
E-mail:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Стандартные сообщения</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Показать будильник</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Выключить</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>Не удаётся создать папку настроек: нет домашней папки, где её разместить (HOME не задана, а в базе учётных записей она для этого пользователя не указана)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>Не удаётся создать папку настроек %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>специальный файл</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>файл недоступен для записи (%1), как и его папка %2 (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>файл недоступен для записи (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>папка %1 недоступна для записи (%2), поэтому в ней нельзя создать файл</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>это %1, а не обычный файл</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>его размер — %1 байт, больше допустимых %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>Не удаётся прочитать %1: в нём %2 полей из ожидаемых %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>Не удаётся прочитать %1: длина поля %2 — %3 байт, больше допустимых для поля %4.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>; папка недоступна для записи, поэтому файл записывался на месте и теперь обрезан</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>Не удаётся записать %1: записано только %2 из %3 байт (диск заполнен?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>не указаны дни («Once» или дни недели, например «Mon Tue Wed Thu Fri»)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>дни %1 содержат %2, а допустимы только Mon, Tue, Wed, Thu, Fri, Sat и Sun (каждый не более одного раза, через один пробел) или одно слово «Once»</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>в днях %1 дважды указан %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>интервал отсрочки %1 не равен %2 минутам</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 — не дата и время со смещением от UTC вида «2026-12-14T07:40:00+01:00»</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>время окончания отсрочки</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>время следующего сигнала</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>Файл %1 повреждён: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm продолжит работу так, будто этого файла нет: будильник сработает один раз, с отсрочкой на %1 минут.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>время, до которого сигнал обработан</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>конец отсрочки %1 указан без времени обработки</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>конец отсрочки %1 не попадает в %2 минут после времени обработки %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>его время до остановки звонка %1 — не Never, 5, 10 или 30 минут</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 — не дата вида «2026-12-14»</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>обработанный день</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>пропускаемый день</translation>
    </message>
    <message>
        <source>date</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>в нём %1 полей, а не от %2 до %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 является символической ссылкой</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>не удаётся гарантировать, что из %1 запущен только один будильник: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>не удаётся создать %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>будильник из %1 запущен, но не отвечает; второй экземпляр не запускается</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>повторный запуск из %1 не сможет связаться с этим экземпляром: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
</context>
</TS>
