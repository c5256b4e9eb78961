// Plays through the real sound path into a PulseAudio null sink and checks, from a recording
// of the sink, what a listener would have heard. Needs a server with that sink:
//     eval "$(scripts/start-test-audio.sh)"

#include "core/app/hostflags.h"
#include "sound/soundoutput.h"
#include "support/audioanalysis.h"
#include "support/decodegate.h"
#include "support/hangguard.h"
#include "support/silentserver.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

namespace {

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

constexpr double kLengthTolerance = 0.004; // seconds
constexpr double kMaxGap = 0.020;
constexpr double kChimeLength = 0.150;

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
    static void SetUpTestSuite() {
        if (!pulseReachable())
            return;
        // straight to that server's test sink
        qputenv("PULSE_SINK", kTestSink);
        dir_ = std::make_unique<QTemporaryDir>();
        sound_ = std::make_unique<SoundOutput>(); // one for all, as the program has
    }
    static void TearDownTestSuite() {
        sound_.reset();
        dir_.reset();
    }

    void SetUp() override {
        if (!sound_)
            GTEST_SKIP() << "no PulseAudio server reachable; start one with "
                            "eval \"$(scripts/start-test-audio.sh)\"";
        ASSERT_TRUE(dir_->isValid());
        ASSERT_TRUE(sound_->HasDevice()) << "a server is up, yet no output opened";
    }

    static QString fixture(const ToneFile& tone, const QString& tag = {}) {
        const QString path = dir_->filePath(toneName(tone, tag));
        if (!QFile::exists(path)) {
            EXPECT_TRUE(makeToneWav(path, tone)) << "sox failed on " << path.toStdString();
        }
        return path;
    }

    // What the sink put out while `act` ran and for `tail` after. A take in which the machine
    // fell behind (a dropout inside a sound) says nothing about the program: it is taken again.
    static Recording record(const std::function<void()>& act,
                            std::chrono::milliseconds tail = 300ms) {
        Recording take;
        for (int attempt = 0; attempt < 3; ++attempt) {
            take = recordOnce(act, tail);
            const std::vector<Tone> tones = findTones(take);
            if (std::none_of(tones.begin(), tones.end(),
                             [](const Tone& t) { return t.dropout > 0; }))
                break;
            std::cerr << "note: the machine fell behind in this take:" << describeTones(tones)
                      << "\n";
        }
        return take;
    }

