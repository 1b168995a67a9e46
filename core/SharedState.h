#pragma once
// The typed values of the alarm's settings, and the little the program keeps beside the alarm for its whole run. The
// words alarm.dat spells them with are read and written in one place (core/Settings.cpp).

#include <QByteArray>
#include <QString>

#include <optional>

// A setting that alarm.dat spells with one of a few words: the value the program knows, or, for a word it does not
// know (a hand-edited file), that word, which a save writes back byte for byte.
template <class Value>
class FileFlag {
public:
    FileFlag(Value value) : m_value(value) {}
    static FileFlag unknown(const QByteArray &word)
    {
        FileFlag flag;
        flag.m_word = word;
        return flag;
    }
    std::optional<Value> value() const { return m_value; }
    bool operator==(Value value) const { return m_value == value; }
    bool operator==(const FileFlag &) const = default;
    // The word read, for a value the program does not know; empty otherwise.
    const QByteArray &unknownWord() const { return m_word; }

private:
    FileFlag() = default;
    std::optional<Value> m_value;
    QByteArray m_word;
};

enum class RepeatMode { Once, EveryFiveSeconds, EveryTenSeconds };

// The alarm's sound.
struct AlarmSound {
    enum class Kind { None, AlarmCall, WaveFile };
    Kind kind = Kind::AlarmCall;
    // For a wave file, its path as alarm.dat holds it: a full path, or a bare name looked up where the program
    // runs ("Beeps.wav").
    QByteArray file;
    // The built-in alarm call's file in the program folder, which is also its name in alarm.dat.
    static constexpr char kAlarmCallFile[] = "AlarmCal.wav";

    static AlarmSound none() { return {Kind::None, {}}; }
    static AlarmSound alarmCall() { return {Kind::AlarmCall, {}}; }
    static AlarmSound waveFile(const QByteArray &path) { return {Kind::WaveFile, path}; }
    bool operator==(const AlarmSound &) const = default;
};

// The colour the next flash of a ringing alarm paints; none at the very first flash of a run.
enum class FlashPhase { Starting, Yellow, Green };

// What the program keeps for its whole run beside the alarm (core/AlarmModel.h).
struct SharedState {
    QString helpFile;                             // the help file beside the program
    FlashPhase flashPhase = FlashPhase::Starting; // never reset, so each ringing goes on where the last stopped
};
