#pragma once
// The standard-message editor: the five standard messages in five single-line boxes. OK writes them to
// message.dat and closes; every close (OK, the close box, Escape) writes them again on the way out
// (Form_Unload), so what was typed is always saved. The main window calls ClearTopmost, then opens it modally.

#include <QDialog>

class QLabel;
class StandardMessagesFile;
class QLineEdit;
class QPushButton;

class EditMessage : public QDialog {
    Q_OBJECT
public:
    // Loads at once (Form_Load): reads message.dat; when it cannot, the file's error is reported and the
    // editor is not to be opened (loaded() is false).
    explicit EditMessage(const StandardMessagesFile &file, QWidget *parent = nullptr);

    bool loaded() const { return m_loaded; }

    // The five texts as the boxes hold them now.
    QStringList texts() const;

protected:
    // Every way of closing a dialog ends here: OK (accept), the close box (closeEvent, then reject) and Escape.
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    void Command1_Click(); // "&Ok"
    QList<QLineEdit *> boxes() const { return {Text1, Text2, Text3, Text4, Text5}; }

    // The controls under their design names, which are also their object names.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QPushButton *Command1 = nullptr;

    const StandardMessagesFile &m_file;
    bool m_loaded = false; // between Form_Load and Form_Unload
};
