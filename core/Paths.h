#pragma once
#include <QString>

// The folder of the running executable, symbolic links resolved; the data files live beside it.
QString ProgramFolder();

// A file in a folder, joined with exactly one separator.
QString inFolder(const QString &folder, const QString &name);
