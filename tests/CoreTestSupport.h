#pragma once
// What the tests of every layer share: a program folder of the test's own, the environment and the zone for the
// length of a test, and Qt's texts printed as text in failure messages. Every test source includes it (through
// TestSupport.h where it needs the windows), so that each prints Qt's texts alike.

#include "core/RecordFile.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <ostream>

#include <gtest/gtest.h>

// The shared state's typed settings, as a failed check prints them.
template <class Value>
void PrintTo(const FileFlag<Value> &flag, std::ostream *os)
{
    if (const std::optional<Value> value = flag.value())
        *os << "value " << static_cast<int>(*value);
    else
        *os << "unknown word \"" << flag.unknownWord().toStdString() << '"';
}
inline void PrintTo(const AlarmSound &sound, std::ostream *os)
{
    *os << "sound kind " << static_cast<int>(sound.kind) << " file \"" << sound.file.toStdString() << '"';
}

// Sets an environment variable (a null value unsets it) for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnvironment() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// The local clock of a zone (TZ) such as one with summer time, for the length of a test.
class LocalZone {
public:
    explicit LocalZone(const char *zone) : m_zone("TZ", zone) { tzset(); }

private:
    // Destroyed after m_zone has put the old zone back: the C library reads it again.
    struct ReadZoneAgain {
        ~ReadZoneAgain() { tzset(); }
    } m_readAgain;
    ScopedEnvironment m_zone;
};

namespace TestPrinting {
// Writes text between quotes with its quotes, backslashes and control characters escaped, and bytes from 0x80
// up as hexadecimal escapes unless they are to be read as UTF-8.
inline void printQuoted(const QByteArray &bytes, bool utf8, std::ostream *os)
{
    static const char hex[] = "0123456789abcdef";
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else if (c == '\t')
            *os << "\\t";
        else if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !utf8))
            *os << "\\x" << hex[byte >> 4] << hex[byte & 0xf];
        else
            *os << c;
    }
    *os << '"';
}
} // namespace TestPrinting

// Without these, a failure shows a QString or QByteArray as a list of its 2-byte or 1-byte elements. Lists of
// them (QStringList, QList<QByteArray>) print each element through these.
inline void PrintTo(const QString &text, std::ostream *os)
{
    TestPrinting::printQuoted(text.toUtf8(), true, os);
}
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    TestPrinting::printQuoted(bytes, false, os);
}

class ProgramDir {
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeFields(const QString &name, const QList<QByteArray> &fields) const
    {
        write(name, RecordFile::serialize(fields));
    }
    // alarm.dat with the given fields in place of the defaults: an alarm for 07:30, not set, the alarm call,
    // played once, no information window.
    void writeSettings(const QByteArray &alarmSet = "No", const QByteArray &hour = "07",
                       const QByteArray &minute = "30", const QByteArray &soundFile = "AlarmCal.wav",
                       const QByteArray &repeatMode = "No", const QByteArray &showInfo = "No") const
    {
        writeFields("alarm.dat", {"Head", hour, minute, "Wake up", alarmSet, soundFile, repeatMode, showInfo, ""});
    }
    // The program's own sounds, copied from the shipped data.
    void installSounds() const
    {
        for (const char *name : {"AlarmCal.wav", "Beeps.wav", "OHO.wav"})
            QFile::copy(QDir(qEnvironmentVariable("ALARM_DATA")).filePath(name), file(name));
    }
    QByteArray read(const QString &name) const { return readFile(file(name)); }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QByteArray> fields(const QString &name) const { return RecordFile::parse(read(name)); }

private:
    QTemporaryDir m_dir;
};
