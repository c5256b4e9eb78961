/*
 * Prepares recorded takes for saving and removes what interrupted saves left behind. ProcessTake
 * finds the first and last samples at or above kTrimThresholdDbfs, keeps a margin of quieter sound
 * around them, and scales that span so its peak reaches kNormalisedPeakDbfs. MonoWaveFile lays
 * samples out behind a 44-byte RIFF header, and SaveMonoWave writes the result through the atomic
 * writer. RemoveStaleTakeFiles recognises that writer's temporary files by comparing their start
 * with the header MonoWaveFile builds for an empty take, and deletes only those that match.
 */
#include "sound/takeprocess.h"

#include "core/app/atomicfile.h"
#include "core/app/fileutil.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace wl {

namespace {

constexpr double kFullScale = 32768.0;

// Turns a level in dB below full scale into a sample magnitude: -40 gives 32768 × 0.01 ≈ 327.7,
// and -1 gives about 29205.
double Amplitude(double dbfs) {
    return kFullScale * std::pow(10.0, dbfs / 20.0);
}

int Magnitude(std::int16_t s) {
    return std::abs(int(s)); // -32768 has a magnitude of its own
}

void PutLe16(QByteArray& out, std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void PutLe32(QByteArray& out, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// The start of every take's wave file: the sizes at 4 and 40 vary with its length.
constexpr qsizetype kWaveHeaderBytes = 44;

// Whether `head`, the first bytes of a file of `size` bytes, is the start of a take as
// MonoWaveFile writes it, perhaps cut short.
bool IsStartOfTake(const QByteArray& head, qint64 size) {
    // Built once, from no samples, so both size fields hold zero; the loop skips those fields, and
    // every other header byte must match exactly.
    static const QByteArray header = MonoWaveFile({}, kRecordRate);
    for (qsizetype i = 0; i < head.size() && i < kWaveHeaderBytes; ++i) {
        const bool sizeField = (i >= 4 && i < 8) || i >= 40;
        if (!sizeField && head.at(i) != header.at(i))
            return false;
    }
    // A file shorter than the header counts as a take whose save stopped inside the header, as
    // long as the bytes it has match; an empty file passes too.
    if (head.size() < kWaveHeaderBytes)
        return true;
    const std::uint32_t riff = qFromLittleEndian<std::uint32_t>(head.constData() + 4);
    const std::uint32_t data = qFromLittleEndian<std::uint32_t>(head.constData() + 40);
    // The two sizes must agree as MonoWaveFile writes them, and the file may be shorter than the
    // data size promises but never longer: with a data size of 2000, RIFF must say 2036 and the
    // file may hold at most 2044 bytes.
    return riff == data + 36 && size <= kWaveHeaderBytes + qint64(data);
}

} // namespace

double PeakDbfs(const std::int16_t* samples, std::size_t count) {
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i)
        peak = std::max(peak, Magnitude(samples[i]));
    // Checked first because zero has no finite logarithm; a peak of 16384 gives about -6.02.
    if (peak == 0)
        return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(peak / kFullScale);
}

ProcessedTake ProcessTake(const std::vector<std::int16_t>& samples, int rate) {
    ProcessedTake take;
    if (samples.empty() || rate <= 0)
        return take;
    const double threshold = Amplitude(kTrimThresholdDbfs);
    const auto loud = [threshold](std::int16_t s) { return Magnitude(s) >= threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        // Nothing reached the threshold: all exact zeros means the input gave nothing, while
        // anything else is sound too quiet to keep.
        const bool silent =
            std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
        take.status = silent ? ProcessedTake::DigitalSilence : ProcessedTake::TooQuiet;
        return take;
    }
    // base() of the reverse iterator points one past the last loud sample, so [first, last) holds
    // every loud sample.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    // At 22050 Hz a 50 ms margin is 1102.5, which lround rounds away from zero to 1103 samples;
    // begin and end are clamped so the margin never runs past either end of the take.
    const auto margin = std::ptrdiff_t(std::lround(double(rate) * kTrimMarginMs / 1000.0));
    const auto begin =
        samples.begin() + std::max<std::ptrdiff_t>(0, first - samples.begin() - margin);
    const auto end = last + std::min<std::ptrdiff_t>(margin, samples.end() - last);

    int peak = 0;
    for (auto it = begin; it != end; ++it)
        peak = std::max(peak, Magnitude(*it));
    // The peak is never zero here, because the span includes *first, which reached the threshold;
    // a peak of 10000 gives a gain of about 2.92.
    const double gain = Amplitude(kNormalisedPeakDbfs) / peak;
    take.samples.reserve(std::size_t(end - begin));
    for (auto it = begin; it != end; ++it) {
        const long v = std::lround(*it * gain);
        take.samples.push_back(std::int16_t(std::clamp<long>(v, -32768, 32767)));
    }
    take.status = ProcessedTake::Kept;
    return take;
}

QByteArray MonoWaveFile(const std::vector<std::int16_t>& samples, int rate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = std::uint32_t(samples.size() * sizeof(std::int16_t));
    QByteArray out;
    // 44 header bytes, then two per sample: three samples make a 50-byte file whose RIFF size
    // field says 42.
    out.reserve(int(44 + dataBytes));
    out.append("RIFF", 4);
    PutLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    PutLe32(out, 16);
    PutLe16(out, 1); // PCM
    PutLe16(out, kChannels);
    PutLe32(out, std::uint32_t(rate));
    // The byte rate is two bytes per mono frame: 44100 at kRecordRate.
    PutLe32(out, std::uint32_t(rate) * kBlockAlign);
    PutLe16(out, kBlockAlign);
    PutLe16(out, kBits);
    out.append("data", 4);
    PutLe32(out, dataBytes);
    for (const std::int16_t s : samples)
        PutLe16(out, std::uint16_t(s));
    return out;
}

bool SaveMonoWave(const QString& path, const std::vector<std::int16_t>& samples, int rate) {
    return WriteFileAtomically(path, MonoWaveFile(samples, rate));
}

QStringList RemoveStaleTakeFiles(const QString& wavePath, const QStringList& names) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList removed;
    for (const QString& name : names) {
        // Only the atomic writer's own temporary names of a sound file.
        if (!SaveTemporaryTarget(name).endsWith(QLatin1StringView(".wav"), Qt::CaseInsensitive))
            continue;
        // No separator is added, so wavePath must already end with one.
        const QString path = wavePath + name;
        const QFileInfo info(path);
        // Links and non-files are skipped, as are files changed within kStaleTakeTime, which may
        // belong to a save still running.
        if (info.isSymLink() || !info.isFile() ||
            info.lastModified().toUTC().secsTo(now) < kStaleTakeTime.count())
            continue;
        QFile file;
        if (!OpenRegularFile(file, path, QIODevice::ReadOnly))
            continue;
        const qint64 size = file.size();
        // At most 44 bytes are read; the full size is passed separately so a file longer than its
        // header allows is left alone.
        if (!IsStartOfTake(file.read(kWaveHeaderBytes), size))
            continue;
        // Closed first so the file is not held open while RemoveFile deletes it; only paths that
        // were actually removed are reported.
        file.close();
        if (RemoveFile(path) == RemoveResult::Removed)
            removed.append(path);
    }
    return removed;
}

} // namespace wl
