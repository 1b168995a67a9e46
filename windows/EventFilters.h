#pragma once
// Small watchers of a widget's or a window's events, one job each, so that a window does not gather unrelated
// jobs in one event filter of its own.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;
class QWindow;

namespace EventFilters {

// A click (the mouse button released) on the widget runs the action.
void onClick(QWidget *widget, std::function<void()> action);

// The widget takes the mouse wheel only while it has the focus: a wheel turned over it on the way elsewhere
// changes nothing.
void wheelOnlyWithFocus(QWidget *widget);

// The enabled shortcuts of the window's own actions (its menu commands) win over the text box, which would
// otherwise keep keys such as Ctrl+C for itself while it has the focus.
void letWindowShortcutsWin(QWidget *textBox, const QWidget *window);

} // namespace EventFilters

// Runs a step once a window is on screen again: a window painted before the window manager has mapped it shows
// black for a moment. Waits for the window's expose event, within a bound, without an event loop of its own.
class OnScreenWaiter : public QObject {
public:
    OnScreenWaiter(QWindow *window, std::chrono::milliseconds bound);

    // Runs the step now if the window is on screen, else once it is (restored from the task bar, it is not yet)
    // or the bound has passed. A step still waiting is replaced.
    void whenOnScreen(std::function<void()> step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runStep();

    QWindow *m_window;
    QTimer m_bound;
    std::function<void()> m_step;
};
