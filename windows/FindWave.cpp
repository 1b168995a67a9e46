#include "windows/FindWave.h"

#include "windows/Look.h"
#include "windows/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kRootRole = Qt::UserRole; // a drive's root path, where QComboBox::addItem keeps an item's data
constexpr int kIndentTwips = 120;

QLabel *makeLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    QLabel *label = Look::makeLabel(parent, caption, Colours::blue, left, top, width, height);
    label->setFont(Fonts::sansSerif(8.25));
    return label;
}

QStringList rootsOf(const QList<WaveFolders::Drive> &drives)
{
    QStringList roots;
    for (const WaveFolders::Drive &drive : drives)
        roots << drive.root;
    return roots;
}

// Indents each line of the folder list by its level, so that the path reads as a staircase down to the
// current folder, with its subfolders one step further in. A line is as wide as its indent and its whole name, so
// that the list scrolls sideways to a deep folder's name rather than shortening it.
class FolderIndent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->rect.adjust(indent(index), 0, 0, 0);
    }

private:
    static int indent(const QModelIndex &index) { return index.data(kDepthRole).toInt() * Twips::px(kIndentTwips); }
};

// Draws the drive labels within the drop-down's width, a label that does not fit shortened with an ellipsis.
class FittedLabels : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The list lays each line out as wide as its longest label, which may be wider than the drop-down.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option->widget))
            option->rect.setRight(std::min(option->rect.right(), view->viewport()->rect().right()));
    }
};

// The drive list, whose drop-down opens under it and widens to the right for long labels only as far as the
// screen's edge.
class DriveList : public QComboBox {
public:
    explicit DriveList(QWidget *parent) : QComboBox(parent)
    {
        setItemDelegate(new FittedLabels(this));
        view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void showPopup() override
    {
        QComboBox::showPopup();
        QWidget *popup = view()->window();
        const QRect screenArea = screen()->availableGeometry();
        const int left = mapToGlobal(QPoint(0, 0)).x();
        const int width =
            std::min({popup->width(), std::max(this->width(), screenArea.right() + 1 - left), screenArea.width()});
        popup->setGeometry(std::clamp(left, screenArea.left(), screenArea.right() + 1 - width), popup->y(), width,
                           popup->height());
    }
};
} // namespace

FindWave::FindWave(SharedState &state, QWidget *parent, const QList<WaveFolders::Drive> &drives)
    : QDialog(parent), m_state(state), m_driveFolders(rootsOf(drives))
{
    Look::makeFixedWindow(this, QStringLiteral("User Defined Wave File"), 2100, 2790, 6390, 2715,
                          Fonts::sansSerif(8.25, true));
    createControls(drives);

    const QString start = QDir::currentPath();
    showFolders(start);
    showFiles(start);
    showDrive(m_driveFolders.driveOf(start));
}

void FindWave::createControls(const QList<WaveFolders::Drive> &drives)
{
    createLabels();
    createLists(drives);
    createButtons();
    connectEvents();
}

void FindWave::createLabels()
{
    Label1 = Look::named("Label1", makeLabel(this, QStringLiteral("Files  [ *.wav ]"), 120, 120, 1815, 255));
    Label2 = Look::named("Label2", makeLabel(this, QStringLiteral("Directories"), 2520, 120, 1575, 255));
    Label3 = Look::named("Label3", makeLabel(this, QStringLiteral("Drives"), 2520, 1995, 1095, 255));
}

