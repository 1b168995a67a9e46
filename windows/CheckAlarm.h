#pragma once
// Check Alarm: one line for each thing the alarm as it is set depends on (when it rings, its sound, waking the
// computer, starting with the session), each with its verdict, and a button that plays the alarm's sound as it will
// ring. The lines are worked out by AlarmCheck; the window follows them while it is open.

#include <QDialog>
#include <QList>

class AlarmController;
class QLabel;
class QTimer;

class CheckAlarm : public QDialog {
    Q_OBJECT
public:
    explicit CheckAlarm(AlarmController &controller, QWidget *parent = nullptr);

private:
    void showLines();

    AlarmController &m_controller;
    QList<QLabel *> m_titles;
    QList<QLabel *> m_texts;
    QTimer *m_countdown = nullptr; // keeps "in … min" current
};
