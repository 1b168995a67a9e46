#include "core/Schedule.h"

#include <QCoreApplication>

#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {
// The days, the snooze length, the snooze's end, what the alarm dealt with (until an instant, and through a day),
// how long it rings unanswered, then the day skipped and the date, written only when either holds a day. Earlier
// versions wrote four fields, the fourth the next due time, or the first five.
constexpr int kFieldCount = ScheduleFile::kEveryFieldCount;
constexpr int kEarlierFieldCount = 4;
constexpr int kStopRingingField = 5;
// The word for an alarm that rings until it is answered; other lengths are their minutes.
constexpr char kNever[] = "Never";

// The words schedule.dat spells the days with: "Once", or the weekdays Monday first, one space between.
constexpr char kOnce[] = "Once";
constexpr const char *kDayWords[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

QByteArray daysWord(const AlarmDays &days)
{
    if (days.isOnce())
        return kOnce;
    QList<QByteArray> words;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (days.contains(Qt::DayOfWeek(day)))
            words << kDayWords[day - 1];
    return words.join(' ');
}

// A field's text as an error shows it, in quotes: a long one cut short, since a damaged field may be kilobytes.
QString quoted(const QByteArray &field)
{
    constexpr qsizetype kShown = 40;
    const QString text = QString::fromUtf8(field);
    return QStringLiteral("\"%1\"").arg(text.size() > kShown ? text.left(kShown) + QChar(0x2026) : text);
}

std::optional<AlarmDays> readDays(const QByteArray &word, QString *fault)
{
    if (word == kOnce)
        return AlarmDays::once();
    if (word.isEmpty()) {
        *fault = QCoreApplication::translate(
            "Schedule", "its days are missing (\"Once\", or weekdays such as \"Mon Tue Wed Thu Fri\")");
        return std::nullopt;
    }
    AlarmDays days;
    for (const QByteArray &name : word.split(' ')) {
        const auto found = std::find_if(std::begin(kDayWords), std::end(kDayWords),
                                        [&name](const char *dayWord) { return name == dayWord; });
        if (found == std::end(kDayWords)) {
            *fault = QCoreApplication::translate(
                         "Schedule", "its days %1 hold %2, which is not one of Mon, Tue, Wed, Thu, Fri, Sat and Sun, "
                                     "each once with one space between, or \"Once\" alone")
                         .arg(quoted(word), quoted(name));
            return std::nullopt;
        }
        const auto day = Qt::DayOfWeek(found - std::begin(kDayWords) + 1);
        if (days.contains(day)) {
            *fault = QCoreApplication::translate("Schedule", "its days %1 name %2 twice")
                         .arg(quoted(word), QString::fromLatin1(*found));
            return std::nullopt;
        }
        days = days.toggled(day);
    }
    return days;
}

std::optional<int> readSnoozeLength(const QByteArray &word, QString *fault)
{
    QStringList lengths;
    for (const int minutes : kSnoozeLengths) {
        if (word == QByteArray::number(minutes))
            return minutes;
        lengths << QString::number(minutes);
    }
    const QString choices = lengths.mid(0, lengths.size() - 1).join(QStringLiteral(", ")) +
                            QCoreApplication::translate("Schedule", " or ") + lengths.last();
    *fault =
        QCoreApplication::translate("Schedule", "its snooze length %1 is not %2 minutes").arg(quoted(word), choices);
    return std::nullopt;
}

QByteArray stopRingingWord(int minutes)
{
    return minutes == 0 ? QByteArray(kNever) : QByteArray::number(minutes);
}

std::optional<int> readStopRinging(const QByteArray &word, QString *fault)
{
    for (const int minutes : kStopRingingChoices)
        if (word == stopRingingWord(minutes))
            return minutes;
    *fault = QCoreApplication::translate("Schedule", "its time to stop ringing %1 is not Never, 5, 10 or 30 minutes")
                 .arg(quoted(word));
    return std::nullopt;
}

// An instant as the local clock read it, with its offset from UTC: the night summer time ends, the clock reads
// the same time twice, and the offset tells the two apart. Whole seconds.
QByteArray instantWord(const QDateTime &instant)
{
    if (!instant.isValid())
        return {};
    const QDateTime local = instant.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toLatin1();
}

// The instant a word names, invalid for an empty word; nothing for a word that names none. A time without its
// offset from UTC names no instant.
std::optional<QDateTime> readInstant(const QByteArray &word, const char *what, QString *fault)
{
    if (word.isEmpty())
        return QDateTime();
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(word), Qt::ISODate);
    if (!instant.isValid() || instant.timeSpec() == Qt::LocalTime) {
        *fault = QCoreApplication::translate("Schedule",
                                             "its %1 %2 is not a date and time with its offset from UTC, such as "
                                             "\"2026-12-14T07:40:00+01:00\"")
                     .arg(QCoreApplication::translate("Schedule", what), quoted(word));
        return std::nullopt;
    }
    return instant.toLocalTime();
}

