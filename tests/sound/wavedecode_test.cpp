// Wave files of every kind the program plays, decoded and converted to the output's format,
// and the bounds that keep a hostile file from taking the machine's memory.
#include "sound/wavedecode.h"
#include "support/audioanalysis.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace wl;
using namespace wl::test;

// The rate every file is converted to; each output frame is two interleaved samples, so a length
// in seconds is size / 2 / kOutRate.
constexpr int kOutRate = 48000;

// The left channel as a recording, for the analysis the sound tests use.
Recording Left(const StereoSamples& samples) {
    Recording r;
    r.rate = kOutRate;
    // Stepping by two keeps indices 0, 2, 4…, the left of each interleaved pair; dividing by 32768
    // maps full scale to about ±1, the range findTones' thresholds work in.
    for (std::size_t i = 0; i < samples.size(); i += 2)
        r.samples.push_back(float(samples[i]) / 32768.0f);
    return r;
}

// A file that cannot be opened gives an empty array, which DecodeWave refuses like any other empty
// input.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One parameter of the suite: the name labels the instance and its failures, the tone is what sox
// is asked to make.
struct Kind {
    const char* name;
    ToneFile tone;
};
// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}

class WaveKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(WaveKinds, DecodeToTheSameToneAtTheOutputRate) {
    const ToneFile& tone = GetParam().tone;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tone.wav");
    // makeToneWav runs sox, so a failure here is in making the file, not in decoding it.
    ASSERT_TRUE(makeToneWav(path, tone));

    const std::optional<StereoSamples> out = DecodeWave(ReadAll(path), kOutRate);
    ASSERT_TRUE(out);
    // The output is interleaved stereo, so an odd count would leave a frame with one channel.
    ASSERT_EQ(out->size() % 2, 0u);
    // The length must match the tone plus its leading silence within 2 ms: 0.3 + 0.05 s is 16,800
    // frames at 48,000.
    EXPECT_NEAR(double(out->size() / 2) / kOutRate, tone.seconds + tone.silenceBefore, 0.002);
    // Mono, stereo and six-channel files alike must come out with left and right within 2 of each
    // other.
    for (std::size_t i = 0; i < out->size(); i += 2) // both channels carry the tone
        ASSERT_NEAR((*out)[i], (*out)[i + 1], 2) << "frame " << i / 2;
    const std::vector<Tone> tones = findTones(Left(*out));
    ASSERT_EQ(tones.size(), 1u) << describeTones(tones);
    // Within 1 percent: a 660 Hz tone may read anywhere from 653.4 to 666.6 Hz.
    EXPECT_NEAR(tones[0].freq, tone.freq, tone.freq * 0.01);
    EXPECT_NEAR(tones[0].start, tone.silenceBefore, 0.002);
    EXPECT_NEAR(tones[0].length(), tone.seconds, 0.003);
    // Any dropout would mean findTones had to join pieces of the tone across a silence in the
    // decoded stream.
    EXPECT_EQ(tones[0].dropout, 0);
    // sox made it at half of full scale
    const auto peak = *std::max_element(out->begin(), out->end());
    // Half of full scale in 16-bit output is 16384; the peak may stray 6 percent, about 983,
    // either way.
    EXPECT_NEAR(peak, 16384, 16384 * 0.06);
}

