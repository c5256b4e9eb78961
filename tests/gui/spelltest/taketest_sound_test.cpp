// A whole test through the real sound output into a PulseAudio null sink: every
// sound is heard whole, in the order the test plays them.
#include "sound/soundoutput.h"
#include "sound/voice.h"
#include "support/audioanalysis.h"
#include "support/tonesounds.h"
#include "support/windowrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace wl;
using namespace wl::test;

namespace {

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Answers like a child who listens to the word before typing.
ScriptedHost::DialogAction Answer(const QString& text) {
    return [text](QDialog& dialog) {
        Wait(400);
        Control<QLineEdit>(dialog, "answerEdit").setText(text);
        PressOk(dialog);
    };
}

} // namespace

TEST(TakeTestSound, EverySoundOfATestIsHeardWholeInOrder) {
    if (!pulseReachable())
        GTEST_SKIP()
            << "no PulseAudio server; start one with eval \"$(scripts/start-test-audio.sh)\"";
    qputenv("PULSE_SINK", kTestSink);

    TempWorkDir dir;
    QDir().mkpath(QStringLiteral("sounds"));
    ASSERT_TRUE(MakeToneSounds(dir.Path(QStringLiteral("sounds/")))) << "is sox installed?";
    WriteWorkDir(QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
                 {{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\nbird\r\n"}},
                 {QStringLiteral("logs")});

    SoundOutput output;
    ASSERT_TRUE(output.HasDevice());

    // One whole test, recorded. A take in which the machine fell behind (a break
    // inside a steady tone: a sound cannot pause by itself) says nothing about the
    // program and is taken again.
    const auto takeTest = [&]() -> std::optional<Recording> {
        WriteFile(QStringLiteral("logs/Sarah.log"), ""); // her log, empty again
        ScriptedHost host;
        host.soundOutput = [&output](const QString& path, unsigned flags) {
            output.Play(path, flags, [] { QCoreApplication::processEvents(); });
        };
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        host.OnDialog([](QDialog& d) { PressOk(d); });
        host.OnDialog(Answer(QStringLiteral("cat")));
        host.OnDialog(Answer(QStringLiteral("dg")));
        host.OnDialog(Answer(QStringLiteral("dog")));
        for (int i = 0; i < 3; ++i)
            host.OnDialog(Answer(QStringLiteral("brd")));
        host.OnDialog([](QDialog& d) {
            Wait(500); // the fanfare plays under the score
            PressOk(d);
        });
        SinkRecorder recorder(QString::fromLatin1(kTestSink), dir.Path(QStringLiteral("take.wav")));
        if (!recorder.start())
            return std::nullopt;
        window.CmTakeTest();
        std::optional<Recording> take = recorder.stop();
        EXPECT_TRUE(host.ScriptDone());
        return take;
    };
    std::optional<Recording> take;
    std::vector<Tone> tones;
    for (int attempt = 0; attempt < 3; ++attempt) {
        take = takeTest();
        ASSERT_TRUE(take.has_value());
        tones = findTones(*take);
        if (std::none_of(tones.begin(), tones.end(), [](const Tone& t) { return t.dropout > 0; }))
            break;
        std::cerr << "note: the machine fell behind in this take; taking it again\n";
    }

    const std::vector<double> expected = ToneTestSequence();
    std::string heard;
    for (const Tone& t : tones)
        heard +=
            std::to_string(int(t.freq)) + "Hz/" + std::to_string(int(t.length() * 1000)) + "ms ";
    ASSERT_EQ(tones.size(), expected.size()) << heard;
    for (size_t i = 0; i < tones.size(); ++i) {
        EXPECT_NEAR(tones[i].freq, expected[i], expected[i] * 0.05) << i << ": " << heard;
        EXPECT_NEAR(tones[i].length(), kToneSeconds, 0.015) << i << ": " << heard;
        EXPECT_EQ(tones[i].dropout, 0) << i << ": " << heard;
    }
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), "Sarah week1 33 3/7/1995  9:05a.m.\r\n");
}

