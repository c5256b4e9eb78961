// Record Words, timed:
//  - from pressing Record (the capture started through PulseCapture) to the first captured
//    sample in the program's hands; the capture is polled every millisecond, where the dialog
//    polls every 50 ms. Twice: from the test server's sine source, which hands over the
//    first two seconds it renders at once, so the figure is the cost of connecting alone; and
//    from the null sink's monitor, which delivers as time passes, like a microphone, so the
//    figure includes the first fragment filling up;
//  - processing a 10 s take (trimming and normalising), beside one pass that only finds its
//    peak, and beside writing the same samples as a wave file to the page cache.
//
//     eval "$(scripts/start-test-audio.sh)"; ./record_bench [runs]
//
// Each median is printed as a row (benchrow.h) for scripts/bench.sh; the spread as a note.

#include "benchrow.h"
#include "sound/pulsecapture.h"
#include "sound/takeprocess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

QString pactl(const QStringList& args, bool& ok) {
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Milliseconds from starting a capture to its first sample; nothing when none came in 5 s.
std::optional<double> firstSample() {
    const auto start = Clock::now();
    wl::PulseCapture capture(wl::kRecordRate);
    std::vector<std::int16_t> samples;
    while (Clock::now() - start < std::chrono::seconds(5)) {
        if (capture.CurrentState() == wl::Capture::State::Failed) {
            std::fprintf(stderr, "capture failed: %s\n", qPrintable(capture.Failure()));
            return std::nullopt;
        }
        capture.TakeSamples(samples);
        if (!samples.empty())
            return ms(Clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

// A word-like take: a second of room noise, eight seconds of a warbling tone, a second of
// room noise.
std::vector<std::int16_t> tenSecondTake() {
    std::vector<std::int16_t> take(std::size_t(wl::kRecordRate) * wl::kMaxTakeSeconds);
    std::srand(7);
    for (std::size_t i = 0; i < take.size(); ++i) {
        const double t = double(i) / wl::kRecordRate;
        const double noise = (std::rand() % 101 - 50);
        const double voice =
            t >= 1 && t < 9 ? 12000 * std::sin(2 * std::numbers::pi * (300 + 50 * std::sin(t)) * t)
                            : 0;
        take[i] = std::int16_t(std::lround(voice + noise));
    }
    return take;
}

double medianOf(int runs, const std::function<void()>& work) {
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(ms(Clock::now() - start));
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    int status = 0;

    // Record to first sample, from the sine source of the test server.
    bool ok = false;
    const QString source = QStringLiteral("wordlark_sine_bench_%1").arg(app.applicationPid());
    const QString module =
        pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
               QStringLiteral("source_name=") + source, QStringLiteral("rate=22050"),
               QStringLiteral("frequency=440")},
              ok);
    if (!ok) {
        std::fprintf(stderr, "record_bench: no sine source (is the test sound server up?)\n");
        wl::bench::PrintRow("record: Record pressed to first captured sample (not run)", -1, "ms",
                            std::nullopt, "< 200 ms");
        status = 1;
    } else {
        const std::pair<QString, const char*> sources[] = {
            {source, "record: Record pressed to first sample, sine source"},
            {QStringLiteral("wordlark_null.monitor"),
             "record: Record pressed to first sample, real-time source"},
        };
        for (const auto& [name, what] : sources) {
            qputenv("PULSE_SOURCE", name.toUtf8());
            std::vector<double> times;
            for (int i = 0; i < runs; ++i) {
                if (const std::optional<double> t = firstSample())
                    times.push_back(*t);
            }
            if (times.empty()) {
                status = 1;
                continue;
            }
            std::sort(times.begin(), times.end());
            std::fprintf(stderr, "%s: %.1f to %.1f ms over %zu captures\n", what, times.front(),
                         times.back(), times.size());
            wl::bench::PrintRow(what, median(times), "ms", std::nullopt, "< 200 ms");
        }
        pactl({QStringLiteral("unload-module"), module}, ok);
    }

    // Processing a 10 s take.
    const std::vector<std::int16_t> take = tenSecondTake();
    std::size_t kept = 0;
    const double process =
        medianOf(runs, [&] { kept = wl::ProcessTake(take, wl::kRecordRate).samples.size(); });
    double peak = 0;
    const double scan = medianOf(runs, [&] { peak = wl::PeakDbfs(take.data(), take.size()); });
    std::fprintf(stderr, "kept %.2f s of 10 s; peak %.1f dBFS\n", double(kept) / wl::kRecordRate,
                 peak);
    wl::bench::PrintRow("record: trim and normalise a 10 s take", process, "ms",
                        wl::bench::Reference{"one pass finding its peak", scan}, "< 20 ms");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("word.wav"));
    const double save = medianOf(runs, [&] {
        if (!wl::SaveMonoWave(path, take, wl::kRecordRate))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    });
    wl::bench::PrintRow("record: write a 10 s take as a wave file (synced)", save, "ms",
                        std::nullopt, "-");
    return status;
}
