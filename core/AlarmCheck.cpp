/*
 * Turns one AlarmFacts value into the four check lines and the short sound warning, with no state
 * of its own. lines() calls the four line builders in a fixed order, and each returns a CheckLine
 * holding a title, a text and whether it is fine. The anonymous helpers compute the loudness
 * percent, decide whether the output is too quiet, and format the ring day and time. soundWarning
 * and soundLine share tooQuiet, so the warning appears exactly when the sound line gives its
 * unheard or too-quiet verdict.
 */
#include "core/AlarmCheck.h"

#include <QLocale>

#include <algorithm>

namespace {

int loudestPercent(const OutputLevel &output)
{
    const quint32 loudest =
        output.volumes.isEmpty() ? 0 : *std::max_element(output.volumes.begin(), output.volumes.end());
    // Adding half of kFullVolume before dividing rounds to the nearest percent instead of down.
    // The 64-bit product keeps a full quint32 times 100 from overflowing. An empty volume list
    // counts as 0 percent.
    return int((qint64(loudest) * 100 + kFullVolume / 2) / kFullVolume);
}

bool tooQuiet(const OutputLevel &output, int floorPercent)
{
    return output.muted || loudestPercent(output) < floorPercent;
}

// The day an alarm rings: within the week the day's name says which day; further ahead, the date.
QString ringDay(const QDateTime &now, const QDateTime &ring)
{
    const QLocale locale;
    const QDate day = ring.date();
    // A ring six days ahead shows its weekday name. Seven or more days ahead shows the date, since
    // the same weekday name would then be ambiguous.
    return now.date().daysTo(day) < 7 ? locale.dayName(day.dayOfWeek()) : locale.toString(day, QLocale::ShortFormat);
}

QString ringTime(const QDateTime &ring)
{
    return ring.time().toString(QStringLiteral("HH:mm"));
}

} // namespace

QList<CheckLine> AlarmCheck::lines(const AlarmFacts &facts)
{
    return {ringsLine(facts), soundLine(facts), wakeLine(facts), autostartLine(facts)};
}

QString AlarmCheck::soundWarning(const AlarmFacts &facts)
{
    // This gives the same conditions as soundLine's last branch, with the ring set as an extra
    // condition. Anything not known (no output level) or already handled (No Sound, raised output)
    // gives no warning.
    if (!facts.nextRing.isValid() || facts.noSound || !facts.output || facts.raisesOutput ||
        !tooQuiet(*facts.output, facts.floorPercent))
        return {};
    return tr("Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.");
}

QString AlarmCheck::waitText(qint64 minutes)
{
    // For example, 1530 minutes gives 1 day, 1 hour and 30 minutes. With days present the minutes
    // are dropped, so the text is "1 day 1 hour".
    const int days = int(minutes / (24 * 60)), hours = int(minutes / 60 % 24), leftMinutes = int(minutes % 60);
    QString larger, smaller;
    if (days > 0) {
        larger = tr("%n day(s)", "how long until the alarm rings", days);
        if (hours > 0)
            smaller = tr("%n hour(s)", "how long until the alarm rings", hours);
    } else {
        if (hours > 0)
            larger = tr("%n hour(s)", "how long until the alarm rings", hours);
        // When hours is 0 the minute part is always kept, so 0 minutes reads "0 minutes" rather
        // than an empty text.
        if (leftMinutes > 0 || hours == 0)
            smaller = tr("%n minute(s)", "how long until the alarm rings", leftMinutes);
    }
    if (larger.isEmpty() || smaller.isEmpty())
        return larger + smaller;
    //: How long until the alarm rings, in two parts: %1 the days or hours, %2 the hours or minutes
    return tr("%1 %2", "a wait in two parts").arg(larger, smaller);
}

CheckLine AlarmCheck::ringsLine(const AlarmFacts &facts)
{
    CheckLine line{CheckLine::Topic::Rings, tr("When it rings"), {}, false};
    if (!facts.nextRing.isValid()) {
        line.text = tr("The alarm is not set: it will not ring.");
        return line;
    }
    // Seconds are rounded up to whole minutes, so 61 seconds gives 2 and the wait is never shown
    // shorter than it is. A ring already past clamps to 0.
    const qint64 minutes = std::max<qint64>(0, (facts.now.secsTo(facts.nextRing) + 59) / 60);
    line.text =
        tr("%1 %2, in %3 (time zone %4).")
            .arg(ringDay(facts.now, facts.nextRing), ringTime(facts.nextRing), waitText(minutes), facts.timeZone);
    if (const QDateTime &sooner = facts.otherRingsSooner; sooner.isValid())
        line.text += QLatin1Char(' ') +
                     tr("Another alarm rings sooner: %1 %2.").arg(ringDay(facts.now, sooner), ringTime(sooner));
    line.fine = true;
    return line;
}

