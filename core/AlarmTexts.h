#pragma once
// What the program says of an alarm in a few words, in the language of its texts: a day, the alarm's line in the
// Alarms menu, its next ring as the clock label's tooltip says it, and the minimised window's caption.

#include "core/AlarmModel.h"

#include <QCoreApplication>
#include <QDateTime>

class AlarmTexts {
    Q_DECLARE_TR_FUNCTIONS(AlarmTexts)
public:
    // A time as the clock and the alarm read: hours and minutes, on a 24-hour clock.
    static QString clockTime(const QDateTime &instant);
    // A day as the late and missed notes name it: "Monday 14 December".
    static QString day(const QDate &day);
    // An alarm's line in the Alarms menu: its time, its days, whether it is set, and the start of its message.
    static QString line(const AlarmModel &alarm);
    // The alarm's next ring from now ("Next: Monday 07:30"), for a set alarm with days or a date; empty otherwise.
    static QString nextRing(const AlarmModel &alarm, const QDateTime &now);
    // The same for any set alarm, once due: a once alarm's next ring is named by its day too.
    static QString nextRing(const AlarmModel &alarm, const QDateTime &now, const QDateTime &due);

    // The minimised window's caption for the alarm, with how many more are set ("07:30 +2"). An alarm on a date
    // more than a day ahead names its date, until it is within the day (namesDate: look again later).
    struct Caption {
        QString text;
        bool namesDate = false;
    };
    static Caption caption(const AlarmModel &alarm, qsizetype moreSet, const QDateTime &now);
};
