#include "windows/EditMessage.h"

#include "core/StandardMessages.h"
#include "windows/Look.h"
#include "windows/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
// A text box takes at most kStandardMessageLength typed or pasted characters. The limit holds back only what the
// user types: a longer text put in by the program (from a hand-edited file) is shown and kept whole, so that
// opening and closing the editor never cuts a message short. The box's limit is raised to that text's length
// and follows it down as the user shortens it, never below the standard limit.
void limitTo(QLineEdit *box, const QString &text)
{
    box->setMaxLength(std::max<qsizetype>(kStandardMessageLength, text.size()));
}

void holdToLimit(QLineEdit *box)
{
    limitTo(box, box->text());
}

void putText(QLineEdit *box, const QString &text)
{
    limitTo(box, text); // first: a box cuts a text longer than its limit
    box->setText(text);
    box->setCursorPosition(0);
}
} // namespace

EditMessage::EditMessage(const StandardMessagesFile &file, QWidget *parent) : QDialog(parent), m_file(file)
{
    Look::makeFixedWindow(this, tr("Edit Standard Messages"), 2955, 3060, 3885, 2400, Fonts::sansSerif(8.25, true));

    const int tops[kStandardMessageCount] = {120, 480, 840, 1200, 1560};
    for (int i = 0; i < kStandardMessageCount; ++i) {
        QLabel *label = Look::makeLabel(this, QString::number(i + 1), Colours::blue, 120, tops[i], 255, 255);
        label->setFont(Fonts::sansSerif(8.25));
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_numberLabels << label;

        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setFont(Fonts::sansSerif(8.25));
        box->setMaxLength(kStandardMessageLength);
        box->setAccessibleName(tr("Message %1").arg(i + 1));
        Twips::place(box, 360, tops[i], 3375, 285);
        connect(box, &QLineEdit::textEdited, box, [box] { holdToLimit(box); });
        m_messageBoxes << box;
    }

    m_okButton = Look::named("Command1", new QPushButton(tr("&Ok"), this));
    m_okButton->setFont(Fonts::sansSerif(8.25));
    m_okButton->setAutoDefault(false); // Enter in a text box does not press OK: finishing a line does not close
    Twips::place(m_okButton, 2760, 1920, 975, 375);
    connect(m_okButton, &QPushButton::clicked, this, &EditMessage::saveAndClose);

    loadMessages();
}

void EditMessage::loadMessages()
{
    const std::optional<QStringList> loaded = m_file.load();
    if (!loaded)
        return;
    for (int i = 0; i < kStandardMessageCount; ++i)
        putText(m_messageBoxes[i], loaded->at(i));
    m_loaded = true;
}

QStringList EditMessage::texts() const
{
    QStringList list;
    for (const QLineEdit *box : m_messageBoxes)
        list << box->text();
    return list;
}

void EditMessage::saveAndClose()
{
    saveMessages();
    accept(); // closing writes the file once more, with the same bytes
}

void EditMessage::saveMessages()
{
    m_file.save(texts());
}

void EditMessage::done(int result)
{
    if (m_loaded) {
        m_loaded = false;
        saveMessages();
    }
    QDialog::done(result);
}
