#pragma once
// The main window: the alarm time, the message, Set and Cancel, the clock, and every menu command.

#include "core/SharedState.h"
#include "core/AlarmController.h"
#include "core/AlarmView.h"

#include <QMainWindow>

#include <memory>

class ClientArea;
class QEventLoop;
class LimitedTextEdit;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class SplashWindow;

class Alarm : public QMainWindow, public AlarmView {
    Q_OBJECT
public:
    Alarm(SharedState &state, const Services &services, const QString &programFolder);
    ~Alarm() override;

    // Starts the program: reads the settings, shows the splash before the main window is built when that is
    // the start screen, then builds the main window and runs its start-up sequence. Gives nothing when the
    // settings cannot be read (the error has been reported).
    static std::unique_ptr<Alarm> start(SharedState &state, const Services &services, const QString &programFolder);

    AlarmController &controller() { return m_controller; }
    QColor background() const;

    // Whether the settings could not be saved as the program was left (the failure was reported).
    bool leftUnsaved() const { return m_leftUnsaved; }

    // AlarmView
    QWindow *nativeWindow() override;
    void fillTimeLists(const QStringList &hours, const QStringList &minutes) override;
    QString hourText() const override;
    QString minuteText() const override;
    QString messageText() const override;
    void setHourText(const QString &text) override;
    void setMinuteText(const QString &text) override;
    void setMessageText(const QString &text) override;
    void setCaption(const QString &caption) override;
    void setBackground(const QColor &colour) override;
    void showMinimised() override;
    void showNormalState() override;
    void bringToFront() override;
    void repaintNow() override;
    void setSetButtonVisible(bool visible) override;
    void setCancelButtonVisible(bool visible) override;
    void setCancelMenuEnabled(bool enabled) override;
    void setRepeatMarks(bool once, bool five, bool ten) override;
    void setSoundMarks(bool none, bool alarmCall, bool userWave) override;
    void setPlaySoundEnabled(bool enabled) override;
    void setClockLabel(const QString &text) override;
    void setRingingDescription(const QString &description) override;
    void showStartScreen(bool information) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The start-up sequence, from the settings read; a splash already on screen is the one it waits for.
    void Form_Load(const AlarmSettings &loaded, std::unique_ptr<SplashWindow> shownSplash = nullptr);
    void createActions();
    void createMenus();
    void createControls();
    void Form_Unload();
    void Mnuclose_Click();
    void mnuinfo_Click();
    void showInformationWindow();
    void Mnuabout_Click();
    void MnuS5_Click();
    void mnudisplay_Click();
    void Mnueditmess_Click();
    void openHelp(HelpCommand command);
    bool isEnabledMenuShortcut(const QKeySequence &keys) const;
    void letMenuShortcutsWin(QWidget *textBox);

    // The controls and menu items under their design names, which are also their object names.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *labeltime = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    LimitedTextEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QMenu *Mnufile = nullptr, *MnuSound = nullptr, *mnutools = nullptr, *Mnuhelp = nullptr;
    QAction *mnuset = nullptr, *mnucancel = nullptr, *mnuinfo = nullptr, *Mnuclose = nullptr;
    QAction *MnuS1 = nullptr, *MnuS2 = nullptr, *MnuS5 = nullptr, *Mnuplaysound = nullptr;
    QAction *mnup1 = nullptr, *mnup2 = nullptr, *mnup3 = nullptr, *mnudisplay = nullptr, *Mnueditmess = nullptr;
    QAction *mnucontents = nullptr, *mnuhow = nullptr, *Mnuabout = nullptr;

    SharedState &m_state;
    Services m_services;
    AlarmController m_controller;
    ClientArea *m_client = nullptr; // the area below the menu bar that holds the controls
    std::unique_ptr<SplashWindow> m_shownSplash; // shown before the window was built, waited for by start-up
    bool m_leftUnsaved = false;
    bool m_awaitingExpose = false; // restored from the task bar, not yet on screen again
    QEventLoop *m_exposeWait = nullptr; // while repaintNow waits for the window manager
};