void FindWave::createLists(const QList<WaveFolders::Drive> &drives)
{
    File1 = Look::named("File1", new QListWidget(this));
    File1->setFont(Fonts::sansSerif(8.25));
    Twips::place(File1, 120, 360, 2175, 2040);

    Dir1 = Look::named("Dir1", new QListWidget(this));
    Dir1->setItemDelegate(new FolderIndent(Dir1));
    Dir1->installEventFilter(this);
    Twips::place(Dir1, 2520, 360, 2295, 1440);

    Drive1 = Look::named("Drive1", new DriveList(this));
    for (const WaveFolders::Drive &drive : drives) {
        Drive1->addItem(drive.label, drive.root);
        Drive1->setItemData(Drive1->count() - 1, drive.label, Qt::ToolTipRole);
    }
    Twips::place(Drive1, 2520, 2220, 2295, 315);
    // A screen reader names each control by its label: a combo box through its buddy, the lists (which take no
    // name from a buddy) by a name of their own; the file list's label reads badly aloud.
    Label1->setBuddy(File1);
    Label2->setBuddy(Dir1);
    Label3->setBuddy(Drive1);
    File1->setAccessibleName(QStringLiteral("Wave files"));
    Dir1->setAccessibleName(Label2->text());
}

void FindWave::createButtons()
{
    Command1 = Look::named("Command1", new QPushButton(QStringLiteral("&Ok"), this));
    Command1->setFont(Fonts::sansSerif(8.25));
    Command1->setDefault(true);
    Twips::place(Command1, 5040, 360, 1215, 375);
    Command2 = Look::named("Command2", new QPushButton(QStringLiteral("&Cancel"), this));
    Command2->setFont(Fonts::sansSerif(8.25));
    Twips::place(Command2, 5040, 840, 1215, 375);
}

void FindWave::connectEvents()
{
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &FindWave::openFolder);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &FindWave::Drive1_Change);
    connect(File1, &QListWidget::itemDoubleClicked, this, &FindWave::File1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &FindWave::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FindWave::Command2_Click);
}

// Enter opens the folder under the cursor, as a double-click does, instead of reaching the OK button.
bool FindWave::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Dir1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Dir1->currentItem()) {
            openFolder(Dir1->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindWave::openFolder(const QListWidgetItem *item)
{
    const QString folder = item->data(kPathRole).toString();
    if (!WaveFolders::canList(folder)) {
        showFolders(m_dirPath); // gone or unreadable since it was listed: list the current folder afresh
        return;
    }
    showFolders(folder);
    Dir1_Change();
}

void FindWave::Dir1_Change()
{
    showFiles(m_dirPath);
    showDrive(m_driveFolders.driveOf(m_dirPath));
}

void FindWave::Drive1_Change()
{
    if (const std::optional<QString> folder = m_driveFolders.folderOn(Drive1->currentData(kRootRole).toString()))
        showFiles(*folder);
    else
        showDrive(m_driveFolders.driveOf(m_filePath)); // a drive that cannot be read is passed over in silence
}

void FindWave::Command1_Click()
{
    chooseSelectedFile();
}

void FindWave::File1_DblClick()
{
    chooseSelectedFile();
}

void FindWave::Command2_Click()
{
    reject();
}

void FindWave::chooseSelectedFile()
{
    const QList<QListWidgetItem *> selected = File1->selectedItems();
    if (selected.isEmpty())
        return;
    m_state.sound = AlarmSound::waveFile(WaveFolders::chosenPath(m_filePath, selected.first()->text()));
    accept();
}

void FindWave::showFolders(const QString &folder)
{
    m_dirPath = folder;
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const WaveFolders::FolderEntry &entry : WaveFolders::folderList(folder)) {
        auto *item = new QListWidgetItem(entry.onPath ? open : closed, entry.name, Dir1);
        item->setData(kPathRole, entry.path);
        item->setData(kDepthRole, entry.depth);
        item->setToolTip(entry.path);
        if (entry.onPath)
            Dir1->setCurrentItem(item);
    }
    Dir1->scrollToItem(Dir1->currentItem(), QAbstractItemView::PositionAtCenter);
}

void FindWave::showFiles(const QString &folder)
{
    m_filePath = folder;
    m_driveFolders.remember(folder);
    File1->clear();
    File1->addItems(WaveFolders::waveFiles(folder));
}

void FindWave::showDrive(const QString &drive)
{
    const QSignalBlocker quiet(Drive1);
    Drive1->setCurrentIndex(Drive1->findData(drive, kRootRole));
}
