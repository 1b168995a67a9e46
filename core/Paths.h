#pragma once
// Where the program's files are: the program folder, and the files in it by name.

#include <QString>

// The folder of the running executable, symbolic links resolved; the data files live beside it.
QString ProgramFolder();

// A file in a folder, joined with exactly one separator.
QString inFolder(const QString &folder, const QString &name);

// The settings, the standard messages and the help file of a program folder.
QString settingsPath(const QString &programFolder);
QString messagesPath(const QString &programFolder);
QString helpPath(const QString &programFolder);
