#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace wl {

// Installs on `app` the program's translation for the first of the locale's languages
// that has a wordlark_<language>.qm in one of `searchDirs` (earlier dirs first), and
// Qt's own translation of that language when Qt has one, so standard buttons and the
// file dialog speak it too. English is the program's own language and loads nothing.
// Returns whether the program's translation was installed.
bool LoadTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& searchDirs);
// The same for a list of languages in the user's order of preference ("fr-FR", "de").
bool LoadTranslations(QCoreApplication& app, const QStringList& uiLanguages,
                      const QStringList& searchDirs);

} // namespace wl
