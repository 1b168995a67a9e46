#pragma once
// The splash window: the program's title picture in a raised panel, without a border, centred on the screen.
// It closes itself two seconds after it was loaded.

#include <QDialog>

class Panel3D;
class QLabel;
class QTimer;

class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Timer1's tick: the two seconds are over.
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void centreOnScreen();
    void Form_Activate();

    // The controls and the timer under their design names, which are also their object names.
    Panel3D *Panel3D1 = nullptr;
    QLabel *Image1 = nullptr;
    QTimer *Timer1 = nullptr;
};
