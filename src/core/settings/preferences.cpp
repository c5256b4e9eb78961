#include "core/settings/preferences.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <optional>

namespace wl {

namespace {

const QString LargePrintKey = QStringLiteral("LargePrint");

// QSettings reads a file whole; a preferences file holds a few short lines, so one
// far larger is not ours to load.
constexpr qint64 kMaxFileSize = qint64{256} * 1024;

enum class FileState { Missing, Usable, Refused };

// QSettings opens whatever the path names, and opening a FIFO blocks, so only a regular
// file (or a link to one) of a sensible size is handed to it.
FileState Examine(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? FileState::Refused : FileState::Missing;
    if (!info.isFile() || info.size() > kMaxFileSize)
        return FileState::Refused;
    return FileState::Usable;
}

// INI files keep no types: QSettings writes a bool as "true" or "false", and a person
// editing the file may write 1 or 0.
std::optional<bool> ToBool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return std::nullopt;
}

// One attempt; the status QSettings gives after writing.
QSettings::Status WriteOnce(const QString& path, const Preferences& preferences) {
    QSettings file(path, QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    file.setValue(LargePrintKey, preferences.LargePrint);
    file.sync();
    return file.status();
}

} // namespace

Preferences ReadPreferencesFile(const QString& path) {
    Preferences preferences;
    if (Examine(path) != FileState::Usable)
        return preferences;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return preferences;
    preferences.LargePrint = ToBool(file.value(LargePrintKey)).value_or(preferences.LargePrint);
    return preferences;
}

bool WritePreferencesFile(const QString& path, const Preferences& preferences) {
    if (path.isEmpty() || Examine(path) == FileState::Refused)
        return false;
    switch (WriteOnce(path, preferences)) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        return false;
    case QSettings::FormatError:
        // QSettings keeps only its first error, so a file with a line it could not read
        // says FormatError whether or not the write went through. That write drops the
        // line, so a second one says NoError exactly when the first succeeded.
        return WriteOnce(path, preferences) == QSettings::NoError;
    }
    return false;
}

} // namespace wl
