/*
 * Owns the alarms as AlarmModels held by unique_ptr in a vector, relays each alarm's changed
 * signal as alarmChanged, and keeps the shown index in step as alarms come and go. Start-up reads
 * the other alarms with loadMoreAlarms and hands them to load; New Alarm and Delete Alarm go
 * through add and remove. Each alarm's followers hear added before it is loaded and removing
 * before it is deleted, then shownChanged and membersChanged. MoreAlarmsFile stores every alarm
 * after the first as a flat run of kFieldsPerAlarm fields in one record file, and reads them back
 * alarm by alarm, leaving out and reporting the damaged ones.
 */
#include "core/AlarmList.h"

#include "core/Paths.h"
#include "core/RecordFile.h"
#include "core/TextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

AlarmList::AlarmList(QObject *parent) : QObject(parent)
{
    // The list is never empty: first(), shown() and the remove guard all rely on index 0 existing.
    append();
}

AlarmList::~AlarmList() = default;

int AlarmList::indexOf(const AlarmModel &alarm) const
{
    for (int i = 0; i < count(); ++i)
        if (m_alarms[i].get() == &alarm)
            return i;
    return -1;
}

AlarmModel &AlarmList::append()
{
    m_alarms.push_back(std::make_unique<AlarmModel>());
    AlarmModel &alarm = *m_alarms.back();
    // The lambda holds the alarm by reference. The connection goes when the alarm, the sender, is
    // deleted in remove, so the lambda never runs on a deleted alarm.
    connect(&alarm, &AlarmModel::changed, this,
            [this, &alarm](AlarmModel::Changes what) { emit alarmChanged(alarm, what); });
    return alarm;
}

void AlarmList::load(const AlarmSettings &first, const Schedule &firstSchedule, const QList<StoredAlarm> &others)
{
    // Removes from the end, one at a time, down to the first alarm; remove never removes the last
    // alarm.
    while (count() > 1)
        remove(count() - 1);
    show(0);
    this->first().load(first, firstSchedule);
    // other is a copy, so the program-wide fields can be replaced by the first alarm's without
    // touching the caller's list. Alarms beyond kMostAlarms are dropped.
    for (StoredAlarm other : others) {
        if (!canAdd())
            break;
        other.settings.headField = first.headField;
        other.settings.showInformation = first.showInformation;
        other.schedule.snoozeMinutes = firstSchedule.snoozeMinutes;
        other.schedule.stopRingingMinutes = firstSchedule.stopRingingMinutes;
        AlarmModel &alarm = append();
        // added comes before load, so followers that connect in its handler also receive the
        // changed signal that load announces.
        emit added(alarm);
        alarm.load(other.settings, other.schedule);
    }
    // Sent only when alarms beyond the first joined.
    if (count() > 1)
        emit membersChanged();
}

QList<StoredAlarm> AlarmList::others() const
{
    QList<StoredAlarm> stored;
    for (int i = 1; i < count(); ++i)
        stored.append({at(i).settings(), at(i).schedule()});
    return stored;
}

AlarmModel &AlarmList::add(const QTime &time)
{
    const AlarmSettings firstSettings = first().settings();
    AlarmSettings settings;
    settings.headField = firstSettings.headField;
    // Two digits, as alarm.dat holds them: 7:05 gives "07" and "05".
    settings.hour = QByteArray::number(time.hour()).rightJustified(2, '0');
    settings.minute = QByteArray::number(time.minute()).rightJustified(2, '0');
    settings.showInformation = firstSettings.showInformation;
    Schedule schedule;
    schedule.snoozeMinutes = first().snoozeMinutes();
    schedule.stopRingingMinutes = first().stopRingingMinutes();
    AlarmModel &alarm = append();
    emit added(alarm);
    alarm.load(settings, schedule);
    show(count() - 1);
    emit membersChanged();
    return alarm;
}

void AlarmList::remove(int index)
{
    if (!canRemove() || index < 0 || index >= count())
        return;
    // Example with three alarms. Shown 2, remove 2: shown becomes 1. Shown 1, remove 0: shown
    // becomes 0, the same alarm at its new place. Shown 1, remove 2: nothing moves and no
    // shownChanged is sent.
    const bool shownMoves = index <= m_shown;
    AlarmModel &leaving = at(index);
    if (index == m_shown)
        m_shown = std::max(0, index - 1);
    else if (index < m_shown)
        --m_shown;
    // Sent while the alarm is still in the list and alive, so followers can still read it.
    emit removing(leaving);
    // Deleted once the list no longer holds it, so that what follows the list never finds it there.
    std::unique_ptr<AlarmModel> owned = std::move(m_alarms[index]);
    m_alarms.erase(m_alarms.begin() + index);
    owned.reset();
    if (shownMoves)
        emit shownChanged(shown());
    emit membersChanged();
}

