#pragma once
// Files put in the program folder as traps for the record files (alarm.dat, message.dat, schedule.dat): reading
// one must not wait for ever, nor take memory or time without end (opening a named pipe waited for a writer, with
// no window and no message; /dev/zero was read until memory ran out; 100 MB of short lines took 1.7 GB and 22 s).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>

struct TrapFile {
    const char *name;
    void (*make)(const QString &path);
    const char *reason; // after "Cannot read <path>: "
};

inline void PrintTo(const TrapFile &trap, std::ostream *os)
{
    *os << trap.name;
}

inline const TrapFile kTrapFiles[] = {
    {"namedPipe", [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); },
     "it is a named pipe, not a regular file"},
    {"linkToEndlessDevice", [](const QString &path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
     "it is a device, not a regular file"},
    {"folder", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }, "it is a folder, not a regular file"},
    {"sixteenMegabytesOfShortLines",
     [](const QString &path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(QByteArray("x\n").repeated(8 << 20));
     },
     "it is 16777216 bytes long, more than the 1048576 it may hold"},
};
