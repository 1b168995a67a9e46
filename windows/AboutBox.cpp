/*
 * Builds a fixed-size about dialog with the maker's name, an emblem, contact and rights text and a
 * Close button, plus a small clock that animates. A timer started in the constructor calls
 * showNextFrame every 150 ms, which copies the picture of one of two hidden frame labels into the
 * visible clock label, alternating between them.
 */
#include "windows/AboutBox.h"

#include "windows/Look.h"
#include "windows/Maker.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutbox")); // its design name
    Look::makeFixedWindow(this, tr("About"), 1935, 2205, 5880, 3120, Fonts::system());
    createControls();
    m_frameTimer = Look::named("Timer1", new QTimer(this));
    m_frameTimer->setInterval(150);
    connect(m_frameTimer, &QTimer::timeout, this, &AboutBox::showNextFrame);
    // The timer runs from construction for as long as the dialog exists, so the clock animates
    // from its first showing.
    m_frameTimer->start();
}

void AboutBox::createControls()
{
    QLabel *name = Look::makeLabel(this, Maker::name, Colours::blue, 120, 120, 5640, 495);
    name->setFont(Fonts::sansSerif(18, true));

    m_emblem = Look::named("Image1", Pictures::makeImage(this, QStringLiteral("about"), 120, 720, 1275, 1575));

    QLabel *address = Look::makeLabel(this, Maker::contactDetails(), Colours::blue, 1560, 720, 3600, 1575);
    address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::deepenToCaption(address);

    QLabel *rights = Look::makeLabel(this, Maker::rightsNotice(), Colours::blue, 120, 2400, 4440, 615);
    rights->setFont(Fonts::sansSerif(8.25));
    rights->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    m_closeButton = Look::named("Command1", new QPushButton(tr("&Close"), this));
    // As the default button with the focus, Close is pressed by Enter.
    m_closeButton->setDefault(true);
    Twips::place(m_closeButton, 4680, 2640, 1095, 375);
    connect(m_closeButton, &QPushButton::clicked, this, &AboutBox::accept);
    m_closeButton->setFocus();

    m_clock = Look::named("Imagea", new QLabel(this));
    m_clock->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(m_clock, 5280, 1800, 495, 495);
    m_firstFrame = Look::named("Imageb", Pictures::makeImage(this, QStringLiteral("frame1"), 2760, 2520, 480, 480));
    // The hidden frames are only a store of pictures: showNextFrame copies their pixmaps into
    // m_clock.
    m_firstFrame->hide();
    m_secondFrame = Look::named("Imagec", Pictures::makeImage(this, QStringLiteral("frame2"), 3360, 2520, 480, 480));
    m_secondFrame->hide();
}

void AboutBox::showNextFrame()
{
    // m_nextFrame starts empty, so the first tick takes the else branch: the frames then run 2, 1,
    // 2, 1.
    if (m_nextFrame == QLatin1String("1")) {
        m_clock->setPixmap(m_firstFrame->pixmap());
        m_nextFrame = QStringLiteral("2");
    } else {
        m_clock->setPixmap(m_secondFrame->pixmap());
        m_nextFrame = QStringLiteral("1");
    }
}
