#include "core/settings/directoryrule.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace wl {

QString DirectoryWithSeparator(const QString& text) {
    const QChar separator = QDir::separator();
    if (text.isEmpty() || text.endsWith(separator))
        return text;
    return text + separator;
}

QString ResolvedDirectory(const QString& setting, const QString& base) {
    return QDir::cleanPath(QDir(base).absoluteFilePath(setting));
}

namespace {

// `folder` relative to `base` when it is inside it ("" for `base` itself), else nothing.
std::optional<QString> Inside(const QString& folder, const QString& base) {
    const QString relative = QDir(base).relativeFilePath(folder);
    if (QDir::isAbsolutePath(relative) || relative == QLatin1String("..") ||
        relative.startsWith(QLatin1String("../")))
        return std::nullopt;
    return relative == QLatin1String(".") ? QString() : relative;
}

} // namespace

QString DirectorySetting(const QString& folder, const QString& base) {
    const QString cleanFolder = QDir::cleanPath(QDir(base).absoluteFilePath(folder));
    const QString cleanBase = QDir::cleanPath(QDir(base).absolutePath());
    std::optional<QString> relative = Inside(cleanFolder, cleanBase);
    // The same folder reached through a link on one side and not the other.
    if (!relative) {
        const QString realFolder = QFileInfo(cleanFolder).canonicalFilePath();
        const QString realBase = QFileInfo(cleanBase).canonicalFilePath();
        if (!realFolder.isEmpty() && !realBase.isEmpty())
            relative = Inside(realFolder, realBase);
    }
    return DirectoryWithSeparator(QDir::toNativeSeparators(relative.value_or(cleanFolder)));
}

} // namespace wl
