#pragma once
// Recorders that stand in for the desktop's services in tests.

#include "platform/Services.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class FakeClock : public Clock {
public:
    QTime time{7, 29, 0};
    QTime now() const override { return time; }
};

class RecordingSound : public SoundOutput {
public:
    QVector<Sound> played;
    QList<QByteArray> sources() const
    {
        QList<QByteArray> list;
        for (const Sound &s : played)
            list << s.source;
        return list;
    }
    std::function<void()> onPlay; // what the program shows while the sound plays
    void play(const Sound &sound) override
    {
        played << sound;
        if (onPlay)
            onPlay();
    }
};

class RecordingOrder : public WindowOrder {
public:
    QStringList calls; // "set" / "clear", in order
    bool topmost = false;
    void setTopmost(QWidget *) override { calls << "set"; topmost = true; }
    void clearTopmost(QWidget *) override { calls << "clear"; topmost = false; }
};

class RecordingHelp : public HelpOpener {
public:
    QList<QPair<QString, HelpCommand>> opened;
    void openHelp(QWidget *, const QString &file, HelpCommand command) override { opened.append({file, command}); }
};

struct FakeServices {
    FakeClock clock;
    RecordingSound sound;
    RecordingOrder order;
    RecordingHelp help;
    Services services() { return {&clock, &sound, &order, &help}; }
};
