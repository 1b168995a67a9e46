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
    // The description took the focus: the focus goes on to OK.
    void passFocusToOk();

    // The controls; each has its design name (Label1, Text1, Command1) as its object name.
    QLabel *m_titleLabel = nullptr;
    QTextEdit *m_descriptionBox = nullptr;
    QPushButton *m_okButton = nullptr;
};
