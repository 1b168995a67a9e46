#pragma once
// The detail window: the title and description of one entry of the information window. The text can be read
// but not typed into.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

class DetailWindow : public QDialog {
    Q_OBJECT
public:
    explicit DetailWindow(QWidget *parent = nullptr);

    // The entry shown: its title above its description.
    void setEntry(const QString &title, const QString &description);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void Text1_GotFocus();
    void Command1_Click();

    // The controls under their design names, which are also their object names.
    QLabel *Label1 = nullptr;
    QTextEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
};
