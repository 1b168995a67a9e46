<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>闹钟时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>提醒内容？</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>提醒内容</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>设置闹钟(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>取消闹钟(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>稍后提醒(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>无声音(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>闹钟铃声(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>自定义 WAV 文件(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>试听(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>只响一次(&amp;P)</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>每 5 秒重复一次(&amp;F)</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>每 10 秒重复一次(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>显示预设消息(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>编辑预设消息(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>目录(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>如何使用帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>仅一次(&amp;O)</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>每天(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>周一至周五(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 分钟</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 分钟</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 分钟</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 分钟</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>响铃日(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>稍后提醒间隔(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>设置闹钟(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>从不(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>自动停止响铃(&amp;S)</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>静音时也响铃(&amp;M)</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>跳过下一次(&amp;N)</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>指定日期(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>渐强开始(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>测试闹钟铃声(&amp;T)</translation>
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
        <translation>闹钟音量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>检查闹钟(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>新建闹钟(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>删除闹钟(&amp;D)...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>闹钟(&amp;L)</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>删除闹钟</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>删除 %1 的闹钟?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>它的声音将听不到：声音输出已静音或音量太小，且“静音时也响铃”已关闭。</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>何时响铃</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>闹钟未设置：不会响铃。</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2，%3后（时区 %4）。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>已选择“无声音”：闹钟只显示窗口，不播放声音。</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>无法查询声音输出：不知道它是否静音。</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>已静音，音量 %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>未静音，音量 %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>能听到。</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>闹钟响铃时，程序会取消静音并把音量调到 %1 %。</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>将听不到：“静音时也响铃”已关闭。</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>可能太小声而听不到：“静音时也响铃”已关闭。</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>在 %1 上播放（%2）。%3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>从睡眠中唤醒</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>不需要：闹钟未设置。</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>仍在询问能否为它唤醒计算机。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>计算机会为它从睡眠中唤醒。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>计算机会为它从睡眠中唤醒，通过程序自己的定时器。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>计算机会为它从睡眠中唤醒，通过桌面的电源服务。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>计算机会为它从睡眠中唤醒，通过辅助程序 alarm-wake。</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>计算机不会为它唤醒：系统不允许三种方式中的任何一种（程序自己的定时器、桌面的电源服务、辅助程序 alarm-wake）。只有在计算机醒着时才会响铃。</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>随会话启动</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>自动启动项已就位：注销或重启后闹钟会回来。</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>自动启动项已在桌面设置中关闭：注销或重启后闹钟不会回来。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a wait in two parts</comment>
        <extracomment>How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Another alarm rings sooner: %1 %2.</source>
        <translation>另一个闹钟会更早响：%1 %2。</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>错过的闹钟：%1 的闹钟本应在 %3 %2 响起，当时 Alarm 没有运行。</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>延迟：稍后提醒已于 %1 结束。</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>延迟：原定于 %1 响铃。</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>延迟：原定于 %2 %1 响铃。</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>现在 %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>计算机将从睡眠中唤醒，以便响起此闹钟。</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>无法为闹钟唤醒这台计算机：只有在计算机未处于睡眠状态时，闹钟才会响起。</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>Alarm 不会随会话启动以响此闹钟：其自动启动项已关闭。</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>%2 响铃 %1 分钟，无人应答。</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

闹钟仍设置在 %1，但尚未保存：Alarm 会在下次保存时再次保存它。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>无法删除 %1:%2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>它只有闹钟 %2 个字段中的 %1 个</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 已损坏:无法读取闹钟 %2 (%3),因为%4。Alarm 将在没有它的情况下继续。</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm 仅以第一个闹钟继续,并保留 %1 原样,直到您添加闹钟。</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>%1 的闹钟正在响铃：%2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>无法播放其声音（没有声音输出，或声音服务器没有应答）：每隔几秒重试一次。</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1（已推迟到 %2）</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>下次：%1 %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a date format: the weekday, the day and the month</comment>
        <translation>M月d日 dddd</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm on a date: its date, then its time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a short date format: the weekday, the day and the month, as in Fri 18 Dec</comment>
        <translation>M月d日 ddd</translation>
    </message>
    <message>
        <source>Next: %1 %2 (%3 skipped)</source>
        <translation>下次：%1 %2（跳过%3）</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>一次</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>每天</translation>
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
        <translation>已设置</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm 将不会随会话自动启动。</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>无法写入自动启动项：没有可存放它的主文件夹。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>无法删除 %1：%2。即使没有设置闹钟，Alarm 也可能随会话自动启动。</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>它是%1，而不是普通文件</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>它超过了 %1 字节</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>程序路径 %1 不是 UTF-8 编码，桌面条目无法容纳</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>程序路径 %1 含有并非所有启动器都按原样接受的字符（%、\、&quot;、`、$ 或控制字符），指向它的链接路径 %2 也是如此</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>无法创建指向程序的链接 %1（程序路径含有并非所有启动器都按原样接受的字符）：%2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>检查闹钟</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>按响铃时的样子播放闹钟声音</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;alarm --help&apos;.
</source>
        <translation>请尝试“alarm --help”。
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
        <translation>用法：alarm [选项]
桌面闹钟：到了设定的时间，它的窗口会带着您的消息来到最前面，
响铃并闪烁，直到您取消为止。

  -h, --help       显示此帮助并退出
  -v, --version    显示版本信息并退出
      --autostart  安静地启动：最小化，且不显示启动画面；
                   设置了闹钟时，桌面会话就是这样启动它的

不带选项时，Alarm 会打开它的窗口。它的设置保存在 alarm.dat 中，
预设消息保存在 message.dat 中，都位于此文件夹：
  %1
在运行期间再次启动它，会把正在运行的闹钟调到最前面。
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>（无：没有可存放它的主文件夹）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>多余的参数“%1”（Alarm 不接受参数）</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>指定日期的闹钟</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>闹钟响铃的日期</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>闹钟 %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>闹钟 %1（延迟）</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>错过了闹钟 %1</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>当前正在响的闹钟被取消或稍后提醒后即响起。</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>同时到时：%1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>alarm: no graphical display: start Alarm in a desktop session (%1)
</source>
        <translation>alarm: 没有图形显示：请在桌面会话中启动 Alarm（%1）
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY 和 WAYLAND_DISPLAY 均未设置</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM 为 xcb，但未设置 DISPLAY</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>无法打开 X 显示 %1</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>编辑预设消息</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>消息 %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>自定义 WAV 文件</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>文件  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>文件夹 %1 属于另一个用户</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>a style attribute</source>
        <translation>style 属性</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; element</source>
        <translation>&lt;%1&gt; 元素</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>其元素嵌套超过 %1 层，超出了查看器可以安全排版的深度</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>其中的元素超过 %1 个，超出了查看器能及时排版的数量</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>其中的表格嵌套超过 %1 层，超出了查看器能及时排版的深度</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>其中含有查看器不支持排版的 %1</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>它不是 HTML 帮助文件</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>它不是查看器自带的页面</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>它不是 Alarm 帮助中的页面</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>它位于 Alarm 帮助文件夹之外</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>帮助文件 %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>页面 %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm 会在程序所在的文件夹中查找它的帮助文件 alarm.hlp。</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>点击“后退”可返回之前的页面。</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alarm 帮助&lt;/h2&gt;&lt;p&gt;无法显示%1：%2。&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Alarm 帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>欲了解详情，请联系 Halvane Technology</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>欲了解目前在售的产品，请联系 Halvane Technology。</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Halvane Ledger 会计软件</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>面向小型企业的销售、采购和总分类账，提供开具发票、应收账款账龄分析和月末报表等功能，可在单台电脑或小型办公网络上使用。</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>可为最多 500 名员工按周或按月计算工资：工资单、税款和养老金扣缴、年终申报以及银行转账文件。</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>家庭与休闲软件</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>家庭与休闲软件</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>适合全家人的简单易用的程序：家庭预算规划、菜谱、家庭日程管理以及儿童学习游戏。</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>跨门店和仓库跟踪库存，支持再订货点、供应商订单、条形码标签和库存估值报表。</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>定制软件开发</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>定制软件开发</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>按您的需求编写 Windows 程序，从单个数据录入界面到完整的业务系统，并提供后续支持。</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>数据库设计与转换</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>数据库设计与转换</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>为新系统设计数据库，并将您的记录从旧程序和旧文件格式中迁移过来，不丢失任何一条。</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>文档扫描与归档</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>文档扫描与归档</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>将纸质文件扫描成可检索的档案，存放在磁盘或光盘上，发票、信函和图纸几秒钟就能找到。</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>数据备份与恢复</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>数据备份与恢复</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>将贵公司的数据备份到磁带或光盘并异地保存，还可从损坏或出现故障的磁盘中恢复文件。</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>网站设计与托管</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>网站设计与托管</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>为您的企业设计、制作并托管网站，提供使用您自己名称的电子邮件地址，以及您可以自行更新的页面。</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>适用于 Windows 的商业软件</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>适用于 Windows 的家用软件</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Windows 软件开发</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>无论需要什么软件和电脑服务，今天就联系 Halvane Technology。</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>接受各大信用卡和借记卡</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>不再显示此窗口(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Copyright © 1999–2026 Halvane Technology.
All rights reserved.</source>
        <translation>© 1999–2026 Halvane Technology。
版权所有，保留所有权利。</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

电话：%1
传真：%2
邮箱：%3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>预设消息</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>显示闹钟</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>取消闹钟</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>无法创建设置文件夹：没有可存放它的主文件夹（未设置 HOME，密码数据库中也没有为该用户指定主文件夹）</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>无法创建设置文件夹 %1：%2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊文件</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>文件不可写（%1），其文件夹 %2 也不可写（%3）</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>文件不可写（%1）</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>其文件夹 %1 不可写（%2），因此无法在其中创建该文件</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>它是%1，而不是普通文件</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>它有 %1 字节，超过了允许的 %2 字节</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>无法读取 %1：其中只有 %2 个字段，应有 %3 个。</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>无法读取 %1：第 %2 个字段长 %3 字节，超过了一个字段允许的 %4 字节。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>；其文件夹不可写，因此文件是就地写入的，现已被截断</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>无法写入 %1：%3 字节中只写入了 %2 字节（磁盘已满？）%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>缺少日期（“Once”，或者像“Mon Tue Wed Thu Fri”这样的星期）</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>其日期 %1 中含有 %2，它既不是 Mon、Tue、Wed、Thu、Fri、Sat、Sun 之一（每个只出现一次，以一个空格分隔），也不是单独的“Once”</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>其日期 %1 中 %2 出现了两次</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>其稍后提醒间隔 %1 不是 %2 分钟</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>其%1 %2 不是带有 UTC 偏移量的日期时间，例如“2026-12-14T07:40:00+01:00”</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>稍后提醒结束时间</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>下次响铃时间</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 已损坏：%2。</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm 将当作该文件不存在而继续运行：闹钟只响一次，稍后提醒间隔为 %1 分钟。</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>已处理时间</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>其贪睡结束时间 %1 缺少已处理时间</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>其贪睡结束时间 %1 不在已处理时间 %3 之后的 %2 分钟内</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>其停止响铃时间 %1 不是 Never、5、10 或 30 分钟</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>其%1 %2 不是日期，例如“2026-12-14”</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>已处理日期</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>跳过的日期</translation>
    </message>
    <message>
        <source>date</source>
        <translation>指定日期</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>它有 %1 个字段,而不是 %2 到 %3 个</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符号链接</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>无法确保从 %1 只运行一个闹钟：%2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>%1 的闹钟正在运行但没有响应；不再启动第二个</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>从 %1 再次启动时将无法联系到此实例：%2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
</context>
</TS>
