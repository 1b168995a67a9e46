#pragma once
// The standard-message picker: lists the five standard messages; a click puts the one clicked into the main
// window's message box, replacing the whole message, and closes the picker. Closing it otherwise changes
// nothing. The main window opens it modally (exec) and leaves its own on-top state alone.

#include <QDialog>

class AlarmView;
class QListWidget;

class Messages : public QDialog {
    Q_OBJECT
public:
    // Loads at once (Form_Load): reads message.dat, and ends the program with an error report if it cannot.
    Messages(const QString &messagesPath, AlarmView &mainWindow, QWidget *parent = nullptr);

    // The item of the given row was chosen, by a mouse click or by the keyboard.
    void List1_Click(int row);

    QListWidget *List1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();

    QString m_path;
    AlarmView &m_mainWindow;
    bool m_chosen = false; // one pick per opening
};
