#include "windows/Alarm.h"

#include "platform/Desktop.h"
#include "windows/AboutBox.h"
#include "windows/CheckAlarm.h"
#include "windows/DatePicker.h"
#include "windows/EventFilters.h"
#include "windows/InformationWindow.h"
#include "windows/EditMessage.h"
#include "windows/FindWave.h"
#include "windows/SplashWindow.h"
#include "windows/LimitedTextEdit.h"
#include "windows/Look.h"
#include "windows/Messages.h"
#include "windows/NamedComboBox.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace {
constexpr int kMessageLimit = 2000;
// How long the ringing window waits for the window manager to put it on screen before its sound starts.
constexpr std::chrono::milliseconds kExposeBound{500};

// An hour or minute box: picks from its list and shows any text the settings file held, but takes no typing.
// It takes the mouse wheel only once the user works in it (it has the focus): a wheel turned over it on the way
// elsewhere would move a set alarm.
QComboBox *makeTimeBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->lineEdit()->setReadOnly(true);
    box->setMaxVisibleItems(12);
    Look::setTextColour(box, Colours::blue);
    EventFilters::wheelOnlyWithFocus(box);
    return box;
}

// A text that is one of the list's items makes that item the current one, so that the arrow keys, the wheel
// and the opened list go on from it; any other text (a hand-edited "7") is shown as it stands.
void showTimeText(QComboBox *box, const QString &text)
{
    const int item = box->findText(text, Qt::MatchExactly);
    if (item >= 0)
        box->setCurrentIndex(item);
    box->setEditText(text);
}
} // namespace

// The area below the menu bar. It paints its own background: a palette change would reach every control in it,
// and each control restyled with a new palette fills the style's pixmap cache anew on every flash.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

Alarm::Alarm(SharedState &state, const Services &services, const QString &programFolder)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_services(services), m_controller(state, *this, services, programFolder)
{
    setObjectName(QStringLiteral("Alarm")); // its design name
    setWindowTitle(tr("Not Set"));
    setFont(Fonts::sansSerif(8.25));
    Look::setFixedPalette(this);
    createControls();
    createActions();
    createMenus();
    setRingingCommands(false);
    setBackground(Colours::lightGrey);
    move(Twips::px(1725), Twips::px(2700));
    setFixedSize(sizeHint());
    m_onScreen = new OnScreenWaiter(nativeWindow(), kExposeBound);
    keepContentsWhileMapped(nativeWindow());
    letMinimiseWithoutButton(nativeWindow());
}

Alarm::~Alarm() = default;

std::unique_ptr<Alarm> Alarm::start(SharedState &state, const Services &services, const QString &programFolder,
                                    AlarmController::StartMode mode, const QDateTime &launchedAt)
{
    const std::optional<AlarmSettings> loaded = loadSettings(programFolder, *services.errors);
    if (!loaded)
        return nullptr;
    const Schedule schedule = loadSchedule(programFolder, *services.errors); // the default after a report
    // The splash is the first window on screen: it shows while the main window is built.
    std::unique_ptr<SplashWindow> splash;
    if (loaded->showInformation == false && mode == AlarmController::StartMode::Normal) {
        splash = std::make_unique<SplashWindow>();
        splash->setWindowModality(Qt::ApplicationModal); // as the modal window it is once start-up waits for it
        splash->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // mapped and painted
    }
    // The splash has no frame to show an icon in; every other window takes this one.
    QApplication::setWindowIcon(Pictures::programIcon());
    auto window = std::make_unique<Alarm>(state, services, programFolder);
    window->runStartUp(*loaded, schedule, mode, launchedAt, std::move(splash));
    return window;
}

QWindow *Alarm::nativeWindow()
{
    winId(); // makes the native window, which the window order and the expose events need
    return windowHandle();
}

