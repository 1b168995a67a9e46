#pragma once
// The alarms, several of them, and which one the main window shows. Each alarm is an AlarmModel of its own, with
// its own time, message, sound, repeat mode, days and snooze; what stays the program's (the snooze length, how long
// an alarm rings unanswered, the start screens) is held alike by every alarm and changed here for all at once.
// The list is kept apart from the model so that one alarm's rules stay in one class, and the wiring (the files, the
// time checks, the window) follows the list's own signals.
//
// The first alarm is the one alarm.dat and schedule.dat keep, as they always have; the others are kept in one more
// file beside them (MoreAlarmsFile), which a user who never adds an alarm never has.

#include "core/AlarmModel.h"
#include "core/Services.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

// One alarm as the files keep it.
struct StoredAlarm {
    AlarmSettings settings;
    Schedule schedule;
};

class AlarmList : public QObject {
    Q_OBJECT
public:
    // A list of one alarm, not set, so that the window always has one to show.
    explicit AlarmList(QObject *parent = nullptr);
    ~AlarmList() override;

    // The most alarms the list holds: New Alarm is offered up to it.
    static constexpr int kMostAlarms = 50;

    int count() const { return int(m_alarms.size()); }
    AlarmModel &at(int index) const { return *m_alarms.at(index); }
    AlarmModel &first() const { return at(0); }
    AlarmModel &shown() const { return at(m_shown); }
    int shownIndex() const { return m_shown; }
    // Where the alarm is in the list; -1 for one it does not hold.
    int indexOf(const AlarmModel &alarm) const;

    // Start-up: the first alarm from alarm.dat and schedule.dat, the others as read from their file, each taking the
    // first's program choices. The first is shown.
    void load(const AlarmSettings &first, const Schedule &firstSchedule, const QList<StoredAlarm> &others = {});
    // The alarms after the first, as their file keeps them.
    QList<StoredAlarm> others() const;

    bool canAdd() const { return count() < kMostAlarms; }
    bool canRemove() const { return count() > 1; }
    // New Alarm: one more, last, not set, at the time, with nothing else chosen; it is shown.
    AlarmModel &add(const QTime &time);
    // Delete Alarm: the alarm at the index leaves; the others keep their order and everything they hold. The last
    // alarm stays. The one before it is shown where the alarm shown leaves.
    void remove(int index);
    // Shows the alarm at the index in the window.
    void show(int index);

    // The program's choices, for every alarm.
    void chooseSnoozeLength(int minutes);
    void chooseStopRingingAfter(int minutes);

signals:
    // An alarm joined (at start-up or by New Alarm), before it is loaded or shown: its followers connect here.
    void added(AlarmModel &alarm);
    // An alarm is about to leave and be deleted: its followers let go of it.
    void removing(AlarmModel &alarm);
    // Another alarm is shown, or the alarms added or removed have moved the one shown.
    void shownChanged(AlarmModel &alarm);
    // An alarm was added or removed (after shownChanged): what lists them follows.
    void membersChanged();
    // A change of any alarm, as AlarmModel::changed announced it.
    void alarmChanged(AlarmModel &alarm, AlarmModel::Changes what);

private:
    AlarmModel &append();

    std::vector<std::unique_ptr<AlarmModel>> m_alarms;
    int m_shown = 0;
};

namespace MoreAlarmsFile {

// Each alarm is the nine fields alarm.dat holds followed by the eight schedule.dat holds (all eight, so that every
// alarm is as long as the next).
constexpr int kFieldsPerAlarm = 17;

// Reads the file: every alarm that reads well, in order. No file gives none and no error. A file that cannot be read
// at all gives nothing, with a sentence in `errors`; each damaged alarm is left out with a sentence in `errors`
// naming the file, the alarm (its place and time) and what is wrong.
std::optional<QList<StoredAlarm>> read(const QString &path, QStringList *errors);

// Writes the file anew, never half written (see RecordFile::write).
bool write(const QString &path, const QList<StoredAlarm> &alarms, QString *error);

} // namespace MoreAlarmsFile

// The start-up's reading of the other alarms' file in the program folder, its faults reported; `unread` says
// whether the file is there but could not be read at all.
QList<StoredAlarm> loadMoreAlarms(const QString &programFolder, FileErrors &errors, bool *unread);