// Each tone reads as frequency, seconds, rate, bits and channels, then optional padding and the
// sox encoding; the lambda makes each instance's name in the test output.
INSTANTIATE_TEST_SUITE_P(
    Formats, WaveKinds,
    ::testing::Values(Kind{"pcm8_mono_11025", {440, 0.3, 11025, 8, 1}},
                      Kind{"pcm16_mono_22050", {660, 0.3, 22050, 16, 1, 0.05}},
                      Kind{"pcm16_stereo_44100", {880, 0.3, 44100, 16, 2}},
                      Kind{"pcm16_stereo_48000", {880, 0.3, 48000, 16, 2}},
                      Kind{"pcm24_mono_96000", {1000, 0.3, 96000, 24, 1}},
                      Kind{"pcm32_mono_16000", {500, 0.3, 16000, 32, 1}},
                      Kind{"float32_mono_22050", {700, 0.3, 22050, 32, 1, 0, 0, "floating-point"}},
                      Kind{"float64_stereo_8000", {300, 0.3, 8000, 64, 2, 0, 0, "floating-point"}},
                      Kind{"alaw_mono_8000", {400, 0.3, 8000, 8, 1, 0, 0, "a-law"}},
                      Kind{"mulaw_mono_8000", {400, 0.3, 8000, 8, 1, 0, 0, "u-law"}},
                      Kind{"pcm16_six_channels", {550, 0.3, 22050, 16, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// A header for `frames` frames of 8-bit mono at `rate`, the data itself left out.
QByteArray Header(std::uint32_t rate, std::uint32_t frames) {
    QByteArray h;
    const auto le32 = [&h](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto le16 = [&h](std::uint16_t v) {
        h.append(char(v & 0xFF));
        h.append(char(v >> 8));
    };
    h.append("RIFF");
    // The RIFF size counts what follows its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8
    // for the data header make 36, plus one byte per 8-bit mono frame.
    le32(36 + frames);
    h.append("WAVEfmt ");
    le32(16);
    le16(1);    // PCM
    le16(1);    // mono
    le32(rate); // frames per second
    le32(rate); // bytes per second
    le16(1);    // block
    le16(8);    // bits
    h.append("data");
    // The data size equals the frame count only because each frame is one byte; callers append the
    // data themselves.
    le32(frames);
    return h;
}

TEST(WaveBounds, SoundsLongerThanTenMinutesAreRefused) {
    struct Case {
        const char* name;
        std::uint32_t rate;
        double seconds;
        bool plays;
    };
    // At 1000 frames a second, 599 seconds is 599,000 one-byte frames, and 660 seconds is 660,000.
    const Case cases[] = {
        {"a minute", 8000, 60, true},
        {"just under ten minutes at a low rate", 1000, 599, true},
        // 1 MB that would grow to 184 MB at the output's rate
        {"eleven minutes in a small file", 1000, 660, false},
        {"an hour", 8000, 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole frames: 1000 × 660 gives 660,000, and the header declares exactly that many.
        const auto frames = std::uint32_t(c.rate * c.seconds);
        QByteArray file = Header(c.rate, frames);
        // 128 is the midpoint of unsigned 8-bit, so every case is silence: only the length
        // decides.
        file.append(QByteArray(qsizetype(frames), char(128)));
        const std::optional<StereoSamples> out = DecodeWave(file, kOutRate);
        ASSERT_EQ(out.has_value(), c.plays);
        if (out) {
            // A sound that plays keeps its length through resampling: 60 s at 8000 becomes
            // 2,880,000 frames at 48,000.
            EXPECT_NEAR(double(out->size() / 2) / kOutRate, c.seconds, 0.001);
        }
    }
}

TEST(WaveBounds, ConvertedSamplesAreBoundedToo) {
    // 601 seconds of mono at 8000 Hz, one second over the ten-minute bound.
    const std::vector<std::int16_t> tenMinutesAndABit(std::size_t(8000) * 601, 0);
    EXPECT_FALSE(ConvertSamples(tenMinutesAndABit, 1, 8000, kOutRate));
    const std::vector<std::int16_t> aSecond(8000, 0);
    EXPECT_TRUE(ConvertSamples(aSecond, 1, 8000, kOutRate));
    // Zero channels is refused whatever the number of samples.
    EXPECT_FALSE(ConvertSamples(aSecond, 0, 8000, kOutRate));
}

TEST(WaveDecoding, RefusesWhatIsNoPlayableWave) {
    // A well-formed file of 100 silent 8-bit frames; each case below breaks one thing in a copy of
    // it.
    const QByteArray valid = Header(8000, 100) + QByteArray(100, char(128));
    struct Case {
        const char* name;
        QByteArray file;
    };
    QByteArray adpcm = valid;
    // Offset 20 is the format tag, after "RIFF", the size, "WAVE", "fmt " and the fmt chunk's size
    // (5 × 4 bytes).
    adpcm[20] = 2; // Microsoft ADPCM
    QByteArray noChannels = valid;
    // Offset 22 is the channel count.
    noChannels[22] = 0;
    QByteArray badBlock = valid;
    // Offset 32 is the block size; 3 bytes cannot be one 8-bit mono frame.
    badBlock[32] = 3;
    // Dropping bytes 12 to 35 removes the whole 24-byte fmt chunk, leaving the data chunk right
    // after "WAVE".
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + valid.mid(4)},
        {"not WAVE", valid.left(8) + "AVI " + valid.mid(12)},
        {"no fmt chunk", valid.left(12) + valid.mid(36)},
        {"compressed", adpcm},
        {"no channels", noChannels},
        {"block size at odds with the format", badBlock},
        {"header cut inside fmt", valid.left(30)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DecodeWave(c.file, kOutRate)) << c.name;
}

TEST(WaveDecoding, PlaysADataChunkCutShortAsFarAsItGoes) {
    // The header declares 8000 frames but only 4000 bytes follow; at the same rate these 4000 mono
    // frames become 4000 stereo frames, 8000 samples.
    const QByteArray file = Header(8000, 8000) + QByteArray(4000, char(200));
    const std::optional<StereoSamples> out = DecodeWave(file, 8000);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), 8000u);
}

} // namespace
