#pragma once
// A program folder of the test's own, and a way past modal windows that would wait for a person.

#include "core/RecordFile.h"
#include "core/Settings.h"
#include "windows/Alarm.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

class ProgramDir {
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeFields(const QString &name, const QList<QByteArray> &fields) const
    {
        write(name, RecordFile::serialize(fields));
    }
    // alarm.dat with the given fields in place of the defaults: an alarm for 07:30, not set, the alarm call,
    // played once, no information window.
    void writeSettings(const QByteArray &alarmSet = "No", const QByteArray &hour = "07", const QByteArray &minute = "30",
                       const QByteArray &soundFile = "AlarmCal.wav", const QByteArray &repeatMode = "No",
                       const QByteArray &showInfo = "No") const
    {
        writeSettings({"Head", hour, minute, "Wake up", alarmSet, soundFile, repeatMode, showInfo});
    }
    // alarm.dat as the program writes it.
    void writeSettings(const AlarmSettings &settings) const
    {
        QString error;
        ASSERT_TRUE(SettingsFile::write(file("alarm.dat"), settings, &error)) << error.toStdString();
    }
    // The program's own sounds, copied from the shipped data.
    void installSounds() const
    {
        for (const char *name : {"AlarmCal.wav", "Beeps.wav", "OHO.wav"})
            QFile::copy(QDir(qEnvironmentVariable("ALARM_DATA")).filePath(name), file(name));
    }
    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QByteArray> fields(const QString &name) const { return RecordFile::parse(read(name)); }

private:
    QTemporaryDir m_dir;
};

// Closes every modal window as soon as it opens, for as long as it lives, recording their titles.
class ModalCloser {
public:
    ModalCloser()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A splash window is not reported as the active modal widget, so look at every dialog. Only one
            // that is on screen: then its own event loop runs, and closing it ends that loop.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (qobject_cast<QDialog *>(window) && window->isVisible() && window->windowHandle() &&
                    window->windowHandle()->isExposed()) {
                    titles << window->windowTitle();
                    window->close();
                }
            }
        });
        m_timer.start();
    }
    QStringList titles;

private:
    QTimer m_timer;
};

// Starts the program on a program folder as main() does; its start screen is closed at once. Gives nothing when
// the settings cannot be read (the services' error report has the reason).
inline std::unique_ptr<Alarm> startAlarm(ALARM1 &state, const Services &services, const QString &programFolder)
{
    ModalCloser closer;
    return Alarm::start(state, services, programFolder);
}
