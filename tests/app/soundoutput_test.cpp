// Plays through the real sound path into a PulseAudio null sink and checks, from a recording
// of the sink, what a listener would have heard. Needs a server with that sink:
//     eval "$(scripts/start-test-audio.sh)"

#include "audioanalysis.h"
#include "hostflags.h"
#include "soundoutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

// A heard tone may differ in length from its file by at most 4 ms.
constexpr double kLengthTolerance = 0.004; // seconds
// The most silence allowed between one sound's end and the next one's start, in seconds.
constexpr double kMaxGap = 0.020;
// The built-in chime's length in seconds, checked to within 15 ms.
constexpr double kChimeLength = 0.150;

// For {440, 0.5, 22050, 16, 1} with no tag this gives "440hz_16bit_1ch_22050.wav"; the arguments
// fill in as frequency, bits, channels, then rate.
QString toneName(const ToneFile& t, const QString& tag = {}) {
    return QString("%1hz_%2bit_%3ch_%4%5.wav")
        .arg(t.freq)
        .arg(t.bits)
        .arg(t.channels)
        .arg(t.rate)
        .arg(tag);
}

class SoundOutputTest : public ::testing::Test {
protected:
    // When no server is reachable, nothing is made and SetUp skips every test. PULSE_SINK is set
    // before the SoundOutput exists, so its output opens on the test sink.
    static void SetUpTestSuite() {
        if (!pulseReachable())
            return;
        qputenv("PULSE_SINK", kTestSink);
        dir_ = std::make_unique<QTemporaryDir>();
        sound_ = std::make_unique<SoundOutput>(); // one for all, as the program has
    }
    // Torn down in the reverse order of creation: the output first, then the folder of files it
    // played.
    static void TearDownTestSuite() {
        sound_.reset();
        dir_.reset();
    }

    void SetUp() override {
        if (!sound_)
            GTEST_SKIP() << "no PulseAudio server reachable; start one with "
                            "eval \"$(scripts/start-test-audio.sh)\"";
        ASSERT_TRUE(dir_->isValid());
        // A reachable server with no output opened is a failure, not a skip.
        ASSERT_TRUE(sound_->hasDevice()) << "a server is up, yet no output opened";
    }

    static QString fixture(const ToneFile& tone, const QString& tag = {}) {
        const QString path = dir_->filePath(toneName(tone, tag));
        // Each tone file is made once per suite; a later request for the same name reuses it.
        if (!QFile::exists(path)) {
            EXPECT_TRUE(makeToneWav(path, tone)) << "sox failed on " << path.toStdString();
        }
        return path;
    }

    // What the sink put out while `act` ran and for `tail` after.
    static Recording record(const std::function<void()>& act,
                            std::chrono::milliseconds tail = 300ms) {
        // Numbers each take, so recordings from different tests never share a file.
        static int n = 0;
        SinkRecorder recorder(kTestSink, dir_->filePath(QString("take%1.wav").arg(++n)));
        if (!recorder.start()) {
            ADD_FAILURE() << "parecord did not start recording";
            return {};
        }
        act();
        // The tail lets the last sound finish and drain out of the sink before recording stops.
        std::this_thread::sleep_for(tail);
        std::optional<Recording> r = recorder.stop();
        if (!r) {
            ADD_FAILURE() << "no readable recording";
            return {};
        }
        return *r;
    }

    static std::string describe(const std::vector<Tone>& tones) {
        std::string s;
        for (const Tone& t : tones)
            s += " [" + std::to_string(t.start) + ".." + std::to_string(t.end) + " s, " +
                 std::to_string(t.freq) + " Hz]";
        return s.empty() ? " nothing" : s;
    }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline std::unique_ptr<SoundOutput> sound_;
};

// ---------------------------------------------------------------------------------------------
// Sounds played one after another are heard whole, in order, with no gap between.

