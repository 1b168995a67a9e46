#pragma once
// Recorders that stand in for the desktop's services in tests.

#include "core/Services.h"
#include "platform/SoundOutput.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

class FakeClock : public Clock {
public:
    QTime time{7, 29, 0};
    QTime now() const override { return time; }
};

// The files the alarm asked to hear, in order.
class RecordingPlayer : public SoundPlayer {
public:
    QList<QByteArray> played;
    std::function<void()> onPlay; // what the program shows while the sound plays
    void play(const QByteArray &path) override
    {
        played << path;
        if (onPlay)
            onPlay();
    }
};

// The decoded sounds that reached the sound server, in order.
class RecordingOutput : public SoundOutput {
public:
    QVector<Sound> played;
    QList<QByteArray> sources() const
    {
        QList<QByteArray> list;
        for (const Sound &s : played)
            list << s.source;
        return list;
    }
    void play(const Sound &sound) override { played << sound; }
};

class RecordingOrder : public WindowOrder {
public:
    QStringList calls; // "set" / "clear", in order
    bool topmost = false;
    void setTopmost(QWindow *) override { calls << "set"; topmost = true; }
    void clearTopmost(QWindow *) override { calls << "clear"; topmost = false; }
};

class RecordingHelp : public HelpOpener {
public:
    QList<QPair<QString, HelpCommand>> opened;
    void openHelp(QWindow *, const QString &file, HelpCommand command) override { opened.append({file, command}); }
};

class RecordingErrors : public FileErrors {
public:
    QStringList reported;
    void report(const QString &message) override { reported << message; }
};

struct FakeServices {
    FakeClock clock;
    RecordingPlayer sound;
    RecordingOrder order;
    RecordingHelp help;
    RecordingErrors errors;
    Services services() { return {&clock, &sound, &order, &help, &errors}; }
};
