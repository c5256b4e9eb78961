#include "settingsfile.h"

#include "fileutil.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace wl {

namespace {
constexpr int kValueCount = 9;
// One settings line is short; a longer one is read in pieces of this size and only
// its first piece kept, so a corrupt file cannot make the reader hold it all.
constexpr qsizetype kMaxLine = qsizetype{64} * 1024;
constexpr qint64 kChunk = qint64{64} * 1024;

// The lines of a text, read a piece at a time. CR LF, LF and a lone CR each end a
// line, so a file from any old editor keeps its settings.
class LineReader {
public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    // The next line without its line end, cut to kMaxLine bytes; false at the end.
    bool Next(QByteArray& line) {
        line.clear();
        bool started = false;
        for (;;) {
            if (pos_ == buffer_.size()) {
                buffer_ = device_.read(kChunk);
                pos_ = 0;
                if (buffer_.isEmpty())
                    return started;
            }
            if (afterCr_) {
                afterCr_ = false;
                if (buffer_.at(pos_) == '\n') {
                    ++pos_;
                    continue;
                }
            }
            qsizetype stop = pos_;
            while (stop < buffer_.size() && buffer_.at(stop) != '\r' && buffer_.at(stop) != '\n')
                ++stop;
            const qsizetype room = kMaxLine - line.size();
            line.append(buffer_.constData() + pos_, std::min(stop - pos_, room));
            started = true;
            pos_ = stop;
            if (stop == buffer_.size())
                continue; // the line goes on in the next piece
            afterCr_ = buffer_.at(stop) == '\r';
            ++pos_;
            return true;
        }
    }

private:
    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool afterCr_ = false;
};
} // namespace

std::optional<Settings> ReadSettingsFile(const QString& path) {
    QFile file;
    if (!OpenRegularFile(file, ResolveFileCase(path), QIODevice::ReadOnly))
        return std::nullopt;
    return ParseSettings(file);
}

Settings ParseSettings(QIODevice& file) {
    std::array<QString, kValueCount> values;
    int found = 0;
    LineReader lines(file);
    QByteArray line;
    while (found < kValueCount && lines.Next(line)) {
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
