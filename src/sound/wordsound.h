#pragma once

#include "core/app/hostservices.h"

#include <QString>

namespace wl {

// The path of a word's recording: the sound directory as stored, then the word's
// sound file name; empty for a word that has no sound file.
QString WordSoundPath(const QString& wavePath, const QString& word);

// Whether the word has a recording that can be played: its sound file, in any letter
// case, is a wave file with sound in it.
bool HasRecording(const QString& wavePath, const QString& word);

// Called before the prompt: a word with no recording starts being made by the voice
// while the prompt plays, so it follows the prompt without a wait.
void PrepareWord(HostServices& host, const QString& wavePath, const QString& word);

// Starts a word's recording, or the voice saying the word when it has none, and returns
// at once. The test's prompt and Repeat and View/Edit's double-click all play a word here.
void PlayWord(HostServices& host, const QString& wavePath, const QString& word);

} // namespace wl
