#pragma once
// The wave file picker: a file list, a folder list and a drive list that follow one another, and OK and
// Cancel. Its only result is a new alarm sound, the chosen file's full path.

#include "core/AlarmModel.h"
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
    explicit FindWave(AlarmModel &alarm, QWidget *parent = nullptr,
                      const QList<WaveFolders::Drive> &drives = WaveFolders::drives());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls(const QList<WaveFolders::Drive> &drives);
    void createLabels();
    void createLists(const QList<WaveFolders::Drive> &drives);
    void createButtons();
    void connectEvents();

    void openFolder(const QListWidgetItem *item);
    void followFolderList();
    void chooseDrive();
    void chooseSelectedFile();

    void showFolders(const QString &folder);
    void showFiles(const QString &folder);
    void showDrive(const QString &drive);

    // The controls; each has its design name (Label1 to Label3, File1, Dir1, Drive1, Command1, Command2) as its
    // object name.
    QLabel *m_filesLabel = nullptr, *m_foldersLabel = nullptr, *m_drivesLabel = nullptr;
    QListWidget *m_fileList = nullptr, *m_folderList = nullptr;
    QComboBox *m_driveBox = nullptr;
    QPushButton *m_okButton = nullptr, *m_cancelButton = nullptr;

    AlarmModel &m_alarm;
    DriveFolders m_driveFolders;
    QString m_folderListPath; // the folder chosen in the folder list
    QString m_fileListPath;   // the folder the file list shows
};
