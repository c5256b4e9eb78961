#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace wl {

// Where the sound, list and log files live when no settings file says otherwise.
inline const QString DefaultDirectory = QStringLiteral("wordlark/");

inline const QString SettingsFileName = QStringLiteral("wordlark.ini");
// The background picture, beside the settings file.
inline const QString BackgroundFileName = QStringLiteral("wordlark.bmp");

struct Settings {
    QString LastUser;
    QString LastList;
    QString WavePath = DefaultDirectory;
    QString ListPath = DefaultDirectory;
    QString LogPath = DefaultDirectory;
    int LogReset = 5;
    int StartupWave = 1;
    int ExitWave = 1;
    int BitmapOption = 1;
};

// The settings file holds nine values, one a line, read by position: the n-th
// non-blank line is the n-th setting whatever its key says, and everything up to
// its first "=" is dropped. A line ends at CR LF, LF or a lone CR, and is taken
// whole, less its surrounding blanks, so a directory such as "My Lists/"
// survives. Missing lines give empty texts and 0. Returns nothing when the file
// cannot be opened or is no regular file.
std::optional<Settings> ReadSettingsFile(const QString& path);
// The same rules applied to an open device.
Settings ParseSettings(QIODevice& device);

// The nine lines "Key=value", each ended by CR LF.
QByteArray SettingsFileText(const Settings& settings);

// Writes the file so that a failure leaves the previous one whole.
bool WriteSettingsFile(const QString& path, const Settings& settings);

} // namespace wl