struct Step {
    ToneFile tone;
    unsigned flags;
    const char* tag = ""; // makes the file name awkward
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

class BackToBack : public SoundOutputTest, public ::testing::WithParamInterface<Sequence> {};

// Every sound in a sequence must be heard as one tone of its own frequency and length, in play
// order, each starting within kMaxGap of the one before.
TEST_P(BackToBack, EverySoundIsHeardWholeInOrderWithoutGaps) {
    const std::vector<Step>& steps = GetParam().steps;
    std::vector<QString> paths;
    for (const Step& s : steps)
        paths.push_back(fixture(s.tone, QString::fromUtf8(s.tag)));

    // Counts, per sound, how often its idle callback ran while play waited.
    std::vector<int> idles(steps.size(), 0);
    // The tail is the last sound's length plus 300 ms, because an asynchronous last sound returns
    // before any of it is heard.
    const Recording r = record([&] {
        for (std::size_t i = 0; i < steps.size(); ++i)
            sound_->play(paths[i], steps[i].flags, [&idles, i] { ++idles[i]; });
    }, std::chrono::milliseconds(int(steps.back().tone.seconds * 1000) + 300));

    const std::vector<Tone> tones = findTones(r);
    // One tone per sound: a sound that is cut, split or lost changes the count.
    ASSERT_EQ(tones.size(), steps.size()) << "heard:" << describe(tones);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("sound " + std::to_string(i) + ", heard:" + describe(tones));
        // Frequency within 3%; for 440 Hz that is 426.8 to 453.2 Hz.
        EXPECT_NEAR(tones[i].freq, steps[i].tone.freq, steps[i].tone.freq * 0.03);
        EXPECT_NEAR(tones[i].length(), steps[i].tone.seconds, kLengthTolerance);
        if (i > 0) {
            // The gap is measured from the previous tone's end; an overlap gives a negative gap
            // and passes.
            EXPECT_LE(tones[i].start - tones[i - 1].end, kMaxGap);
        }
        // only a waiting call has a moment to call back
        if (steps[i].flags & SND_ASYNC) {
            EXPECT_EQ(idles[i], 0);
        } else {
            EXPECT_GT(idles[i], 0);
        }
    }
}

