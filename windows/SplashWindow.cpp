#include "windows/SplashWindow.h"

#include "windows/Look.h"
#include "windows/Panel3D.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>

SplashWindow::SplashWindow(QWidget *parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("intro")); // its design name
    Look::setGreyBackground(this);
    setFixedSize(Twips::size(8160, 5535));
    createControls();
    centreOnScreen();

    Timer1 = Look::named("Timer1", new QTimer(this));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);
    Timer1->start();
}

void SplashWindow::createControls()
{
    // The panel fills the window, so that its bevel shows on all four sides.
    Panel3D1 = Look::named("Panel3D1", new Panel3D(this));
    Panel3D1->setGeometry(rect());
    Image1 = Look::named("Image1", Pictures::makeImage(Panel3D1, QStringLiteral("title"), 135, 135, 7875, 5235));
}

void SplashWindow::centreOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// The picture is on screen at once, not when the event loop gets round to it.
void SplashWindow::Form_Activate()
{
    repaint();
}

void SplashWindow::Timer1_Timer()
{
    Timer1->stop();
    accept();
}
