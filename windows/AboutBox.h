#pragma once
// The about box: who made the program and how to reach them, with a small ringing clock that moves.

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

class aboutbox : public QDialog {
    Q_OBJECT
public:
    explicit aboutbox(QWidget *parent = nullptr);

    void Timer1_Timer();
    void Command1_Click();

    QLabel *Image1 = nullptr;
    QLabel *Imagea = nullptr; // shows the animation; no picture of its own
    QLabel *Imageb = nullptr; // hidden: the animation's frames
    QLabel *Imagec = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer Timer1;
    QString IconState; // "", "1" or "2": which frame comes next

private:
    void createControls();
};
