/*
 * Builds the fixed-size detail dialog in twips: a title label, a read-only description box and OK,
 * the default button. setEntry fills the label and the box. An event filter on the description box
 * hands any focus it gets on to OK, so the focus never rests in the text.
 */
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
    Look::makeFixedWindow(this, tr("About"), 3510, 3075, 5730, 1845, Fonts::sansSerif(8.25, true));
    createControls();
}

void DetailWindow::createControls()
{
    m_titleLabel = Look::named("Label1", Look::makeLabel(this, QString(), Colours::darkRed, 120, 120, 5535, 255));

    m_descriptionBox = Look::named("Text1", new QTextEdit(this));
    m_descriptionBox->setFrameShape(QFrame::NoFrame);
    m_descriptionBox->setFont(Fonts::sansSerif(8.25));
    // Read-only as well, so that neither a drop nor a middle-click paste changes the text.
    m_descriptionBox->setReadOnly(true);
    m_descriptionBox->setAccessibleName(tr("Description"));
    m_descriptionBox->document()->setDocumentMargin(0);
    Look::setTextColour(m_descriptionBox, Colours::blue);
    QPalette palette = m_descriptionBox->palette();
    palette.setColor(QPalette::Base, Colours::lightGrey);
    m_descriptionBox->setPalette(palette);
    Twips::place(m_descriptionBox, 240, 480, 5415, 1215);
    // Lets eventFilter see the description box's focus events.
    m_descriptionBox->installEventFilter(this);

    m_okButton = Look::named("Command1", new QPushButton(tr("&Ok"), this));
    m_okButton->setDefault(true);
    Twips::place(m_okButton, 4560, 1440, 1095, 375);
    connect(m_okButton, &QPushButton::clicked, this, &DetailWindow::accept);
    // OK starts with the focus. eventFilter keeps it there.
    m_okButton->setFocus();
}

void DetailWindow::setEntry(const QString &title, const QString &description)
{
    m_titleLabel->setText(title);
    m_descriptionBox->setPlainText(description);
}

bool DetailWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The focus event is not consumed. It still reaches the box before passFocusToOk moves the
    // focus away again.
    if (watched == m_descriptionBox && event->type() == QEvent::FocusIn)
        passFocusToOk();
    return QDialog::eventFilter(watched, event);
}

void DetailWindow::passFocusToOk()
{
    m_okButton->setFocus();
}