    static Recording recordOnce(const std::function<void()>& act, std::chrono::milliseconds tail) {
        static int n = 0;
        // what an earlier test left playing must not get into this take
        sound_->Play({}, SND_ASYNC | SND_NODEFAULT);
        std::this_thread::sleep_for(50ms);
        SinkRecorder recorder(kTestSink, dir_->filePath(QString("take%1.wav").arg(++n)));
        if (!recorder.start()) {
            ADD_FAILURE() << "parecord did not start recording";
            return {};
        }
        act();
        std::this_thread::sleep_for(tail);
        std::optional<Recording> r = recorder.stop();
        if (!r) {
            ADD_FAILURE() << "no readable recording";
            return {};
        }
        return *r;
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
void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class BackToBack : public SoundOutputTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(BackToBack, EverySoundIsHeardWholeInOrderWithoutGaps) {
    const std::vector<Step>& steps = GetParam().steps;
    std::vector<QString> paths;
    for (const Step& s : steps)
        paths.push_back(fixture(s.tone, QString::fromUtf8(s.tag)));

    std::vector<int> idles(steps.size(), 0);
    const Recording r = record(
        [&] {
            for (std::size_t i = 0; i < steps.size(); ++i)
                sound_->Play(paths[i], steps[i].flags, [&idles, i] { ++idles[i]; });
        },
        std::chrono::milliseconds(int(steps.back().tone.seconds * 1000) + 300));

    const std::vector<Tone> tones = findTones(r);
    ASSERT_EQ(tones.size(), steps.size()) << "heard:" << describeTones(tones);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("sound " + std::to_string(i) + ", heard:" + describeTones(tones));
        EXPECT_NEAR(tones[i].freq, steps[i].tone.freq, steps[i].tone.freq * 0.03);
        EXPECT_NEAR(tones[i].length(), steps[i].tone.seconds, kLengthTolerance);
        EXPECT_EQ(tones[i].dropout, 0) << "the machine kept falling behind";
        if (i > 0) {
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

// Any Play() ends a sound still playing, whether something audible follows or not.

struct Interruption {
    const char* name;
    std::optional<ToneFile> next; // none: a missing file
    unsigned flags;
};
void PrintTo(const Interruption& c, std::ostream* os) {
    *os << c.name;
}

class NewSound : public SoundOutputTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(NewSound, CutsOneStillPlaying) {
    const Interruption& c = GetParam();
    const ToneFile longTone{440, 1.0, 22050, 16, 1};
    const QString first = fixture(longTone);
    const QString second = c.next ? fixture(*c.next) : dir_->filePath("missing.wav");

    const Recording r = record(
        [&] {
            sound_->Play(first, SND_ASYNC);
            std::this_thread::sleep_for(100ms);
            sound_->Play(second, c.flags);
        },
        600ms);

    const std::vector<Tone> tones = findTones(r);
    ASSERT_EQ(tones.size(), c.next ? 2u : 1u) << "heard:" << describeTones(tones);
    EXPECT_NEAR(tones[0].freq, longTone.freq, longTone.freq * 0.03);
    EXPECT_LT(tones[0].length(), longTone.seconds - 0.3) << "the first sound was not cut";
    if (c.next) {
        EXPECT_LE(tones[1].start - tones[0].end, kMaxGap);
        EXPECT_NEAR(tones[1].freq, c.next->freq, c.next->freq * 0.03);
        EXPECT_NEAR(tones[1].length(), c.next->seconds, kLengthTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewSound,
    ::testing::Values(Interruption{"async", ToneFile{880, 0.3, 22050, 16, 1}, SND_ASYNC},
                      Interruption{"sync", ToneFile{660, 0.3, 16000, 8, 2}, SND_SYNC},
                      Interruption{"missing_nodefault", std::nullopt, SND_ASYNC | SND_NODEFAULT}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// A file that cannot be played gives the built-in chime, or silence with SND_NODEFAULT.

struct Unplayable {
    const char* name;
    const char* contents; // null: no such file
    unsigned flags;
    bool chime;
};
void PrintTo(const Unplayable& u, std::ostream* os) {
    *os << u.name;
}

class UnplayableFile : public SoundOutputTest, public ::testing::WithParamInterface<Unplayable> {};

TEST_P(UnplayableFile, GivesChimeOrSilence) {
    const Unplayable& c = GetParam();
    const QString path = dir_->filePath(QString("%1.wav").arg(c.name));
    if (c.contents) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents);
    }

    const Recording r = record([&] { sound_->Play(path, c.flags); });

    const std::vector<Span> spans = soundSpans(r);
    if (!c.chime) {
        EXPECT_TRUE(spans.empty()) << "heard " << spans.size() << " sounds";
        return;
    }
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].length(), kChimeLength, 0.010);
    // two notes, the higher one last
    const std::vector<Tone> tones = findTones(r);
    ASSERT_FALSE(tones.empty());
    EXPECT_LT(tones.front().freq, tones.back().freq) << describeTones(tones);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayableFile,
    ::testing::Values(Unplayable{"missing_nodefault", nullptr, SND_SYNC | SND_NODEFAULT, false},
                      Unplayable{"garbage_nodefault", "RIFF, but not really", SND_NODEFAULT, false},
                      Unplayable{"missing", nullptr, SND_SYNC, true},
                      Unplayable{"garbage", "RIFF, but not really", SND_SYNC, true},
                      Unplayable{"empty_async", "", SND_ASYNC, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file too large to be a spelling word's sound is not read, let alone played.
TEST_F(SoundOutputTest, AFileOverFiftyMegabytesIsUnplayable) {
    const QString path = dir_->filePath("huge.wav");
    ASSERT_TRUE(makeToneWav(path, {440, 0.3, 22050, 16, 1}));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(kMaxSoundFileBytes + 1)); // sparse: costs no disk
    }
    const Recording r = record([&] { sound_->Play(path, SND_SYNC); });
    const std::vector<Tone> tones = findTones(r);
    ASSERT_FALSE(tones.empty());
    // the chime, rising, not the file's 440 Hz
    EXPECT_GT(tones.front().freq, 600) << describeTones(tones);
}

// ---------------------------------------------------------------------------------------------
// Sounds are read and decoded beside the caller, and only the newest asked for is heard.

struct Beside {
    const char* name;
    unsigned flags;
};
void PrintTo(const Beside& b, std::ostream* os) {
    *os << b.name;
}

class DecodeBeside : public SoundOutputTest, public ::testing::WithParamInterface<Beside> {};

// The caller goes on while a sound decodes: an asynchronous one returns before its decode is
// let go, and a synchronous one calls back (the window repaints) while it is held.
TEST_P(DecodeBeside, TheCallerGoesOnWhileASoundDecodes) {
    const ToneFile tone{440, 0.4, 22050, 16, 1};
    const QString path = fixture(tone, QString::fromUtf8(GetParam().name));
    GateOn gate(*sound_, path);
    bool returnedBeforeDecode = false;
    const Recording r = record(
        [&] {
            sound_->Play(path, GetParam().flags, [&gate] {
                if (gate->Entered())
                    gate->Open();
            });
            returnedBeforeDecode = !gate->OpenedInTime();
            ASSERT_TRUE(gate->WaitEntered()) << "the sound was never decoded";
            gate->Open();
        },
        700ms);
    EXPECT_TRUE(gate->OpenedInTime()) << "the decode waited for a caller that was not there";
    EXPECT_NE(gate->Decoder(), std::this_thread::get_id());
    if (GetParam().flags & SND_ASYNC) {
        EXPECT_TRUE(returnedBeforeDecode);
    }
    const std::vector<Tone> tones = findTones(r);
    ASSERT_EQ(tones.size(), 1u) << describeTones(tones);
    EXPECT_NEAR(tones[0].freq, tone.freq, tone.freq * 0.03);
    EXPECT_NEAR(tones[0].length(), tone.seconds, kLengthTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeBeside,
                         ::testing::Values(Beside{"async", SND_ASYNC}, Beside{"sync", SND_SYNC}),
                         [](const auto& info) { return std::string(info.param.name); });

class DecodeReplaced : public SoundOutputTest, public ::testing::WithParamInterface<Beside> {};

// A sound asked for while an older one is still being decoded is the only one heard: the
// older one, decoded after it was replaced, never plays, before the newer one or after it.
TEST_P(DecodeReplaced, ANewerSoundDropsOneStillBeingDecoded) {
    const ToneFile older{440, 1.0, 22050, 16, 1};
    const ToneFile newer{880, 0.3, 16000, 16, 2};
    const QString olderPath = fixture(older, QStringLiteral("older"));
    const QString newerPath = fixture(newer);
    GateOn gate(*sound_, olderPath);
    const Recording r = record(
        [&] {
            sound_->Play(olderPath, SND_ASYNC);
            ASSERT_TRUE(gate->WaitEntered());
            // The older decode goes on only once the newer sound has been asked for.
            sound_->Play(newerPath, GetParam().flags, [&gate] { gate->Open(); });
            gate->Open();
        },
        1300ms);
    EXPECT_TRUE(gate->OpenedInTime());
    const std::vector<Tone> tones = findTones(r);
    ASSERT_EQ(tones.size(), 1u) << describeTones(tones);
    EXPECT_NEAR(tones[0].freq, newer.freq, newer.freq * 0.03) << describeTones(tones);
    EXPECT_NEAR(tones[0].length(), newer.seconds, kLengthTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeReplaced,
                         ::testing::Values(Beside{"async", SND_ASYNC}, Beside{"sync", SND_SYNC}),
                         [](const auto& info) { return std::string(info.param.name); });

// A synchronous sound longer than the limit is cut off there and the call returns: a file,
// and speech made by the program.
TEST_F(SoundOutputTest, ASynchronousSoundIsCutOffAtTheLimit) {
    constexpr double seconds = 20;
    const ToneFile tone{523, seconds, 22050, 16, 1};
    const QString path = fixture(tone);
    std::vector<std::int16_t> speech(std::size_t(22050 * seconds));
    for (std::size_t i = 0; i < speech.size(); ++i)
        speech[i] = std::int16_t(
            std::lround(16000 * std::sin(2 * std::numbers::pi * 660 * double(i) / 22050)));
    struct Case {
        const char* name;
        double freq;
        std::function<void(SoundOutput&, const std::function<void()>&)> play;
    };
    const Case cases[] = {
        {"file", tone.freq,
         [&path](SoundOutput& s, const std::function<void()>& idle) {
             s.Play(path, SND_SYNC, idle);
         }},
        {"samples", 660,
         [&speech](SoundOutput& s, const std::function<void()>& idle) {
             s.PlaySamples(speech, 1, 22050, SND_SYNC, idle);
         }},
    };
    SoundOutput capped(300ms);
    ASSERT_TRUE(capped.HasDevice());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int idles = 0;
        const Recording r = record([&] {
            const HangGuard guard(std::string("a capped synchronous sound, ") + c.name, 15s);
            c.play(capped, [&idles] { ++idles; });
        });
        EXPECT_GT(idles, 0);
        const std::vector<Tone> tones = findTones(r);
        ASSERT_EQ(tones.size(), 1u) << describeTones(tones);
        EXPECT_NEAR(tones[0].freq, c.freq, c.freq * 0.03);
        EXPECT_LT(tones[0].length(), seconds / 2) << "the sound was not cut off";
    }
}

// ---------------------------------------------------------------------------------------------
// The server holds enough of a sound that the program may stall without a hole in it.

struct Stall {
    const char* name;
    std::chrono::milliseconds at;
    std::chrono::milliseconds stall;
};
void PrintTo(const Stall& s, std::ostream* os) {
    *os << s.name;
}

class FeederStall : public SoundOutputTest, public ::testing::WithParamInterface<Stall> {};

TEST_P(FeederStall, LeavesNoHole) {
    const Stall& c = GetParam();
    constexpr double seconds = 2.0;
    const QString path = fixture({523, seconds, 22050, 16, 1});
    const Recording r = recordOnce(
        [&] {
            sound_->Play(path, SND_ASYNC);
            std::this_thread::sleep_for(c.at);
            sound_->StallFeeder(c.stall);
        },
        std::chrono::milliseconds(int(seconds * 1000)) + 300ms);
    const std::vector<Tone> tones = findTones(r);
    ASSERT_EQ(tones.size(), 1u) << describeTones(tones);
    EXPECT_EQ(tones[0].dropout, 0) << describeTones(tones);
    EXPECT_NEAR(tones[0].length(), seconds, kLengthTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, FeederStall,
    ::testing::Values(Stall{"at_the_start", 0ms, 100ms}, Stall{"midway", 900ms, 100ms},
                      // the goal is 100 ms; the buffer bridges three times that
                      Stall{"long", 700ms, 300ms}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

// The analysis the tests above rest on, checked on signals made here.

struct Part {
    double freq; // 0: silence
    double seconds;
};

struct Analysis {
    const char* name;
    std::vector<Part> parts;
    std::vector<Tone> expected;
};
void PrintTo(const Analysis& a, std::ostream* os) {
    *os << a.name;
}

// The parts in a row, at half of full scale, after 20 ms of silence and with 20 ms after.
Recording synthesise(const std::vector<Part>& parts) {
    Recording r{48000, std::vector<float>(960)};
    for (const Part& p : parts)
        for (int i = 0; i < int(p.seconds * r.rate); ++i)
            r.samples.push_back(float(0.5 * std::sin(2 * std::numbers::pi * p.freq * i / r.rate)));
    r.samples.resize(r.samples.size() + 960);
    return r;
}

class ToneAnalysis : public ::testing::TestWithParam<Analysis> {};

TEST_P(ToneAnalysis, FindsTonesSeamsGapsAndDropouts) {
    const std::vector<Tone> found = findTones(synthesise(GetParam().parts));
    const std::vector<Tone>& expected = GetParam().expected;
    ASSERT_EQ(found.size(), expected.size()) << describeTones(found);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("tone " + std::to_string(i) + ":" + describeTones(found));
        EXPECT_NEAR(found[i].start, expected[i].start, 0.0015);
        EXPECT_NEAR(found[i].end, expected[i].end, 0.0015);
        EXPECT_NEAR(found[i].freq, expected[i].freq, expected[i].freq * 0.01);
        EXPECT_NEAR(found[i].dropout, expected[i].dropout, 0.0005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ToneAnalysis,
    ::testing::Values(
        Analysis{"seamless", {{440, 0.3}, {880, 0.2}}, {{0.02, 0.32, 440}, {0.32, 0.52, 880}}},
        Analysis{
            "gap", {{440, 0.3}, {0, 0.015}, {660, 0.2}}, {{0.02, 0.32, 440}, {0.335, 0.535, 660}}},
        Analysis{"dropout", {{440, 0.2}, {0, 0.005}, {440, 0.1}}, {{0.02, 0.325, 440, 0.005}}},
        Analysis{"one_pitch_twice",
                 {{440, 0.1}, {0, 0.2}, {440, 0.1}},
                 {{0.02, 0.12, 440}, {0.32, 0.42, 440}}},
        Analysis{"silence", {{0, 0.3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaveReading, ReadsWhatSoxWrote) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tone.wav");
    ASSERT_TRUE(makeToneWav(path, {880, 0.4, 11025, 8, 2, 0.05, 0}));

    const std::optional<Recording> r = readWav(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rate, 11025);
    EXPECT_NEAR(r->seconds(), 0.45, 1.0 / 11025);
    const std::vector<Tone> tones = findTones(*r);
    ASSERT_EQ(tones.size(), 1u) << describeTones(tones);
    EXPECT_NEAR(tones[0].start, 0.05, 0.001);
    EXPECT_NEAR(tones[0].length(), 0.4, 0.002);
    EXPECT_NEAR(tones[0].freq, 880, 880 * 0.01);
}

// ---------------------------------------------------------------------------------------------

// Each runs in a fresh process, so the sound system starts up pointed at its server.

struct Unreachable {
    const char* name;
    bool silentServer; // else nothing listens there
};
void PrintTo(const Unreachable& u, std::ostream* os) {
    *os << u.name;
}

class NoServer : public ::testing::TestWithParam<Unreachable> {};

// Nothing to play to: every sound is silent, a synchronous one waits no longer than the
// output may take to open, nothing waits at exit, and nothing is printed.
TEST_P(NoServer, SoundIsSilentAndNothingWaitsOrPrints) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tone.wav");
    ASSERT_TRUE(makeToneWav(path, {440, 0.5, 22050, 16, 1}));
    const QString socketPath = dir.filePath("native");

    EXPECT_EXIT(
        {
            const SilentServer server(socketPath);
            if (GetParam().silentServer && !server.ok())
                std::_Exit(4);
            if (!GetParam().silentServer)
                QFile::remove(socketPath);
            qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socketPath));
            // A hung server once held the window for most of a minute.
            const HangGuard guard("sound with no server", 10s);
            {
                SoundOutput sound;
                sound.Open();
                int idles = 0;
                sound.Play(path, SND_ASYNC);
                sound.Play(path, SND_SYNC, [&] { ++idles; });
                sound.Play(dir.filePath("missing.wav"), SND_ASYNC);
                sound.WaitUntilQuiet(4000);
                if (sound.HasDevice())
                    std::_Exit(2);
                // a synchronous sound repaints while it waits for the output
                if (GetParam().silentServer && idles == 0)
                    std::_Exit(3);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

INSTANTIATE_TEST_SUITE_P(Servers, NoServer,
                         ::testing::Values(Unreachable{"none", false}, Unreachable{"silent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
