#include "windows/Messages.h"

#include "core/AlarmView.h"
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

Messages::Messages(const StandardMessagesFile &file, AlarmView &mainWindow, QWidget *parent)
    : QDialog(parent), m_file(file), m_mainWindow(mainWindow)
{
    Look::makeFixedWindow(this, QStringLiteral("Standard Messages"), 2310, 3915, 4080, 1230,
                          Fonts::sansSerif(8.25, true));

    List1 = Look::named("List1", new QListWidget(this));
    List1->setFont(Fonts::sansSerif(8.25));
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    listPalette.setColor(QPalette::Text, Colours::blue);
    List1->setPalette(listPalette);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new FontHighRows(List1));
    List1->setAccessibleName(windowTitle());
    Twips::place(List1, 120, 120, 3855, 1035);

    // List1_Click comes from a mouse click on an item or from choosing an item with the keyboard (arrow keys,
    // Home, End, Page Up/Down, Space, or typing its first letters), so that a message can be picked without a
    // mouse. A mouse press also selects, but the pick waits for the release, so that the release stays in the
    // picker.
    List1->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { List1_Click(List1->row(item)); });
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = List1->selectedItems();
        if (QGuiApplication::mouseButtons() == Qt::NoButton && !chosen.isEmpty())
            List1_Click(List1->row(chosen.first()));
    });

    Form_Load();
}

// When the list takes the focus, Qt marks its first item as current without selecting it, so Home, Up or
// Page Up would not move and would choose nothing: they choose that first item, the one they lead to.
bool Messages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress && List1->selectedItems().isEmpty() &&
        List1->currentRow() == 0 && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_Up || key == Qt::Key_PageUp) {
            List1_Click(0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Messages::Form_Load()
{
    if (const std::optional<QStringList> texts = m_file.load()) {
        List1->addItems(*texts);
        m_loaded = true;
    }
}

void Messages::List1_Click(int row)
{
    if (m_chosen || row < 0 || row >= List1->count())
        return;
    m_chosen = true;
    QString text = List1->item(row)->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // the message box's own line breaks
    m_mainWindow.setMessageText(text);
    accept();
}
