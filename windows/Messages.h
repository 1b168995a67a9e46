#pragma once
// The standard-message picker: lists the five standard messages; a click puts the one clicked into the main
// window's message box, replacing the whole message, and closes the picker. Closing it otherwise changes
// nothing. The main window opens it modally (exec) and leaves its own on-top state alone.

#include <QDialog>

class AlarmModel;
class StandardMessagesFile;
class QListWidget;

class Messages : public QDialog {
    Q_OBJECT
public:
    // Loads at once (loadMessages): reads message.dat; when it cannot, the file's error is reported and the
    // picker stays empty and is not to be opened (loaded() is false).
    Messages(const StandardMessagesFile &file, AlarmModel &alarm, QWidget *parent = nullptr);

    bool loaded() const { return m_loaded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadMessages();
    // The item of the given row was chosen, by a mouse click or by the keyboard.
    void chooseMessage(int row);

    QListWidget *m_messageList = nullptr; // its design name, List1, is its object name

    const StandardMessagesFile &m_file;
    AlarmModel &m_alarm;
    bool m_loaded = false;
    bool m_chosen = false; // one pick per opening
};
