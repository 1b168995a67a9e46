#include "core/AlarmFiles.h"

#include "core/Paths.h"

#include <utility>

namespace {
// How long the typing of a message rests before it is written.
constexpr int kTypingPauseMs = 1000;
} // namespace

AlarmFiles::AlarmFiles(AlarmModel &model, const QString &programFolder, FileErrors &errors, QObject *parent)
    : QObject(parent), m_model(model), m_programFolder(programFolder), m_errors(errors)
{
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, [this] { save(); });
}

void AlarmFiles::startFrom(const Schedule &scheduleInFile)
{
    m_scheduleInFile = scheduleInFile;
    m_following = true;
}

void AlarmFiles::follow(AlarmModel::Changes what)
{
    if (!m_following)
        return;
    if (what == AlarmModel::MessageChange) {
        m_typingPause.start();
        return;
    }
    save();
}

bool AlarmFiles::save(Then then)
{
    m_typingPause.stop();
    QString error;
    if (SettingsFile::write(settingsPath(m_programFolder), m_model.settings(), &error)) {
        const Schedule schedule = m_model.schedule();
        if (schedule == m_scheduleInFile || ScheduleFile::write(schedulePath(m_programFolder), schedule, &error)) {
            m_scheduleInFile = schedule;
            m_failing = false;
            return true;
        }
    }
    if (std::exchange(m_failing, true) && then == Then::GoOn)
        return false;
    if (then == Then::GoOn && m_model.isSet())
        error += tr("\n\nThe alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.")
                     .arg(m_model.timeText());
    m_errors.report(error);
    return false;
}