TEST(TakeTestSound, AWordWithNoRecordingIsSaidRightAfterThePrompt) {
    if (!pulseReachable())
        GTEST_SKIP()
            << "no PulseAudio server; start one with eval \"$(scripts/start-test-audio.sh)\"";
    qputenv("PULSE_SINK", kTestSink);

    constexpr double kPrompt = 0.25;
    TempWorkDir dir;
    QDir().mkpath(QStringLiteral("sounds"));
    ASSERT_TRUE(makeToneWav(dir.Path(QStringLiteral("sounds/wordis.wav")),
                            ToneFile{300, kPrompt, SinkRecorder::kRate}));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(makeToneWav(dir.Path(QStringLiteral("sounds/right%1.wav").arg(i)),
                                ToneFile{kPraiseTone, kToneSeconds}));
    WriteWorkDir(QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
                 {{QStringLiteral("lists/week1.lst"), "elephant\r\n"}}, {QStringLiteral("logs")});

    SoundOutput output;
    ASSERT_TRUE(output.HasDevice());
    // Not asked for anything before the test: the voice's first word, library and all, is made
    // while the prompt plays.
    Voice voice;

    const auto takeTest = [&]() -> std::optional<Recording> {
        WriteFile(QStringLiteral("logs/Sarah.log"), ""); // her log, empty again
        ScriptedHost host;
        const auto idle = [] { QCoreApplication::processEvents(); };
        host.soundOutput = [&output, idle](const QString& path, unsigned flags) {
            output.Play(path, flags, idle);
        };
        host.speechPreparer = [&voice](const QString& text) { voice.Prepare(text); };
        host.speechOutput = [&voice, &output, idle](const QString& text, unsigned flags) {
            voice.Speak(output, text, flags, idle);
        };
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        host.OnDialog([](QDialog& d) { PressOk(d); });
        host.OnDialog([](QDialog& dialog) {
            Wait(1200); // the whole word, before the praise cuts it
            Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("elephant"));
            PressOk(dialog);
        });
        host.OnDialog([](QDialog& d) { PressOk(d); });
        SinkRecorder recorder(QString::fromLatin1(kTestSink), dir.Path(QStringLiteral("take.wav")));
        if (!recorder.start())
            return std::nullopt;
        window.CmTakeTest();
        std::optional<Recording> take = recorder.stop();
        EXPECT_TRUE(host.ScriptDone());
        EXPECT_EQ(host.TextsSpoken(), QStringList({"elephant"}));
        return take;
    };
    std::optional<Recording> take;
    for (int attempt = 0; attempt < 3; ++attempt) {
        take = takeTest();
        ASSERT_TRUE(take.has_value());
        const std::vector<Tone> tones = findTones(*take);
        if (!tones.empty() && tones.front().dropout == 0)
            break;
        std::cerr << "note: the machine fell behind in this take; taking it again\n";
    }

    // What the voice made, and its own quiet before the first sound.
    const std::shared_ptr<const Speech> elephant = voice.Say(QStringLiteral("elephant"));
    ASSERT_FALSE(elephant->samples.empty());
    const Recording said = programSound(elephant->samples, elephant->rate);
    const std::optional<double> leadIn = firstSoundAfter(said, 0);
    ASSERT_TRUE(leadIn.has_value());

    // The prompt ends where its tone does, whatever became of its start.
    const std::vector<Tone> tones = findTones(*take);
    ASSERT_FALSE(tones.empty());
    EXPECT_NEAR(tones.front().freq, 300, 15);
    EXPECT_NEAR(tones.front().length(), kPrompt, 0.015);
    const double promptEnd = tones.front().end;
    const std::optional<double> voiced = firstSoundAfter(*take, promptEnd);
    ASSERT_TRUE(voiced.has_value()) << "nothing after the prompt";
    const double added = *voiced - *leadIn;
    std::cerr << "prompt heard for " << tones.front().length() * 1000 << " ms, voice lead-in "
              << *leadIn * 1000 << " ms, silence added " << added * 1000 << " ms\n";
    EXPECT_LT(added, 0.020);
    EXPECT_GT(added, -0.002); // nor over the prompt's end

    // The word heard is the word made, not some other sound: it matches the speech closely,
    // where another word does not.
    const double wordAt = promptEnd + added;
    const std::shared_ptr<const Speech> other = voice.Say(QStringLiteral("umbrella"));
    const double same = matchAt(*take, wordAt, said);
    const double different = matchAt(*take, wordAt, programSound(other->samples, other->rate));
    std::cerr << "match with the word " << same << ", with another word " << different << "\n";
    EXPECT_GT(same, 0.95);
    EXPECT_LT(different, 0.5);
    EXPECT_TRUE(ReadFile(QStringLiteral("logs/Sarah.log")).startsWith("Sarah week1 100 "));
}
