/*
 * Holds one alarm's state machine and its file image. Start-up loads the fields read from the
 * files, and settings() and schedule() give them back for writing. Each user choice returns early
 * when nothing changes and otherwise announces one flag. Transitions clear or set the snooze end
 * and move the ring progress forward through dealWith. They then end in moveTo, which works out
 * StateChange, clears the day skipped and the date once the alarm is no longer set, and announces.
 * announce emits changed only for a non-empty set of flags, so an unchanged choice triggers no
 * save.
 */
#include "core/AlarmModel.h"

#include "core/TextCodec.h"

#include <QRegularExpression>

namespace {
QByteArray twoDigits(int number)
{
    return QByteArray::number(number).rightJustified(2, '0');
}

// A number the clock shows, two digits from "00" up to `below`; nothing for any other word.
std::optional<int> clockNumber(const QByteArray &word, int below)
{
    // Only exactly two ASCII digits pass: "07" gives 7, while "7", "007" and " 7" give nothing.
    // The range check follows, so "24" as an hour gives nothing.
    static const QRegularExpression twoDigitsOnly(QStringLiteral("^[0-9][0-9]$"));
    if (!twoDigitsOnly.match(QString::fromLatin1(word)).hasMatch())
        return std::nullopt;
    const int number = word.toInt();
    return number < below ? std::optional<int>(number) : std::nullopt;
}
} // namespace

void AlarmModel::load(const AlarmSettings &settings, const Schedule &schedule)
{
    m_headField = settings.headField;
    m_hour = encodeText(decodeText(settings.hour));
    m_minute = encodeText(decodeText(settings.minute));
    m_message = messageFromField(settings.message);
    m_setFlag = settings.alarmSet;
    m_sound = settings.sound;
    m_repeatMode = settings.repeatMode;
    m_showInformation = settings.showInformation;
    m_days = schedule.days;
    m_snoozeMinutes = schedule.snoozeMinutes;
    m_stopRingingMinutes = schedule.stopRingingMinutes;
    // An alarm that is not set drops the snooze end, progress, day skipped and date read from
    // schedule.dat.
    const bool set = settings.alarmSet == true;
    // Instants are kept in UTC: a local time would keep its reading, not its instant, when the time zone changes.
    m_snoozedUntil = set ? schedule.snoozedUntil.toUTC() : QDateTime();
    m_progress =
        set ? RingProgress{schedule.progress.dealtUntil.toUTC(), schedule.progress.dealtThrough} : RingProgress();
    m_skippedDay = set ? schedule.skippedDay : QDate();
    m_onDate = set ? schedule.onDate : QDate();
    // It never loads as Ringing: a valid snooze end makes it Snoozed, anything else set makes it
    // Waiting.
    m_state = !set ? AlarmState::NotSet : m_snoozedUntil.isValid() ? AlarmState::Snoozed : AlarmState::Waiting;
    // EveryChange, so every follower takes up the whole alarm anew.
    announce(EveryChange);
}

AlarmSettings AlarmModel::settings() const
{
    return {m_headField, m_hour,  m_minute,     fieldFromMessage(m_message),
            m_setFlag,   m_sound, m_repeatMode, m_showInformation};
}

Schedule AlarmModel::schedule() const
{
    return {m_days, m_snoozeMinutes, m_snoozedUntil, m_progress, m_stopRingingMinutes, m_skippedDay, m_onDate};
}

QDateTime AlarmModel::goesQuietAt() const
{
    if (!ringing() || m_stopRingingMinutes == 0)
        return QDateTime();
    // Example: ringing since 07:00 with 5 minutes gives 07:05.
    return m_ringingSince.addSecs(m_stopRingingMinutes * 60);
}

std::optional<QTime> AlarmModel::time() const
{
    const std::optional<int> hour = clockNumber(m_hour, 24);
    const std::optional<int> minute = clockNumber(m_minute, 60);
    if (!hour || !minute)
        return std::nullopt;
    return QTime(*hour, *minute);
}

QString AlarmModel::hourText() const
{
    return decodeText(m_hour);
}

QString AlarmModel::minuteText() const
{
    return decodeText(m_minute);
}

QString AlarmModel::timeText() const
{
    return hourText() + QLatin1Char(':') + minuteText();
}

void AlarmModel::chooseHour(int hour)
{
    chooseTimePart(m_hour, hour, 24);
}

void AlarmModel::chooseMinute(int minute)
{
    chooseTimePart(m_minute, minute, 60);
}