// Whether a running snooze fits what the alarm dealt with. A snooze starts as it is chosen, and what the alarm dealt
// with runs to that moment; a snooze end before it, or further after it than the longest snooze, is no snooze the
// program started, and read as it stands it would keep the alarm silent at its time for as long as it says (a
// snooze to a day next week). Gives why it does not fit, or an empty text. The words are the fields as the file
// holds them, for the message.
QString snoozeEndFault(const QDateTime &snoozedUntil, const QByteArray &snoozedUntilWord, const QDateTime &dealtUntil,
                       const QByteArray &dealtUntilWord)
{
    if (!snoozedUntil.isValid())
        return {};
    if (!dealtUntil.isValid())
        return QCoreApplication::translate("Schedule", "its snooze end %1 comes without a time dealt with")
            .arg(quoted(snoozedUntilWord));
    const int longestSnooze = *std::max_element(kSnoozeLengths.begin(), kSnoozeLengths.end());
    if (snoozedUntil < dealtUntil || snoozedUntil > dealtUntil.addSecs(longestSnooze * 60))
        return QCoreApplication::translate("Schedule",
                                           "its snooze end %1 is not within %2 minutes after its time dealt with %3")
            .arg(quoted(snoozedUntilWord), QString::number(longestSnooze), quoted(dealtUntilWord));
    return {};
}

// A day, "2026-12-14", invalid for an empty word; nothing for a word that names none.
std::optional<QDate> readDay(const QByteArray &word, const char *what, QString *fault)
{
    if (word.isEmpty())
        return QDate();
    const QDate day = QDate::fromString(QString::fromLatin1(word), Qt::ISODate);
    if (!day.isValid()) {
        *fault = QCoreApplication::translate("Schedule", "its %1 %2 is not a date such as \"2026-12-14\"")
                     .arg(QCoreApplication::translate("Schedule", what), quoted(word));
        return std::nullopt;
    }
    return day;
}

} // namespace

