<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre o Alarm</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Horário</translation>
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
        <translation>Mensagem?</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>&amp;Definir</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>So&amp;neca</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>&amp;Nenhum som</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>&amp;Toque de alarme</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>Arquivo WAV do &amp;usuário</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>&amp;Reproduzir som</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>&amp;Reproduzir mensagem uma vez</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>Repetir mensagem a cada &amp;cinco segundos</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>Repetir mensagem a cada &amp;dez segundos</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>&amp;Mostrar mensagens padrão</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>&amp;Editar mensagens padrão</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>&amp;Conteúdo ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Como &amp;usar a ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Uma vez</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>Todos os &amp;dias</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>De &amp;segunda a sexta</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>Dias do &amp;alarme</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>Duração da s&amp;oneca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>&amp;Definir</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>&amp;Parar de tocar após</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>&amp;Tocar mesmo no mudo</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>&amp;Pular o próximo</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>Em uma da&amp;ta…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>&amp;Início suave</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>T&amp;estar som do alarme</translation>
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
        <translation>&amp;Volume do alarme</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>&amp;Verificar alarme…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>&amp;Novo alarme</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>&amp;Excluir alarme ...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>A&amp;larmes</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Excluir alarme</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>Excluir o alarme das %1?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>O som não será ouvido: a saída de som está no mudo ou baixa demais, e “Tocar mesmo no mudo” está desligado.</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>Quando toca</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>O alarme não está definido: não vai tocar.</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2, em %3 (fuso horário %4).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>“Nenhum som” está escolhido: o alarme mostra sua janela e não toca nada.</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>Não foi possível consultar a saída de som: não se sabe se está no mudo.</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>no mudo, nível %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>fora do mudo, nível %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>Será ouvido.</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>O programa vai tirar do mudo e aumentar para %1 % enquanto o alarme toca.</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>Não será ouvido: “Tocar mesmo no mudo” está desligado.</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>Pode estar baixo demais para ouvir: “Tocar mesmo no mudo” está desligado.</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>Toca em %1 (%2). %3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>Despertar da suspensão</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>Não é preciso: o alarme não está definido.</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>Ainda perguntando se o computador pode ser despertado para ele.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>O computador vai despertar da suspensão para ele.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>O computador vai despertar da suspensão para ele, por um temporizador do próprio programa.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>O computador vai despertar da suspensão para ele, pelo serviço de energia da área de trabalho.</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>O computador vai despertar da suspensão para ele, pelo auxiliar alarm-wake.</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>O computador não vai despertar para ele: o sistema não permite nenhuma das três formas (um temporizador do próprio programa, o serviço de energia da área de trabalho, o auxiliar alarm-wake). Ele só toca enquanto o computador está acordado.</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>Início com a sessão</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>A entrada de início automático está no lugar: o alarme volta depois de sair da sessão ou reiniciar.</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>A entrada de início automático está desligada nas configurações da área de trabalho: o alarme não volta depois de sair da sessão ou reiniciar.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>Outro alarme toca antes: %1 %2.</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>Alarme perdido: o das %1 deveria ter tocado às %2 de %3, enquanto o Alarm não estava em execução.</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>Atrasado: a soneca terminou às %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>Atrasado: deveria ter tocado às %1.</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>Atrasado: deveria ter tocado às %1 de %2.</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Agora %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>O computador será despertado da suspensão para este alarme.</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>Este computador não pode ser despertado para o alarme: ele só toca enquanto o computador estiver ativo.</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>O Alarm não será iniciado com a sessão para este alarme: a entrada de início automático está desativada.</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>Tocou %1 minutos às %2 sem resposta.</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

