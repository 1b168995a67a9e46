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

    // Timer1's tick: the clock moves on to its next frame.
    void Timer1_Timer();

    QString IconState; // "", "1" or "2": which frame comes next

private:
    void createControls();
    void Command1_Click();

    // The controls and the timer under their design names, which are also their object names.
    QLabel *Image1 = nullptr;
    QLabel *Imagea = nullptr; // shows the animation; no picture of its own
    QLabel *Imageb = nullptr; // hidden: the animation's frames
    QLabel *Imagec = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;
};
