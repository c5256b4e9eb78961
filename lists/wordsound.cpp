/*
 * Chooses, for each word, between a recorded wave file in the sound directory and the host's
 * speech, so a word without a recording is still heard.
 */
#include "wordsound.h"

#include "fileutil.h"
#include "listfile.h"
#include "playsound.h"
#include "wavedecode.h"

#include <algorithm>

namespace wl {

// True only when the word's sound file name contains no '/' and no control character below 0x20.
bool HasSoundFile(const QString& word) {
    const QString name = WordSoundFileName(word);
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c.unicode() < 0x20; });
}

QString WordSoundPath(const QString& wavePath, const QString& word) {
    return wavePath + WordSoundFileName(word);
}

// A recording counts only when the case-resolved path reads as a regular file within
// kMaxSoundFileBytes and the bytes hold wave sound.
bool HasRecording(const QString& wavePath, const QString& word) {
    QByteArray bytes;
    return ReadRegularFile(ResolveFileCase(WordSoundPath(wavePath, word)), kMaxSoundFileBytes,
                           bytes)
                   .status == FileRead::Read &&
           HasWaveSound(bytes);
}

// Readies speech ahead of time only for words that will need it.
void PrepareWord(HostServices& host, const QString& wavePath, const QString& word) {
    if (!HasRecording(wavePath, word))
        host.PrepareSpeech(word);
}

// The recording is checked again at play time, so one added after PrepareWord is played.
void PlayWord(HostServices& host, const QString& wavePath, const QString& word) {
    if (HasRecording(wavePath, word))
        PlaySound(host, WordSoundPath(wavePath, word), SND_ASYNC | SND_NODEFAULT);
    else
        host.Speak(word, SND_ASYNC);
}

} // namespace wl