O alarme continua definido para %1, mas não foi salvo: o Alarm vai salvá-lo no próximo salvamento.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Não é possível remover %1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>contém %1 dos %2 campos de um alarme</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 está danificado: o alarme %2 (%3) não pode ser lido, pois %4. O Alarm continua sem ele.</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>O Alarm continua só com o primeiro alarme e deixa %1 como está até que você adicione um alarme.</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>Alarme das %1 tocando: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>Não foi possível tocar o som (nenhuma saída de som, ou o servidor de som não respondeu): tentando de novo a cada poucos segundos.</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (soneca até %2)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Próximo: %1 às %2</translation>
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
        <translation>ddd, d &apos;de&apos; MMM</translation>
    </message>
    <message>
        <source>Next: %1 %2 (%3 skipped)</source>
        <translation>Próximo: %1 às %2 (pulado: %3)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>Todos os dias</translation>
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
        <translation>Definido</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>O Alarm não vai iniciar sozinho com a sessão.</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>Não foi possível gravar a entrada de início automático: não há uma pasta pessoal para guardá-la. </translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>Não foi possível gravar %1: %2. </translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>Não foi possível remover %1: %2. O Alarm pode iniciar sozinho com a sessão mesmo sem nenhum alarme definido.</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>ele tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>o caminho do programa %1 não está em UTF-8, e uma entrada de área de trabalho não pode contê-lo</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>o caminho do programa %1 contém um caractere que nem todo lançador aceita como está escrito (%, \, &quot;, `, $ ou um caractere de controle), e o caminho de um link para ele também, %2</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>não é possível criar o link %1 para o programa, cujo caminho contém um caractere que nem todo lançador aceita como está escrito: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>Verificar alarme</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>Reproduz o som do alarme como ele vai tocar</translation>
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
        <translation>Experimente &apos;alarm --help&apos; para mais informações.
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
        <translation>Uso: alarm [OPÇÃO]
Um despertador para a área de trabalho: na hora definida, sua janela vem para
a frente com a sua mensagem, toca e pisca até que você o cancele.

  -h, --help       mostra esta ajuda e sai
  -v, --version    mostra a versão e sai
      --autostart  inicia em silêncio, minimizado e sem a tela inicial, como
                   faz a sessão da área de trabalho enquanto há um alarme
                   definido

Sem opções, o Alarm abre sua janela. Ele guarda suas configurações em
alarm.dat e suas mensagens padrão em message.dat, nesta pasta:
  %1
Iniciá-lo de novo enquanto ele está em execução traz o alarme em execução
para a frente.
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(nenhuma: não há uma pasta pessoal para guardá-la)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>argumento inesperado &apos;%1&apos; (o Alarm não aceita argumentos)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>Alarme em uma data</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>O dia em que o alarme toca</translation>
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
        <translation>Alarme %1 (atrasado)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>Alarme %1 perdido</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>Tocará quando o alarme que toca agora for cancelado ou posto em soneca.</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>Também na hora: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>alarm: nenhum display gráfico: inicie o Alarm em uma sessão de área de trabalho (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM é xcb e DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>não foi possível abrir o display X %1</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>Editar mensagens padrão</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Mensagem %1</translation>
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
        <translation>Arquivo WAV do usuário</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>Arquivos  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Arquivos WAV</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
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
        <translation>a pasta %1 pertence a outro usuário</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>um atributo style</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>um elemento &lt;%1&gt;</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>seus elementos se aninham em mais de %1 níveis, mais do que o visualizador consegue exibir com segurança</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>tem mais de %1 elementos, mais do que o visualizador consegue exibir em tempo hábil</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>suas tabelas se aninham em mais de %1 níveis, mais do que o visualizador consegue exibir em tempo hábil</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>contém %1, que o visualizador não exibe</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>não é um arquivo de ajuda em HTML</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>não é uma das páginas do próprio visualizador</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>não é uma página da ajuda do Alarm</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>está fora da pasta da ajuda do Alarm</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>o arquivo de ajuda %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>a página %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>O Alarm procura seu arquivo de ajuda, alarm.hlp, na pasta que contém o programa.</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>Use Voltar para retornar à página anterior.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ajuda do Alarm&lt;/h2&gt;&lt;p&gt;Não é possível exibir %1: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Ajuda do Alarm</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>Entre em contato com a Halvane Technology para mais informações</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>Entre em contato com a Halvane Technology para conhecer os títulos disponíveis no momento.</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Contabilidade Halvane Ledger</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>Livros de vendas, de compras e razão geral para a pequena empresa, com faturamento, contas a receber por vencimento e relatórios de fechamento do mês, em um só PC ou em uma pequena rede de escritório.</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>Folha de pagamento semanal e mensal para até 500 funcionários: holerites, descontos de impostos e previdência, declarações de fim de ano e arquivos de transferência bancária.</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>Títulos para casa e lazer</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>Software para casa e lazer</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>Programas fáceis para toda a família: um planejador de orçamento doméstico, um livro de receitas, uma agenda familiar e jogos educativos para crianças.</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>Controle de estoque em lojas e depósitos, com pontos de reposição, pedidos a fornecedores, etiquetas com código de barras e um relatório de avaliação.</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>Desenvolvimento de software sob medida</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>Desenvolvimento de software sob medida</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>Programas para Windows feitos de acordo com as suas necessidades, de uma única tela de entrada de dados a um sistema completo para a sua empresa, com suporte após a entrega.</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>Projeto e conversão de bancos de dados</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>Projeto e conversão de bancos de dados</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>Bancos de dados projetados para novos sistemas, e seus registros migrados de programas e formatos de arquivo antigos sem perder um único lançamento.</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>Digitalização e arquivamento de documentos</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>Digitalização e arquivamento de documentos</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>Documentos em papel digitalizados em um arquivo pesquisável em disco ou CD-ROM, para que faturas, cartas e desenhos sejam encontrados em segundos.</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>Backup e recuperação de dados</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>Backup e recuperação de dados</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>Os dados da sua empresa copiados em fita ou CD-ROM e guardados fora da empresa, e arquivos recuperados de discos danificados ou com defeito.</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Criação e hospedagem de sites</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Criação e hospedagem de sites</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>Sites projetados, criados e hospedados para a sua empresa, com endereços de e-mail no seu próprio nome e páginas que você mesmo pode atualizar.</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Software empresarial disponível para Windows</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Software doméstico disponível para Windows</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Desenvolvimento para Windows</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Arquivamento</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>Para tudo o que precisar em software e PC, fale hoje com a Halvane Technology.</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>Aceitamos os principais cartões de crédito e débito</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>&amp;Não exibir esta tela novamente</translation>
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
Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

Telefone:  %1
Fax:  %2
E-mail:  %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>Mensagens padrão</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>Mostrar alarme</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>Cancelar alarme</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>Não foi possível criar a pasta de configurações: não há uma pasta pessoal para guardá-la (HOME não está definida e o banco de dados de senhas não indica nenhuma para este usuário)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>Não foi possível criar a pasta de configurações %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>não é possível gravar no arquivo (%1) nem na sua pasta %2 (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>não é possível gravar no arquivo (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>não é possível gravar na sua pasta %1 (%2), então o arquivo não pode ser criado nela</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>ele tem %1 bytes, mais do que os %2 permitidos</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>Não foi possível ler %1: ele contém %2 dos %3 campos esperados.</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>Não foi possível ler %1: o campo %2 tem %3 bytes, mais do que os %4 que um campo pode ter.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>; não é possível gravar na sua pasta, então ele foi sobrescrito diretamente e agora está truncado</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>Não foi possível gravar %1: só foi possível gravar %2 dos seus %3 bytes (o disco está cheio?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>faltam os dias (&quot;Once&quot; ou dias da semana como &quot;Mon Tue Wed Thu Fri&quot;)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>os dias %1 contêm %2, que não é um de Mon, Tue, Wed, Thu, Fri, Sat e Sun, cada um uma só vez e separados por um espaço, nem &quot;Once&quot; sozinho</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>os dias %1 citam %2 duas vezes</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>a duração da soneca %1 não é de %2 minutos</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 não é uma data e hora com a diferença em relação ao UTC, como &quot;2026-12-14T07:40:00+01:00&quot;</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>o fim da soneca</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>o próximo horário previsto</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 está danificado: %2.</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

O Alarm continua como se ele não existisse: o alarme toca uma vez, com soneca de %1 minutos.</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>o horário já tratado</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>o fim da soneca %1 vem sem horário já tratado</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>o fim da soneca %1 não está dentro de %2 minutos após o horário já tratado %3</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>seu tempo para parar de tocar %1 não é Never, 5, 10 ou 30 minutos</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 não é uma data como &quot;2026-12-14&quot;</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>o dia já tratado</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>o dia pulado</translation>
    </message>
    <message>
        <source>date</source>
        <translation>a data</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>contém %1 campos, não de %2 a %3</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 é um link simbólico</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>não é possível garantir que só um alarme seja executado a partir de %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>não é possível criar %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>o alarme de %1 está em execução mas não responde; um segundo não será iniciado</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>um segundo início a partir de %1 não consegue alcançar este: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
</context>
</TS>
