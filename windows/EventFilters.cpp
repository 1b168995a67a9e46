/*
 * Implements the one-job event filters and OnScreenWaiter. Each filter is parented to the widget
 * it watches, so it is deleted with that widget, and each install function creates and installs
 * its filter in one call. OnScreenWaiter filters its own window. whenOnScreen stores the step,
 * then either runs it at once or starts the single-shot bound. An expose that comes while the
 * bound runs queues runStep. runStep stops the bound and runs the stored step at most once.
 */
#include "windows/EventFilters.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget *widget, std::function<void()> action) : QObject(widget), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a release runs the action. It is then consumed, so the widget itself never sees it.
        if (event->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

class FocusedWheelFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Consuming the wheel event keeps an unfocused widget from reacting to it. The cast holds
        // because wheelOnlyWithFocus installs this filter only on widgets.
        if (event->type() == QEvent::Wheel && !static_cast<QWidget *>(watched)->hasFocus())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

class WindowShortcutFilter : public QObject {
public:
    WindowShortcutFilter(QWidget *textBox, const QWidget *window) : QObject(textBox), m_window(window) {}

protected:
    // Ignoring the override lets the key go on to the window's shortcut.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The override event carries the pressed combination, which is compared as a one-key
        // sequence with each action's shortcut.
        if (event->type() == QEvent::ShortcutOverride &&
            isEnabledShortcut(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isEnabledShortcut(const QKeySequence &keys) const
    {
        // Only actions that are direct children of the window are checked.
        const auto actions = m_window->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
        return std::any_of(actions.begin(), actions.end(), [&keys](const QAction *action) {
            // The isEmpty test keeps an action that has no shortcut from ever matching.
            return action->isEnabled() && action->shortcutContext() == Qt::WindowShortcut &&
                   !action->shortcut().isEmpty() && action->shortcut() == keys;
        });
    }

    const QWidget *m_window;
};

} // namespace

namespace EventFilters {

void onClick(QWidget *widget, std::function<void()> action)
{
    widget->installEventFilter(new ClickFilter(widget, std::move(action)));
}

void wheelOnlyWithFocus(QWidget *widget)
{
    widget->installEventFilter(new FocusedWheelFilter(widget));
}

void letWindowShortcutsWin(QWidget *textBox, const QWidget *window)
{
    textBox->installEventFilter(new WindowShortcutFilter(textBox, window));
}

} // namespace EventFilters

OnScreenWaiter::OnScreenWaiter(QWindow *window, std::chrono::milliseconds bound) : QObject(window), m_window(window)
{
    m_bound.setSingleShot(true);
    m_bound.setInterval(bound);
    connect(&m_bound, &QTimer::timeout, this, &OnScreenWaiter::runStep);
    window->installEventFilter(this);
}

void OnScreenWaiter::whenOnScreen(std::function<void()> step)
{
    m_step = std::move(step);
    if (m_window->isExposed())
        runStep();
    else
        m_bound.start();
}

bool OnScreenWaiter::eventFilter(QObject *watched, QEvent *event)
{
    // Run after the window has handled the expose, which paints it.
    if (event->type() == QEvent::Expose && m_window->isExposed() && m_bound.isActive())
        QMetaObject::invokeMethod(this, &OnScreenWaiter::runStep, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void OnScreenWaiter::runStep()
{
    // Stopping the bound keeps a run started by an expose from running again at the timeout.
    // std::exchange clears m_step before the step is called. So a later queued runStep finds
    // nothing, and a step that calls whenOnScreen itself keeps its new step.
    m_bound.stop();
    if (std::function<void()> step = std::exchange(m_step, nullptr))
        step();
}
