#pragma once
#include <QString>

// A file error ends the program: the message (naming the file and the reason) is shown in a message box and
// on standard error, then the program exits with status 1.
[[noreturn]] void reportFileErrorAndExit(const QString &message);
