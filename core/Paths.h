#pragma once
// Where the program's files are: the program folder, which holds the settings and the standard messages, and the
// files in it by name.

#include <QString>

// The folder of the running executable, symbolic links resolved.
QString executableFolder();

// The user's home folder: HOME, or where that is unset or empty, the one the password database gives the user.
// Empty when neither names one.
QString userHome();
// One of the user's base folders by the XDG rules: the variable's value where it is an absolute path (a relative
// one is ignored), else the given folder in the user's home. Empty when it has to be in a home the user lacks.
// For example xdgUserFolder("XDG_DATA_HOME", ".local/share").
QString xdgUserFolder(const char *variable, const QString &inHome);

// The program folder: the executable's own folder where it may be written and lies outside /usr (a build, a
// per-user install), else the user's own folder for Alarm in the user's data folder (an install for every user),
// made on first use with copies of the executable folder's alarm.dat and message.dat. Where that folder cannot be
// made, problem says which and why ("Cannot make the settings folder …: Permission denied"); it is emptied when
// all went well.
QString ProgramFolder(QString *problem);
// Which folder that is, without making it: empty when the user has no home to keep it in.
QString programFolderLocation();

// The same for a given executable folder and user data folder ($XDG_DATA_HOME, ~/.local/share; empty when the
// user has none).
QString chooseProgramFolder(const QString &executableFolder, const QString &userDataFolder);
QString makeProgramFolder(const QString &executableFolder, const QString &userDataFolder, QString *problem);

// A file in a folder, joined with exactly one separator.
QString inFolder(const QString &folder, const QString &name);

// The settings, the alarm's days and snooze, and the standard messages of a program folder.
QString settingsPath(const QString &programFolder);
QString schedulePath(const QString &programFolder);
QString messagesPath(const QString &programFolder);
// The alarms after the first (alarm.dat keeps the first).
QString moreAlarmsPath(const QString &programFolder);

// A file that comes with the program (a built-in sound, the help): the program folder's own where it has one,
// else the executable folder's.
QString programFile(const QString &programFolder, const QString &name);
QString helpPath(const QString &programFolder);
