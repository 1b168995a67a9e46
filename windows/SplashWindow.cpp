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

    m_closeTimer = Look::named("Timer1", new QTimer(this));
    m_closeTimer->setInterval(2000);
    connect(m_closeTimer, &QTimer::timeout, this, &SplashWindow::closeWhenTimeIsUp);
    m_closeTimer->start();
}

void SplashWindow::createControls()
{
    // The panel fills the window, so that its bevel shows on all four sides.
    m_panel = Look::named("Panel3D1", new Panel3D(this));
    m_panel->setGeometry(rect());
    m_titlePicture = Look::named("Image1", Pictures::makeImage(m_panel, QStringLiteral("title"), 135, 135, 7875, 5235));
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
    paintAtOnce();
}

// The picture is on screen at once, not when the event loop gets round to it.
void SplashWindow::paintAtOnce()
{
    repaint();
}

void SplashWindow::closeWhenTimeIsUp()
{
    m_closeTimer->stop();
    accept();
}
