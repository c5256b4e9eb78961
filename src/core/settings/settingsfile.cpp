#include "core/settings/settingsfile.h"

#include "core/app/fileutil.h"

#include <QFile>
#include <QStringDecoder>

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
    std::array<bool, kValueCount> latin1{};
    int found = 0;
    LineReader lines(file);
    QByteArray line;
    while (found < kValueCount && lines.Next(line)) {
        // Stateless: a sequence cut short at the end of the line is an error, not a wait.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(line);
        const bool isLatin1 = utf8.hasError();
        if (isLatin1)
            text = QString::fromLatin1(line);
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        latin1[found] = isLatin1;
        const auto equals = text.indexOf(u'=');
        values[found++] = equals < 0 ? text : text.mid(equals + 1).trimmed();
    }

    Settings s;
    for (std::size_t i = 0; i < s.asRead.size(); ++i)
        s.asRead[i] = {values[i], latin1[i] ? values[i].toLatin1() : values[i].toUtf8()};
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
    QByteArray text;
    const auto line = [&text](const char* key, const QByteArray& value) {
        text += QByteArray(key) + '=' + value + "\r\n";
    };
    const auto asRead = [&s](std::size_t index, const QString& value) {
        const Settings::AsRead& read = s.asRead.at(index);
        return read.text == value ? read.bytes : value.toUtf8();
    };
    line("LastUser", asRead(0, s.LastUser));
    line("LastList", asRead(1, s.LastList));
    line("WavePath", asRead(2, s.WavePath));
    line("ListPath", asRead(3, s.ListPath));
    line("LogPath", asRead(4, s.LogPath));
    line("LogReset", QByteArray::number(s.LogReset));
    line("StartupWave", QByteArray::number(s.StartupWave));
    line("ExitWave", QByteArray::number(s.ExitWave));
    line("BitmapOption", QByteArray::number(s.BitmapOption));
    return text;
}

bool WriteSettingsFile(const QString& path, const Settings& settings) {
    return WriteFileAtomically(ResolveFileCase(path), SettingsFileText(settings));
}

} // namespace wl
