/*
 * Chooses, for each word, between its recording and the host's voice. A word counts as having a
 * recording only when it has a sound file name, the file (found in any letter case) reads within
 * kMaxSoundFileBytes, and it holds wave sound. PrepareWord and PlayWord each check the file anew
 * on every call.
 */
#include "sound/wordsound.h"

#include "core/app/fileutil.h"
#include "core/app/playsound.h"
#include "core/lists/listfile.h"
#include "sound/wavedecode.h"

#include <algorithm>

namespace wl {

QString WordSoundPath(const QString& wavePath, const QString& word) {
    return HasSoundFile(word) ? wavePath + WordSoundFileName(word) : QString();
}

bool HasRecording(const QString& wavePath, const QString& word) {
    const QString path = WordSoundPath(wavePath, word);
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    // Only a read reported as FileRead::Read counts; any other status falls back to the voice, as
    // does a wave file with no samples.
    return ReadRegularFile(ResolveFileCase(path), kMaxSoundFileBytes, bytes).status ==
               FileRead::Read &&
           HasWaveSound(bytes);
}

void PrepareWord(HostServices& host, const QString& wavePath, const QString& word) {
    if (!HasRecording(wavePath, word))
        host.PrepareSpeech(word);
}

void PlayWord(HostServices& host, const QString& wavePath, const QString& word) {
    if (HasRecording(wavePath, word))
        PlaySound(host, WordSoundPath(wavePath, word), SND_ASYNC | SND_NODEFAULT);
    else
        host.Speak(word, SND_ASYNC);
}

} // namespace wl
