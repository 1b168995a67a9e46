#pragma once
// A multi-line text box that takes at most a given number of typed or pasted characters, counting a line
// break as the two characters it is stored as. Text put in by the program may be longer; typing then adds
// nothing until the text is short enough again.

#include <QPlainTextEdit>

class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(int maxLength, QWidget *parent = nullptr);
    int storedLength() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // How many stored characters may still be inserted in place of the selection.
    int room() const;

    int m_maxLength;
};
