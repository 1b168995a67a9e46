#include "windows/Messages.h"

#include "core/AlarmModel.h"
#include "core/StandardMessages.h"
#include "windows/Look.h"
#include "windows/Twips.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

namespace {
// Rows as tall as the font: the five items then fit in the list's 1035 twips, all on view without a scroll bar.
class FontHighRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height());
        return size;
    }
};
} // namespace

Messages::Messages(const StandardMessagesFile &file, AlarmModel &alarm, QWidget *parent)
    : QDialog(parent), m_file(file), m_alarm(alarm)
{
    Look::makeFixedWindow(this, tr("Standard Messages"), 2310, 3915, 4080, 1230, Fonts::sansSerif(8.25, true));

    m_messageList = Look::named("List1", new QListWidget(this));
    m_messageList->setFont(Fonts::sansSerif(8.25));
    QPalette listPalette = m_messageList->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    listPalette.setColor(QPalette::Text, Colours::blue);
    m_messageList->setPalette(listPalette);
    m_messageList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_messageList->setUniformItemSizes(true);
    m_messageList->setItemDelegate(new FontHighRows(m_messageList));
    m_messageList->setAccessibleName(windowTitle());
    Twips::place(m_messageList, 120, 120, 3855, 1035);

    // A message is chosen by a mouse click on an item or by choosing an item with the keyboard (arrow keys,
    // Home, End, Page Up/Down, Space, or typing its first letters), so that a message can be picked without a
    // mouse. A mouse press also selects, but the pick waits for the release, so that the release stays in the
    // picker.
    m_messageList->installEventFilter(this);
    connect(m_messageList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseMessage(m_messageList->row(item)); });
    connect(m_messageList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_messageList->selectedItems();
        if (QGuiApplication::mouseButtons() == Qt::NoButton && !chosen.isEmpty())
            chooseMessage(m_messageList->row(chosen.first()));
    });

    loadMessages();
}

// When the list takes the focus, Qt marks its first item as current without selecting it, so Home, Up or
// Page Up would not move and would choose nothing: they choose that first item, the one they lead to.
bool Messages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_messageList && event->type() == QEvent::KeyPress && m_messageList->selectedItems().isEmpty() &&
        m_messageList->currentRow() == 0 && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_Up || key == Qt::Key_PageUp) {
            chooseMessage(0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Messages::loadMessages()
{
    if (const std::optional<QStringList> texts = m_file.load()) {
        m_messageList->addItems(*texts);
        m_loaded = true;
    }
}

void Messages::chooseMessage(int row)
{
    if (m_chosen || row < 0 || row >= m_messageList->count())
        return;
    m_chosen = true;
    QString text = m_messageList->item(row)->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // the message box's own line breaks
    m_alarm.setMessage(text);
    accept();
}
