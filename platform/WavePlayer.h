#pragma once
// Decoding sound files and playing them the way the alarm expects: synchronously, with the desktop's
// default sound standing in for a file that cannot be played.

#include "platform/Services.h"

#include <QByteArray>
#include <optional>

// Decodes any file libsndfile reads (PCM, float, ADPCM, mu-law, A-law, Ogg...) into float samples.
// The path goes to the system as the bytes it is. Gives nothing for a file that is missing, is not a
// regular file, cannot be decoded, holds no audio, or is too long or too odd to play (see WavePlayer.cpp).
std::optional<Sound> decodeSoundFile(const QByteArray &path);

// The same decoding from a file's contents in memory. The result's source is empty.
std::optional<Sound> decodeSoundBytes(const QByteArray &data);

// The desktop's default sound: the sound theme's bell (source "bell"), or where that is missing or
// unreadable a short tone made here (source "tone").
Sound defaultSound();

// Plays the sound file at path, or the default sound if it cannot be decoded; returns when out has
// finished playing it.
void PlayWave(SoundOutput &out, const QByteArray &path);
