// Loading a spelling list into the word array, and naming a word's sound file.
#include "gui/app/spellwindow.h"
#include "gui/lists/listreading.h"
#include "sound/wordsound.h"

#include <utility>

namespace wl {

bool TSpellWindow::LoadSpellingList() {
    return LoadSpellingList(settings_.LastList);
}

bool TSpellWindow::LoadSpellingList(const QString& name) {
    SpellWords.Flush();
    std::optional<QStringList> words = ReadListForCommand(host_, this, settings_.ListPath, name);
    if (!words)
        return false;
    for (const QString& word : std::as_const(*words))
        SpellWords.Append(word);
    Session.Load(std::move(*words));
    return true;
}

QString TSpellWindow::WordSoundName(const QString& word) const {
    return WordSoundPath(settings_.WavePath, word);
}

} // namespace wl
