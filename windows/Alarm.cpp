#include "windows/Alarm.h"

#include "platform/Desktop.h"
#include "windows/AboutBox.h"
#include "windows/InformationWindow.h"
#include "windows/EditMessage.h"
#include "windows/FindWave.h"
#include "windows/SplashWindow.h"
#include "windows/LimitedTextEdit.h"
#include "windows/Look.h"
#include "windows/Messages.h"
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
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int kMessageLimit = 2000;
// How long the ringing window waits for the window manager to put it on screen before its sound starts.
constexpr int kExposeWaitMs = 500;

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
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_services(services), m_controller(state, *this, services, programFolder)
{
    setObjectName(QStringLiteral("Alarm")); // its design name
    setWindowTitle(QStringLiteral("Not Set"));
    setFont(Fonts::sansSerif(8.25));
    createControls();
    createActions();
    createMenus();
    setBackground(Colours::lightGrey);
    move(Twips::px(1725), Twips::px(2700));
    setFixedSize(sizeHint());
    nativeWindow()->installEventFilter(this); // tells when the window manager has put the window on screen
    keepContentsWhileMapped(nativeWindow());
}

Alarm::~Alarm() = default;

std::unique_ptr<Alarm> Alarm::start(SharedState &state, const Services &services, const QString &programFolder)
{
    const std::optional<AlarmSettings> loaded = LoadSettings(programFolder, *services.errors);
    if (!loaded)
        return nullptr;
    // The splash is the first window on screen: it shows while the main window is built.
    std::unique_ptr<SplashWindow> splash;
    if (loaded->showInformation == false) {
        splash = std::make_unique<SplashWindow>();
        splash->setWindowModality(Qt::ApplicationModal); // as the modal window it is once start-up waits for it
        splash->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // mapped and painted
    }
    // The splash has no frame to show an icon in; every other window takes this one.
    QApplication::setWindowIcon(Pictures::programIcon());
    auto window = std::make_unique<Alarm>(state, services, programFolder);
    window->Form_Load(*loaded, std::move(splash));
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

    Label3 = Look::named("Label3",
                         Look::makeLabel(m_client, QStringLiteral("Alarm Time"), Colours::blue, 120, 120, 1095, 255));
    Label3->setFont(Fonts::sansSerif(9.75));
    Label1 = Look::named("Label1",
                         Look::makeLabel(m_client, QStringLiteral("Hour"), Colours::blue, 1440, 120, 615, 255));
    Combo1 = Look::named("Combo1", makeTimeBox(m_client));
    Twips::place(Combo1, 2040, 120, 855, 315);
    Label2 = Look::named("Label2",
                         Look::makeLabel(m_client, QStringLiteral("Mins"), Colours::blue, 3120, 120, 450, 255));
    Combo2 = Look::named("Combo2", makeTimeBox(m_client));
    Twips::place(Combo2, 3600, 120, 855, 315);
    Label1->setBuddy(Combo1);
    Label2->setBuddy(Combo2);

    Label4 = Look::named("Label4",
                         Look::makeLabel(m_client, QStringLiteral("Message ?"), Colours::blue, 120, 600, 1095, 255));
    Label4->setFont(Fonts::sansSerif(9.75));
    Label4->setCursor(Qt::WhatsThisCursor);
    Label4->installEventFilter(this); // a click opens the standard messages
    Text1 = Look::named("Text1", new LimitedTextEdit(kMessageLimit, m_client));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Look::setTextColour(Text1, Colours::blue);
    Twips::place(Text1, 1440, 600, 3015, 855);
    Label4->setBuddy(Text1);
    Text1->setAccessibleName(QStringLiteral("Message"));

    Command1 = Look::named("Command1", new QPushButton(QStringLiteral("&Set Alarm"), m_client));
    Command1->setShortcut(QKeySequence()); // Alt+S belongs to the Sounds menu
    Twips::place(Command1, 4680, 600, 1095, 375);
    Command2 = Look::named("Command2", new QPushButton(QStringLiteral("&Cancel Alarm"), m_client));
    Twips::place(Command2, 4680, 1080, 1095, 375);
    Command2->hide();

    labeltime = Look::named("labeltime",
                            Look::makeLabel(m_client, QString(), Colours::darkRed, 120, 1200, 1215, 255));

    // A combo box hands the keys to its line edit itself, so both are watched.
    for (QWidget *textBox : QWidgetList{Combo1, Combo1->lineEdit(), Combo2, Combo2->lineEdit(), Text1})
        letMenuShortcutsWin(textBox);

    for (QComboBox *timeBox : {Combo1, Combo2}) {
        timeBox->installEventFilter(this); // the wheel only with the focus
        // activated: chosen by the user, from the list, with the keys or the wheel; not set by the program.
        connect(timeBox, &QComboBox::activated, &m_controller, &AlarmController::alarmTimeChosen);
    }
    connect(Command1, &QPushButton::clicked, &m_controller, &AlarmController::setAlarm);
    connect(Command2, &QPushButton::clicked, &m_controller, &AlarmController::cancelAlarm);
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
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

    mnuset = action("mnuset", QStringLiteral("&Set Alarm"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnucancel = action("mnucancel", QStringLiteral("&Cancel Alarm"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnucancel->setEnabled(false);
    mnuinfo = action("mnuinfo", QStringLiteral("&Information"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Mnuclose = action("Mnuclose", QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuset, &QAction::triggered, &m_controller, &AlarmController::armAlarm);
    connect(mnucancel, &QAction::triggered, &m_controller, &AlarmController::cancelAlarm);
    connect(mnuinfo, &QAction::triggered, this, &Alarm::mnuinfo_Click);
    connect(Mnuclose, &QAction::triggered, this, &Alarm::Mnuclose_Click);

    SoundChoice &sounds = m_controller.sounds();
    MnuS1 = checkable("MnuS1", QStringLiteral("&No Sound"));
    MnuS2 = checkable("MnuS2", QStringLiteral("&Alarm Call"));
    MnuS5 = checkable("MnuS5", QStringLiteral("&User Wave File"));
    Mnuplaysound = action("Mnuplaysound", QStringLiteral("&Play Sound"));
    connect(MnuS1, &QAction::triggered, this, [&sounds] { sounds.MnuS1_Click(); });
    connect(MnuS2, &QAction::triggered, this, [&sounds] { sounds.MnuS2_Click(); });
    connect(MnuS5, &QAction::triggered, this, &Alarm::MnuS5_Click);
    connect(Mnuplaysound, &QAction::triggered, this, [&sounds] { sounds.Mnuplaysound_Click(); });

    mnup1 = checkable("mnup1", QStringLiteral("&Play Message Once"));
    mnup2 = checkable("mnup2", QStringLiteral("Repeat Message Every &Five Seconds"));
    mnup3 = checkable("mnup3", QStringLiteral("Repeat Message Every &Ten Seconds"));
    mnudisplay =
        action("mnudisplay", QStringLiteral("&Display Standard Messages"), QKeySequence(Qt::CTRL | Qt::Key_D));
    Mnueditmess = action("Mnueditmess", QStringLiteral("&Edit Standard Messages"));
    connect(mnup1, &QAction::triggered, &m_controller, &AlarmController::playMessageOnce);
    connect(mnup2, &QAction::triggered, &m_controller, &AlarmController::repeatEveryFiveSeconds);
    connect(mnup3, &QAction::triggered, &m_controller, &AlarmController::repeatEveryTenSeconds);
    connect(mnudisplay, &QAction::triggered, this, &Alarm::mnudisplay_Click);
    connect(Mnueditmess, &QAction::triggered, this, &Alarm::Mnueditmess_Click);

    mnucontents = action("mnucontents", QStringLiteral("&Contents ..."), QKeySequence(Qt::Key_F1));
    mnuhow = action("mnuhow", QStringLiteral("&How to Use Help"));
    Mnuabout = action("Mnuabout", QStringLiteral("&About"));
    connect(mnucontents, &QAction::triggered, this, [this] { openHelp(HelpCommand::Contents); });
    connect(mnuhow, &QAction::triggered, this, [this] { openHelp(HelpCommand::HelpOnHelp); });
    connect(Mnuabout, &QAction::triggered, this, &Alarm::Mnuabout_Click);
}

void Alarm::createMenus()
{
    Mnufile = Look::named("Mnufile", menuBar()->addMenu(QStringLiteral("&File")));
    Mnufile->addAction(mnuset);
    Mnufile->addAction(mnucancel);
    Mnufile->addSeparator();
    Mnufile->addAction(mnuinfo);
    Mnufile->addSeparator();
    Mnufile->addAction(Mnuclose);

    MnuSound = Look::named("MnuSound", menuBar()->addMenu(QStringLiteral("&Sounds")));
    MnuSound->addActions({MnuS1, MnuS2, MnuS5});
    MnuSound->addSeparator();
    MnuSound->addAction(Mnuplaysound);

    mnutools = Look::named("mnutools", menuBar()->addMenu(QStringLiteral("&Tools")));
    mnutools->addActions({mnup1, mnup2, mnup3});
    mnutools->addSeparator();
    mnutools->addActions({mnudisplay, Mnueditmess});

    Mnuhelp = Look::named("Mnuhelp", menuBar()->addMenu(QStringLiteral("&Help")));
    Mnuhelp->addActions({mnucontents, mnuhow});
    Mnuhelp->addSeparator();
    Mnuhelp->addAction(Mnuabout);

    // An opened menu is a window of its own and would take the desktop's menu font, not the menu bar's.
    for (QMenu *menu : {Mnufile, MnuSound, mnutools, Mnuhelp})
        menu->setFont(menuBar()->font());
}

void Alarm::Form_Load(const AlarmSettings &loaded, std::unique_ptr<SplashWindow> shownSplash)
{
    m_shownSplash = std::move(shownSplash);
    m_controller.startUp(loaded);
}

void Alarm::Form_Unload()
{
    m_leftUnsaved = !m_controller.saveSettings(AlarmController::Then::Leave);
}

void Alarm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept(); // the program ends with its main window: no other window keeps it running
}

void Alarm::Mnuclose_Click()
{
    m_leftUnsaved = !m_controller.saveSettings(AlarmController::Then::Leave);
    QCoreApplication::exit(m_leftUnsaved ? 1 : 0); // at once: the window is not closed, so no second save
}

void Alarm::openHelp(HelpCommand command)
{
    m_controller.leaveTopThen([&] { m_services.help->openHelp(nativeWindow(), m_state.helpFile, command); });
}

bool Alarm::isEnabledMenuShortcut(const QKeySequence &keys) const
{
    const auto menuActions = findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    return std::any_of(menuActions.begin(), menuActions.end(), [&keys](const QAction *a) {
        return a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == keys;
    });
}

// Menu shortcuts win over the text boxes: the message box would otherwise keep Ctrl+C, Ctrl+E, Ctrl+D and others
// for itself, and the menu commands would not answer their keys while a text box has the focus. Ctrl+C copies
// while Cancel is disabled.
void Alarm::letMenuShortcutsWin(QWidget *textBox)
{
    textBox->installEventFilter(this);
}

bool Alarm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
            m_awaitingExpose = false;
            if (m_exposeWait)
                m_exposeWait->quit();
        }
    } else if (watched == Label4) {
        if (event->type() == QEvent::MouseButtonRelease) {
            mnudisplay_Click();
            return true;
        }
    } else if ((watched == Combo1 || watched == Combo2) && event->type() == QEvent::Wheel &&
               !static_cast<QWidget *>(watched)->hasFocus()) {
        return true;
    } else if (event->type() == QEvent::ShortcutOverride &&
               isEnabledMenuShortcut(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Alarm::fillTimeLists(const QStringList &hours, const QStringList &minutes)
{
    Combo1->addItems(hours);
    Combo2->addItems(minutes);
}

QString Alarm::hourText() const { return Combo1->currentText(); }
QString Alarm::minuteText() const { return Combo2->currentText(); }
QString Alarm::messageText() const { return Text1->toPlainText(); }
void Alarm::setHourText(const QString &text) { showTimeText(Combo1, text); }
void Alarm::setMinuteText(const QString &text) { showTimeText(Combo2, text); }
void Alarm::setMessageText(const QString &text) { Text1->setPlainText(text); }
void Alarm::setCaption(const QString &caption) { setWindowTitle(caption); }

void Alarm::setBackground(const QColor &colour) { m_client->setColour(colour); }
QColor Alarm::background() const { return m_client->colour(); }

void Alarm::showMinimised()
{
    showMinimized();
}

void Alarm::showNormalState()
{
    m_awaitingExpose = isMinimized() || !isVisible();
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

void Alarm::repaintNow()
{
    // A window painted before the window manager has mapped it again shows black while its first sound starts:
    // wait, within a bound, for its expose event, which paints it.
    if (m_awaitingExpose) {
        QEventLoop wait;
        m_exposeWait = &wait;
        QTimer::singleShot(kExposeWaitMs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        m_exposeWait = nullptr;
    }
    repaint();
}

void Alarm::setSetButtonVisible(bool visible) { Command1->setVisible(visible); }
void Alarm::setCancelButtonVisible(bool visible) { Command2->setVisible(visible); }
void Alarm::setCancelMenuEnabled(bool enabled) { mnucancel->setEnabled(enabled); }

void Alarm::setRepeatMarks(bool once, bool five, bool ten)
{
    mnup1->setChecked(once);
    mnup2->setChecked(five);
    mnup3->setChecked(ten);
}

void Alarm::setSoundMarks(bool none, bool alarmCall, bool userWave)
{
    MnuS1->setChecked(none);
    MnuS2->setChecked(alarmCall);
    MnuS5->setChecked(userWave);
}

void Alarm::setPlaySoundEnabled(bool enabled) { Mnuplaysound->setEnabled(enabled); }
void Alarm::setClockLabel(const QString &text) { labeltime->setText(text); }
void Alarm::setRingingDescription(const QString &description)
{
    // Also the window's help text, shown over the window: the caption stays the alarm time, and a late alarm
    // says there when it was due.
    m_client->setToolTip(description);
    setAccessibleDescription(description);
    // Qt keeps the new description without telling assistive technology that it changed.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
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

void Alarm::mnuinfo_Click()
{
    m_controller.leaveTopThen([this] { showInformationWindow(); });
}

// The alarm cannot go off while the information window is open: the time check rests, and a minute that passes
// meanwhile rings as it closes.
void Alarm::showInformationWindow()
{
    InformationWindow advert(m_state, this);
    m_controller.pauseTimeCheck();
    advert.exec();
    m_controller.resumeTimeCheck();
}

void Alarm::Mnuabout_Click()
{
    m_controller.leaveTopThen([this] {
        AboutBox box(this);
        box.exec();
    });
}

void Alarm::MnuS5_Click()
{
    m_controller.leaveTopThen([this] {
        FindWave picker(m_state, this);
        picker.exec(); // sets the alarm sound when a file is chosen
    });
    m_controller.sounds().afterUserWaveFile();
}

void Alarm::mnudisplay_Click()
{
    // The picker is the one window opened without leaving the top: the main window's on-top state stays.
    Messages picker(m_controller.standardMessages(), *this, this);
    if (picker.loaded())
        picker.exec(); // a click replaces the message through setMessageText
}

void Alarm::Mnueditmess_Click()
{
    m_controller.leaveTopThen([this] {
        EditMessage editor(m_controller.standardMessages(), this);
        if (editor.loaded())
            editor.exec(); // writes message.dat on OK and again as it closes
    });
}
