// The voice itself, without an output: needs libespeak-ng and its English voice installed, as
// scripts/install-deps.sh does.
#include "sound/voice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace wl;

namespace {

double Seconds(const Speech& speech) {
    return speech.rate > 0 ? double(speech.samples.size()) / speech.rate : 0;
}

// The share of samples louder than a twentieth of full scale.
double LoudShare(const Speech& speech) {
    if (speech.samples.empty())
        return 0;
    const auto loud = std::count_if(speech.samples.begin(), speech.samples.end(),
                                    [](std::int16_t s) { return std::abs(int(s)) > 1638; });
    return double(loud) / double(speech.samples.size());
}

} // namespace

TEST(Voice, SaysAWordAsSpeechOfAPlausibleLength) {
    Voice voice;
    const std::shared_ptr<const Speech> elephant = voice.Say(QStringLiteral("elephant"));
    ASSERT_NE(elephant, nullptr);
    ASSERT_FALSE(elephant->samples.empty())
        << "no voice: is libespeak-ng1 with espeak-ng-data installed?";
    EXPECT_GT(elephant->rate, 8000);
    EXPECT_GE(Seconds(*elephant), 0.3);
    EXPECT_LE(Seconds(*elephant), 2.0);
    const auto [lo, hi] = std::minmax_element(elephant->samples.begin(), elephant->samples.end());
    EXPECT_GT(std::max(-int(*lo), int(*hi)), 8000) << "the peak is too quiet to be speech";
    EXPECT_GT(LoudShare(*elephant), 0.2) << "mostly silence";
}

TEST(Voice, WordsMadeAheadAreTheOnesSaidAndAreKept) {
    Voice voice;
    voice.Prepare(QStringLiteral("hippopotamus"));
    voice.Prepare(QStringLiteral("cat"));
    const std::shared_ptr<const Speech> cat = voice.Say(QStringLiteral("cat"));
    const std::shared_ptr<const Speech> hippo = voice.Say(QStringLiteral("hippopotamus"));
    ASSERT_FALSE(cat->samples.empty());
    ASSERT_FALSE(hippo->samples.empty());
    // Each word its own speech: the long word takes longer to say.
    EXPECT_GT(Seconds(*hippo), Seconds(*cat) + 0.2);
    // Asked again, the word is the speech already made, not made anew.
    EXPECT_EQ(voice.Say(QStringLiteral("cat")), cat);
    // Every voice of the program shares the one synthesiser and what it made.
    Voice other;
    EXPECT_EQ(other.Say(QStringLiteral("hippopotamus")), hippo);
}

// The synthesiser is the process's one, so each case runs in a process of its own, which
// says by its exit code whether every word was silent and nothing reached stdout; the check
// of stderr is the death test's own.
namespace {

[[noreturn]] void SayInAProcessOfItsOwn(const Voice::Source& source) {
    testing::internal::CaptureStdout();
    Voice voice(source);
    voice.Prepare(QStringLiteral("elephant"));
    const bool silent = voice.Say(QStringLiteral("elephant"))->samples.empty() &&
                        voice.Say(QStringLiteral("giraffe"))->samples.empty();
    const bool quiet = testing::internal::GetCapturedStdout().empty();
    std::exit(silent && quiet ? 0 : 1);
}

} // namespace

TEST(VoiceDeathTest, WithoutTheLibraryOrItsDataEveryWordIsSilentAndNothingIsPrinted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir noData; // a folder with no espeak-ng-data in it
    ASSERT_TRUE(noData.isValid());
    struct Case {
        const char* name;
        Voice::Source source;
        int exitCode; // 0: silent and nothing printed
    };
    const Case cases[] = {
        {"no library", {"libespeak-ng-not-installed.so.1", {}}, 0},
        {"no voice data", {{}, noData.path().toStdString()}, 0},
        {"the installed voice, which speaks", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(SayInAProcessOfItsOwn(c.source), testing::ExitedWithCode(c.exitCode), "^$");
    }
}
