#pragma once
// The program's shared state, held for the whole run. Flags are texts compared exactly, letter case included,
// and fields that are only carried from load to save stay bytes so that they are written back as read.

#include <QByteArray>
#include <QString>

struct ALARM1 {
    QByteArray HeadField;  // not interpreted; written back unchanged
    QByteArray AlarmSet;   // "Yes" while armed or ringing, "No" otherwise
    QByteArray SoundFile;  // "None", "AlarmCal.wav" or the path of a wave file
    QByteArray RepeatMode; // "No", "Five" or "Ten"
    QByteArray ShowInfo;   // "No" skips the information window at start-up
    QString HelpFile;      // the help file beside the program
    QByteArray FlashState; // "", "One" or "Two"; never reset, so each ringing goes on where the last stopped
};
