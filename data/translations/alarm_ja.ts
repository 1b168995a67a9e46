<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>設定時刻</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Message ?</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>セット(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Alarm</source>
        <translation>解除(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>スヌーズ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;No Sound</source>
        <translation>音なし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Alarm Call</source>
        <translation>アラーム音(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;User Wave File</source>
        <translation>ユーザー指定の WAV ファイル(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Play Sound</source>
        <translation>試聴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Play Message Once</source>
        <translation>1 回だけ鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Five Seconds</source>
        <translation>5 秒ごとに繰り返す(&amp;F)</translation>
    </message>
    <message>
        <source>Repeat Message Every &amp;Ten Seconds</source>
        <translation>10 秒ごとに繰り返す(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Display Standard Messages</source>
        <translation>定型メッセージを表示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit Standard Messages</source>
        <translation>定型メッセージを編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Contents ...</source>
        <translation>目次(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>ヘルプの使い方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>1 回のみ(&amp;O)</translation>
    </message>
    <message>
        <source>Every &amp;Day</source>
        <translation>毎日(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Monday to Friday</source>
        <translation>月曜日～金曜日(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 分</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 分</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 分</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 分</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Alarm Days</source>
        <translation>アラームの曜日(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;nooze Length</source>
        <translation>スヌーズ間隔(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Set &amp;Alarm</source>
        <extracomment>The button&apos;s access key must differ from those of the menu bar&apos;s titles and of the other buttons.</extracomment>
        <translation>セット(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>止めない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Stop Ringing After</source>
        <translation>自動で鳴り止む時間(&amp;S)</translation>
    </message>
    <message>
        <source>Ring Even When &amp;Muted</source>
        <translation>ミュート時も鳴らす(&amp;M)</translation>
    </message>
    <message>
        <source>Skip &amp;Next</source>
        <translation>次回をスキップ(&amp;N)</translation>
    </message>
    <message>
        <source>On a Dat&amp;e…</source>
        <translation>日付を指定(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Gentle Start</source>
        <translation>だんだん大きく(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Test Alarm Sound</source>
        <translation>アラーム音のテスト(&amp;T)</translation>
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
        <translation>アラームの音量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check Alarm…</source>
        <translation>アラームの確認(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;New Alarm</source>
        <translation>新しいアラーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete Alarm ...</source>
        <translation>アラームを削除(&amp;D)...</translation>
    </message>
    <message>
        <source>A&amp;larms</source>
        <extracomment>The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of the window&apos;s buttons.</extracomment>
        <translation>アラーム(&amp;L)</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>アラームを削除</translation>
    </message>
    <message>
        <source>Delete the alarm for %1?</source>
        <translation>%1 のアラームを削除しますか?</translation>
    </message>
</context>
<context>
    <name>AlarmCheck</name>
    <message>
        <source>Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.</source>
        <translation>音は聞こえません: 音声出力がミュートか小さすぎ、「ミュート時も鳴らす」がオフです。</translation>
    </message>
    <message>
        <source>When it rings</source>
        <translation>鳴る時刻</translation>
    </message>
    <message>
        <source>The alarm is not set: it will not ring.</source>
        <translation>アラームは設定されていません: 鳴りません。</translation>
    </message>
    <message>
        <source>%1 %2, in %3 (time zone %4).</source>
        <translation>%1 %2、あと %3（タイムゾーン %4）。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音</translation>
    </message>
    <message>
        <source>No Sound is chosen: the alarm shows its window and plays nothing.</source>
        <translation>「音なし」が選ばれています: アラームはウィンドウを表示するだけで、音は鳴りません。</translation>
    </message>
    <message>
        <source>The sound output could not be asked: whether it is muted is not known.</source>
        <translation>音声出力に問い合わせできませんでした: ミュートかどうかは不明です。</translation>
    </message>
    <message>
        <source>muted, level %1 %</source>
        <translation>ミュート、音量 %1 %</translation>
    </message>
    <message>
        <source>not muted, level %1 %</source>
        <translation>ミュートなし、音量 %1 %</translation>
    </message>
    <message>
        <source>It will be heard.</source>
        <translation>聞こえます。</translation>
    </message>
    <message>
        <source>The program will unmute it and raise it to %1 % while the alarm rings.</source>
        <translation>アラームが鳴っている間、プログラムがミュートを解除し、音量を %1 % に上げます。</translation>
    </message>
    <message>
        <source>It will not be heard: Ring Even When Muted is off.</source>
        <translation>聞こえません: 「ミュート時も鳴らす」がオフです。</translation>
    </message>
    <message>
        <source>It may be too quiet to hear: Ring Even When Muted is off.</source>
        <translation>小さすぎて聞こえないかもしれません: 「ミュート時も鳴らす」がオフです。</translation>
    </message>
    <message>
        <source>Plays on %1 (%2). %3</source>
        <translation>%1 で再生（%2）。%3</translation>
    </message>
    <message>
        <source>Waking from sleep</source>
        <translation>スリープからの復帰</translation>
    </message>
    <message>
        <source>Not needed: the alarm is not set.</source>
        <translation>不要です: アラームは設定されていません。</translation>
    </message>
    <message>
        <source>Still asking whether the computer can be woken for it.</source>
        <translation>このアラームのためにコンピューターを復帰できるか問い合わせ中です。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it.</source>
        <translation>このアラームのためにコンピューターはスリープから復帰します。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by a timer of the program&apos;s own.</source>
        <translation>このアラームのためにコンピューターはスリープから復帰します（プログラム自身のタイマーによる）。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the desktop&apos;s power service.</source>
        <translation>このアラームのためにコンピューターはスリープから復帰します（デスクトップの電源サービスによる）。</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for it, by the helper alarm-wake.</source>
        <translation>このアラームのためにコンピューターはスリープから復帰します（ヘルパー alarm-wake による）。</translation>
    </message>
    <message>
        <source>The computer will not wake for it: the system allows none of the three ways (a timer of the program&apos;s own, the desktop&apos;s power service, the helper alarm-wake). It rings only while the computer is awake.</source>
        <translation>このアラームのためにコンピューターは復帰しません: システムが 3 つの方法（プログラム自身のタイマー、デスクトップの電源サービス、ヘルパー alarm-wake）のどれも許可していません。コンピューターが起きている間だけ鳴ります。</translation>
    </message>
    <message>
        <source>Starting with the session</source>
        <translation>セッションとともに起動</translation>
    </message>
    <message>
        <source>The autostart entry is in place: the alarm comes back after a logout or a restart.</source>
        <translation>自動起動エントリーがあります: ログアウトや再起動のあともアラームは戻ります。</translation>
    </message>
    <message>
        <source>The autostart entry is turned off in the desktop&apos;s settings: the alarm will not come back after a logout or a restart.</source>
        <translation>自動起動エントリーがデスクトップの設定でオフになっています: ログアウトや再起動のあと、アラームは戻りません。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long until the alarm rings</comment>
        <translation>
            <numerusform>%n分</numerusform>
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
        <translation>別のアラームが先に鳴ります: %1 %2。</translation>
    </message>
</context>
<context>
    <name>AlarmController</name>
    <message>
        <source>Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.</source>
        <translation>見逃したアラーム: %1 のアラームは %3 %2 に鳴る予定でしたが、そのとき Alarm は起動していませんでした。</translation>
    </message>
    <message>
        <source>Late: the snooze ended at %1.</source>
        <translation>遅延: スヌーズは %1 に終了していました。</translation>
    </message>
    <message>
        <source>Late: it was due at %1.</source>
        <translation>遅延: %1 に鳴る予定でした。</translation>
    </message>
    <message>
        <source>Late: it was due at %1 on %2.</source>
        <translation>遅延: %2 %1 に鳴る予定でした。</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>現在 %1</translation>
    </message>
    <message>
        <source>The computer will wake from sleep for this alarm.</source>
        <translation>このアラームのために、コンピューターはスリープから復帰します。</translation>
    </message>
    <message>
        <source>This computer cannot be woken for the alarm: it rings only while the computer is awake.</source>
        <translation>このコンピューターはアラームのためにスリープから復帰できません。アラームはコンピューターが起動している間だけ鳴ります。</translation>
    </message>
    <message>
        <source>Alarm will not start with the session for this alarm: its autostart entry is turned off.</source>
        <translation>この目覚ましのために Alarm がセッションと一緒に起動することはありません: 自動起動の項目がオフになっています。</translation>
    </message>
    <message>
        <source>Rang %1 minutes at %2 without an answer.</source>
        <extracomment>%1 is 5, 10 or 30; %2 the time it began ringing.</extracomment>
        <translation>%2 に %1 分間鳴りましたが、応答がありませんでした。</translation>
    </message>
</context>
<context>
    <name>AlarmFiles</name>
    <message>
        <source>

The alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.</source>
        <translation>

アラームは %1 にセットされたままですが、保存されていません。次回の保存時に Alarm が改めて保存します。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>it holds %1 of the %2 fields an alarm has</source>
        <translation>アラームの %2 個の欄のうち %1 個しかありません</translation>
    </message>
    <message>
        <source>%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on without it.</source>
        <extracomment>%1 the file, %2 the alarm&apos;s number in the Alarms menu, %3 its time, %4 what is wrong.</extracomment>
        <translation>%1 は壊れています: アラーム %2 (%3) を読めません (%4)。Alarm はそれなしで続けます。</translation>
    </message>
    <message>
        <source>Alarm goes on with the first alarm alone, and leaves %1 as it is until you add an alarm.</source>
        <translation>Alarm は最初のアラームだけで続け、アラームを追加するまで %1 をそのままにします。</translation>
    </message>
</context>
<context>
    <name>AlarmRinging</name>
    <message>
        <source>Alarm ringing for %1: %2</source>
        <translation>%1 のアラームが鳴っています: %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>a late note after the ringing description</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Its sound could not be played (no sound output, or the sound server did not answer): trying again every few seconds.</source>
        <translation>音を再生できませんでした (音声出力がないか、サウンドサーバーが応答しませんでした)。数秒ごとに再試行します。</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1 (snoozed to %2)</source>
        <translation>%1 (%2 までスヌーズ)</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>次回: %1 %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a date format: the weekday, the day and the month</comment>
        <translation>M月d日 (dddd)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm on a date: its date, then its time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a short date format: the weekday, the day and the month, as in Fri 18 Dec</comment>
        <translation>M月d日(ddd)</translation>
    </message>
    <message>
        <source>Next: %1 %2 (%3 skipped)</source>
        <translation>次回: %1 %2 (%3 はスキップ)</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>an alarm&apos;s days: it rings once</comment>
        <translation>1回</translation>
    </message>
    <message>
        <source>Every day</source>
        <comment>an alarm&apos;s days</comment>
        <translation>毎日</translation>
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
        <translation>セット済み</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Alarm will not start by itself with the session.</source>
        <translation>Alarm はセッションの開始時に自動起動しません。</translation>
    </message>
    <message>
        <source>Cannot write the autostart entry: there is no home folder to keep it in. </source>
        <translation>自動起動エントリを書き込めません: 保存先のホームフォルダーがありません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. </source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.</source>
        <translation>%1 を削除できません: %2。アラームが設定されていなくても、Alarm がセッションの開始時に自動起動することがあります。</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>%1であり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>サイズが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 is not UTF-8, which a desktop entry cannot hold</source>
        <translation>プログラムのパス %1 が UTF-8 ではなく、デスクトップエントリに書けません</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 holds a character that not every launcher takes as written (%, \, &quot;, `, $ or a control character), and so does the path of a link to it, %2</source>
        <translation>プログラムのパス %1 に、すべてのランチャーが書かれたとおりには受け取らない文字（%、\、&quot;、`、$ または制御文字）が含まれ、そこへのリンクのパス %2 も同様です</translation>
    </message>
    <message>
        <source>cannot make the link %1 to the program, whose path holds a character that not every launcher takes as written: %2</source>
        <translation>パスにすべてのランチャーが書かれたとおりには受け取らない文字を含むプログラムへのリンク %1 を作成できません: %2</translation>
    </message>
</context>
<context>
    <name>CheckAlarm</name>
    <message>
        <source>Check Alarm</source>
        <translation>アラームの確認</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>テスト(&amp;T)</translation>
    </message>
    <message>
        <source>Plays the alarm&apos;s sound as it will ring</source>
        <translation>アラームの音を鳴るときと同じように再生します</translation>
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
        <translation>&apos;alarm --help&apos; で使い方を確認してください。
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
        <translation>使い方: alarm [オプション]
デスクトップ用の目覚まし時計: 設定した時刻になるとウィンドウが最前面に
現れ、メッセージを表示して、解除するまで鳴り続け、点滅します。

  -h, --help       このヘルプを表示して終了する
  -v, --version    バージョンを表示して終了する
      --autostart  最小化した状態で、起動画面を出さずに静かに起動する
                   (アラームの設定中にデスクトップセッションが行う起動)

オプションなしで起動すると、Alarm はウィンドウを開きます。設定は
alarm.dat に、定型メッセージは message.dat に保存されます。場所は
次のフォルダーです:
  %1
実行中にもう一度起動すると、実行中のアラームが最前面に表示されます。
</translation>
    </message>
    <message>
        <source>(none: there is no home folder to keep it in)</source>
        <translation>(なし: 保存先のホームフォルダーがありません)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (Alarm takes none)</source>
        <translation>予期しない引数 &apos;%1&apos; (Alarm は引数を取りません)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Alarm on a Date</source>
        <translation>日付を指定したアラーム</translation>
    </message>
    <message>
        <source>The day the alarm rings on</source>
        <translation>アラームが鳴る日</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Alarm %1</source>
        <translation>アラーム %1</translation>
    </message>
    <message>
        <source>Alarm %1 (late)</source>
        <translation>アラーム %1 (遅延)</translation>
    </message>
    <message>
        <source>Alarm %1 missed</source>
        <translation>アラーム %1 を見逃しました</translation>
    </message>
    <message>
        <source>Rings after the alarm ringing now is cancelled or snoozed.</source>
        <translation>今鳴っているアラームを解除するかスヌーズすると鳴ります。</translation>
    </message>
    <message>
        <source>Also due: %1</source>
        <translation>ほかにも時刻のアラーム: %1</translation>
    </message>
</context>
<context>
    <name>DetailWindow</name>
    <message>
        <source>About</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>alarm: no graphical display: start Alarm in a desktop session (%1)
</source>
        <translation>alarm: グラフィカルディスプレイがありません: デスクトップセッションで Alarm を起動してください (%1)
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM is xcb and DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM が xcb ですが、DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened</source>
        <translation>X ディスプレイ %1 を開けません</translation>
    </message>
</context>
<context>
    <name>EditMessage</name>
    <message>
        <source>Edit Standard Messages</source>
        <translation>定型メッセージの編集</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>メッセージ %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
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
        <translation>ユーザー指定の WAV ファイル</translation>
    </message>
    <message>
        <source>Files  [ *.wav ]</source>
        <translation>ファイル  [ *.wav ]</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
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
        <translation>フォルダー %1 は別のユーザーのものです</translation>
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
        <translation>&lt;%1&gt; 要素</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep, more than the viewer lays out safely</source>
        <translation>要素の入れ子が %1 段を超えていて、ビューアーが安全にレイアウトできる深さを超えています</translation>
    </message>
    <message>
        <source>it has more than %1 elements, more than the viewer lays out in good time</source>
        <translation>要素が %1 個を超えていて、ビューアーが妥当な時間でレイアウトできる数を超えています</translation>
    </message>
    <message>
        <source>its tables nest more than %1 deep, more than the viewer lays out in good time</source>
        <translation>表の入れ子が %1 段を超えていて、ビューアーが妥当な時間でレイアウトできる深さを超えています</translation>
    </message>
    <message>
        <source>it has %1, which the viewer does not lay out</source>
        <translation>ビューアーがレイアウトしない %1 が含まれています</translation>
    </message>
    <message>
        <source>it is not an HTML help file</source>
        <translation>HTML のヘルプファイルではありません</translation>
    </message>
    <message>
        <source>it is not one of the viewer&apos;s own pages</source>
        <translation>ビューアー自身のページではありません</translation>
    </message>
    <message>
        <source>it is not a page of Alarm&apos;s help</source>
        <translation>Alarm のヘルプのページではありません</translation>
    </message>
    <message>
        <source>it lies outside the folder of Alarm&apos;s help</source>
        <translation>Alarm のヘルプのフォルダーの外にあります</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>ヘルプファイル %1</translation>
    </message>
    <message>
        <source>The page %1</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>Alarm looks for its help file, alarm.hlp, in the folder that holds the program.</source>
        <translation>Alarm は、ヘルプファイル alarm.hlp をプログラムのあるフォルダーで探します。</translation>
    </message>
    <message>
        <source>Use Back to return to the page you came from.</source>
        <translation>[戻る] をクリックすると、元のページに戻ります。</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alarm Help&lt;/h2&gt;&lt;p&gt;%1 cannot be shown: %2.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alarm ヘルプ&lt;/h2&gt;&lt;p&gt;%1 を表示できません: %2。&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Alarm Help</source>
        <translation>Alarm ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Contact Halvane Technology for further information</source>
        <translation>詳しくは Halvane Technology までお問い合わせください</translation>
    </message>
    <message>
        <source>Contact Halvane Technology for currently available titles.</source>
        <translation>現在ご提供中のタイトルについては、Halvane Technology までお問い合わせください。</translation>
    </message>
    <message>
        <source>Halvane Ledger accounts</source>
        <translation>Halvane Ledger 会計ソフト</translation>
    </message>
    <message>
        <source>Halvane Ledger</source>
        <translation>Halvane Ledger</translation>
    </message>
    <message>
        <source>Sales, purchase and nominal ledgers for the small business, with invoicing, aged debtors and month-end reports, on one PC or a small office network.</source>
        <translation>小規模事業者向けの売上・仕入・総勘定元帳。請求書の発行、売掛金の年齢調べ、月末レポートに対応し、1 台の PC でも小さなオフィスのネットワークでも使えます。</translation>
    </message>
    <message>
        <source>Halvane Payroll</source>
        <translation>Halvane Payroll</translation>
    </message>
    <message>
        <source>Weekly and monthly payroll for up to 500 employees: payslips, tax and pension deductions, year-end returns and bank transfer files.</source>
        <translation>最大 500 人の従業員の週払い・月払いの給与計算。給与明細、税金と年金の控除、年末の申告書類、銀行振込用のファイルに対応します。</translation>
    </message>
    <message>
        <source>Home and leisure titles</source>
        <translation>家庭・趣味向けタイトル</translation>
    </message>
    <message>
        <source>Home and Leisure Software</source>
        <translation>家庭・趣味向けソフトウェア</translation>
    </message>
    <message>
        <source>Easy programs for the whole family: a household budget planner, a recipe book, a family organiser and learning games for children.</source>
        <translation>家族みんなで使えるかんたんなソフトウェア。家計簿、レシピ集、家族のスケジュール帳、子ども向けの学習ゲームがあります。</translation>
    </message>
    <message>
        <source>Halvane Stock Control</source>
        <translation>Halvane Stock Control</translation>
    </message>
    <message>
        <source>Stock kept track of across stores and warehouses, with reorder levels, supplier orders, bar-code labels and a valuation report.</source>
        <translation>複数の店舗や倉庫にまたがる在庫管理。発注点、仕入先への発注、バーコードラベル、在庫評価レポートに対応します。</translation>
    </message>
    <message>
        <source>Custom software development</source>
        <translation>ソフトウェアの受託開発</translation>
    </message>
    <message>
        <source>Custom Software Development</source>
        <translation>ソフトウェアの受託開発</translation>
    </message>
    <message>
        <source>Windows programs written to your own requirements, from a single data-entry screen to a complete system for your business, and supported afterwards.</source>
        <translation>ご要望に合わせて Windows プログラムを開発します。データ入力画面ひとつから業務システム全体まで対応し、納品後のサポートも行います。</translation>
    </message>
    <message>
        <source>Database design and conversion</source>
        <translation>データベースの設計と移行</translation>
    </message>
    <message>
        <source>Database Design and Conversion</source>
        <translation>データベースの設計と移行</translation>
    </message>
    <message>
        <source>Databases designed for new systems, and your records moved from older programs and file formats without losing a single entry.</source>
        <translation>新しいシステム向けのデータベースを設計し、古いプログラムやファイル形式から記録を 1 件も失わずに移行します。</translation>
    </message>
    <message>
        <source>Document imaging and archiving</source>
        <translation>文書のスキャンとアーカイブ</translation>
    </message>
    <message>
        <source>Document Imaging and Archiving</source>
        <translation>文書のスキャンとアーカイブ</translation>
    </message>
    <message>
        <source>Paper files scanned into a searchable archive on disk or CD-ROM, so that invoices, letters and drawings are found in seconds.</source>
        <translation>紙の書類をスキャンして、ディスクや CD-ROM 上の検索できるアーカイブにします。請求書、手紙、図面が数秒で見つかります。</translation>
    </message>
    <message>
        <source>Data backup and recovery</source>
        <translation>データのバックアップと復旧</translation>
    </message>
    <message>
        <source>Data Backup and Recovery</source>
        <translation>データのバックアップと復旧</translation>
    </message>
    <message>
        <source>Your company&apos;s data backed up to tape or CD-ROM and kept off site, and files recovered from damaged or failed disks.</source>
        <translation>会社のデータをテープや CD-ROM にバックアップして社外に保管し、破損・故障したディスクからファイルを復旧します。</translation>
    </message>
    <message>
        <source>Web site design and hosting</source>
        <translation>Web サイトの制作とホスティング</translation>
    </message>
    <message>
        <source>Web Site Design and Hosting</source>
        <translation>Web サイトの制作とホスティング</translation>
    </message>
    <message>
        <source>Web sites designed, built and hosted for your business, with e-mail addresses in your own name and pages you can update yourself.</source>
        <translation>御社の Web サイトを設計・制作し、ホスティングします。独自ドメインのメールアドレスと、ご自身で更新できるページが付きます。</translation>
    </message>
    <message>
        <source>Business Software Available for Windows</source>
        <translation>Windows 用ビジネスソフトウェア</translation>
    </message>
    <message>
        <source>Home Software Available for Windows</source>
        <translation>Windows 用家庭向けソフトウェア</translation>
    </message>
    <message>
        <source>Development for Windows</source>
        <translation>Windows 向けの開発</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>インターネット</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>For all your software and PC needs, contact Halvane Technology today.</source>
        <translation>ソフトウェアと PC のことなら、今すぐ Halvane Technology にご相談ください。</translation>
    </message>
    <message>
        <source>All major credit and debit cards accepted</source>
        <translation>主要なクレジットカード・デビットカードがご利用いただけます</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display this screen again</source>
        <translation>今後この画面を表示しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Copyright © 1999–2026 Halvane Technology.
All rights reserved.</source>
        <translation>Copyright © 1999–2026 Halvane Technology.
無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>

Telephone:  %1
Fax:  %2
E-mail:  %3</source>
        <translation>

電話: %1
FAX: %2
メール: %3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Standard Messages</source>
        <translation>定型メッセージ</translation>
    </message>
</context>
<context>
    <name>NotificationLink</name>
    <message>
        <source>Show Alarm</source>
        <translation>アラームを表示</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Cancel Alarm</source>
        <translation>アラームを解除</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot make the settings folder: there is no home folder to keep it in (HOME is not set, and the password database names none for this user)</source>
        <translation>設定フォルダーを作成できません: 作成先のホームフォルダーがありません (HOME が設定されておらず、パスワードデータベースにもこのユーザーのホームフォルダーがありません)</translation>
    </message>
    <message>
        <source>Cannot make the settings folder %1: %2</source>
        <translation>設定フォルダー %1 を作成できません: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>the file cannot be written (%1), nor can its folder %2 (%3)</source>
        <translation>ファイルに書き込めず (%1)、フォルダー %2 にも書き込めません (%3)</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <translation>ファイルに書き込めません (%1)</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2), so the file cannot be made there</source>
        <translation>フォルダー %1 に書き込めないため (%2)、そこにファイルを作成できません</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>%1であり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 it may hold</source>
        <translation>サイズが %1 バイトあり、上限の %2 バイトを超えています</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds %2 of the %3 fields expected.</source>
        <translation>%1 を読み込めません: フィールドが %3 個必要ですが、%2 個しかありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.</source>
        <translation>%1 を読み込めません: フィールド %2 が %3 バイトあり、1 フィールドの上限 %4 バイトを超えています。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>; its folder cannot be written, so it was written in place and is now cut off</source>
        <translation>。フォルダーに書き込めないため、ファイルはその場で上書きされ、現在は途中で切れています</translation>
    </message>
    <message>
        <source>Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4</source>
        <translation>%1 に書き込めません: %3 バイトのうち %2 バイトしか書き込めませんでした (ディスクがいっぱいではありませんか?)%4</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>its days are missing (&quot;Once&quot;, or weekdays such as &quot;Mon Tue Wed Thu Fri&quot;)</source>
        <translation>曜日の指定がありません (「Once」、または「Mon Tue Wed Thu Fri」のような曜日)</translation>
    </message>
    <message>
        <source>its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, each once with one space between, or &quot;Once&quot; alone</source>
        <translation>曜日 %1 に %2 が含まれていますが、これは Mon、Tue、Wed、Thu、Fri、Sat、Sun (それぞれ 1 回ずつ、空白 1 つで区切る) のどれでもなく、単独の「Once」でもありません</translation>
    </message>
    <message>
        <source>its days %1 name %2 twice</source>
        <translation>曜日 %1 で %2 が 2 回指定されています</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>its snooze length %1 is not %2 minutes</source>
        <translation>スヌーズ間隔 %1 が %2 分のどれでもありません</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date and time with its offset from UTC, such as &quot;2026-12-14T07:40:00+01:00&quot;</source>
        <translation>%1 %2 が、「2026-12-14T07:40:00+01:00」のような UTC からのオフセット付きの日時ではありません</translation>
    </message>
    <message>
        <source>snooze end</source>
        <translation>スヌーズ終了時刻</translation>
    </message>
    <message>
        <source>next due time</source>
        <translation>次回の鳴動時刻</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 は壊れています: %2。</translation>
    </message>
    <message>
        <source>

Alarm goes on as if it were not there: the alarm rings once, with a snooze of %1 minutes.</source>
        <translation>

Alarm はこのファイルがないものとして動作を続けます: アラームは 1 回だけ鳴り、スヌーズ間隔は %1 分です。</translation>
    </message>
    <message>
        <source>time dealt with</source>
        <translation>処理済みの時刻</translation>
    </message>
    <message>
        <source>its snooze end %1 comes without a time dealt with</source>
        <translation>スヌーズの終了 %1 に処理済みの時刻がありません</translation>
    </message>
    <message>
        <source>its snooze end %1 is not within %2 minutes after its time dealt with %3</source>
        <translation>スヌーズの終了 %1 が処理済みの時刻 %3 から %2 分以内にありません</translation>
    </message>
    <message>
        <source>its time to stop ringing %1 is not Never, 5, 10 or 30 minutes</source>
        <translation>鳴り止むまでの時間 %1 が Never、5、10、30 分のいずれでもありません</translation>
    </message>
    <message>
        <source>its %1 %2 is not a date such as &quot;2026-12-14&quot;</source>
        <translation>%1 %2 が「2026-12-14」のような日付ではありません</translation>
    </message>
    <message>
        <source>day dealt with</source>
        <translation>処理済みの日</translation>
    </message>
    <message>
        <source>day skipped</source>
        <translation>スキップする日</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>it holds %1 fields, not %2 to %3</source>
        <translation>欄が %1 個あり、%2 から %3 個ではありません</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>cannot make sure that only one alarm runs from %1: %2</source>
        <translation>%1 から起動するアラームが 1 つだけであることを保証できません: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>the alarm of %1 is running but does not answer; not starting a second one</source>
        <translation>%1 のアラームは実行中ですが応答しません。2 つ目は起動しません</translation>
    </message>
    <message>
        <source>a second start from %1 cannot reach this one: %2</source>
        <translation>%1 からもう一度起動しても、この実行中のアラームに接続できません: %2</translation>
    </message>
</context>
<context>
    <name>WaveFolders</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
</TS>
