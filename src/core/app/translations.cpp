#include "core/app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace wl {

namespace {

// "de-AT", "de_DE" and "de-Latn-DE" all name German: the language alone picks the file.
QString LanguageOf(const QString& uiLanguage) {
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0);
}

// The translator lives as long as the application, its parent.
bool Install(QCoreApplication& app, const QString& file, const QString& dir) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, dir))
        return false;
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace

bool LoadTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& searchDirs) {
    return LoadTranslations(app, locale.uiLanguages(), searchDirs);
}

bool LoadTranslations(QCoreApplication& app, const QStringList& uiLanguages,
                      const QStringList& searchDirs) {
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguageOf(uiLanguage);
        // The texts are written in English: an English user reads them as they are,
        // and no later language in the list may take over.
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return false;
        for (const QString& dir : searchDirs) {
            if (!QDir(dir).exists(QStringLiteral("wordlark_%1.qm").arg(language)))
                continue;
            if (!Install(app, QStringLiteral("wordlark_%1").arg(language), dir))
                continue;
            Install(app, QStringLiteral("qtbase_%1").arg(language),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

} // namespace wl
