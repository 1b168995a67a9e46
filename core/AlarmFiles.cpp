/*
 * Keeps the alarm files in step with the alarm list. Once startFrom has connected the list's
 * signals, each change reaches follow. A message edit restarts a one-second single-shot timer; any
 * other change calls save at once. save writes the first alarm's settings, then its schedule, then
 * the other alarms through saveOthers, and stops at the first failure. m_failing carries over from
 * one save to the next so that a failure is not reported again, and m_others decides whether a
 * lone first alarm removes the other alarms' file.
 */
#include "core/AlarmFiles.h"

#include "core/Paths.h"

#include <QFile>

#include <utility>

namespace {
// How long the typing of a message rests before it is written.
constexpr int kTypingPauseMs = 1000;
} // namespace

AlarmFiles::AlarmFiles(AlarmList &alarms, const QString &programFolder, FileErrors &errors, QObject *parent)
    : QObject(parent), m_alarms(alarms), m_programFolder(programFolder), m_errors(errors)
{
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPauseMs);
    // The timer's timeout runs the full save, so everything pending is written along with the
    // message.
    connect(&m_typingPause, &QTimer::timeout, this, [this] { save(); });
}

void AlarmFiles::startFrom(const Schedule &scheduleInFile, Others others)
{
    m_scheduleInFile = scheduleInFile;
    m_others = others;
    // std::exchange returns the old flag. A second call only refreshes the schedule and the Others
    // choice; it does not connect the signals again, which would save twice per change.
    if (std::exchange(m_following, true))
        return;
    connect(&m_alarms, &AlarmList::alarmChanged, this,
            [this](AlarmModel &, AlarmModel::Changes what) { follow(what); });
    connect(&m_alarms, &AlarmList::membersChanged, this, [this] { follow(AlarmModel::EveryChange); });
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
    const AlarmModel &first = m_alarms.first();
    if (SettingsFile::write(settingsPath(m_programFolder), first.settings(), &error)) {
        const Schedule schedule = first.schedule();
        // The schedule file is skipped when the schedule equals the last one read or written.
        // m_scheduleInFile moves on only once the write succeeded, so a failed write is tried
        // again at the next save.
        if (schedule == m_scheduleInFile || ScheduleFile::write(schedulePath(m_programFolder), schedule, &error)) {
            m_scheduleInFile = schedule;
            if (saveOthers(&error)) {
                m_failing = false;
                return true;
            }
        }
    }
    // A second failure in a row with GoOn returns without a report, while Leave always reports.
    // Any full success clears m_failing, so the next failure is reported again.
    if (std::exchange(m_failing, true) && then == Then::GoOn)
        return false;
    for (int i = 0; then == Then::GoOn && i < m_alarms.count(); ++i) {
        if (m_alarms.at(i).isSet()) {
            error += tr("\n\nThe alarm is still set for %1, but it is not saved: Alarm saves it again at the next "
                        "save.")
                         .arg(m_alarms.at(i).timeText());
            break;
        }
    }
    m_errors.report(error);
    return false;
}

bool AlarmFiles::saveOthers(QString *error)
{
    const QString path = moreAlarmsPath(m_programFolder);
    if (m_alarms.count() > 1) {
        m_others = Others::Kept;
        return MoreAlarmsFile::write(path, m_alarms.others(), error);
    }
    if (m_others == Others::LeftAsTheyAre)
        return true;
    QFile file(path);
    if (!file.exists() || file.remove())
        return true;
    *error = tr("Cannot remove %1: %2").arg(path, file.errorString());
    return false;
}
