#pragma once
// The main window: the alarm time, the message, Set and Cancel, the clock, and every menu command.

#include "core/SharedState.h"
#include "core/AlarmController.h"
#include "core/AlarmView.h"

#include <QMainWindow>

#include <memory>

class ClientArea;
class LimitedTextEdit;
class OnScreenWaiter;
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
    // launchedAt: when the program was started, from which an alarm missed while it was not running is measured.
    static std::unique_ptr<Alarm> start(SharedState &state, const Services &services, const QString &programFolder,
                                        AlarmController::StartMode mode = AlarmController::StartMode::Normal,
                                        const QDateTime &launchedAt = {});

    AlarmController &controller() { return m_controller; }
    QColor background() const;

    // Whether the settings could not be saved as the program was left (the failure was reported).
    bool leftUnsaved() const { return m_leftUnsaved; }
    // Leaving the program, by Exit, by closing the window, or as the session ends: saves once.
    void saveOnLeaving();

    // AlarmView
    QWindow *nativeWindow() override;
    void fillTimeLists(const QStringList &hours, const QStringList &minutes) override;
    void setHourText(const QString &text) override;
    void setMinuteText(const QString &text) override;
    void setMessageText(const QString &text) override;
    void setCaption(const QString &caption) override;
    void setBackground(const QColor &colour) override;
    void showMinimised() override;
    void showNormalState() override;
    void bringToFront() override;
    void whenOnScreen(std::function<void()> step) override;
    void setSetButtonVisible(bool visible) override;
    void setCancelButtonVisible(bool visible) override;
    void setCancelMenuEnabled(bool enabled) override;
    void setRingingCommands(bool ringing) override;
    void setDayMarks(const AlarmDays &days) override;
    void setCalendarMarks(bool skipOffered, bool skipped, bool onDate) override;
    void setSnoozeLengthMark(int minutes) override;
    void setStopRingingMark(int minutes) override;
    void setNextRing(const QString &text) override;
    void setRepeatMarks(bool once, bool five, bool ten) override;
    void setSoundMarks(bool none, bool alarmCall, bool userWave) override;
    void setPlaySoundEnabled(bool enabled) override;
    void setClockLabel(const QString &text) override;
    void setRingingDescription(const QString &description) override;
    void setAlarmList(const QStringList &lines, int shown, bool canAdd, bool canDelete) override;
    void showStartScreen(bool information) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The start-up sequence, from the settings read; a splash already on screen is the one it waits for.
    void runStartUp(const AlarmSettings &loaded, const Schedule &schedule, AlarmController::StartMode mode,
                    const QDateTime &launchedAt, std::unique_ptr<SplashWindow> shownSplash = nullptr);
    void createActions();
    void createDaysActions();
    QList<QAction *> createMinuteActions(const char *namePrefix, const QList<int> &lengths,
                                         void (AlarmController::*choose)(int));
    static QString minutesCaption(int minutes);
    static QString volumeCaption(int percent);
    static void markChoice(const QList<QAction *> &actions, int value);
    void createMenus();
    void createControls();
    void followVisibility();
    void exitProgram();
    void leaveTopAndShowInformation();
    void showInformationWindow();
    void showAboutBox();
    void chooseUserWaveFile();
    // On a Date: the calendar window, and the alarm set for the day chosen.
    void chooseDate();
    // Check Alarm: whether the alarm as it is set will ring, be heard and wake the computer.
    void checkAlarm();
    void displayStandardMessages();
    void editStandardMessages();
    void openHelp(HelpCommand command);
    // The marks of the alarm's volume and gentle start, as the controller has them.
    void showAlarmVolumeMarks();
    // Delete Alarm: asks first.
    void deleteAlarm();

    // The controls and menu items; each has its design name (Combo1, mnuset, ...) as its object name.
    QLabel *m_hourLabel = nullptr, *m_minuteLabel = nullptr, *m_alarmTimeLabel = nullptr, *m_messageLabel = nullptr,
           *m_clockLabel = nullptr;
    QComboBox *m_hourBox = nullptr, *m_minuteBox = nullptr;
    LimitedTextEdit *m_messageBox = nullptr;
    QPushButton *m_setButton = nullptr, *m_cancelButton = nullptr, *m_snoozeButton = nullptr;
    QMenu *m_fileMenu = nullptr, *m_soundsMenu = nullptr, *m_toolsMenu = nullptr, *m_helpMenu = nullptr;
    QAction *m_setAction = nullptr, *m_cancelAction = nullptr, *m_snoozeAction = nullptr,
            *m_informationAction = nullptr, *m_exitAction = nullptr;
    QAction *m_noSoundAction = nullptr, *m_alarmCallAction = nullptr, *m_userWaveAction = nullptr,
            *m_playSoundAction = nullptr;
    QMenu *m_alarmVolumeMenu = nullptr;
    QList<QAction *> m_alarmVolumeActions; // one for each of the alarm's volume steps
    QAction *m_gentleStartAction = nullptr, *m_testAlarmSoundAction = nullptr;
    QAction *m_playOnceAction = nullptr, *m_repeatFiveAction = nullptr, *m_repeatTenAction = nullptr,
            *m_displayMessagesAction = nullptr, *m_editMessagesAction = nullptr;
    QMenu *m_daysMenu = nullptr, *m_snoozeLengthMenu = nullptr, *m_stopRingingMenu = nullptr;
    QAction *m_onceAction = nullptr, *m_everyDayAction = nullptr, *m_mondayToFridayAction = nullptr;
    QList<QAction *> m_dayActions; // the weekdays, in the order of the user's locale
    QAction *m_skipNextAction = nullptr, *m_onDateAction = nullptr;
    QList<QAction *> m_snoozeLengthActions; // one for each of the snooze lengths offered
    QList<QAction *> m_stopRingingActions;  // Never, and each length of ringing unanswered offered
    QAction *m_ringEvenWhenMutedAction = nullptr;
    QAction *m_checkAlarmAction = nullptr;
    QMenu *m_alarmsMenu = nullptr;
    QAction *m_newAlarmAction = nullptr, *m_deleteAlarmAction = nullptr;
    QList<QAction *> m_alarmLineActions; // one for each alarm, in the list's order
    QAction *m_helpContentsAction = nullptr, *m_helpOnHelpAction = nullptr, *m_aboutAction = nullptr;

    SharedState &m_state;
    Services m_services;
    AlarmController m_controller;
    ClientArea *m_client = nullptr;              // the area below the menu bar that holds the controls
    std::unique_ptr<SplashWindow> m_shownSplash; // shown before the window was built, waited for by start-up
    bool m_leftUnsaved = false;
    OnScreenWaiter *m_onScreen = nullptr; // the ringing window's next step, once it is on screen
};
