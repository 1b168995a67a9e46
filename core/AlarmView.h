#pragma once
// What the alarm and the sound choice drive in the main window. The window implements it and stays thin: it sends
// the user's commands to the controller and shows what it is told; nothing is read back from it.

#include "core/Schedule.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QWindow;

class AlarmView {
public:
    virtual ~AlarmView() = default;

    // The main window as the desktop sees it, for the window order and the help viewer.
    virtual QWindow *nativeWindow() = 0;

    virtual void fillTimeLists(const QStringList &hours, const QStringList &minutes) = 0;
    // The alarm's hour, minute and message as the window shows them; a text the window shows already is left as it
    // is (a message being typed keeps its cursor).
    virtual void setHourText(const QString &text) = 0;
    virtual void setMinuteText(const QString &text) = 0;
    virtual void setMessageText(const QString &text) = 0;

    virtual void setCaption(const QString &caption) = 0;
    virtual void setBackground(const QColor &colour) = 0;
    virtual void showMinimised() = 0;
    virtual void showNormalState() = 0;
    // Restores the window if it is minimised and brings it in front of the other windows, asking the desktop to
    // give it the focus; its state (armed, ringing) is not changed.
    virtual void bringToFront() = 0;
    // Runs the step once the window is painted on screen (or a short bound has passed), so that it shows before
    // its sound starts; at once when it is on screen already. A step still waiting is replaced.
    virtual void whenOnScreen(std::function<void()> step) = 0;

    virtual void setSetButtonVisible(bool visible) = 0;
    virtual void setCancelButtonVisible(bool visible) = 0;
    virtual void setCancelMenuEnabled(bool enabled) = 0;
    // The commands of a ringing alarm: Snooze (its button shown, its menu item enabled), and Ctrl+C for Cancel,
    // which otherwise copies in a text box.
    virtual void setRingingCommands(bool ringing) = 0;
    virtual void setDayMarks(const AlarmDays &days) = 0;
    // Skip Next offered (a set alarm with days) and checked; On a Date checked, and then no days' item is.
    virtual void setCalendarMarks(bool skipOffered, bool skipped, bool onDate) = 0;
    virtual void setSnoozeLengthMark(int minutes) = 0;
    // How long it rings unanswered, as the Stop Ringing After menu marks it; 0: never stops by itself.
    virtual void setStopRingingMark(int minutes) = 0;
    // When a set alarm next rings, as the window says it beside the clock; empty for none.
    virtual void setNextRing(const QString &text) = 0;
    virtual void setRepeatMarks(bool once, bool five, bool ten) = 0;
    virtual void setSoundMarks(bool none, bool alarmCall, bool userWave) = 0;
    virtual void setPlaySoundEnabled(bool enabled) = 0;
    virtual void setClockLabel(const QString &text) = 0;
    // What assistive technology says about the window: why it rings, or nothing once it has stopped.
    virtual void setRingingDescription(const QString &description) = 0;

    // The Alarms menu: a line for each alarm, the one shown checked, and whether New Alarm and Delete Alarm are
    // offered.
    virtual void setAlarmList(const QStringList &lines, int shown, bool canAdd, bool canDelete) = 0;

    // Opens the information window (true) or the splash window (false) modally and returns when it has closed.
    virtual void showStartScreen(bool information) = 0;
};
