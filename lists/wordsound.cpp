#include "wordsound.h"

#include "listfile.h"
#include "playsound.h"

namespace wl {

QString WordSoundPath(const QString& wavePath, const QString& word) {
    return wavePath + WordSoundFileName(word);
}

void PlayWord(HostServices& host, const QString& wavePath, const QString& word) {
    PlaySound(host, WordSoundPath(wavePath, word), SND_ASYNC | SND_NODEFAULT);
}

} // namespace wl
