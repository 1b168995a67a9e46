/*
 * Limits what a user can add by counting each line break as two stored characters. Typed keys,
 * pastes and drops, and input-method commits are each checked against the room left once the
 * selection is replaced.
 */
#include "windows/LimitedTextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {
// Length plus one for each newline or paragraph separator; "a\nb" counts 4.
int storedLengthOf(const QString &text)
{
    int length = text.size();
    for (QChar c : text)
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator)
            ++length;
    return length;
}

// The longest start of `text` whose stored length fits into `room`.
QString fitted(const QString &text, int room)
{
    int length = 0;
    // Adds one character's cost at a time and cuts before the first that overflows: "ab\ncd" with
    // room 3 gives "ab".
    for (qsizetype i = 0; i < text.size(); ++i) {
        length += storedLengthOf(text.at(i));
        if (length > room)
            return text.left(i);
    }
    return text;
}
} // namespace

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent) : QPlainTextEdit(parent), m_maxLength(maxLength)
{
}

int LimitedTextEdit::storedLength() const
{
    return storedLengthOf(toPlainText());
}

int LimitedTextEdit::room() const
{
    // The selection's length is added back because the insertion replaces it. With a limit of 10,
    // a stored length of 9 and 2 selected, room is 3.
    return m_maxLength - storedLength() + storedLengthOf(textCursor().selectedText());
}

void LimitedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // Only line breaks and printable text are checked, so keys such as Backspace always work and
    // can shorten an over-long text.
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && storedLengthOf(typed) > room())
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    // room() is negative when the program set longer text; clamping to 0 makes fitted return
    // nothing.
    const QString text = fitted(source->text(), std::max(0, room()));
    if (!text.isEmpty())
        textCursor().insertText(text);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && storedLengthOf(event->commitString()) > room()) {
        QInputMethodEvent trimmed(event->preeditString(), event->attributes());
        trimmed.setCommitString(fitted(event->commitString(), std::max(0, room())));
        QPlainTextEdit::inputMethodEvent(&trimmed);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
