#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wl {

// Samples as the output plays them: signed 16-bit, interleaved left and right.
using StereoSamples = std::vector<std::int16_t>;

// Sounds longer than this once converted are not played: one would hold the output, and
// its memory, for longer than any spelling test needs.
constexpr int kMaxSoundSeconds = 10 * 60;
// Larger files are refused unread.
constexpr qint64 kMaxSoundFileBytes = qint64(50) * 1024 * 1024;

// Decodes a RIFF wave file (PCM of 8, 16, 24 or 32 bits, 32- or 64-bit float, A-law or
// µ-law, any number of channels and any rate) and converts it to stereo at `rate`. Nothing
// when the file is no wave file of those kinds, or would play longer than kMaxSoundSeconds.
// A data chunk cut short is played as far as it goes.
std::optional<StereoSamples> DecodeWave(const QByteArray& file, int rate);

// Whether DecodeWave reads the file and finds at least one sample in it; cheaper than
// DecodeWave, as nothing is converted.
bool HasWaveSound(const QByteArray& file);
// Reads `n` bytes at `pos` of a file into `out`; false when that cannot be done.
using WaveReadAt = std::function<bool(std::size_t pos, std::size_t n, char* out)>;
// The same for a file of `size` bytes of which only the chunk headers and the format are
// read, through `readAt`: a long sound costs no more than a short one.
bool HasWaveSound(std::size_t size, const WaveReadAt& readAt);

// Converts interleaved 16-bit samples of `channels` channels at `fromRate` to stereo at
// `toRate`; more than two channels keep the first two. Nothing when the result would play
// longer than kMaxSoundSeconds or the input makes no sense.
std::optional<StereoSamples> ConvertSamples(const std::vector<std::int16_t>& samples, int channels,
                                            int fromRate, int toRate);

} // namespace wl
