#include "wordsound.h"

#include "fileutil.h"
#include "listfile.h"
#include "playsound.h"
#include "wavedecode.h"

namespace wl {

QString WordSoundPath(const QString& wavePath, const QString& word) {
    const QString name = WordSoundFileName(word);
    return name.isEmpty() ? QString() : wavePath + name;
}

bool HasRecording(const QString& wavePath, const QString& word) {
    const QString path = WordSoundPath(wavePath, word);
    if (path.isEmpty())
        return false;
    QByteArray bytes;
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
