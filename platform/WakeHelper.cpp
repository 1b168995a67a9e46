/*
 * Runs the wake helper as a child process and drives it over stdin and stdout. wakeAt() starts the
 * helper on first use, writes the instant as a decimal line, and arms a single-shot bound for the
 * answer. The wake-up counts as answered only when the helper echoes the instant in m_wanted. A
 * timeout, a failed start or the helper's end each pass through refuse(), which lets the helper go
 * and reports the reason.
 */
#include "platform/WakeHelper.h"

#include "core/Paths.h"

#include <QProcess>

#include <utility>

WakeHelper::WakeHelper() : WakeHelper(inFolder(executableFolder(), QStringLiteral("alarm-wake")))
{
}

WakeHelper::WakeHelper(const QString &helperPath, int answerBoundMs) : m_helperPath(helperPath)
{
    m_answerBound.setSingleShot(true);
    m_answerBound.setInterval(answerBoundMs);
    connect(&m_answerBound, &QTimer::timeout, this,
            [this, answerBoundMs] { refuse(QStringLiteral("no answer within %1 ms").arg(answerBoundMs)); });
}

WakeHelper::~WakeHelper()
{
    // Disconnecting first keeps the finished handler from running refuse() on a half-destroyed
    // object; each helper still running gets a second to end on its closed input before it is
    // killed.
    for (QProcess *helper : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        helper->disconnect(this);
        if (helper->state() == QProcess::NotRunning)
            continue;
        helper->closeWriteChannel();
        if (!helper->waitForFinished(1000)) {
            helper->kill();
            helper->waitForFinished(1000);
        }
    }
}

void WakeHelper::wakeAt(qint64 epochSeconds)
{
    m_wanted = epochSeconds;
    // A failed start has already been refused, so there is nothing to write to.
    if (!m_helper && !start())
        return;
    m_helper->write(QByteArray::number(epochSeconds) + '\n');
    m_answerBound.start();
}

void WakeHelper::withdraw()
{
    m_wanted.reset();
    letGo();
}

bool WakeHelper::start()
{
    auto *helper = new QProcess(this);
    m_helper = helper;
    // Nothing of the program's environment reaches a program that may hold a capability.
    helper->setProcessEnvironment(QProcessEnvironment());
    connect(helper, &QProcess::readyReadStandardOutput, this, [this, helper] { readAnswers(helper); });
    connect(helper, &QProcess::finished, this, [this, helper](int status, QProcess::ExitStatus how) {
        const QString said = QString::fromLocal8Bit(helper->readAllStandardError()).trimmed();
        helper->deleteLater();
        // Compared by pointer: a helper cleared by letGo() no longer equals m_helper, so its
        // ending is not a refusal.
        if (helper != m_helper)
            return; // one let go has ended, as asked
        if (!said.isEmpty())
            refuse(said);
        else
            refuse(how == QProcess::CrashExit ? QStringLiteral("ended by a signal")
                                              : QStringLiteral("ended with status %1").arg(status));
    });
    connect(helper, &QProcess::errorOccurred, this, [this, helper](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        helper->deleteLater();
        if (helper == m_helper)
            refuse(helper->errorString());
    });
    helper->start(m_helperPath, QStringList());
    // A synchronous FailedToStart runs refuse(), whose letGo() nulls m_helper, so null here means
    // refused.
    return m_helper != nullptr; // Qt may tell of a start that failed before start() returns
}

void WakeHelper::readAnswers(QProcess *helper)
{
    while (helper->canReadLine()) {
        bool isNumber = false;
        const qint64 armedFor = helper->readLine().trimmed().toLongLong(&isNumber);
        // Lines from a let-go helper, or echoing an earlier instant, leave the bound running.
        if (helper == m_helper && isNumber && m_wanted == armedFor) {
            m_answerBound.stop();
            emit answered(armedFor, true, QString());
        }
    }
}

void WakeHelper::letGo()
{
    m_answerBound.stop();
    if (QProcess *helper = std::exchange(m_helper, nullptr))
        helper->closeWriteChannel(); // it ends, and its end deletes it
}

void WakeHelper::refuse(const QString &reason)
{
    letGo();
    // After withdraw() there is no wanted instant, so a late failure is not reported.
    if (m_wanted)
        emit answered(*m_wanted, false, reason);
}
