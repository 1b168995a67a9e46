#pragma once
// The alarms' files kept as the alarms are: on every change of an alarm, or of the list, alarm.dat (the first
// alarm's nine fields), schedule.dat (its schedule) and, while there is more than one alarm, the other alarms' file
// are written whole, each atomically (core/RecordFile.h), so that a logout, a shutdown or a power cut never brings
// back an older alarm. Back to one alarm, the other alarms' file is removed. A message being typed is written after
// a short pause, or at once by save().

#include "core/AlarmList.h"
#include "core/Services.h"

#include <QObject>
#include <QTimer>

class AlarmFiles : public QObject {
    Q_OBJECT
public:
    AlarmFiles(AlarmList &alarms, const QString &programFolder, FileErrors &errors, QObject *parent = nullptr);

    // From start-up on, once the alarms read are in place: what schedule.dat holds now, so that nothing is written
    // for an alarm that has not changed. The files follow the alarms from then on, after whatever followed them
    // before (the window), so that a report of a failed save never holds up what the window shows.
    // Others: the other alarms' file as the list has it (Kept), or, for one that could not be read, left as it is
    // until the list holds more than the first alarm (LeftAsTheyAre), so that a file the program could not read
    // this once is not lost by the next save.
    enum class Others { Kept, LeftAsTheyAre };
    void startFrom(const Schedule &scheduleInFile, Others others = Others::Kept);

    // Whether a failure is reported as one the program goes on from (the alarm stays set) or as it leaves.
    enum class Then { GoOn, Leave };
    // Writes all nine settings, schedule.dat where it differs from what the file holds, and the other alarms. A
    // failure is reported once, not again at every change while the disk stays unwritable (the alarm goes on
    // ringing and being looked for meanwhile), and always as the program leaves. Returns whether all were written.
    bool save(Then then = Then::GoOn);

private:
    // Follows a change of an alarm: writes the files (a message being typed after a pause).
    void follow(AlarmModel::Changes what);
    // The other alarms' file as the list is: written, or removed when the first alarm is the only one.
    bool saveOthers(QString *error);

    AlarmList &m_alarms;
    QString m_programFolder;
    FileErrors &m_errors;
    Schedule m_scheduleInFile;
    bool m_following = false;
    Others m_others = Others::Kept;
    bool m_failing = false; // the last save failed and was reported
    QTimer m_typingPause;   // a message being typed is written once the typing rests
};