void AlarmList::show(int index)
{
    // Showing the alarm already shown does nothing, so shownChanged always means another alarm.
    if (index < 0 || index >= count() || index == m_shown)
        return;
    m_shown = index;
    emit shownChanged(shown());
}

void AlarmList::chooseSnoozeLength(int minutes)
{
    // Each alarm checks the minutes against its own choices and announces only a real change.
    for (const auto &alarm : m_alarms)
        alarm->chooseSnoozeLength(minutes);
}

void AlarmList::chooseStopRingingAfter(int minutes)
{
    for (const auto &alarm : m_alarms)
        alarm->chooseStopRingingAfter(minutes);
}

namespace MoreAlarmsFile {

std::optional<QList<StoredAlarm>> read(const QString &path, QStringList *errors)
{
    // Not there at all: a user who never added an alarm.
    if (!QFileInfo::exists(path))
        return QList<StoredAlarm>();
    QList<QByteArray> fields;
    QString error;
    // The last argument is the field count a full list would write: 50 × 17 = 850.
    if (!RecordFile::read(path, 0, &fields, &error, AlarmList::kMostAlarms * kFieldsPerAlarm)) {
        errors->append(error);
        return std::nullopt;
    }
    QList<StoredAlarm> alarms;
    for (qsizetype start = 0; start < fields.size(); start += kFieldsPerAlarm) {
        // A short tail is kept as it is, so a cut-off last alarm is reported rather than dropped
        // without a word.
        const QList<QByteArray> alarmFields = fields.mid(start, kFieldsPerAlarm);
        // Numbered as the Alarms menu lists them, the first being alarm.dat's.
        const int number = int(start / kFieldsPerAlarm) + 2;
        QString fault;
        std::optional<Schedule> schedule;
        if (alarmFields.size() < kFieldsPerAlarm)
            fault = QCoreApplication::translate("AlarmList", "it holds %1 of the %2 fields an alarm has")
                        .arg(QString::number(alarmFields.size()), QString::number(kFieldsPerAlarm));
        else
            schedule = ScheduleFile::fromFields(alarmFields.mid(SettingsFile::kFieldCount), &fault);
        if (schedule) {
            alarms.append({SettingsFile::fromFields(alarmFields), *schedule});
            continue;
        }
        // The report shows fields 1 and 2, the hour and the minute, when both are present;
        // otherwise it shows "?".
        const QString time = alarmFields.size() > 2
                                 ? decodeText(alarmFields[1]) + QLatin1Char(':') + decodeText(alarmFields[2])
                                 : QStringLiteral("?");
        //: %1 the file, %2 the alarm's number in the Alarms menu, %3 its time, %4 what is wrong.
        errors->append(QCoreApplication::translate(
                           "AlarmList", "%1 is damaged: alarm %2 (%3) cannot be read, since %4. Alarm goes on "
                                        "without it.")
                           .arg(path, QString::number(number), time, fault));
    }
    return alarms;
}

bool write(const QString &path, const QList<StoredAlarm> &alarms, QString *error)
{
    QList<QByteArray> fields;
    for (const StoredAlarm &alarm : alarms)
        fields << SettingsFile::fields(alarm.settings)
               << ScheduleFile::fields(alarm.schedule, ScheduleFile::FieldCount::Every);
    return RecordFile::write(path, fields, error);
}

} // namespace MoreAlarmsFile

QList<StoredAlarm> loadMoreAlarms(const QString &programFolder, FileErrors &errors, bool *unread)
{
    const QString path = moreAlarmsPath(programFolder);
    RecordFile::removeStaleTemporaries(path);
    QStringList faults;
    const std::optional<QList<StoredAlarm>> alarms = MoreAlarmsFile::read(path, &faults);
    *unread = !alarms;
    if (!alarms)
        faults << QCoreApplication::translate("AlarmList", "Alarm goes on with the first alarm alone, and leaves %1 "
                                                           "as it is until you add an alarm.")
                      .arg(path);
    // All faults go into one report, separated by blank lines.
    if (!faults.isEmpty())
        errors.report(faults.join(QStringLiteral("\n\n")));
    return alarms.value_or(QList<StoredAlarm>());
}
