// Loading a spelling list into the word array, and naming a word's sound file.
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "gui/app/spellwindow.h"
#include "sound/wordsound.h"

#include <utility>

namespace wl {

bool TSpellWindow::LoadSpellingList() {
    return LoadSpellingList(settings_.LastList);
}

bool TSpellWindow::LoadSpellingList(const QString& name) {
    SpellWords.Flush();
    const QString path = settings_.ListPath + name + QStringLiteral(".lst");
    const std::optional<QStringList> entries = ReadListEntries(path);
    if (!entries) {
        Warn(host_, this, tr("Error in Opening File: %1").arg(path));
        return false;
    }
    QStringList words = TestWords(*entries);
    for (const QString& word : std::as_const(words))
        SpellWords.Append(word);
    Session.Load(std::move(words));
    return true;
}

QString TSpellWindow::WordSoundName(const QString& word) const {
    return WordSoundPath(settings_.WavePath, word);
}

} // namespace wl
