// The voice for words with no recording, measured on what reaches the sound server:
//  - the silence between the end of the prompt (SND_SYNC) and the first voiced sample of the
//    word the voice says after it, less the voice's own lead-in (the quiet at the start of the
//    speech as the synthesiser made it), with the word made while the prompt plays, as a test
//    does: the program's own addition, which should be none;
//  - how long the synthesiser takes to make a word, once loaded, and the first word, which
//    loads the library and its voice data.
// The speech goes through SoundOutput into the test null sink while its monitor is recorded.
//
//     eval "$(scripts/start-test-audio.sh)"; ./voice_bench [runs]
//
// Each median is printed as a row (benchrow.h) for scripts/bench.sh, its spread as a note.

#include "benchrow.h"
#include "core/app/hostflags.h"
#include "sound/soundoutput.h"
#include "sound/voice.h"
#include "support/audioanalysis.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace wl;
using namespace wl::test;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void note(const char* what, const std::vector<double>& ms) {
    const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
    std::printf("%s: min %.2f ms, max %.2f ms, %zu runs\n", what, *lo, *hi, ms.size());
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Words of a spelling list: different lengths, and first sounds that the voice starts at once
// or after a stop's closure.
const char* const kWords[] = {
    "elephant", "cat",      "the",      "bicycle", "ice cream", "should",    "yesterday", "apple",
    "pretty",   "zoo",      "because",  "friend",  "beautiful", "necessary", "island",    "knight",
    "rhythm",   "separate", "daughter", "quiet",   "giraffe",   "umbrella",  "thought",   "whistle",
    "library",  "answer",   "castle",   "garden",  "monkey",    "sandwich",  "wednesday", "piano",
};
constexpr int kSynthesised = 20;

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 10) : 10;
    if (!pulseReachable()) {
        std::fprintf(stderr, "no PulseAudio server: eval \"$(scripts/start-test-audio.sh)\"\n");
        return 1;
    }
    qputenv("PULSE_SINK", kTestSink);

    QTemporaryDir dir;
    const QString prompt = dir.filePath("prompt.wav");
    if (!dir.isValid() || !makeToneWav(prompt, {440, 0.4, SinkRecorder::kRate})) {
        std::fprintf(stderr, "could not make the prompt (is sox installed?)\n");
        return 1;
    }
    SoundOutput sound;
    if (!sound.HasDevice()) {
        std::fprintf(stderr, "no sound output opened\n");
        return 1;
    }

    Voice voice;
    const auto loading = Clock::now();
    if (voice.Say(QStringLiteral("hello"))->samples.empty()) {
        std::fprintf(stderr, "no voice: is libespeak-ng1 with espeak-ng-data installed?\n");
        return 1;
    }
    const double firstWord = msSince(loading);

    std::vector<double> making;
    for (int i = 0; i < kSynthesised; ++i) {
        const auto start = Clock::now();
        voice.Say(QString::fromLatin1(kWords[i]));
        making.push_back(msSince(start));
    }

    // Words not made yet, so each is made while its prompt plays.
    std::vector<double> added;
    for (int run = 0; run < runs; ++run) {
        const QString word = QString::fromLatin1(kWords[kSynthesised + run]);
        SinkRecorder recorder(kTestSink, dir.filePath(QString("take%1.wav").arg(run)));
        if (!recorder.start()) {
            std::fprintf(stderr, "parecord did not start\n");
            return 1;
        }
        voice.Prepare(word);
        sound.Play(prompt, SND_SYNC);
        voice.Speak(sound, word, SND_ASYNC);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        const std::optional<Recording> take = recorder.stop();

        const std::shared_ptr<const Speech> speech = voice.Say(word);
        const std::optional<double> leadIn =
            firstSoundAfter(programSound(speech->samples, speech->rate), 0);
        const std::vector<Tone> tones = take ? findTones(*take) : std::vector<Tone>{};
        const std::optional<double> voiced =
            tones.empty() ? std::nullopt : firstSoundAfter(*take, tones.front().end);
        if (!leadIn || !voiced || tones.front().dropout > 0) {
            std::fprintf(stderr, "run %d (%s): no prompt or no word in the recording\n", run,
                         qPrintable(word));
            return 1;
        }
        added.push_back((*voiced - *leadIn) * 1000);
        std::printf("%-10s lead-in %5.2f ms, silence added %5.2f ms\n", qPrintable(word),
                    *leadIn * 1000, added.back());
    }

    std::printf("$");
    for (int i = 0; i < argc; ++i)
        std::printf(" %s", argv[i]);
    std::printf("\n");
    bench::PrintRow("voice: silence added between prompt and spoken word, less its lead-in",
                    median(added), "ms", std::nullopt, "< 20 ms");
    note("silence added", added);
    bench::PrintRow("voice: making a word (median of 20)", median(making), "ms", std::nullopt, "-");
    note("making a word", making);
    bench::PrintRow("voice: first word, loading espeak-ng and its voice", firstWord, "ms",
                    std::nullopt, "-");
    return 0;
}
