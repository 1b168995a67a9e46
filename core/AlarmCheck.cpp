#include "core/AlarmCheck.h"

#include <QLocale>

#include <algorithm>

namespace {

int loudestPercent(const OutputLevel &output)
{
    const quint32 loudest =
        output.volumes.isEmpty() ? 0 : *std::max_element(output.volumes.begin(), output.volumes.end());
    return int((qint64(loudest) * 100 + kFullVolume / 2) / kFullVolume);
}

bool tooQuiet(const OutputLevel &output, int floorPercent)
{
    return output.muted || loudestPercent(output) < floorPercent;
}

} // namespace

QList<CheckLine> AlarmCheck::lines(const AlarmFacts &facts)
{
    return {ringsLine(facts), soundLine(facts), wakeLine(facts), autostartLine(facts)};
}

QString AlarmCheck::soundWarning(const AlarmFacts &facts)
{
    if (!facts.nextRing.isValid() || facts.noSound || !facts.output || facts.raisesOutput ||
        !tooQuiet(*facts.output, facts.floorPercent))
        return {};
    return tr("Its sound will not be heard: the sound output is muted or too quiet, and Ring Even When Muted is off.");
}

CheckLine AlarmCheck::ringsLine(const AlarmFacts &facts)
{
    CheckLine line{CheckLine::Topic::Rings, tr("When it rings"), {}, false};
    if (!facts.nextRing.isValid()) {
        line.text = tr("The alarm is not set: it will not ring.");
        return line;
    }
    const QLocale locale;
    const QDate day = facts.nextRing.date();
    // Within the week the day's name says which day; further ahead, the date.
    const QString dayText =
        facts.now.date().daysTo(day) < 7 ? locale.dayName(day.dayOfWeek()) : locale.toString(day, QLocale::ShortFormat);
    const qint64 minutes = std::max<qint64>(0, (facts.now.secsTo(facts.nextRing) + 59) / 60);
    const QString wait = minutes >= 24 * 60 ? tr("%1 d %2 h").arg(minutes / (24 * 60)).arg(minutes / 60 % 24)
                                            : tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
    line.text = tr("%1 %2, in %3 (time zone %4).")
                    .arg(dayText, facts.nextRing.time().toString(QStringLiteral("HH:mm")), wait, facts.timeZone);
    line.fine = true;
    return line;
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
    line.text = tr("Plays on %1 (%2). %3").arg(QString::fromUtf8(output.output), state, verdict);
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
    case AlarmFacts::Autostart::TurnedOff:
        line.text = tr("The autostart entry is turned off in the desktop's settings: the alarm will not come back "
                       "after a logout or a restart.");
        break;
    }
    return line;
}
