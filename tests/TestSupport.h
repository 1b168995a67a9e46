#pragma once
// A way past modal windows that would wait for a person, and the program started as main() starts it, for the
// tests of the windows; with everything the tests of every layer share (CoreTestSupport.h).

#include "tests/CoreTestSupport.h"
#include "windows/Alarm.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QThread>
#include <QWindow>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <memory>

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
