/*
 * Turns an alarm's state into the short texts the window shows: clock times, day names, the Alarms
 * menu line, the next-ring tooltip and the minimised window's caption. nextRing and caption both
 * take the next due time from ringTimes, counted from now. The three-argument nextRing falls back
 * to a due instant the caller already holds when the two-argument one finds none. Dates and
 * weekday names come from the default QLocale.
 */
#include "core/AlarmTexts.h"

#include "core/RingRule.h"

#include <QLocale>

namespace {
// Zero-padded and on a 24-hour clock in every locale: five past seven in the evening reads
// "19:05".
const QString kClockFormat = QStringLiteral("HH:mm");
// An alarm on a date further ahead than this names its date in the caption.
constexpr qint64 kDateInCaptionAfterMs = 24 * 60 * 60 * 1000;
} // namespace

QString AlarmTexts::clockTime(const QDateTime &instant)
{
    // Converted to local time first, so an instant held in UTC reads as the wall clock does.
    return instant.toLocalTime().toString(kClockFormat);
}

QString AlarmTexts::day(const QDate &day)
{
    return QLocale().toString(day, tr("dddd d MMMM", "a date format: the weekday, the day and the month"));
}

static QString shortDate(const QDate &day)
{
    return QLocale().toString(
        day, AlarmTexts::tr("ddd d MMM", "a short date format: the weekday, the day and the month, as in Fri 18 Dec"));
}

QString AlarmTexts::line(const AlarmModel &alarm)
{
    QString days;
    // A date wins over the days. Every day and Monday to Friday are tested before names are
    // listed, so a weekday alarm reads "Mon–Fri" rather than five names.
    if (alarm.onDate().isValid())
        days = shortDate(alarm.onDate());
    else if (alarm.days().isOnce())
        days = tr("Once", "an alarm's days: it rings once");
    else if (alarm.days() == AlarmDays::everyDay())
        days = tr("Every day", "an alarm's days");
    else if (alarm.days() == AlarmDays::mondayToFriday())
        days = tr("%1–%2", "an alarm's days: Monday to Friday")
                   .arg(QLocale().dayName(Qt::Monday, QLocale::ShortFormat),
                        QLocale().dayName(Qt::Friday, QLocale::ShortFormat));
    else {
        QStringList names;
        // Qt numbers Monday 1 through Sunday 7, so the names always come in week order.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            if (alarm.days().contains(Qt::DayOfWeek(day)))
                names << QLocale().dayName(day, QLocale::ShortFormat);
        days = names.join(QLatin1Char(' '));
    }
    constexpr qsizetype kMessageShown = 24;
    // simplified() first, so that line breaks and runs of spaces do not use up the 24 characters;
    // a 30-character message shows its first 24 followed by an ellipsis.
    QString message = alarm.message().simplified();
    if (message.size() > kMessageShown)
        message = message.left(kMessageShown) + QChar(0x2026);
    //: An alarm as the Alarms menu lists it: %1 its time, %2 its days, %3 Set or Not Set, %4 the start of its message.
    return tr("%1  %2  %3  %4", "an alarm's line in the Alarms menu")
        .arg(alarm.timeText(), days, alarm.isSet() ? tr("Set", "an alarm in the Alarms menu") : tr("Not Set"), message)
        .trimmed();
}

QString AlarmTexts::nextRing(const AlarmModel &alarm, const QDateTime &now)
{
    const bool onDate = alarm.onDate().isValid();
    const std::optional<QTime> time = alarm.time();
    // A once alarm without a date gets nothing here; the three-argument overload names it from its
    // due instant.
    if (!time || !alarm.isSet() || (alarm.days().isOnce() && !onDate))
        return {};
    const std::optional<TimeReached> next = ringTimes(*time, alarm.dueDays(), alarm.progress(), now, now).next;
    if (!next)
        return {};
    const QString dayName = onDate ? day(next->day) : QLocale().dayName(next->day.dayOfWeek());
    const QDate &skipped = alarm.skippedDay();
    return skipped.isValid()
               ? tr("Next: %1 %2 (%3 skipped)").arg(dayName, alarm.timeText(), QLocale().dayName(skipped.dayOfWeek()))
               : tr("Next: %1 %2").arg(dayName, alarm.timeText());
}

QString AlarmTexts::nextRing(const AlarmModel &alarm, const QDateTime &now, const QDateTime &due)
{
    const QString text = nextRing(alarm, now);
    // The due instant is used only when no text came from the alarm's own times.
    if (!text.isEmpty() || !due.isValid())
        return text;
    return tr("Next: %1 %2").arg(QLocale().dayName(due.toLocalTime().date().dayOfWeek()), alarm.timeText());
}

AlarmTexts::Caption AlarmTexts::caption(const AlarmModel &alarm, qsizetype moreSet, const QDateTime &now)
{
    // moreSet 2 gives " +2"; 0 gives nothing.
    const QString more = moreSet > 0 ? QStringLiteral(" +%1").arg(moreSet) : QString();
    if (alarm.state() == AlarmState::Waiting && alarm.onDate().isValid()) {
        const std::optional<QTime> time = alarm.time();
        const std::optional<TimeReached> next =
            time ? ringTimes(*time, alarm.dueDays(), alarm.progress(), now, now).next : std::nullopt;
        // Strictly more than a day ahead: an alarm exactly 86,400,000 ms away already shows only
        // its time.
        if (next && now.msecsTo(next->instant) > kDateInCaptionAfterMs)
            return {
                tr("%1 %2", "an alarm on a date: its date, then its time").arg(shortDate(next->day), alarm.timeText()) +
                    more,
                true};
    }
    switch (alarm.state()) {
    case AlarmState::NotSet:
        return {tr("Not Set")};
    case AlarmState::Snoozed:
        return {tr("%1 (snoozed to %2)").arg(alarm.timeText(), clockTime(alarm.snoozedUntil())) + more};
    case AlarmState::Waiting:
    case AlarmState::Ringing:
        break;
    }
    // Reached by Waiting alarms with no far date, and by Ringing ones: "07:30 +2".
    return {alarm.timeText() + more};
}
