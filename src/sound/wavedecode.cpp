/*
 * Reads RIFF wave files into interleaved stereo 16-bit samples at a requested rate, and tells
 * whether a file holds any sound without reading its samples. FindData walks the chunks through a
 * read callback: it takes the format from the fmt chunk and the position and frame count from the
 * data chunk, and it rejects formats that Supported does not accept and sounds longer than
 * kMaxSoundSeconds. DecodeWave turns each sample into 16 bits with Sample and passes the result to
 * ConvertSamples. ConvertSamples copies or resamples each output channel, using Resampler, a
 * windowed-sinc filter.
 */
#include "sound/wavedecode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace wl {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatALaw = 6;
constexpr std::uint16_t kFormatMuLaw = 7;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Bytes are read as unsigned, so a high byte does not sign-extend into the upper bits.
std::uint32_t Le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 |
           std::uint32_t(u[3]) << 24;
}

std::uint16_t Le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(u[0] | u[1] << 8);
}

// Clamping comes before rounding, so the int16 cast never sees a value out of range.
std::int16_t Clip(double v) {
    return std::int16_t(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

// The code's bits are inverted first; after that, a set top bit means a negative sample.
std::int16_t MuLaw(std::uint8_t c) {
    c = ~c;
    const int exponent = (c >> 4) & 7;
    const int magnitude = ((((c & 0x0F) << 3) + 0x84) << exponent) - 0x84;
    return std::int16_t((c & 0x80) ? -magnitude : magnitude);
}

// After the XOR, a set top bit means a positive sample, the opposite of MuLaw.
std::int16_t ALaw(std::uint8_t c) {
    c ^= 0x55;
    const int exponent = (c >> 4) & 7;
    int magnitude = (c & 0x0F) << 4;
    magnitude = exponent == 0 ? magnitude + 8 : (magnitude + 0x108) << (exponent - 1);
    return std::int16_t((c & 0x80) ? magnitude : -magnitude);
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// One sample of the data at `p`, as 16 bits.
std::int16_t Sample(const Format& f, const char* p) {
    switch (f.tag) {
    case kFormatALaw:
        return ALaw(std::uint8_t(*p));
    case kFormatMuLaw:
        return MuLaw(std::uint8_t(*p));
    case kFormatFloat:
        // Float full scale ±1.0 maps to ±32768, so 1.0 clips to 32767; NaN and infinite values
        // become silence.
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return std::isfinite(v) ? Clip(double(v) * 32768.0) : 0;
        } else {
            double v;
            std::memcpy(&v, p, 8);
            return std::isfinite(v) ? Clip(v * 32768.0) : 0;
        }
    default:
        switch (f.bits) {
        case 8:
            // 8-bit PCM is unsigned and centred on 128: 0x80 gives 0, and 0xFF gives 127 << 8 =
            // 32512.
            return std::int16_t((int(std::uint8_t(*p)) - 128) << 8);
        case 16:
            return std::int16_t(Le16(p));
        case 24:
            // For 24 bits the low byte is dropped and the upper two little-endian bytes kept; the
            // 32-bit case below skips two bytes the same way.
            return std::int16_t(Le16(p + 1));
        default:
            return std::int16_t(Le16(p + 2));
        }
    }
}

bool Supported(const Format& f) {
    // Channel counts and rates outside these ranges are rejected before the tag is even looked at.
    if (f.channels < 1 || f.channels > 32 || f.rate < 1000 || f.rate > 768000)
        return false;
    switch (f.tag) {
    case kFormatPcm:
        return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    case kFormatFloat:
        return f.bits == 32 || f.bits == 64;
    case kFormatALaw:
    case kFormatMuLaw:
        return f.bits == 8;
    default:
        return false;
    }
}

// A windowed-sinc filter table: kPhases fractional positions of kTaps coefficients each.
constexpr int kHalfTaps = 16;
constexpr int kTaps = 2 * kHalfTaps;
constexpr int kPhases = 512;

class Resampler {
public:
    // step_ is the number of input frames per output frame: 44100 to 22050 gives 2. The table has
    // kPhases + 1 rows because Run can round a fraction up to exactly one, which is phase kPhases.
    Resampler(int fromRate, int toRate)
        : step_(double(fromRate) / toRate), table_(std::size_t(kPhases + 1) * kTaps) {
        // Below the lower of the two Nyquist frequencies, so going down does not alias.
        const double cutoff = std::min(1.0, double(toRate) / fromRate) * 0.95;
        // From 44100 to 22050 the cutoff is 0.5 × 0.95 = 0.475 of the input's Nyquist frequency;
        // upsampling keeps 0.95.
        for (int phase = 0; phase <= kPhases; ++phase) {
            const double frac = double(phase) / kPhases;
            double sum = 0;
            for (int k = 0; k < kTaps; ++k) {
                // x is the distance from tap k to the output position; in Run the taps cover input
                // frames base - 15 to base + 16, and frac is how far past base the output lies.
                const double x = double(k - kHalfTaps + 1) - frac;
                const double sinc = x == 0 ? 1.0
                                           : std::sin(std::numbers::pi * cutoff * x) /
                                                 (std::numbers::pi * cutoff * x);
                const double w = x / kHalfTaps;
                // A raised-cosine window over ±kHalfTaps; only x = 16 at frac 0 reaches |w| = 1,
                // so only that tap gets zero.
                const double window =
                    std::abs(w) >= 1 ? 0 : 0.5 + 0.5 * std::cos(std::numbers::pi * w);
                table_[Index(phase, k)] = sinc * window;
                sum += sinc * window;
            }
            for (int k = 0; k < kTaps; ++k) // unity gain at every phase
                table_[Index(phase, k)] /= sum;
        }
    }

    // `in` holds `frames` frames of one channel at stride `stride`.
    void Run(const std::int16_t* in, std::size_t frames, std::size_t stride, std::int16_t* out,
             std::size_t outFrames, std::size_t outStride) const {
        for (std::size_t i = 0; i < outFrames; ++i) {
            const double t = double(i) * step_;
            const auto base = static_cast<std::int64_t>(t);
            // The fractional position is rounded to one of 513 phases, so a fraction of 0.9995
            // lands on phase 512.
            const int phase = int(std::lround((t - double(base)) * kPhases));
            double v = 0;
            for (int k = 0; k < kTaps; ++k) {
                const std::int64_t j = base + k - kHalfTaps + 1;
                // Taps before the first or after the last input frame are skipped, which counts
                // them as silence, so outputs near the ends use only part of the filter.
                if (j < 0 || j >= std::int64_t(frames))
                    continue;
                // The input index is multiplied by stride, so only one channel of interleaved
                // input is read.
                v += table_[Index(phase, k)] * in[std::size_t(j) * stride];
            }
            out[i * outStride] = Clip(v);
        }
    }

private:
    static std::size_t Index(int phase, int k) {
        return std::size_t(phase) * kTaps + std::size_t(k);
    }

    double step_;
    std::vector<double> table_;
};

} // namespace

std::optional<StereoSamples> ConvertSamples(const std::vector<std::int16_t>& samples, int channels,
                                            int fromRate, int toRate) {
    if (channels < 1 || fromRate < 1 || toRate < 1)
        return std::nullopt;
    // A trailing partial frame is dropped, and the output length rounds up: 1001 frames from 44100
    // to 22050 give ceil(500.5) = 501.
    const std::size_t frames = samples.size() / std::size_t(channels);
    const auto outFrames =
        std::size_t(std::ceil(double(frames) * double(toRate) / double(fromRate)));
    // Checked before allocating, so a sound that is too long is refused instead of converted.
    if (double(outFrames) > double(kMaxSoundSeconds) * toRate)
        return std::nullopt;
    StereoSamples out(fromRate == toRate ? frames * 2 : outFrames * 2);
    for (int c = 0; c < 2; ++c) {
        // Output channel c reads input channel min(c, channels - 1): mono feeds both sides, stereo
        // feeds each side its own channel, and channels past the second are not used.
        const std::int16_t* in = samples.data() + std::min(c, channels - 1);
        if (fromRate == toRate) {
            for (std::size_t i = 0; i < frames; ++i)
                out[i * 2 + std::size_t(c)] = in[i * std::size_t(channels)];
        } else if (c == 1 && channels == 1) {
            for (std::size_t i = 0; i < outFrames; ++i)
                out[i * 2 + 1] = out[i * 2];
        } else {
            Resampler(fromRate, toRate)
                .Run(in, frames, std::size_t(channels), out.data() + c, outFrames, 2);
        }
    }
    return out;
}

namespace {

// Where a wave file's samples are, and in what format.
struct WaveData {
    Format format;
    std::size_t offset = 0; // of the first sample in the file
    std::size_t frames = 0;
};

// Walks the chunks of a wave file of `size` bytes, reading only their headers and the
// format, never the samples.
std::optional<WaveData> FindData(std::size_t size, const WaveReadAt& read) {
    // The first 12 bytes must be "RIFF", a size that is not checked, and then "WAVE".
    char riff[12];
    if (size < 12 || !read(0, 12, riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<Format> format;
    std::size_t pos = 12;
    // Every read stays inside `size`, so the callback needs no bounds check of its own.
    while (pos + 8 <= size) {
        char chunk[8 + 40]; // the header, then as much of a format as is looked at
        if (!read(pos, 8, chunk))
            return std::nullopt;
        const std::size_t length = Le32(chunk + 4);
        const std::size_t body = pos + 8;
        // A chunk longer than the bytes left counts as cut short: only what is there counts, so a
        // truncated data chunk still yields the whole frames it holds.
        const std::size_t available = std::min(length, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            // Reads up to 40 bytes of the format body; the extensible form needs all 40.
            if (!read(body, std::min<std::size_t>(available, 40), chunk + 8))
                return std::nullopt;
            Format f;
            f.tag = Le16(chunk + 8);
            f.channels = Le16(chunk + 10);
            f.rate = int(Le32(chunk + 12));
            f.blockAlign = Le16(chunk + 20);
            f.bits = Le16(chunk + 22);
            if (f.tag == kFormatExtensible) {
                if (available < 40)
                    return std::nullopt;
                f.tag = Le16(chunk + 32); // the sub-format's GUID starts with the old tag
            }
            // A later fmt chunk replaces an earlier one.
            format = f;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk that comes before any fmt chunk, or that is in an unsupported format,
            // ends the walk with no result.
            if (!format || !Supported(*format))
                return std::nullopt;
            const Format& f = *format;
            // The block alignment must match the format: 16-bit stereo needs 4, and any other
            // value would misplace the samples.
            if (f.blockAlign != f.bits / 8 * f.channels)
                return std::nullopt;
            const std::size_t frames = available / std::size_t(f.blockAlign);
            if (double(frames) / f.rate > kMaxSoundSeconds)
                return std::nullopt;
            return WaveData{f, body, frames};
        }
        // A chunk that runs past the end of the file leaves nothing after it to read.
        if (length > size - body)
            break;
        // A chunk of length 5 makes the next one start at body + 6.
        pos = body + length + (length & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}

std::optional<WaveData> FindData(const QByteArray& file) {
    const auto size = std::size_t(file.size());
    // FindData only asks for ranges inside `size`, so this copy never fails.
    return FindData(size, [&file](std::size_t pos, std::size_t n, char* out) {
        std::memcpy(out, file.constData() + pos, n);
        return true;
    });
}

} // namespace

std::optional<StereoSamples> DecodeWave(const QByteArray& file, int rate) {
    const std::optional<WaveData> data = FindData(file);
    if (!data)
        return std::nullopt;
    const Format& f = data->format;
    const auto bytesPerSample = std::size_t(f.bits / 8);
    // FindData made sure that frames × blockAlign bytes from the offset fit inside the file, so
    // each sample read stays in bounds.
    std::vector<std::int16_t> samples(data->frames * std::size_t(f.channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = Sample(f, file.constData() + data->offset + i * bytesPerSample);
    // ConvertSamples can still refuse the sound when the output at `rate` would be too long.
    return ConvertSamples(samples, f.channels, f.rate, rate);
}

bool HasWaveSound(const QByteArray& file) {
    // The header says it all: no sample is read, let alone converted.
    const std::optional<WaveData> data = FindData(file);
    // A data chunk holding no whole frame counts as no sound, just like a file that fails to
    // parse.
    return data && data->frames > 0;
}

bool HasWaveSound(std::size_t size, const WaveReadAt& readAt) {
    const std::optional<WaveData> data = FindData(size, readAt);
    // Same test through the callback, reading only chunk headers and the format.
    return data && data->frames > 0;
}

} // namespace wl
