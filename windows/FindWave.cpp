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
// Each list carries its folder as this property (the folder list the chosen folder, the file list the folder whose
// files it shows), where tools and tests that find the list by its object name read it.
constexpr char kListPathProperty[] = "path";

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

FindWave::FindWave(AlarmModel &alarm, QWidget *parent, const QList<WaveFolders::Drive> &drives)
    : QDialog(parent), m_alarm(alarm), m_driveFolders(rootsOf(drives))
{
    Look::makeFixedWindow(this, tr("User Defined Wave File"), 2100, 2790, 6390, 2715, Fonts::sansSerif(8.25, true));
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
    m_filesLabel = Look::named("Label1", makeLabel(this, tr("Files  [ *.wav ]"), 120, 120, 1815, 255));
    m_foldersLabel = Look::named("Label2", makeLabel(this, tr("Directories"), 2520, 120, 1575, 255));
    m_drivesLabel = Look::named("Label3", makeLabel(this, tr("Drives"), 2520, 1995, 1095, 255));
}

void FindWave::createLists(const QList<WaveFolders::Drive> &drives)
{
    m_fileList = Look::named("File1", new QListWidget(this));
    m_fileList->setFont(Fonts::sansSerif(8.25));
    Twips::place(m_fileList, 120, 360, 2175, 2040);

    m_folderList = Look::named("Dir1", new QListWidget(this));
    m_folderList->setItemDelegate(new FolderIndent(m_folderList));
    m_folderList->installEventFilter(this);
    Twips::place(m_folderList, 2520, 360, 2295, 1440);

    m_driveBox = Look::named("Drive1", new DriveList(this));
    for (const WaveFolders::Drive &drive : drives) {
        m_driveBox->addItem(drive.label, drive.root);
        m_driveBox->setItemData(m_driveBox->count() - 1, drive.label, Qt::ToolTipRole);
    }
    Twips::place(m_driveBox, 2520, 2220, 2295, 315);
    // A screen reader names each control by its label: a combo box through its buddy, the lists (which take no
    // name from a buddy) by a name of their own; the file list's label reads badly aloud.
    m_filesLabel->setBuddy(m_fileList);
    m_foldersLabel->setBuddy(m_folderList);
    m_drivesLabel->setBuddy(m_driveBox);
    m_fileList->setAccessibleName(tr("Wave files"));
    m_folderList->setAccessibleName(m_foldersLabel->text());
}

void FindWave::createButtons()
{
    m_okButton = Look::named("Command1", new QPushButton(tr("&Ok"), this));
    m_okButton->setFont(Fonts::sansSerif(8.25));
    m_okButton->setDefault(true);
    Twips::place(m_okButton, 5040, 360, 1215, 375);
    m_cancelButton = Look::named("Command2", new QPushButton(tr("&Cancel"), this));
    m_cancelButton->setFont(Fonts::sansSerif(8.25));
    Twips::place(m_cancelButton, 5040, 840, 1215, 375);
}

void FindWave::connectEvents()
{
    connect(m_folderList, &QListWidget::itemDoubleClicked, this, &FindWave::openFolder);
    connect(m_driveBox, &QComboBox::currentIndexChanged, this, &FindWave::chooseDrive);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &FindWave::chooseSelectedFile);
    connect(m_okButton, &QPushButton::clicked, this, &FindWave::chooseSelectedFile);
    connect(m_cancelButton, &QPushButton::clicked, this, &FindWave::reject);
}

// Enter opens the folder under the cursor, as a double-click does, instead of reaching the OK button.
bool FindWave::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_folderList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_folderList->currentItem()) {
            openFolder(m_folderList->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindWave::openFolder(const QListWidgetItem *item)
{
    const QString folder = item->data(kPathRole).toString();
    if (!WaveFolders::canList(folder)) {
        showFolders(m_folderListPath); // gone or unreadable since it was listed: list the current folder afresh
        return;
    }
    showFolders(folder);
    followFolderList();
}

// The file list and the drive list follow the folder chosen in the folder list.
void FindWave::followFolderList()
{
    showFiles(m_folderListPath);
    showDrive(m_driveFolders.driveOf(m_folderListPath));
}

void FindWave::chooseDrive()
{
    if (const std::optional<QString> folder = m_driveFolders.folderOn(m_driveBox->currentData(kRootRole).toString()))
        showFiles(*folder);
    else
        showDrive(m_driveFolders.driveOf(m_fileListPath)); // a drive that cannot be read is passed over in silence
}

void FindWave::chooseSelectedFile()
{
    const QList<QListWidgetItem *> selected = m_fileList->selectedItems();
    if (selected.isEmpty())
        return;
    m_alarm.chooseSound(AlarmSound::waveFile(WaveFolders::chosenPath(m_fileListPath, selected.first()->text())));
    accept();
}

void FindWave::showFolders(const QString &folder)
{
    m_folderListPath = folder;
    m_folderList->setProperty(kListPathProperty, folder);
    m_folderList->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const WaveFolders::FolderEntry &entry : WaveFolders::folderList(folder)) {
        auto *item = new QListWidgetItem(entry.onPath ? open : closed, entry.name, m_folderList);
        item->setData(kPathRole, entry.path);
        item->setData(kDepthRole, entry.depth);
        item->setToolTip(entry.path);
        if (entry.onPath)
            m_folderList->setCurrentItem(item);
    }
    m_folderList->scrollToItem(m_folderList->currentItem(), QAbstractItemView::PositionAtCenter);
}

void FindWave::showFiles(const QString &folder)
{
    m_fileListPath = folder;
    m_fileList->setProperty(kListPathProperty, folder);
    m_driveFolders.remember(folder);
    m_fileList->clear();
    m_fileList->addItems(WaveFolders::waveFiles(folder));
}

void FindWave::showDrive(const QString &drive)
{
    const QSignalBlocker quiet(m_driveBox);
    m_driveBox->setCurrentIndex(m_driveBox->findData(drive, kRootRole));
}