void AlarmModel::chooseTimePart(QByteArray &part, int number, int below)
{
    // Ignored while ringing, when out of range, or when unchanged, so no save follows.
    if (ringing() || number < 0 || number >= below || twoDigits(number) == part)
        return;
    part = twoDigits(number);
    m_progress.dealtThrough = QDate(); // a new time is due again the same day
    announce(TimeChange | ProgressChange);
}

void AlarmModel::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    announce(MessageChange);
}

void AlarmModel::chooseSound(const AlarmSound &sound)
{
    if (sound == m_sound)
        return;
    m_sound = sound;
    announce(SoundChange);
}

void AlarmModel::chooseRepeatMode(RepeatMode mode)
{
    if (m_repeatMode == mode)
        return;
    m_repeatMode = mode;
    announce(RepeatChange);
}

void AlarmModel::chooseDays(const AlarmDays &days)
{
    // The same days chosen again still go on while a date is set, so that the date ends.
    if (days == m_days && !m_onDate.isValid())
        return;
    m_days = days;
    // CalendarChange only when a date or a day skipped is actually cleared.
    const bool calendar = m_onDate.isValid() || m_skippedDay.isValid();
    m_onDate = m_skippedDay = QDate();
    announce(calendar ? DaysChange | CalendarChange : Changes(DaysChange));
}

void AlarmModel::toggleSkipNext(const QDateTime &now)
{
    if (!canSkip())
        return;
    if (m_skippedDay.isValid()) {
        m_skippedDay = QDate();
        announce(CalendarChange);
        return;
    }
    const std::optional<QTime> timeOfDay = time();
    if (!timeOfDay)
        return;
    // The next due time from now, with the progress so far, fixes the day skipped; with no due
    // time ahead, nothing is skipped.
    if (const std::optional<TimeReached> next = ringTimes(*timeOfDay, dueDays(), m_progress, now, now).next) {
        m_skippedDay = next->day;
        announce(CalendarChange);
    }
}

void AlarmModel::chooseDate(const QDate &date, const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    if (!date.isValid() || date < today || date > lastDateOffered(today))
        return;
    // DaysChange only when the days were not Once already.
    const Changes days = m_days.isOnce() ? Changes() : Changes(DaysChange);
    m_days = AlarmDays::once();
    m_onDate = date;
    m_skippedDay = QDate();
    setFrom(now, days | CalendarChange); // one change, so that no follower sees the date before it is set
}

void AlarmModel::chooseSnoozeLength(int minutes)
{
    if (minutes == m_snoozeMinutes || !kSnoozeLengths.contains(minutes))
        return;
    m_snoozeMinutes = minutes;
    announce(SnoozeLengthChange);
}

void AlarmModel::chooseStopRingingAfter(int minutes)
{
    if (minutes == m_stopRingingMinutes || !kStopRingingChoices.contains(minutes))
        return;
    m_stopRingingMinutes = minutes;
    announce(StopRingingChange);
}

void AlarmModel::chooseShowInformation(bool show)
{
    if (m_showInformation == show)
        return;
    m_showInformation = show;
    announce(StartScreenChange);
}

void AlarmModel::set(const QDateTime &now, Ringing ringing)
{
    // Set from the menu on a ringing alarm leaves it ringing with its progress untouched; SetAnew
    // still goes out, so the alarm is saved.
    if (ringing == Ringing::GoesOn && m_state == AlarmState::Ringing) {
        announce(SetAnew); // it rings on, and is saved
        return;
    }
    setFrom(now);
}

void AlarmModel::setFrom(const QDateTime &now, Changes also)
{
    m_snoozedUntil = QDateTime();
    m_progress = RingProgress();
    // Example: now 07:30:42.500 gives 07:30:00.000. dealWith at 07:29:59.999 marks everything
    // before this minute as dealt with, so a 07:30 due time still rings.
    const QDateTime minuteStart = now.addMSecs(-(now.time().second() * 1000 + now.time().msec()));
    dealWith(minuteStart.addMSecs(-1));
    moveTo(AlarmState::Waiting, also | ProgressChange | SetAnew);
}

void AlarmModel::goOff(const TimeReached &due, const QDateTime &now)
{
    if (!isSet())
        return;
    m_snoozedUntil = QDateTime();
    m_ringingSince = now.toUTC();
    dealWith(due.instant, due.day);
    moveTo(AlarmState::Ringing, ProgressChange);
}

