#pragma once
// The wave file picker: a file list, a folder list and a drive list that follow one another, and OK and
// Cancel. Its only result is a new alarm sound, the chosen file's full path.

#include "core/SharedState.h"
#include "core/WaveFolders.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class FindWave : public QDialog {
    Q_OBJECT
public:
    // The lists start at the current working folder and its drive. The drives offered are this machine's unless
    // others are given.
    explicit FindWave(SharedState &state, QWidget *parent = nullptr,
                      const QList<WaveFolders::Drive> &drives = WaveFolders::drives());

    QString dir1Path() const { return m_dirPath; }   // the folder chosen in the folder list
    QString file1Path() const { return m_filePath; } // the folder the file list shows

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls(const QList<WaveFolders::Drive> &drives);
    void createLabels();
    void createLists(const QList<WaveFolders::Drive> &drives);
    void createButtons();
    void connectEvents();

    void Dir1_Change();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();
    void File1_DblClick();

    void openFolder(const QListWidgetItem *item);
    void showFolders(const QString &folder);
    void showFiles(const QString &folder);
    void showDrive(const QString &drive);
    void chooseSelectedFile();

    // The controls under their design names, which are also their object names.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QListWidget *File1 = nullptr, *Dir1 = nullptr;
    QComboBox *Drive1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

    SharedState &m_state;
    DriveFolders m_driveFolders;
    QString m_dirPath;
    QString m_filePath;
};