namespace ScheduleFile {

std::optional<Schedule> fromFields(const QList<QByteArray> &fields, QString *fault)
{
    fault->clear();
    if (fields.size() < kEarlierFieldCount || fields.size() > kFieldCount) {
        *fault =
            QCoreApplication::translate("Schedule", "it holds %1 fields, not %2 to %3")
                .arg(QString::number(fields.size()), QString::number(kEarlierFieldCount), QString::number(kFieldCount));
        return std::nullopt;
    }
    const bool earlier = fields.size() == kEarlierFieldCount;
    const std::optional<AlarmDays> days = readDays(fields[0], fault);
    std::optional<int> snoozeMinutes;
    std::optional<QDateTime> snoozedUntil;
    std::optional<QDateTime> dealtUntil;
    std::optional<QDate> dealtThrough;
    if (days)
        snoozeMinutes = readSnoozeLength(fields[1], fault);
    if (snoozeMinutes)
        snoozedUntil = readInstant(fields[2], QT_TRANSLATE_NOOP("Schedule", "snooze end"), fault);
    if (snoozedUntil)
        dealtUntil = readInstant(fields[3],
                                 earlier ? QT_TRANSLATE_NOOP("Schedule", "next due time")
                                         : QT_TRANSLATE_NOOP("Schedule", "time dealt with"),
                                 fault);
    if (dealtUntil)
        dealtThrough = earlier ? QDate() : readDay(fields[4], QT_TRANSLATE_NOOP("Schedule", "day dealt with"), fault);
    std::optional<int> stopRingingMinutes;
    if (dealtThrough)
        stopRingingMinutes = fields.size() > kStopRingingField ? readStopRinging(fields[kStopRingingField], fault) : 0;
    std::optional<QDate> skippedDay, onDate;
    if (stopRingingMinutes)
        skippedDay = readDay(fields.value(6), QT_TRANSLATE_NOOP("Schedule", "day skipped"), fault);
    if (skippedDay)
        onDate = readDay(fields.value(7), QT_TRANSLATE_NOOP("Schedule", "date"), fault);
    if (onDate)
        *fault = snoozeEndFault(*snoozedUntil, fields[2], *dealtUntil, fields[3]);
    if (!fault->isEmpty())
        return std::nullopt;
    // The earlier next due time: everything before it was dealt with.
    if (earlier && dealtUntil->isValid())
        *dealtUntil = dealtUntil->addSecs(-1);
    return Schedule{
        *days,       *snoozeMinutes, *snoozedUntil, RingProgress{*dealtUntil, *dealtThrough}, *stopRingingMinutes,
        *skippedDay, *onDate};
}

std::optional<Schedule> read(const QString &path, QString *error)
{
    error->clear();
    // Not there at all (a symbolic link to nothing counts as nothing): the schedule of a folder from before it.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QList<QByteArray> fields;
    if (!RecordFile::read(path, kEarlierFieldCount, &fields, error, kFieldCount - kEarlierFieldCount))
        return std::nullopt;
    QString fault;
    std::optional<Schedule> schedule = fromFields(fields, &fault);
    if (!schedule)
        *error = QCoreApplication::translate("Schedule", "%1 is damaged: %2.").arg(path, fault);
    return schedule;
}

QList<QByteArray> fields(const Schedule &schedule, FieldCount count)
{
    QList<QByteArray> fields{daysWord(schedule.days),
                             QByteArray::number(schedule.snoozeMinutes),
                             instantWord(schedule.snoozedUntil),
                             instantWord(schedule.progress.dealtUntil),
                             schedule.progress.dealtThrough.toString(Qt::ISODate).toLatin1(),
                             stopRingingWord(schedule.stopRingingMinutes)};
    if (count == FieldCount::Every || schedule.skippedDay.isValid() || schedule.onDate.isValid())
        fields << schedule.skippedDay.toString(Qt::ISODate).toLatin1()
               << schedule.onDate.toString(Qt::ISODate).toLatin1();
    return fields;
}

bool write(const QString &path, const Schedule &schedule, QString *error)
{
    return RecordFile::write(path, fields(schedule, FieldCount::AsNeeded), error);
}

} // namespace ScheduleFile

Schedule loadSchedule(const QString &programFolder, FileErrors &errors)
{
    const QString path = schedulePath(programFolder);
    // A save killed before its rename leaves its temporary file beside the real one.
    RecordFile::removeStaleTemporaries(path);
    QString error;
    if (const std::optional<Schedule> schedule = ScheduleFile::read(path, &error))
        return *schedule;
    if (!error.isEmpty())
        errors.report(error + QCoreApplication::translate(
                                  "Schedule", "\n\nAlarm goes on as if it were not there: the alarm rings once, with "
                                              "a snooze of %1 minutes.")
                                  .arg(kDefaultSnoozeMinutes));
    return {};
}