void Alarm::createControls()
{
    m_client = new ClientArea(this);
    m_client->setFixedSize(Twips::size(5880, 1545));
    // The controls draw their edges from the window colour: that of the grey form, whatever colour it flashes.
    QPalette greyForm = m_client->palette();
    greyForm.setColor(QPalette::Window, Colours::lightGrey);
    m_client->setPalette(greyForm);
    setCentralWidget(m_client);

    m_alarmTimeLabel =
        Look::named("Label3", Look::makeLabel(m_client, tr("Alarm Time"), Colours::blue, 120, 120, 1095, 255));
    m_alarmTimeLabel->setFont(Fonts::sansSerif(9.75));
    m_hourLabel = Look::named("Label1", Look::makeLabel(m_client, tr("Hour"), Colours::blue, 1440, 120, 615, 255));
    m_hourBox = Look::named("Combo1", makeTimeBox(m_client));
    Twips::place(m_hourBox, 2040, 120, 855, 315);
    m_minuteLabel = Look::named("Label2", Look::makeLabel(m_client, tr("Mins"), Colours::blue, 3120, 120, 450, 255));
    m_minuteBox = Look::named("Combo2", makeTimeBox(m_client));
    Twips::place(m_minuteBox, 3600, 120, 855, 315);
    m_hourLabel->setBuddy(m_hourBox);
    m_minuteLabel->setBuddy(m_minuteBox);
    Accessibility::nameComboBox(m_hourBox, tr("Hour"));
    Accessibility::nameComboBox(m_minuteBox, tr("Minute"));

    m_messageLabel =
        Look::named("Label4", Look::makeLabel(m_client, tr("Message ?"), Colours::blue, 120, 600, 1095, 255));
    m_messageLabel->setFont(Fonts::sansSerif(9.75));
    m_messageLabel->setCursor(Qt::WhatsThisCursor);
    EventFilters::onClick(m_messageLabel, [this] { displayStandardMessages(); });
    m_messageBox = Look::named("Text1", new LimitedTextEdit(kMessageLimit, m_client));
    m_messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageBox->setTabChangesFocus(true);
    Look::setTextColour(m_messageBox, Colours::blue);
    Twips::place(m_messageBox, 1440, 600, 3015, 855);
    m_messageLabel->setBuddy(m_messageBox);
    m_messageBox->setAccessibleName(tr("Message"));

    //: The button's access key must differ from those of the menu bar's titles and of the other buttons.
    m_setButton = Look::named("Command1", new QPushButton(tr("Set &Alarm"), m_client));
    Twips::place(m_setButton, 4680, 600, 1095, 375);
    m_cancelButton = Look::named("Command2", new QPushButton(tr("&Cancel Alarm"), m_client));
    Twips::place(m_cancelButton, 4680, 1080, 1095, 375);
    m_cancelButton->hide();
    // Above Set, in the one place of the right-hand column that is free, while the alarm rings.
    m_snoozeButton = Look::named("snoozeButton", new QPushButton(tr("S&nooze"), m_client));
    m_snoozeButton->setAutoDefault(true); // Enter presses it when it has the focus, as Space does
    Twips::place(m_snoozeButton, 4680, 120, 1095, 375);
    m_snoozeButton->hide();

    m_clockLabel =
        Look::named("labeltime", Look::makeLabel(m_client, QString(), Colours::darkRed, 120, 1200, 1215, 255));

    // Menu shortcuts win over the text boxes, which would otherwise keep Ctrl+C, Ctrl+E, Ctrl+D and others for
    // themselves: Ctrl+C copies unless the alarm rings (see setRingingCommands). A combo box hands the keys to its
    // line edit itself, so both are watched.
    for (QWidget *textBox :
         QWidgetList{m_hourBox, m_hourBox->lineEdit(), m_minuteBox, m_minuteBox->lineEdit(), m_messageBox})
        EventFilters::letWindowShortcutsWin(textBox, this);

    // activated: chosen by the user, from the list, with the keys or the wheel; not set by the program. The items
    // are the hours and minutes in order, so an item's place is its number.
    connect(m_hourBox, &QComboBox::activated, &m_controller, &AlarmController::chooseHour);
    connect(m_minuteBox, &QComboBox::activated, &m_controller, &AlarmController::chooseMinute);
    connect(m_messageBox, &QPlainTextEdit::textChanged, this,
            [this] { m_controller.setMessage(m_messageBox->toPlainText()); });
    connect(m_setButton, &QPushButton::clicked, &m_controller, &AlarmController::setAlarm);
    connect(m_cancelButton, &QPushButton::clicked, &m_controller, &AlarmController::cancelAlarm);
    connect(m_snoozeButton, &QPushButton::clicked, &m_controller, &AlarmController::snooze);
    setTabOrder(m_hourBox, m_minuteBox);
    setTabOrder(m_minuteBox, m_messageBox);
    setTabOrder(m_messageBox, m_setButton);
    setTabOrder(m_setButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_snoozeButton);
}

