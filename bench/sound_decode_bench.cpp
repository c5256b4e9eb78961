// How long a large sound holds the program's thread: a wave file of 49 MB (44.1 kHz stereo,
// converted to the output's 48 kHz) is read and decoded beside it.
//  - the time the decode itself takes, on the thread that decodes;
//  - the time an asynchronous Play() of it holds the caller;
//  - the longest the caller goes without its idle call (a repaint, in the program) during a
//    synchronous Play() of it, decode included; the sound is cut off after a second.
//
//     eval "$(scripts/start-test-audio.sh)"; ./sound_decode_bench [runs]
//
// Each median is printed as a row (benchrow.h) for scripts/bench.sh, the spread as a note.

#include "benchrow.h"
#include "core/app/hostflags.h"
#include "sound/soundoutput.h"
#include "sound/wavedecode.h"
#include "support/audioanalysis.h"
#include "support/wavefixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace wl;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Spread(const char* what, const std::vector<double>& v) {
    std::printf("%s: min %.1f ms, max %.1f ms, %zu runs\n", what,
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()),
                v.size());
}

// A wave file of `bytes` bytes of 16-bit stereo at 44.1 kHz holding a quiet tone.
bool WriteLargeWave(const QString& path, qint64 bytes) {
    const auto dataBytes = quint32((bytes - 44) / 4 * 4);
    QByteArray wav = wl::test::PcmWaveHeader(44100, 2, dataBytes);
    wav.reserve(44 + qsizetype(dataBytes));
    for (quint32 i = 0; i < dataBytes / 4; ++i) {
        const auto s = quint16(qint16((i % 100) * 40 - 2000));
        wl::test::AppendLittleEndian16(wav, s);
        wl::test::AppendLittleEndian16(wav, s);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size() && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!wl::test::pulseReachable()) {
        std::fprintf(stderr, "no PulseAudio server: eval \"$(scripts/start-test-audio.sh)\"\n");
        return 1;
    }
    qputenv("PULSE_SINK", wl::test::kTestSink);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.wav"));
    if (!WriteLargeWave(path, qint64{49} * 1024 * 1024)) {
        std::fprintf(stderr, "could not write the sound\n");
        return 1;
    }
    SoundOutput sound(1000ms);
    if (!sound.HasDevice()) {
        std::fprintf(stderr, "no sound output opened\n");
        return 1;
    }

    std::vector<double> decode, asyncHold, syncGap;
    for (int run = 0; run < runs; ++run) {
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            const auto start = Clock::now();
            const QByteArray bytes = file.readAll();
            const bool decoded = DecodeWave(bytes, 48000).has_value();
            decode.push_back(Ms(Clock::now() - start));
            if (!decoded) {
                std::fprintf(stderr, "the sound did not decode\n");
                return 1;
            }
        }
        {
            const auto start = Clock::now();
            sound.Play(path, SND_ASYNC);
            asyncHold.push_back(Ms(Clock::now() - start));
            // Heard from its start, then cut by silence.
            sound.WaitUntilQuiet(3000);
            sound.Play({}, SND_ASYNC | SND_NODEFAULT);
        }
        {
            auto last = Clock::now();
            Clock::duration longest{};
            sound.Play(path, SND_SYNC, [&] {
                const auto now = Clock::now();
                longest = std::max(longest, now - last);
                last = now;
            });
            longest = std::max(longest, Clock::now() - last);
            syncGap.push_back(Ms(longest));
        }
    }

    std::printf("$");
    for (int i = 0; i < argc; ++i)
        std::printf(" %s", argv[i]);
    std::printf("\n");
    bench::PrintRow("sound: decoding a 49 MB wave file (off the program's thread)", Median(decode),
                    "ms", std::nullopt, "-");
    Spread("decode", decode);
    bench::PrintRow("sound: program's thread held by an asynchronous 49 MB sound",
                    Median(asyncHold), "ms", std::nullopt, "< 20 ms");
    Spread("asynchronous hold", asyncHold);
    bench::PrintRow("sound: longest wait between repaints in a synchronous 49 MB sound",
                    Median(syncGap), "ms", std::nullopt, "< 20 ms");
    Spread("longest wait between repaints", syncGap);
    return 0;
}