QString AlarmCheck::outputShownName(const OutputLevel &output)
{
    constexpr qsizetype kShownLength = 60;
    const auto plainLine = [](QString text) {
        // Control and formatting characters (line breaks, direction overrides) are not shown as such.
        for (QChar &c : text)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                c = QLatin1Char(' ');
        return text.simplified();
    };
    QString name = plainLine(output.description);
    // If cleaning leaves the description empty, the raw output name is used, cleaned the same way.
    if (name.isEmpty())
        name = plainLine(QString::fromUtf8(output.output));
    if (name.size() > kShownLength) {
        // The name is cut to 59 UTF-16 units plus an ellipsis, giving 60 in all. A high surrogate
        // left at the end is dropped so no half of a pair is shown.
        name.truncate(kShownLength - 1);
        if (name.back().isHighSurrogate())
            name.chop(1);
        name += QChar(0x2026);
    }
    return name;
}

CheckLine AlarmCheck::soundLine(const AlarmFacts &facts)
{
    CheckLine line{CheckLine::Topic::Sound, tr("Sound"), {}, false};
    if (facts.noSound) {
        line.text = tr("No Sound is chosen: the alarm shows its window and plays nothing.");
        return line;
    }
    if (!facts.output) {
        line.text = tr("The sound output could not be asked: whether it is muted is not known.");
        return line;
    }
    const OutputLevel &output = *facts.output;
    const QString state = output.muted ? tr("muted, level %1 %").arg(loudestPercent(output))
                                       : tr("not muted, level %1 %").arg(loudestPercent(output));
    QString verdict;
    // The line is fine when the sound will be heard as it is, or when Ring Even When Muted will
    // raise it.
    if (!tooQuiet(output, facts.floorPercent)) {
        verdict = tr("It will be heard.");
        line.fine = true;
    } else if (facts.raisesOutput) {
        verdict = tr("The program will unmute it and raise it to %1 % while the alarm rings.").arg(facts.alarmPercent);
        line.fine = true;
    } else {
        verdict = output.muted ? tr("It will not be heard: Ring Even When Muted is off.")
                               : tr("It may be too quiet to hear: Ring Even When Muted is off.");
    }
    line.text = tr("Plays on %1 (%2). %3").arg(outputShownName(output), state, verdict);
    return line;
}

CheckLine AlarmCheck::wakeLine(const AlarmFacts &facts)
{
    CheckLine line{CheckLine::Topic::Wake, tr("Waking from sleep"), {}, false};
    switch (facts.wake) {
    case AlarmFacts::Wake::NotNeeded:
        line.text = tr("Not needed: the alarm is not set.");
        line.fine = true;
        break;
    case AlarmFacts::Wake::Asking:
        line.text = tr("Still asking whether the computer can be woken for it.");
        break;
    case AlarmFacts::Wake::Wakes:
        line.fine = true;
        // When the wake way is not known, the general sentence is used without naming a way.
        if (!facts.wakeWay) {
            line.text = tr("The computer will wake from sleep for it.");
            break;
        }
        switch (*facts.wakeWay) {
        case ComputerWakeup::Way::OwnTimer:
            line.text = tr("The computer will wake from sleep for it, by a timer of the program's own.");
            break;
        case ComputerWakeup::Way::PowerService:
            line.text = tr("The computer will wake from sleep for it, by the desktop's power service.");
            break;
        case ComputerWakeup::Way::Helper:
            line.text = tr("The computer will wake from sleep for it, by the helper alarm-wake.");
            break;
        }
        break;
    // Cannot and Asking leave fine false, since the alarm may not ring while the computer sleeps.
    case AlarmFacts::Wake::Cannot:
        line.text = tr("The computer will not wake for it: the system allows none of the three ways (a timer of the "
                       "program's own, the desktop's power service, the helper alarm-wake). It rings only while the "
                       "computer is awake.");
        break;
    }
    return line;
}

CheckLine AlarmCheck::autostartLine(const AlarmFacts &facts)
{
    CheckLine line{CheckLine::Topic::Autostart, tr("Starting with the session"), {}, false};
    switch (facts.autostart) {
    case AlarmFacts::Autostart::NotNeeded:
        line.text = tr("Not needed: the alarm is not set.");
        line.fine = true;
        break;
    case AlarmFacts::Autostart::InPlace:
        line.text = tr("The autostart entry is in place: the alarm comes back after a logout or a restart.");
        line.fine = true;
        break;
    // Only a turned-off entry leaves fine false. NotNeeded and InPlace both count as fine.
    case AlarmFacts::Autostart::TurnedOff:
        line.text = tr("The autostart entry is turned off in the desktop's settings: the alarm will not come back "
                       "after a logout or a restart.");
        break;
    }
    return line;
}
