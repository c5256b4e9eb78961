#pragma once

#include "hostservices.h"

#include <QString>

namespace wl {

// The path of a word's recording: the sound directory as stored, then the word's
// sound file name.
QString WordSoundPath(const QString& wavePath, const QString& word);

// Starts a word's recording and returns at once; a missing one is silent for now.
// The test's prompt and Repeat and View/Edit's double-click all play a word here,
// so this is the one place to deal with a word that has no recording yet.
void PlayWord(HostServices& host, const QString& wavePath, const QString& word);

} // namespace wl
