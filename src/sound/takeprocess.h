#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <vector>

namespace wl {

// Recordings are mono 16-bit PCM at this rate: a voice needs no more, and the server
// converts whatever the input gives.
inline constexpr int kRecordRate = 22050;
// A take ends by itself after this long.
inline constexpr int kMaxTakeSeconds = 10;
// Sound quieter than this before the first and after the last louder moment is cut off,
// keeping kTrimMarginMs of it at each end so a soft start or end of the word stays whole.
inline constexpr double kTrimThresholdDbfs = -40.0;
inline constexpr int kTrimMarginMs = 50;
// The loudest sample of a kept take is brought to this level.
inline constexpr double kNormalisedPeakDbfs = -1.0;

// The level of the loudest sample, in dB below full scale (32768); -infinity for
// digital silence or no samples.
double PeakDbfs(const std::int16_t* samples, std::size_t count);

// What came of a take.
struct ProcessedTake {
    enum Status {
        Kept,           // `samples` hold the word, trimmed and normalised
        Empty,          // no samples at all
        DigitalSilence, // every sample zero: the input delivered nothing
        TooQuiet,       // nothing reached kTrimThresholdDbfs
    };
    Status status = Empty;
    std::vector<std::int16_t> samples;
};

// Trims the quiet ends of a mono take at `rate` and normalises its peak.
ProcessedTake ProcessTake(const std::vector<std::int16_t>& samples, int rate);

// A RIFF wave file of mono 16-bit PCM samples at `rate`.
QByteArray MonoWaveFile(const std::vector<std::int16_t>& samples, int rate);

// Replaces `path` with the samples as a wave file, so that a failed write leaves the old
// file whole; false, with nothing changed, on any failure.
bool SaveMonoWave(const QString& path, const std::vector<std::int16_t>& samples, int rate);

// A save cut off before its end (the program killed, the power gone) leaves its temporary
// file beside the sound file, named as the atomic writer names them
// ("cat.wav.wordlark-Xq3Zt9"). One unchanged for this long is left by a save that has ended; a
// younger one may be another Wordlark's save on a shared folder, still going.
inline constexpr std::chrono::seconds kStaleTakeTime{30};

// Removes the temporary files that cut-off saves of takes left in the sound folder
// `wavePath`, of which `names` are the entries: those named as above after a ".wav" file,
// regular files unchanged for kStaleTakeTime, holding nothing but the start of a take at
// kRecordRate as MonoWaveFile writes it. Anything else of such a name is left alone.
// Returns the paths removed.
QStringList RemoveStaleTakeFiles(const QString& wavePath, const QStringList& names);

} // namespace wl
