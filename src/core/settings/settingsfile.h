#pragma once

#include <QByteArray>
#include <QString>

#include <array>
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

    // The five texts as they stood in the file, by line. A text still the same is
    // written back with these bytes: a value no valid UTF-8 (an older editor's
    // Latin-1 "J\xF6rg") is read as Latin-1 and must not come back as UTF-8.
    struct AsRead {
        QString text;
        QByteArray bytes;
    };
    // How the texts were once written is no part of the value: settings read from
    // a Latin-1 file equal the same nine values typed in.
    struct AsReadTexts : std::array<AsRead, 5> {
        friend bool operator==(const AsReadTexts&, const AsReadTexts&) { return true; }
    };
    AsReadTexts asRead{};

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings file holds nine values, one a line, read by position: the n-th
// non-blank line is the n-th setting whatever its key says, and everything up to
// its first "=" is dropped. A line ends at CR LF, LF or a lone CR, and is taken
// whole, less its surrounding blanks, so a directory such as "My Lists/"
// survives. A line that is no valid UTF-8 is read as Latin-1, alone, as list lines
// are. Missing lines give empty texts and 0. Returns nothing when the file
// cannot be opened or is no regular file.
std::optional<Settings> ReadSettingsFile(const QString& path);
// The same rules applied to an open device.
Settings ParseSettings(QIODevice& device);

// The nine lines "Key=value", each ended by CR LF; texts in UTF-8, or in the bytes
// they were read with while unchanged.
QByteArray SettingsFileText(const Settings& settings);

// Writes the file so that a failure leaves the previous one whole.
bool WriteSettingsFile(const QString& path, const Settings& settings);

} // namespace wl
