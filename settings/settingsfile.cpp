#include "settingsfile.h"

#include "fileutil.h"

#include <QFile>

#include <array>

namespace wl {

namespace {
constexpr int kValueCount = 9;
// One settings line is short; a longer one is read in pieces of this size and only
// its first piece kept, so a corrupt file cannot make the reader hold it all.
constexpr qint64 kMaxLine = qint64{64} * 1024;
} // namespace

std::optional<Settings> ReadSettingsFile(const QString& path) {
    QFile file(ResolveFileCase(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseSettings(file);
}

Settings ParseSettings(QIODevice& file) {
    std::array<QString, kValueCount> values;
    int found = 0;
    while (found < kValueCount && !file.atEnd()) {
        QByteArray line = file.readLine(kMaxLine);
        while (!line.endsWith('\n') && !file.atEnd())
            file.readLine(kMaxLine); // drop the rest of an overlong line
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty())
            continue;
        const auto equals = text.indexOf(u'=');
        values[found++] = equals < 0 ? text : text.mid(equals + 1).trimmed();
    }

    Settings s;
    s.LastUser = values[0];
    s.LastList = values[1];
    s.WavePath = values[2];
    s.ListPath = values[3];
    s.LogPath = values[4];
    s.LogReset = AtoiStyle(values[5]);
    s.StartupWave = AtoiStyle(values[6]);
    s.ExitWave = AtoiStyle(values[7]);
    s.BitmapOption = AtoiStyle(values[8]);
    return s;
}

QByteArray SettingsFileText(const Settings& s) {
    QString text;
    const auto line = [&text](const char* key, const QString& value) {
        text += QLatin1String(key) + u'=' + value + QStringLiteral("\r\n");
    };
    line("LastUser", s.LastUser);
    line("LastList", s.LastList);
    line("WavePath", s.WavePath);
    line("ListPath", s.ListPath);
    line("LogPath", s.LogPath);
    line("LogReset", QString::number(s.LogReset));
    line("StartupWave", QString::number(s.StartupWave));
    line("ExitWave", QString::number(s.ExitWave));
    line("BitmapOption", QString::number(s.BitmapOption));
    return text.toUtf8();
}

bool WriteSettingsFile(const QString& path, const Settings& settings) {
    return WriteFileAtomically(ResolveFileCase(path), SettingsFileText(settings));
}

} // namespace wl
