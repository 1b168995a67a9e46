#pragma once
// The about box: who made the program and how to reach them, with a small ringing clock that moves.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

private:
    void createControls();
    // The frame timer's tick: the clock moves on to its next frame.
    void showNextFrame();

    // The controls and the timer; each has its design name (Image1, Command1, Timer1, ...) as its object name.
    QLabel *m_emblem = nullptr;     // the alarm clock emblem
    QLabel *m_clock = nullptr;      // shows the animation; no picture of its own
    QLabel *m_firstFrame = nullptr; // hidden: the animation's frames
    QLabel *m_secondFrame = nullptr;
    QPushButton *m_closeButton = nullptr;
    QTimer *m_frameTimer = nullptr;

    QString m_nextFrame; // "", "1" or "2": which frame comes next
};
