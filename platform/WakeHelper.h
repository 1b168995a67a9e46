#pragma once
// The program's side of alarm-wake, the helper beside the executable that the package installs with the one
// capability CAP_WAKE_ALARM (platform/wake-helper/alarm-wake.cpp), so that the program itself needs none. The
// helper is started at the first wake-up and given each instant as one line of decimal seconds since the epoch on
// its standard input; it says the instant back once its timer is set. Closing its input ends it, and its timer
// with it; so does the end of the program. A helper that is missing, lacks the capability or does not answer
// within the answer's bound is a refusal.

#include "platform/WakeFromSleep.h"

#include <QTimer>

#include <optional>

class QProcess;

class WakeHelper : public WakeWay {
    Q_OBJECT
public:
    static constexpr int defaultAnswerBoundMs = 5000;

    // The helper beside the executable.
    WakeHelper();
    explicit WakeHelper(const QString &helperPath, int answerBoundMs = defaultAnswerBoundMs);
    // Ends the helper, which its closed input does at once.
    ~WakeHelper() override;

    QString name() const override { return QStringLiteral("the helper %1").arg(m_helperPath); }
    ComputerWakeup::Way way() const override { return ComputerWakeup::Way::Helper; }
    void wakeAt(qint64 epochSeconds) override;
    void withdraw() override;

private:
    // Starts the helper; false when it failed to start at once (and the refusal is told).
    bool start();
    void readAnswers(QProcess *helper);
    // The helper is let go: its input closed, it ends by itself.
    void letGo();
    void refuse(const QString &reason);

    QString m_helperPath;
    QProcess *m_helper = nullptr; // the helper that holds the wake-up, or is asked to
    std::optional<qint64> m_wanted;
    QTimer m_answerBound;
};
