#pragma once
// The four services the program takes from the desktop, each behind a small interface so that tests can
// put a recorder in its place. The real implementations live beside this header.

#include <QByteArray>
#include <QString>
#include <QTime>
#include <QVector>

class QWidget;

// The local clock that the alarm compares with.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime now() const = 0;
};

// Decoded audio, interleaved float samples in [-1, 1].
struct Sound {
    QByteArray source;      // the file it was decoded from, or "bell" / "tone" for the default sound
    int channels = 0;
    int sampleRate = 0;
    QVector<float> samples; // frames * channels values
    qint64 frames() const { return channels > 0 ? samples.size() / channels : 0; }
    qint64 durationMs() const { return sampleRate > 0 ? frames() * 1000 / sampleRate : 0; }
};

// Where a decoded sound is played. play() returns when the sound has finished, or at the latest the sound's
// length plus a short grace period later if the sound server stops answering.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const Sound &sound) = 0;
};

// Keeping a top-level window above all others.
class WindowOrder {
public:
    virtual ~WindowOrder() = default;
    virtual void setTopmost(QWidget *window) = 0;
    virtual void clearTopmost(QWidget *window) = 0;
};

// The help viewer.
enum HelpCommand { HELP_CONTENTS = 3, HELP_HELPONHELP = 4 };

class HelpOpener {
public:
    virtual ~HelpOpener() = default;
    virtual void openHelp(QWidget *owner, const QString &helpFile, HelpCommand command) = 0;
};

// The services a run of the program uses; tests build one from recorders.
struct Services {
    Clock *clock = nullptr;
    SoundOutput *sound = nullptr;
    WindowOrder *order = nullptr;
    HelpOpener *help = nullptr;
};
