#pragma once
// The splash window: the program's title picture in a raised panel, without a border, centred on the screen.
// It closes itself two seconds after it was loaded.

#include <QDialog>
#include <QTimer>

class Panel3D;
class QLabel;

class intro : public QDialog {
    Q_OBJECT
public:
    explicit intro(QWidget *parent = nullptr);

    void Form_Activate();
    void Timer1_Timer();

    Panel3D *Panel3D1 = nullptr;
    QLabel *Image1 = nullptr;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void centreOnScreen();
};
