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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void centreOnScreen();
    void paintAtOnce();
    // The closing timer's tick: the two seconds are over.
    void closeWhenTimeIsUp();

    // The controls and the timer; each has its design name (Panel3D1, Image1, Timer1) as its object name.
    Panel3D *m_panel = nullptr;
    QLabel *m_titlePicture = nullptr;
    QTimer *m_closeTimer = nullptr;
};
