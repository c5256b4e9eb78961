#include "core/app/datafolder.h"

#include "core/settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace wl {

namespace {

// Copies `from` to `to` unless something is there already; the copy is the user's own
// and writable whatever the installed file's mode, so a word is recorded over its
// sample sound.
bool CopyIfMissing(const QString& from, const QString& to) {
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return true;
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
}

// The regular files of `from` copied into `to`, which is made if missing; a file of
// the same name already in `to` is kept.
bool CopyMissingFiles(const QString& from, const QString& to, QString& failed) {
    if (!QDir().mkpath(to)) {
        failed = to;
        return false;
    }
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString target = QDir(to).filePath(file.fileName());
        if (!CopyIfMissing(file.filePath(), target)) {
            failed = target;
            return false;
        }
    }
    return true;
}

// A folder named in the settings, such as "lists/", inside `root`; nothing for an
// absolute path or one that leaves `root`, which a sample never names.
QString SubFolder(const QString& root, const QString& relative) {
    const QString clean = QDir::cleanPath(relative);
    if (clean.isEmpty() || clean == QStringLiteral(".") || QDir::isAbsolutePath(clean) ||
        clean.startsWith(QStringLiteral("..")))
        return {};
    return QDir(root).filePath(clean);
}

} // namespace

QString SharedDataDir() {
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {bin + QStringLiteral("/../share/wordlark"), bin + QStringLiteral("/share/wordlark")}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString UserDataDir() {
    // The XDG rules say a relative value is to be ignored: it would make a new data
    // folder under every working directory.
    QString base = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/wordlark");
}

QString PrepareDataFolder(const QString& dir, const QString& sampleDir) {
    const QFileInfo info(dir);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("DataFolder",
                                           "The data folder '%1' is a file, not a folder.")
            .arg(dir);
    if (!QDir().mkpath(dir))
        return QCoreApplication::translate("DataFolder", "Unable to create the data folder '%1'.")
            .arg(dir);
    const QString settingsPath = QDir(dir).filePath(SettingsFileName);
    if (QFileInfo::exists(settingsPath) || QFileInfo(settingsPath).isSymLink())
        return {};

    std::optional<Settings> sample;
    if (!sampleDir.isEmpty())
        sample = ReadSettingsFile(QDir(sampleDir).filePath(SettingsFileName));
    if (!sample)
        return QCoreApplication::translate(
                   "DataFolder",
                   "The sample files installed with Wordlark are missing, so the data folder "
                   "'%1' cannot be set up. Reinstall Wordlark.")
            .arg(dir);

    QString failed;
    for (const QString& folder : {sample->ListPath, sample->WavePath}) {
        const QString from = SubFolder(sampleDir, folder);
        if (!from.isEmpty() && !CopyMissingFiles(from, SubFolder(dir, folder), failed))
            return QCoreApplication::translate("DataFolder",
                                               "Unable to copy the sample files to '%1'.")
                .arg(failed);
    }
    // The sample's own child is left out: a new family starts with no one's log.
    const QString logs = SubFolder(dir, sample->LogPath);
    if (!logs.isEmpty() && !QDir().mkpath(logs))
        return QCoreApplication::translate("DataFolder", "Unable to create the folder '%1'.")
            .arg(logs);
    const QString picture = QDir(sampleDir).filePath(BackgroundFileName);
    const QString pictureTarget = QDir(dir).filePath(BackgroundFileName);
    if (QFileInfo::exists(picture) && !CopyIfMissing(picture, pictureTarget))
        return QCoreApplication::translate("DataFolder", "Unable to copy the sample files to '%1'.")
            .arg(pictureTarget);

    sample->LastUser.clear();
    if (!WriteSettingsFile(settingsPath, *sample))
        return QCoreApplication::translate("DataFolder", "Unable to write the settings file '%1'.")
            .arg(settingsPath);
    return {};
}

} // namespace wl
