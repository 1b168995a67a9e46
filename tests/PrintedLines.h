#pragma once
// What the program prints through Qt's message handler, as the tests read it.

#include <QMutex>
#include <QStringList>

// Every line Qt's message handler receives while it lives, from any thread.
class PrintedLines {
public:
    PrintedLines()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(record);
    }
    ~PrintedLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        QMutexLocker lock(&s_current->m_mutex);
        s_current->m_lines << text;
    }
    static inline PrintedLines *s_current = nullptr;
    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
