#pragma once
// alarm.dat and schedule.dat kept as the alarm is: on every change of the alarm both are written whole, each
// atomically (core/RecordFile.h), so that a logout, a shutdown or a power cut never brings back an older alarm. A
// message being typed is written after a short pause, or at once by save().

#include "core/AlarmModel.h"
#include "core/Services.h"

#include <QObject>
#include <QTimer>

class AlarmFiles : public QObject {
    Q_OBJECT
public:
    AlarmFiles(AlarmModel &model, const QString &programFolder, FileErrors &errors, QObject *parent = nullptr);

    // From start-up on, once the alarm read is in place: what schedule.dat holds now, so that nothing is written for
    // an alarm that has not changed.
    void startFrom(const Schedule &scheduleInFile);

    // Whether a failure is reported as one the program goes on from (the alarm stays set) or as it leaves.
    enum class Then { GoOn, Leave };
    // Writes all nine settings, and schedule.dat where it differs from what the file holds. A failure is reported
    // once, not again at every change while the disk stays unwritable (the alarm goes on ringing and being looked
    // for meanwhile), and always as the program leaves. Returns whether both were written.
    bool save(Then then = Then::GoOn);

    // Follows a change of the alarm: writes the files. Connected after the window's follower, so that a report of
    // a failed save never holds up what the window shows (a ringing alarm rings first).
    void follow(AlarmModel::Changes what);

private:
    AlarmModel &m_model;
    QString m_programFolder;
    FileErrors &m_errors;
    Schedule m_scheduleInFile;
    bool m_following = false;
    bool m_failing = false; // the last save failed and was reported
    QTimer m_typingPause;   // a message being typed is written once the typing rests
};
