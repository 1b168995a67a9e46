#pragma once
// A program folder of the test's own, a way past modal windows that would wait for a person, and Qt's texts
// printed as text in failure messages. Every test source includes it, so that each prints Qt's texts alike.

#include "core/RecordFile.h"
#include "core/Settings.h"
#include "windows/Alarm.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QThread>
#include <QWindow>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <functional>
#include <memory>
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

// Stands in for the person at the keyboard while the program waits in a modal window. Each step acts on the
// next modal window of its kind as soon as that window is on screen with its own event loop running (only then
// does closing it end the exec() that opened it), in the order the windows open. A window that no step expects
// is closed: a failure, so that a faulty test ends instead of waiting for a person, unless the driver was made
// to close every window (closingEveryWindow), as for the start screens of a test that is about something else.
class ModalDriver {
public:
    enum Unexpected { FailAndClose, Close };

    explicit ModalDriver(Unexpected unexpected = FailAndClose)
        : m_unexpected(unexpected), m_outsideLevel(QThread::currentThread()->loopLevel())
    {
        pollSoon();
    }
    static std::unique_ptr<ModalDriver> closingEveryWindow() { return std::make_unique<ModalDriver>(Close); }

    ~ModalDriver() { EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected window(s) never opened"; }

    template <class Window>
    ModalDriver &on(std::function<void(Window *)> act)
    {
        m_steps.push_back({[](QWidget *w) { return qobject_cast<Window *>(w) != nullptr; },
                           [act](QWidget *w) { act(qobject_cast<Window *>(w)); }});
        return *this;
    }

    void forgetSteps() { m_steps.clear(); }

    QStringList closedTitles; // the windows closed without a step, in order

private:
    struct Step {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> act;
    };

    // A fresh single-shot each time, so that polling goes on inside a modal window that a step opens.
    void pollSoon()
    {
        QTimer::singleShot(2, &m_context, [this] { poll(); });
    }

    // The modal window the program waits in: the active modal widget, or a dialog on screen that Qt does not
    // report as one (a splash screen).
    static QWidget *waitingWindow()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(window) && window->isVisible())
                return window;
        return nullptr;
    }

    void poll()
    {
        pollSoon();
        QWidget *window = waitingWindow();
        if (!window || !window->windowHandle() || !window->windowHandle()->isExposed() ||
            QThread::currentThread()->loopLevel() <= m_outsideLevel || m_acting.contains(window))
            return;
        if (m_steps.empty() || !m_steps.front().matches(window)) {
            if (m_unexpected == FailAndClose)
                ADD_FAILURE() << "unexpected window: " << window->metaObject()->className() << " \""
                              << qPrintable(window->windowTitle()) << '"';
            closedTitles << window->windowTitle();
            window->close();
            return;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        m_acting.append(window); // a step that waits for something leaves its own window to it
        step.act(window);
        m_acting.removeOne(window);
    }

    Unexpected m_unexpected;
    int m_outsideLevel;
    std::deque<Step> m_steps;
    QList<QWidget *> m_acting;
    QObject m_context; // ends the polling with the driver
};

// Runs open, which opens a modal window and returns when it has closed, and acts on that window once it shows.
// Returns whether the act ran.
template <class Window>
bool withModal(const std::function<void()> &open, const std::function<void(Window *)> &act)
{
    bool ran = false;
    {
        ModalDriver driver;
        driver.on<Window>([&](Window *window) {
            ran = true;
            act(window);
        });
        open();
        driver.forgetSteps(); // a window that did not open is the caller's to report
    }
    return ran;
}

// A control of a window by its object name, the control's name in the program's design.
template <class Control>
Control *child(const QObject *window, const QString &name)
{
    auto *control = window->findChild<Control *>(name);
    EXPECT_NE(control, nullptr) << "no " << qPrintable(name);
    return control;
}

// Sets a file's or folder's permission bits, or fails the test.
inline void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << qPrintable(path);
}

// In a child process (a death test's): root writes through permissions, so as root, become nobody, for whom a
// folder or file of root's that is not writable by all is not writable. Other users are refused by their own
// read-only folders already.
inline void beUserWhomPermissionsStop()
{
    if (::geteuid() != 0)
        return;
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        std::_Exit(99);
}

// Gives a file or folder to the user beUserWhomPermissionsStop() becomes: the program makes its folders only in
// folders of the user's own.
inline void giveToUserWhomPermissionsStop(const QString &path)
{
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0) << qPrintable(path);
}

// Starts the program on a program folder as main() does; its start screen is closed at once. Gives nothing when
// the settings cannot be read (the services' error report has the reason).
inline std::unique_ptr<Alarm> startAlarm(SharedState &state, const Services &services, const QString &programFolder)
{
    const auto startScreens = ModalDriver::closingEveryWindow();
    return Alarm::start(state, services, programFolder);
}
