#pragma once
// Logout, shutdown and Ctrl+C end the program by a signal (SIGTERM, SIGHUP, SIGINT): it then leaves as by Exit, on
// its own thread, saving the alarm as the user left it. The signal handler only writes a byte to a pipe that the
// event loop watches.

#include <QObject>

#include <functional>

class QSocketNotifier;

class LeaveOnSignals : public QObject {
public:
    // leave runs on the program's thread, once for each signal that arrives.
    explicit LeaveOnSignals(std::function<void()> leave, QObject *parent = nullptr);
    ~LeaveOnSignals() override;

private:
    std::function<void()> m_leave;
    QSocketNotifier *m_notifier = nullptr;
};
