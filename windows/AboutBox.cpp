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
    Look::makeFixedWindow(this, QStringLiteral("About"), 1935, 2205, 5880, 3120, Fonts::system());
    createControls();
    Timer1 = Look::named("Timer1", new QTimer(this));
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &AboutBox::Timer1_Timer);
    Timer1->start();
}

void AboutBox::createControls()
{
    QLabel *name = Look::makeLabel(this, Maker::name, Colours::blue, 120, 120, 5640, 495);
    name->setFont(Fonts::sansSerif(18, true));

    Image1 = Look::named("Image1", Pictures::makeImage(this, QStringLiteral("about"), 120, 720, 1275, 1575));

    QLabel *address = Look::makeLabel(this, Maker::contactDetails(), Colours::blue, 1560, 720, 3600, 1575);
    address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::deepenToCaption(address);

    QLabel *rights = Look::makeLabel(this, Maker::rightsNotice, Colours::blue, 120, 2400, 4440, 615);
    rights->setFont(Fonts::sansSerif(8.25));
    rights->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    Command1 = Look::named("Command1", new QPushButton(QStringLiteral("&Close"), this));
    Command1->setDefault(true);
    Twips::place(Command1, 4680, 2640, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &AboutBox::Command1_Click);
    Command1->setFocus();

    Imagea = Look::named("Imagea", new QLabel(this));
    Imagea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(Imagea, 5280, 1800, 495, 495);
    Imageb = Look::named("Imageb", Pictures::makeImage(this, QStringLiteral("frame1"), 2760, 2520, 480, 480));
    Imageb->hide();
    Imagec = Look::named("Imagec", Pictures::makeImage(this, QStringLiteral("frame2"), 3360, 2520, 480, 480));
    Imagec->hide();
}

void AboutBox::Timer1_Timer()
{
    if (IconState == QLatin1String("1")) {
        Imagea->setPixmap(Imageb->pixmap());
        IconState = QStringLiteral("2");
    } else {
        Imagea->setPixmap(Imagec->pixmap());
        IconState = QStringLiteral("1");
    }
}

void AboutBox::Command1_Click()
{
    accept();
}
