#pragma once
// Texts shown in controls are stored as bytes. Files written by this program hold UTF-8; older files of the
// same format hold the 8-bit Windows-1252 code page. Decoding tells the two apart, so no character is lost.

#include <QByteArray>
#include <QString>

QString decodeText(const QByteArray &bytes);
QByteArray encodeText(const QString &text);

// The message box shows line breaks as "\n"; the file stores them as CR LF.
QString messageFromField(const QByteArray &bytes);
QByteArray fieldFromMessage(const QString &text);