void Alarm::createActions()
{
    auto action = [this](const char *name, const QString &caption, const QKeySequence &keys = {}) {
        auto *a = Look::named(name, new QAction(caption, this));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    auto checkable = [&](const char *name, const QString &caption) {
        QAction *a = action(name, caption);
        a->setCheckable(true);
        return a;
    };

    m_setAction = action("mnuset", tr("&Set Alarm"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_cancelAction = action("mnucancel", tr("&Cancel Alarm"), QKeySequence(Qt::CTRL | Qt::Key_C));
    m_cancelAction->setEnabled(false);
    m_snoozeAction = action("snoozeAction", tr("S&nooze"), QKeySequence(Qt::CTRL | Qt::Key_N));
    m_snoozeAction->setEnabled(false);
    m_informationAction = action("mnuinfo", tr("&Information"), QKeySequence(Qt::CTRL | Qt::Key_I));
    m_exitAction = action("Mnuclose", tr("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_setAction, &QAction::triggered, &m_controller, &AlarmController::armAlarm);
    connect(m_cancelAction, &QAction::triggered, &m_controller, &AlarmController::cancelAlarm);
    connect(m_snoozeAction, &QAction::triggered, &m_controller, &AlarmController::snooze);
    connect(m_informationAction, &QAction::triggered, this, &Alarm::leaveTopAndShowInformation);
    connect(m_exitAction, &QAction::triggered, this, &Alarm::exitProgram);

    SoundChoice &sounds = m_controller.sounds();
    m_noSoundAction = checkable("MnuS1", tr("&No Sound"));
    m_alarmCallAction = checkable("MnuS2", tr("&Alarm Call"));
    m_userWaveAction = checkable("MnuS5", tr("&User Wave File"));
    m_playSoundAction = action("Mnuplaysound", tr("&Play Sound"));
    connect(m_noSoundAction, &QAction::triggered, this, [&sounds] { sounds.chooseNoSound(); });
    connect(m_alarmCallAction, &QAction::triggered, this, [&sounds] { sounds.chooseAlarmCall(); });
    connect(m_userWaveAction, &QAction::triggered, this, &Alarm::chooseUserWaveFile);
    connect(m_playSoundAction, &QAction::triggered, this, [&sounds] { sounds.playSound(); });
    for (const int percent : kAlarmVolumeSteps) {
        const QByteArray name = "alarmVolume" + QByteArray::number(percent) + "Action";
        QAction *a = checkable(name.constData(), volumeCaption(percent));
        a->setData(percent);
        connect(a, &QAction::triggered, this, [this, percent] {
            m_controller.chooseAlarmVolume(percent);
            showAlarmVolumeMarks();
        });
        m_alarmVolumeActions << a;
    }
    m_gentleStartAction = checkable("gentleStartAction", tr("&Gentle Start"));
    connect(m_gentleStartAction, &QAction::triggered, this, [this](bool on) {
        m_controller.setGentleStart(on);
        showAlarmVolumeMarks();
    });
    m_testAlarmSoundAction = action("testAlarmSoundAction", tr("&Test Alarm Sound"));
    connect(m_testAlarmSoundAction, &QAction::triggered, &m_controller, &AlarmController::testAlarmSound);

    m_playOnceAction = checkable("mnup1", tr("&Play Message Once"));
    m_repeatFiveAction = checkable("mnup2", tr("Repeat Message Every &Five Seconds"));
    m_repeatTenAction = checkable("mnup3", tr("Repeat Message Every &Ten Seconds"));
    m_displayMessagesAction =
        action("mnudisplay", tr("&Display Standard Messages"), QKeySequence(Qt::CTRL | Qt::Key_D));
    m_editMessagesAction = action("Mnueditmess", tr("&Edit Standard Messages"));
    connect(m_playOnceAction, &QAction::triggered, &m_controller, &AlarmController::playMessageOnce);
    connect(m_repeatFiveAction, &QAction::triggered, &m_controller, &AlarmController::repeatEveryFiveSeconds);
    connect(m_repeatTenAction, &QAction::triggered, &m_controller, &AlarmController::repeatEveryTenSeconds);
    connect(m_displayMessagesAction, &QAction::triggered, this, &Alarm::displayStandardMessages);
    connect(m_editMessagesAction, &QAction::triggered, this, &Alarm::editStandardMessages);
    createDaysActions();
    m_snoozeLengthActions = createMinuteActions("snooze", kSnoozeLengths, &AlarmController::chooseSnoozeLength);
    m_stopRingingActions =
        createMinuteActions("stopRinging", kStopRingingChoices, &AlarmController::chooseStopRingingAfter);
    m_ringEvenWhenMutedAction = checkable("ringEvenWhenMutedAction", tr("Ring Even When &Muted"));
    connect(m_ringEvenWhenMutedAction, &QAction::triggered, &m_controller, &AlarmController::setRingEvenWhenMuted);
    m_checkAlarmAction = action("checkAlarmAction", tr("&Check Alarm…"));
    connect(m_checkAlarmAction, &QAction::triggered, this, &Alarm::checkAlarm);

    m_newAlarmAction = action("newAlarmAction", tr("&New Alarm"));
    m_deleteAlarmAction = action("deleteAlarmAction", tr("&Delete Alarm ..."));
    m_deleteAlarmAction->setEnabled(false);
    connect(m_newAlarmAction, &QAction::triggered, &m_controller, &AlarmController::newAlarm);
    connect(m_deleteAlarmAction, &QAction::triggered, this, &Alarm::deleteAlarm);

    m_helpContentsAction = action("mnucontents", tr("&Contents ..."), QKeySequence(Qt::Key_F1));
    m_helpOnHelpAction = action("mnuhow", tr("&How to Use Help"));
    m_aboutAction = action("Mnuabout", tr("&About"));
    connect(m_helpContentsAction, &QAction::triggered, this, [this] { openHelp(HelpCommand::Contents); });
    connect(m_helpOnHelpAction, &QAction::triggered, this, [this] { openHelp(HelpCommand::HelpOnHelp); });
    connect(m_aboutAction, &QAction::triggered, this, &Alarm::showAboutBox);
}

void Alarm::createDaysActions()
{
    auto checkable = [this](const char *name, const QString &caption, const std::function<void()> &choose) {
        auto *a = Look::named(name, new QAction(caption, this));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, choose);
        return a;
    };
    m_onceAction = checkable("onceAction", tr("&Once"), [this] { m_controller.chooseDays(AlarmDays::once()); });
    m_everyDayAction =
        checkable("everyDayAction", tr("Every &Day"), [this] { m_controller.chooseDays(AlarmDays::everyDay()); });
    m_mondayToFridayAction = checkable("mondayToFridayAction", tr("&Monday to Friday"),
                                       [this] { m_controller.chooseDays(AlarmDays::mondayToFriday()); });
    const QLocale locale;
    for (int i = 0; i < 7; ++i) {
        const auto day = Qt::DayOfWeek((int(locale.firstDayOfWeek()) - 1 + i) % 7 + 1);
        const QByteArray name = "dayAction" + QByteArray::number(int(day)); // by ISO number: 1 Monday, 7 Sunday
        QAction *a =
            checkable(name.constData(), locale.standaloneDayName(day), [this, day] { m_controller.toggleDay(day); });
        a->setData(int(day));
        m_dayActions << a;
    }
    m_skipNextAction = checkable("skipNextAction", tr("Skip &Next"), [this] { m_controller.toggleSkipNext(); });
    m_onDateAction = checkable("onDateAction", tr("On a Dat&e…"), [this] { chooseDate(); });
}

// Items of a submenu of lengths in minutes, checkable: the window checks the one the alarm has (markChoice).
QList<QAction *> Alarm::createMinuteActions(const char *namePrefix, const QList<int> &lengths,
                                            void (AlarmController::*choose)(int))
{
    QList<QAction *> actions;
    for (const int minutes : lengths) {
        const QByteArray name = namePrefix + QByteArray::number(minutes) + "Action";
        auto *a = Look::named(name.constData(), new QAction(minutesCaption(minutes), this));
        a->setCheckable(true);
        a->setData(minutes);
        connect(a, &QAction::triggered, this, [this, choose, minutes] { (m_controller.*choose)(minutes); });
        actions << a;
    }
    return actions;
}

// Each with its own access key within its menu: 5, 0, 1, 3, and N for never.
QString Alarm::minutesCaption(int minutes)
{
    switch (minutes) {
    case 0:
        return tr("&Never");
    case 5:
        return tr("&5 Minutes");
    case 10:
        return tr("1&0 Minutes");
    case 15:
        return tr("&15 Minutes");
    default: // 30, the longest the menus offer
        return tr("&30 Minutes");
    }
}

// Each with its own access key within its menu: 2, 5, 7 and 1.
QString Alarm::volumeCaption(int percent)
{
    switch (percent) {
    case 25:
        return tr("&25 %");
    case 50:
        return tr("&50 %");
    case 75:
        return tr("&75 %");
    default: // 100, the loudest step
        return tr("&100 %");
    }
}

void Alarm::showAlarmVolumeMarks()
{
    markChoice(m_alarmVolumeActions, m_controller.alarmVolume());
    m_gentleStartAction->setChecked(m_controller.gentleStart());
}

// Checks the item of a submenu of choices whose value (its data) is the one given, and only that one.
void Alarm::markChoice(const QList<QAction *> &actions, int value)
{
    for (QAction *a : actions)
        a->setChecked(a->data().toInt() == value);
}

void Alarm::createMenus()
{
    m_fileMenu = Look::named("Mnufile", menuBar()->addMenu(tr("&File")));
    m_fileMenu->addAction(m_setAction);
    m_fileMenu->addAction(m_cancelAction);
    m_fileMenu->addAction(m_snoozeAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_informationAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitAction);

    m_soundsMenu = Look::named("MnuSound", menuBar()->addMenu(tr("&Sounds")));
    m_soundsMenu->addActions({m_noSoundAction, m_alarmCallAction, m_userWaveAction});
    m_soundsMenu->addSeparator();
    m_soundsMenu->addAction(m_playSoundAction);
    m_soundsMenu->addSeparator();
    m_alarmVolumeMenu = Look::named("alarmVolumeMenu", m_soundsMenu->addMenu(tr("Alarm &Volume")));
    m_alarmVolumeMenu->addActions(m_alarmVolumeActions);
    m_soundsMenu->addActions({m_gentleStartAction, m_testAlarmSoundAction});

    m_toolsMenu = Look::named("mnutools", menuBar()->addMenu(tr("&Tools")));
    m_toolsMenu->addActions({m_playOnceAction, m_repeatFiveAction, m_repeatTenAction});
    m_toolsMenu->addSeparator();
    m_toolsMenu->addActions({m_displayMessagesAction, m_editMessagesAction});
    m_toolsMenu->addSeparator();
    m_daysMenu = Look::named("daysMenu", m_toolsMenu->addMenu(tr("&Alarm Days")));
    m_daysMenu->addActions({m_onceAction, m_everyDayAction, m_mondayToFridayAction});
    m_daysMenu->addSeparator();
    m_daysMenu->addActions(m_dayActions);
    m_daysMenu->addSeparator();
    m_daysMenu->addActions({m_skipNextAction, m_onDateAction});
    m_snoozeLengthMenu = Look::named("snoozeLengthMenu", m_toolsMenu->addMenu(tr("S&nooze Length")));
    m_snoozeLengthMenu->addActions(m_snoozeLengthActions);
    m_toolsMenu->addAction(m_ringEvenWhenMutedAction);
    m_stopRingingMenu = Look::named("stopRingingMenu", m_toolsMenu->addMenu(tr("&Stop Ringing After")));
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(m_checkAlarmAction);
    m_stopRingingMenu->addActions(m_stopRingingActions);

    //: The menu of the alarms, one line each. Its access key must differ from those of the other menu titles and of
    //: the window's buttons.
    m_alarmsMenu = Look::named("alarmsMenu", menuBar()->addMenu(tr("A&larms")));
    m_alarmsMenu->addActions({m_newAlarmAction, m_deleteAlarmAction});
    m_alarmsMenu->addSeparator();

    m_helpMenu = Look::named("Mnuhelp", menuBar()->addMenu(tr("&Help")));
    m_helpMenu->addActions({m_helpContentsAction, m_helpOnHelpAction});
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_aboutAction);

    // An opened menu is a window of its own and would take the desktop's menu font, not the menu bar's.
    for (QMenu *menu : {m_fileMenu, m_soundsMenu, m_toolsMenu, m_alarmsMenu, m_helpMenu, m_alarmVolumeMenu, m_daysMenu,
                        m_snoozeLengthMenu, m_stopRingingMenu})
        menu->setFont(menuBar()->font());
}

void Alarm::runStartUp(const AlarmSettings &loaded, const Schedule &schedule, AlarmController::StartMode mode,
                       const QDateTime &launchedAt, std::unique_ptr<SplashWindow> shownSplash)
{
    m_shownSplash = std::move(shownSplash);
    m_controller.startUp(loaded, schedule, mode, launchedAt);
    m_ringEvenWhenMutedAction->setChecked(m_controller.ringsEvenWhenMuted());
    showAlarmVolumeMarks();
}

// Leaving the program, by Exit or by closing the window, saves once.
void Alarm::saveOnLeaving()
{
    m_leftUnsaved = !m_controller.saveSettings(AlarmController::Then::Leave);
}

// Closing the window while the alarm rings answers it, as Cancel does.
void Alarm::closeEvent(QCloseEvent *event)
{
    if (m_controller.ringing())
        m_controller.cancelAsTheProgramLeaves();
    saveOnLeaving();
    event->accept(); // the program ends with its main window: no other window keeps it running
}

// The clock label ticks only while the window can be seen.
void Alarm::followVisibility()
{
    m_controller.setClockShown(isVisible() && !isMinimized());
}

void Alarm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        followVisibility();
    QMainWindow::changeEvent(event);
}

void Alarm::showEvent(QShowEvent *event)
{
    followVisibility();
    QMainWindow::showEvent(event);
}

void Alarm::hideEvent(QHideEvent *event)
{
    followVisibility();
    QMainWindow::hideEvent(event);
}

void Alarm::exitProgram()
{
    saveOnLeaving();
    QCoreApplication::exit(m_leftUnsaved ? 1 : 0); // at once: the window is not closed, so no second save
}

void Alarm::openHelp(HelpCommand command)
{
    m_controller.leaveTopThen([&] { m_services.help->openHelp(nativeWindow(), m_state.helpFile, command); });
}

void Alarm::fillTimeLists(const QStringList &hours, const QStringList &minutes)
{
    m_hourBox->addItems(hours);
    m_minuteBox->addItems(minutes);
}

void Alarm::setHourText(const QString &text)
{
    showTimeText(m_hourBox, text);
}
void Alarm::setMinuteText(const QString &text)
{
    showTimeText(m_minuteBox, text);
}
void Alarm::setMessageText(const QString &text)
{
    if (m_messageBox->toPlainText() != text)
        m_messageBox->setPlainText(text);
}
void Alarm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    // A screen reader names a minimised window by its icon text: the caption, as the task bar shows it.
    setWindowIconText(caption);
}

void Alarm::setBackground(const QColor &colour)
{
    m_client->setColour(colour);
}
QColor Alarm::background() const
{
    return m_client->colour();
}

void Alarm::showMinimised()
{
    showMinimized();
}

void Alarm::showNormalState()
{
    showNormal();
    raise();
    activateWindow();
}

void Alarm::bringToFront()
{
    if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void Alarm::whenOnScreen(std::function<void()> step)
{
    m_onScreen->whenOnScreen([this, step = std::move(step)] {
        repaint();
        step();
    });
}

void Alarm::setSetButtonVisible(bool visible)
{
    m_setButton->setVisible(visible);
}
void Alarm::setCancelButtonVisible(bool visible)
{
    m_cancelButton->setVisible(visible);
}
void Alarm::setCancelMenuEnabled(bool enabled)
{
    m_cancelAction->setEnabled(enabled);
}

// Ctrl+C cancels only a ringing alarm: while it is merely set, Ctrl+C copies in the text boxes. The menu shows the
// key all the same, and the item's text, which is also its name to a screen reader, stays the command's alone. While
// it rings the keyboard is on Snooze, so that a hand half awake pressing Enter or Space snoozes (the alarm comes
// back) rather than moving the alarm's time in a box or cancelling it for good.
void Alarm::setRingingCommands(bool ringing)
{
    m_snoozeButton->setVisible(ringing);
    if (ringing) {
        m_snoozeButton->setFocus(Qt::OtherFocusReason);
        // Marked as wanting attention (the task bar's entry flashes) wherever the desktop keeps the window from
        // coming forward; Qt takes the mark away once the window is active.
        QApplication::alert(this);
    }
    m_snoozeAction->setEnabled(ringing);
    m_cancelAction->setShortcutContext(ringing ? Qt::WindowShortcut : Qt::WidgetShortcut); // else shown, not live
}

void Alarm::setDayMarks(const AlarmDays &days)
{
    m_onceAction->setChecked(days.isOnce());
    m_everyDayAction->setChecked(days == AlarmDays::everyDay());
    m_mondayToFridayAction->setChecked(days == AlarmDays::mondayToFriday());
    for (QAction *a : std::as_const(m_dayActions))
        a->setChecked(days.contains(Qt::DayOfWeek(a->data().toInt())));
}

void Alarm::setCalendarMarks(bool skipOffered, bool skipped, bool onDate)
{
    m_skipNextAction->setEnabled(skipOffered);
    m_skipNextAction->setChecked(skipped);
    m_onDateAction->setChecked(onDate);
    if (onDate)
        m_onceAction->setChecked(false);
}

void Alarm::setSnoozeLengthMark(int minutes)
{
    markChoice(m_snoozeLengthActions, minutes);
}

void Alarm::setStopRingingMark(int minutes)
{
    markChoice(m_stopRingingActions, minutes);
}

// The alarms' lines are made anew each time: an alarm added or deleted moves those after it.
void Alarm::setAlarmList(const QStringList &lines, int shown, bool canAdd, bool canDelete)
{
    qDeleteAll(m_alarmLineActions);
    m_alarmLineActions.clear();
    // The first nine lines take their number as their access key, as a list of recent files does: a digit never
    // clashes with a letter of the menu's commands, in any language.
    constexpr int kNumberedLines = 9;
    for (int i = 0; i < lines.size(); ++i) {
        QString text = lines[i];
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (i < kNumberedLines)
            text = QStringLiteral("&%1  %2").arg(i + 1).arg(text);
        auto *line =
            Look::named(QByteArray("alarmLineAction" + QByteArray::number(i + 1)).constData(), new QAction(text, this));
        line->setCheckable(true);
        line->setChecked(i == shown);
        connect(line, &QAction::triggered, &m_controller, [this, i] { m_controller.showAlarmAt(i); });
        m_alarmsMenu->addAction(line);
        m_alarmLineActions << line;
    }
    m_newAlarmAction->setEnabled(canAdd);
    m_deleteAlarmAction->setEnabled(canDelete);
}

void Alarm::deleteAlarm()
{
    if (!m_controller.canDeleteAlarm())
        return;
    m_controller.leaveTopThen([this] {
        const auto answer = QMessageBox::question(this, tr("Delete Alarm"),
                                                  tr("Delete the alarm for %1?").arg(m_controller.alarmTime()),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            m_controller.deleteShownAlarm();
    });
}

void Alarm::setNextRing(const QString &text)
{
    m_clockLabel->setToolTip(text);
}

void Alarm::setRepeatMarks(bool once, bool five, bool ten)
{
    m_playOnceAction->setChecked(once);
    m_repeatFiveAction->setChecked(five);
    m_repeatTenAction->setChecked(ten);
}

void Alarm::setSoundMarks(bool none, bool alarmCall, bool userWave)
{
    m_noSoundAction->setChecked(none);
    m_alarmCallAction->setChecked(alarmCall);
    m_userWaveAction->setChecked(userWave);
}

void Alarm::setPlaySoundEnabled(bool enabled)
{
    m_playSoundAction->setEnabled(enabled);
}
void Alarm::setClockLabel(const QString &text)
{
    m_clockLabel->setText(text);
}
void Alarm::setRingingDescription(const QString &description)
{
    // Also the window's help text, shown over the window: the caption stays the alarm time, and a late alarm
    // says there when it was due.
    m_client->setToolTip(description);
    setAccessibleDescription(description);
    // Qt keeps a new description without telling assistive technology that it changed. A screen reader (Orca)
    // speaks a changed description only of the control with the focus, which is Snooze while it rings: the button
    // carries it too, and says it again when the window comes up and the button gets the focus.
    m_snoozeButton->setAccessibleDescription(m_snoozeButton->isHidden() ? QString() : description);
    for (QObject *described : {static_cast<QObject *>(this), static_cast<QObject *>(m_snoozeButton)}) {
        QAccessibleEvent changed(described, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// The program's other windows, each opened modally: the command waits until it has closed.
void Alarm::showStartScreen(bool information)
{
    if (information) {
        showInformationWindow();
        return;
    }
    // The splash closes itself two seconds after it was made. One shown before this window was built has been
    // on screen since; it may have closed already.
    if (const std::unique_ptr<SplashWindow> shown = std::move(m_shownSplash)) {
        if (shown->isVisible())
            shown->exec();
        return;
    }
    SplashWindow splash(this);
    splash.exec();
}

void Alarm::leaveTopAndShowInformation()
{
    m_controller.leaveTopThen([this] { showInformationWindow(); });
}

// The alarm cannot go off while the information window is open: the time check rests, and a minute that passes
// meanwhile rings as it closes.
void Alarm::showInformationWindow()
{
    InformationWindow advert(m_controller.model(), this);
    m_controller.pauseTimeCheck();
    advert.exec();
    m_controller.resumeTimeCheck();
}

void Alarm::showAboutBox()
{
    m_controller.leaveTopThen([this] {
        AboutBox box(this);
        box.exec();
    });
}

void Alarm::chooseUserWaveFile()
{
    m_controller.leaveTopThen([this] {
        FindWave picker(m_controller.model(), this);
        picker.exec(); // sets the alarm sound when a file is chosen
    });
    m_controller.sounds().showUserWaveFileChosen();
}

void Alarm::chooseDate()
{
    const AlarmModel &alarm = m_controller.model();
    const QDate today = m_controller.today();
    m_controller.leaveTopThen([&] {
        DatePicker picker(alarm.onDate(), today, AlarmModel::lastDateOffered(today), this);
        if (picker.exec() == QDialog::Accepted)
            m_controller.chooseDate(picker.date());
    });
    m_controller.showDayMarks(); // the menu item checked itself: after Cancel too
}

void Alarm::checkAlarm()
{
    m_controller.leaveTopThen([this] {
        CheckAlarm check(m_controller, this);
        check.exec();
    });
}

void Alarm::displayStandardMessages()
{
    // The picker is the one window opened without leaving the top: the main window's on-top state stays.
    Messages picker(m_controller.standardMessages(), m_controller.model(), this);
    if (picker.loaded())
        picker.exec(); // a click replaces the alarm's message
}

void Alarm::editStandardMessages()
{
    m_controller.leaveTopThen([this] {
        EditMessage editor(m_controller.standardMessages(), this);
        if (editor.loaded())
            editor.exec(); // writes message.dat on OK and again as it closes
    });
}