// Within each sequence, every sound differs in rate, bit depth or channel count from the one
// before. The tags put spaces, non-ASCII letters, quotes and # into file names.
INSTANTIATE_TEST_SUITE_P(
    Formats, BackToBack,
    ::testing::Values(
        Sequence{"mono16_then_stereo8",
                 {{{440, 0.5, 22050, 16, 1}, SND_SYNC}, {{880, 0.4, 11025, 8, 2}, SND_ASYNC}}},
        Sequence{"three_in_a_row",
                 {{{330, 0.3, 8000, 8, 1}, SND_SYNC},
                  {{660, 0.25, 44100, 16, 2}, SND_SYNC, " wörd (ß) #1"},
                  {{1000, 0.2, 48000, 16, 1}, SND_ASYNC | SND_NODEFAULT, " ✓ 'quoted'"}}},
        Sequence{"stereo16_then_mono8",
                 {{{550, 0.35, 16000, 16, 2}, SND_SYNC}, {{1100, 0.3, 22050, 8, 1}, SND_ASYNC}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

TEST_F(SoundOutputTest, NewSoundCutsOneStillPlaying) {
    // A one-second tone is interrupted by a second asynchronous sound. The first must be heard cut
    // short, and the second whole and straight after it.
    const ToneFile longTone{440, 1.0, 22050, 16, 1};
    const ToneFile next{880, 0.3, 22050, 16, 1};
    const QString first = fixture(longTone), second = fixture(next);

    const Recording r = record([&] {
        sound_->play(first, SND_ASYNC);
        // 100 ms into the one-second tone, well before its end.
        std::this_thread::sleep_for(100ms);
        sound_->play(second, SND_ASYNC);
    }, 600ms);

    const std::vector<Tone> tones = findTones(r);
    ASSERT_EQ(tones.size(), 2u) << "heard:" << describe(tones);
    EXPECT_NEAR(tones[0].freq, longTone.freq, longTone.freq * 0.03);
    // Cut means heard for less than 0.7 s of its 1.0 s.
    EXPECT_LT(tones[0].length(), longTone.seconds - 0.3) << "the first sound was not cut";
    // The second sound must follow the cut within 20 ms, not wait for the first to run out.
    EXPECT_LE(tones[1].start - tones[0].end, kMaxGap);
    EXPECT_NEAR(tones[1].freq, next.freq, next.freq * 0.03);
    EXPECT_NEAR(tones[1].length(), next.seconds, kLengthTolerance);
}

// ---------------------------------------------------------------------------------------------
// A file that cannot be played gives the built-in chime, or silence with SND_NODEFAULT.

struct Unplayable {
    const char* name;
    const char* contents; // null: no such file
    unsigned flags;
    bool chime;
};

class UnplayableFile : public SoundOutputTest, public ::testing::WithParamInterface<Unplayable> {};

// An unplayable file is heard as one span about kChimeLength long, made of two rising notes, or as
// nothing at all when chime is false.
TEST_P(UnplayableFile, GivesChimeOrSilence) {
    const Unplayable& c = GetParam();
    const QString path = dir_->filePath(QString("%1.wav").arg(c.name));
    // Null contents leave no file at the path, so the case is a missing file.
    if (c.contents) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents);
    }

    // The default 300 ms tail is longer than the 150 ms chime, so an asynchronous chime is
    // recorded whole.
    const Recording r = record([&] { sound_->play(path, c.flags); });

    const std::vector<Span> spans = soundSpans(r);
    // With SND_NODEFAULT, any sound at all is a failure.
    if (!c.chime) {
        EXPECT_TRUE(spans.empty()) << "heard " << spans.size() << " sounds";
        return;
    }
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].length(), kChimeLength, 0.015);
    // two notes, the higher one last
    const std::vector<Tone> tones = findTones(r);
    ASSERT_FALSE(tones.empty());
    // Two notes rising: the first tone found must be lower than the last.
    EXPECT_LT(tones.front().freq, tones.back().freq) << describe(tones);
}

// "garbage" starts with RIFF but is no wave file, and "empty_async" checks that an empty file
// still chimes when played without waiting.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableFile,
    ::testing::Values(Unplayable{"missing_nodefault", nullptr, SND_SYNC | SND_NODEFAULT, false},
                      Unplayable{"garbage_nodefault", "RIFF, but not really", SND_NODEFAULT, false},
                      Unplayable{"missing", nullptr, SND_SYNC, true},
                      Unplayable{"garbage", "RIFF, but not really", SND_SYNC, true},
                      Unplayable{"empty_async", "", SND_ASYNC, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

// Runs in a fresh process, so the sound system starts up pointed at a server that is not there.
TEST(SoundOutputWithoutDevice, PlayIsSilentAndReturnsAtOnce) {
    // The threadsafe style runs the block in a newly started copy of the test program rather than
    // a fork, so the child has none of this process's sound state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tone.wav");
    ASSERT_TRUE(makeToneWav(path, {440, 0.5, 22050, 16, 1}));

    // In the child, exit code 2 means an output opened against the missing server and 3 means a
    // play waited and called back; 0 means neither. _Exit skips destructors and exit handlers
    // there.
    EXPECT_EXIT(
        {
            qputenv("SDL_AUDIODRIVER", "pulseaudio");
            qputenv("PULSE_SERVER", "unix:/nonexistent/wordlark/native");
            SoundOutput sound;
            int idles = 0;
            sound.play(path, SND_SYNC, [&] { ++idles; });
            sound.play(dir.filePath("missing.wav"), SND_SYNC, [&] { ++idles; });
            std::_Exit(sound.hasDevice() ? 2 : idles != 0 ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
