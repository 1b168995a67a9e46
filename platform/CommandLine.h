#pragma once
// The command line. Alarm takes no arguments; its options print its usage or its version, read before any
// connection to the desktop is made, so that they work without one, or start it quietly as the desktop session
// does while an alarm is set (--autostart).

#include <QString>
#include <QStringList>

// What a command line asks for: to start the alarm, or to print a text and end with a status.
struct CommandLineAnswer {
    bool startAlarm = true;
    QString output; // for standard output
    QString error;  // for standard error
    int status = 0;
    // --autostart: the program starts minimised, without its start screen, and where it runs already the running
    // one is left as it is.
    bool quietStart = false;
};

// argv as text, the program's name first.
QStringList commandLineArguments(int argc, char **argv);

// The answer to the arguments (the program's name first). The usage names programFolder as the place of the
// program's files (empty: the user has no home to keep them in).
CommandLineAnswer readCommandLine(const QStringList &arguments, const QString &version, const QString &programFolder);

// Prints the answer's texts and gives its status.
int printAnswer(const CommandLineAnswer &answer);
