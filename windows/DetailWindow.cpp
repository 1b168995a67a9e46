#include "windows/DetailWindow.h"

#include "windows/Look.h"
#include "windows/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

DetailWindow::DetailWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About")); // its design name
    Look::makeFixedWindow(this, QStringLiteral("About"), 3510, 3075, 5730, 1845, Fonts::sansSerif(8.25, true));
    createControls();
}

void DetailWindow::createControls()
{
    Label1 = Look::named("Label1", Look::makeLabel(this, QString(), Colours::darkRed, 120, 120, 5535, 255));

    Text1 = Look::named("Text1", new QTextEdit(this));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFont(Fonts::sansSerif(8.25));
    // Read-only as well, so that neither a drop nor a middle-click paste changes the text.
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Description"));
    Text1->document()->setDocumentMargin(0);
    Look::setTextColour(Text1, Colours::blue);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, Colours::lightGrey);
    Text1->setPalette(palette);
    Twips::place(Text1, 240, 480, 5415, 1215);
    Text1->installEventFilter(this);

    Command1 = Look::named("Command1", new QPushButton(QStringLiteral("&Ok"), this));
    Command1->setDefault(true);
    Twips::place(Command1, 4560, 1440, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &DetailWindow::Command1_Click);
    Command1->setFocus();
}

void DetailWindow::setEntry(const QString &title, const QString &description)
{
    Label1->setText(title);
    Text1->setPlainText(description);
}

bool DetailWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Text1_GotFocus();
    return QDialog::eventFilter(watched, event);
}

void DetailWindow::Text1_GotFocus()
{
    Command1->setFocus();
}

void DetailWindow::Command1_Click()
{
    accept();
}