void AlarmModel::endSnooze(const QDateTime &now)
{
    if (!snoozed())
        return;
    m_snoozedUntil = QDateTime();
    m_ringingSince = now.toUTC();
    moveTo(AlarmState::Ringing, ProgressChange);
}

void AlarmModel::snooze(const QDateTime &now)
{
    if (!ringing())
        return;
    // Example: snoozed at 07:00 with a 9-minute snooze, it ends at 07:09, kept in UTC.
    m_snoozedUntil = now.addSecs(m_snoozeMinutes * 60).toUTC();
    dealWith(now); // so that the snooze's end is never further from what was dealt with than a snooze
    moveTo(AlarmState::Snoozed, ProgressChange);
}

void AlarmModel::cancel(const QDateTime &now)
{
    // Only an alarm with days that is ringing or snoozed goes on waiting. A waiting alarm, or any
    // once alarm, is no longer set and its progress is cleared.
    if ((ringing() || snoozed()) && !m_days.isOnce()) {
        m_snoozedUntil = QDateTime();
        dealWith(now);
        moveTo(AlarmState::Waiting, ProgressChange);
        return;
    }
    m_snoozedUntil = QDateTime();
    m_progress = RingProgress();
    moveTo(AlarmState::NotSet, ProgressChange);
}

void AlarmModel::goQuiet(const QDateTime &now)
{
    const QDateTime quietAt = goesQuietAt();
    if (!quietAt.isValid() || now < quietAt)
        return;
    if (m_days.isOnce()) {
        m_progress = RingProgress();
        moveTo(AlarmState::NotSet, ProgressChange);
        return;
    }
    // Up to the instant it went quiet, not to now: a due time that passed since (a computer that slept through the
    // rest of the ringing) still rings.
    dealWith(quietAt);
    moveTo(AlarmState::Waiting, ProgressChange);
}

void AlarmModel::dealWithMissed(const TimeReached &due, const QDateTime &now)
{
    if (!isSet())
        return;
    m_snoozedUntil = QDateTime();
    if (m_days.isOnce()) {
        m_progress = RingProgress();
        moveTo(AlarmState::NotSet, ProgressChange);
        return;
    }
    dealWith(now, due.day);
    moveTo(AlarmState::Waiting, ProgressChange);
}

void AlarmModel::followClock(const QDateTime &now)
{
    // A day skipped counts as dealt with once its date has passed in local time, and the skip
    // ends.
    if (m_skippedDay.isValid() && m_skippedDay < now.toLocalTime().date()) {
        dealWith(QDateTime(), m_skippedDay);
        m_skippedDay = QDate();
        announce(CalendarChange | ProgressChange);
    }
    const std::optional<QTime> timeOfDay = time();
    // An alarm on a date stays waiting only while a due time is still ahead. With none left, or
    // with a time the clock never shows, it is no longer set.
    if (m_state == AlarmState::Waiting && m_onDate.isValid() &&
        !(timeOfDay && ringTimes(*timeOfDay, dueDays(), m_progress, now, now).next)) {
        m_progress = RingProgress();
        moveTo(AlarmState::NotSet, ProgressChange);
    }
}

void AlarmModel::dealWith(const QDateTime &until, const QDate &through)
{
    // Progress only moves forward: an earlier instant or day never undoes it, so calls in any
    // order keep the furthest.
    if (until.isValid() && (!m_progress.dealtUntil.isValid() || until > m_progress.dealtUntil))
        m_progress.dealtUntil = until.toUTC();
    if (through.isValid() && (!m_progress.dealtThrough.isValid() || through > m_progress.dealtThrough))
        m_progress.dealtThrough = through;
}

void AlarmModel::moveTo(AlarmState state, Changes also)
{
    Changes what = also;
    // StateChange also when the set flag disagrees with the new state, so that the flag gets
    // written.
    if (state != m_state || !(m_setFlag == (state != AlarmState::NotSet)))
        what |= StateChange;
    // A day skipped and a date hold for a set alarm alone.
    if (state == AlarmState::NotSet && (m_skippedDay.isValid() || m_onDate.isValid())) {
        m_skippedDay = m_onDate = QDate();
        what |= CalendarChange;
    }
    m_state = state;
    // From here on the flag follows the state.
    m_setFlag = isSet();
    announce(what);
}

void AlarmModel::announce(Changes what)
{
    // An empty set of flags emits nothing.
    if (what)
        emit changed(what);
}
