/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call on the event loop's thread. The handler writes the
 * signal's number as one byte into a non-blocking pipe, and a socket notifier on the pipe's read
 * end empties it and runs leave. The destructor puts default handling back before closing the
 * pipe, so that no handler is left writing to a closed descriptor.
 */
#include "platform/LeaveOnSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};

// All a signal handler may safely do: write one byte, whose number is the signal.
void onSignal(int signal)
{
    // write can change errno, and the code the signal interrupted may still read it.
    const int savedErrno = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}
} // namespace

LeaveOnSignals::LeaveOnSignals(std::function<void()> leave, QObject *parent)
    : QObject(parent), m_leave(std::move(leave))
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals then end the program as they always did
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads until the pipe is empty; on the non-blocking read end, an empty pipe ends the loop
        // instead of waiting.
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        m_leave();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // A system call that the signal interrupts resumes instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

LeaveOnSignals::~LeaveOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
    if (g_pipe[0] >= 0) {
        delete m_notifier;
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}
