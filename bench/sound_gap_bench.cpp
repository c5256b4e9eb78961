// How long a child waits on the sound path, measured on what really reaches the sound server:
//  - the silence the program adds between a prompt played to its end (SND_SYNC) and the word
//    played after it, with the silence inside the two files taken off;
//  - the time from Play() of a praise sound to its first sample reaching the sink.
// Both go through SoundOutput into the test null sink while its monitor is recorded.
//
//     eval "$(scripts/start-test-audio.sh)"; ./sound_gap_bench [runs]
//
// The second figure needs the clock tied to the recording. The recorder watches the file
// parecord writes grow: every sample is written after it reached the sink, so the earliest
// moment each position was seen bounds when the recording's start reached the sink, and the
// tightest of those bounds over the whole take is used (SinkRecorder::positionAt). The figure
// is therefore an upper bound: it includes what is left of the recorder's own delay. It ends
// where the server takes the sample; a sound card adds its own buffer after that, which is not
// the program's doing.
//
// Each median is printed as a row (benchrow.h) for scripts/bench.sh to gather into one table,
// its spread as a note.

#include "benchrow.h"
#include "core/app/hostflags.h"
#include "sound/soundoutput.h"
#include "support/audioanalysis.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace wl;
using namespace wl::test;

struct Silence {
    double before = 0;
    double after = 0;
};

// The quiet at either end of a fixture, found the way the recordings are read.
std::optional<Silence> silenceIn(const QString& path) {
    const std::optional<Recording> r = readWav(path);
    if (!r)
        return std::nullopt;
    const std::vector<Span> spans = soundSpans(*r);
    if (spans.empty())
        return std::nullopt;
    return Silence{spans.front().start, r->seconds() - spans.back().end};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A child's wait is short enough below this.
constexpr const char* kGoal = "< 20 ms";

void report(const char* what, const std::vector<double>& ms) {
    const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
    bench::PrintRow(std::string("sound: ") + what, median(ms), "ms", std::nullopt, kGoal);
    std::printf("%s: min %.2f ms, max %.2f ms, %zu runs\n", what, *lo, *hi, ms.size());
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (!pulseReachable()) {
        std::fprintf(stderr, "no PulseAudio server: eval \"$(scripts/start-test-audio.sh)\"\n");
        return 1;
    }
    qputenv("PULSE_SINK", kTestSink);

    QTemporaryDir dir;
    const QString prompt = dir.filePath("prompt.wav"), word = dir.filePath("word.wav"),
                  praise = dir.filePath("praise.wav");
    if (!dir.isValid() || !makeToneWav(prompt, {440, 0.4, 22050, 16, 1, 0.03, 0.04}) ||
        !makeToneWav(word, {660, 0.35, 16000, 16, 1, 0.02, 0.03}) ||
        !makeToneWav(praise, {990, 0.25, 44100, 16, 2, 0.01, 0.02})) {
        std::fprintf(stderr, "could not make the sounds (is sox installed?)\n");
        return 1;
    }
    const auto promptSilence = silenceIn(prompt), wordSilence = silenceIn(word),
               praiseSilence = silenceIn(praise);
    if (!promptSilence || !wordSilence || !praiseSilence)
        return 1;

    SoundOutput sound;
    if (!sound.HasDevice()) {
        std::fprintf(stderr, "no sound output opened\n");
        return 1;
    }

    std::vector<double> gaps, latencies;
    for (int run = 0; run < runs; ++run) {
        SinkRecorder recorder(kTestSink, dir.filePath(QString("take%1.wav").arg(run)));
        if (!recorder.start()) {
            std::fprintf(stderr, "parecord did not start\n");
            return 1;
        }
        sound.Play(prompt, SND_SYNC);
        sound.Play(word, SND_ASYNC);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        // the output is idle again, as when a child has just typed the right answer
        const auto okPressed = SinkRecorder::Clock::now();
        sound.Play(praise, SND_ASYNC);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::optional<Recording> take = recorder.stop();
        const std::optional<double> pressedAt = recorder.positionAt(okPressed);

        const std::vector<Tone> tones = take ? findTones(*take) : std::vector<Tone>{};
        if (tones.size() != 3 || !pressedAt) {
            std::fprintf(stderr, "run %d: expected 3 sounds in the recording, found %zu:", run,
                         tones.size());
            for (const Tone& t : tones)
                std::fprintf(stderr, " %.0f Hz %.0f ms", t.freq, t.length() * 1000);
            std::fprintf(stderr, "\n");
            return 1;
        }
        gaps.push_back(
            (tones[1].start - tones[0].end - promptSilence->after - wordSilence->before) * 1000);
        latencies.push_back((tones[2].start - praiseSilence->before - *pressedAt) * 1000);
    }

    std::printf("$");
    for (int i = 0; i < argc; ++i)
        std::printf(" %s", argv[i]);
    std::printf("\n");
    report("silence added between prompt and word", gaps);
    report("Play() to praise reaching the sink (bound)", latencies);
    return 0;
}
