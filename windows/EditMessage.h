#pragma once
// The standard-message editor: the five standard messages in five single-line boxes. OK writes them to
// message.dat and closes; every close (OK, the close box, Escape) writes them again on the way out
// (saveMessages), so what was typed is always saved. The main window takes itself off the top
// (AlarmController::leaveTopThen), then opens it modally.

#include <QDialog>
#include <QList>

class QLabel;
class StandardMessagesFile;
class QLineEdit;
class QPushButton;

class EditMessage : public QDialog {
    Q_OBJECT
public:
    // Loads at once (loadMessages): reads message.dat; when it cannot, the file's error is reported and the
    // editor is not to be opened (loaded() is false).
    explicit EditMessage(const StandardMessagesFile &file, QWidget *parent = nullptr);

    bool loaded() const { return m_loaded; }

protected:
    // Every way of closing a dialog ends here: OK (accept), the close box (closeEvent, then reject) and Escape.
    void done(int result) override;

private:
    void loadMessages();
    void saveMessages();
    void saveAndClose(); // "&Ok"
    // The five texts as the boxes hold them now.
    QStringList texts() const;

    // The controls; each has its design name (Label1 to Label5, Text1 to Text5, Command1) as its object name.
    QList<QLabel *> m_numberLabels;    // "1" to "5"
    QList<QLineEdit *> m_messageBoxes; // the five messages, in the file's order
    QPushButton *m_okButton = nullptr;

    const StandardMessagesFile &m_file;
    bool m_loaded = false; // between loadMessages and the last saveMessages
};
