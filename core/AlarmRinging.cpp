#include "core/AlarmRinging.h"

#include "core/Colours.h"

namespace {
// A sound the sound server let no one hear (it could not be reached, or answered too late) is played again whole
// after this while, until it is heard or the ringing ends.
constexpr int kSoundRetryMs = 3000;
// How long Test Alarm Sound plays at the most: enough to hear the sound and its level.
constexpr int kTestSoundMs = 5000;

// Turning on a timer that is already on leaves its countdown alone.
void turnOn(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}
} // namespace

AlarmRinging::AlarmRinging(SharedState &state, AlarmView &view, const Services &services, SoundChoice &sounds,
                           const ProgramOptions &options, const QString &programFolder, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_services(services), m_sounds(sounds), m_options(options),
      m_outputRaise(services.loudness, programFolder)
{
    const struct {
        QTimer &timer;
        const char *name; // the design name where there is one
        int intervalMs;
    } timers[] = {{m_flashing, "Timer2", 600},
                  {m_soundRepeat, "Timer4", 6000},
                  {m_soundRetry, "soundRetry", kSoundRetryMs},
                  {m_testLimit, "testLimit", kTestSoundMs}};
    for (const auto &[timer, name, intervalMs] : timers) {
        timer.setObjectName(QLatin1String(name));
        timer.setInterval(intervalMs);
    }
    m_soundRetry.setSingleShot(true);
    m_testLimit.setSingleShot(true);
    connect(&m_flashing, &QTimer::timeout, this, &AlarmRinging::flash);
    connect(&m_soundRepeat, &QTimer::timeout, this, &AlarmRinging::repeatSound);
    connect(&m_soundRetry, &QTimer::timeout, this, &AlarmRinging::repeatSound);
    connect(&m_testLimit, &QTimer::timeout, this, &AlarmRinging::endTestSound);
    m_sounds.onAlarmSoundEnded = [this](bool heard) {
        if (!m_alarm || !m_alarm->ringing())
            return;
        if (!heard)
            m_soundRetry.start();
        if (std::exchange(m_soundNotHeard, !heard) != !heard) {
            describe();
            notify();
        }
    };
    m_sounds.onTestSoundEnded = [this] { m_testLimit.stop(); };
}

void AlarmRinging::startUp()
{
    m_outputRaise.setEnabled(m_options.ringEvenWhenMuted);
    m_outputRaise.startUp();
}

void AlarmRinging::start(const QString &lateNote)
{
    if (testingSound())
        endTestSound();
    m_lateNote = lateNote;
    m_services.order->setTopmost(m_view.nativeWindow());
    m_view.setCancelButtonVisible(true);
    m_view.setCancelMenuEnabled(true);
    if (m_alarm->repeatMode() != RepeatMode::Once)
        turnOn(m_soundRepeat);
    else
        m_soundRepeat.stop();
    turnOn(m_flashing);
    m_view.setRingingCommands(true);
    m_soundNotHeard = false;
    describe();
    m_view.showNormalState();
    // The ringing window is on screen before its sound starts; a sound that was playing gives way to it. Not when
    // the alarm was cancelled meanwhile.
    m_view.whenOnScreen([this] {
        if (!m_alarm->ringing())
            return;
        m_sounds.silence();
        if (!m_soundSince) // rung again without an answer between (the check resumed): the rise goes on
            m_soundSince = std::chrono::steady_clock::now();
        repeatSound();
        // Last, so that a desktop slow to take the notification holds up neither the window nor the sound.
        notify();
    });
}

void AlarmRinging::stop()
{
    m_flashing.stop();
    m_soundRepeat.stop();
    m_soundRetry.stop();
    m_view.setBackground(Colours::lightGrey);
    m_sounds.silence();
    m_soundSince.reset();
    m_outputRaise.putBack();
    m_lateNote.clear();
    m_view.setCancelButtonVisible(false);
    m_view.setRingingCommands(false);
    m_services.order->clearTopmost(m_view.nativeWindow());
    if (m_services.notifier)
        m_services.notifier->withdraw();
}

void AlarmRinging::leave()
{
    m_outputRaise.leave();
}

void AlarmRinging::flash()
{
    switch (m_state.flashPhase) {
    case FlashPhase::Yellow:
        m_view.setBackground(Colours::yellow);
        m_state.flashPhase = FlashPhase::Green;
        break;
    case FlashPhase::Green:
        m_view.setBackground(Colours::brightGreen);
        m_state.flashPhase = FlashPhase::Yellow;
        break;
    case FlashPhase::Starting:
        m_state.flashPhase = FlashPhase::Yellow;
        break;
    }
}

// Each time, an output muted meanwhile, or not raised for a sound server that did not answer, is raised.
void AlarmRinging::repeatSound()
{
    m_soundRetry.stop(); // this sound stands in for one waiting to be tried again
    if (m_alarm->ringing())
        m_outputRaise.raise(kRaisedOutputPercent);
    m_sounds.setAlarmLevel(alarmLevel(m_soundSince.value_or(std::chrono::steady_clock::now())));
    m_sounds.playAlarmSound();
}

void AlarmRinging::followRepeatMode(RepeatMode mode)
{
    switch (mode) {
    case RepeatMode::Once:
        m_soundRepeat.stop();
        break;
    case RepeatMode::EveryFiveSeconds:
        m_soundRepeat.setInterval(5000); // keeps the timer running or stopped as it was
        break;
    case RepeatMode::EveryTenSeconds:
        m_soundRepeat.setInterval(10000);
        break;
    }
}

void AlarmRinging::followRingEvenWhenMuted()
{
    m_outputRaise.setEnabled(m_options.ringEvenWhenMuted);
    if (m_options.ringEvenWhenMuted && m_alarm->ringing())
        m_outputRaise.raise(kRaisedOutputPercent);
}

void AlarmRinging::testSound()
{
    if (testingSound()) {
        endTestSound();
        return;
    }
    if (m_alarm->ringing())
        return;
    if (m_sounds.playTestSound(alarmLevel(std::chrono::steady_clock::now())))
        m_testLimit.start();
}

void AlarmRinging::endTestSound()
{
    m_testLimit.stop();
    m_sounds.silence();
}

SoundLevel AlarmRinging::alarmLevel(std::chrono::steady_clock::time_point risingFrom) const
{
    SoundLevel level{m_options.alarmVolume, std::nullopt};
    if (m_options.gentleStart)
        level.risingFrom = risingFrom;
    return level;
}

QString AlarmRinging::soundNote() const
{
    return m_soundNotHeard ? tr("Its sound could not be played (no sound output, or the sound server did not "
                                "answer): trying again every few seconds.")
                           : QString();
}

void AlarmRinging::describe()
{
    QString description = tr("Alarm ringing for %1: %2").arg(m_alarm->timeText(), m_alarm->message());
    if (!m_lateNote.isEmpty())
        description += tr(" (%1)", "a late note after the ringing description").arg(m_lateNote);
    if (m_soundNotHeard)
        description += QLatin1Char(' ') + soundNote();
    m_view.setRingingDescription(description);
}

void AlarmRinging::notify()
{
    if (m_services.notifier)
        m_services.notifier->showRinging(m_alarm->timeText(), m_alarm->message(), m_lateNote, soundNote());
}
