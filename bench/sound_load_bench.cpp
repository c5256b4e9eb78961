// How much the sound path withstands, measured on what really reaches the sound server:
//  - the longest stall of the program that leaves no hole in a sound playing (the thread that
//    feeds the server held for a while; each length taken twice);
//  - holes heard in whole spelling tests, each sound a tone of its own pitch, played while two
//    busy processes compete for the processor: a dropout inside a sound, or a sound missing,
//    cut or out of order;
//  - in the same tests, the time from OK of a right answer to its praise reaching the sink.
//
//     eval "$(scripts/start-test-audio.sh)"; QT_QPA_PLATFORM=offscreen ./sound_load_bench [tests]
//
// Each figure is printed as a row (benchrow.h) for scripts/bench.sh to gather into one table.

#include "benchrow.h"
#include "core/app/hostflags.h"
#include "sound/soundoutput.h"
#include "support/audioanalysis.h"
#include "support/scriptedhost.h"
#include "support/tonesounds.h"
#include "support/windowrun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The longest stall, of those tried in turn, that left every take whole.
int LongestStall(SoundOutput& sound, const QTemporaryDir& dir) {
    constexpr double seconds = 3.0;
    const QString tone = dir.filePath("stall.wav");
    if (!makeToneWav(tone, {523, seconds, 22050, 16, 1}))
        return -1;
    int longest = 0;
    for (const int stall : {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600}) {
        for (int take = 0; take < 2; ++take) {
            SinkRecorder recorder(kTestSink, dir.filePath(QString("stall%1.wav").arg(stall)));
            if (!recorder.start())
                return -1;
            sound.Play(tone, SND_ASYNC);
            std::this_thread::sleep_for(1000ms);
            sound.StallFeeder(std::chrono::milliseconds(stall));
            std::this_thread::sleep_for(std::chrono::milliseconds(int(seconds * 1000)));
            const std::optional<Recording> r = recorder.stop();
            const std::vector<Tone> tones = r ? findTones(*r) : std::vector<Tone>{};
            const bool whole = tones.size() == 1 && tones[0].dropout == 0 &&
                               std::abs(tones[0].length() - seconds) < 0.005;
            std::printf("stall %d ms, take %d:%s%s\n", stall, take + 1,
                        describeTones(tones).c_str(), whole ? "" : "  <- hole");
            if (!whole)
                return longest;
        }
        longest = stall;
    }
    return longest;
}

// Two processes that keep both cores busy, stopped when this goes.
class BusyProcesses {
public:
    BusyProcesses() {
        for (pid_t& pid : pids_) {
            pid = fork();
            if (pid == 0) {
                // arithmetic and memory traffic, as a compiler gives
                std::vector<unsigned> block(1 << 20);
                for (unsigned i = 0;; ++i)
                    block[(i * 2654435761u) % block.size()] += i;
            }
        }
    }
    ~BusyProcesses() {
        for (const pid_t pid : pids_) {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    BusyProcesses(const BusyProcesses&) = delete;
    BusyProcesses& operator=(const BusyProcesses&) = delete;

private:
    pid_t pids_[2] = {-1, -1};
};

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct TestResult {
    int holes = 0;
    std::vector<double> praiseMs;
};

// One whole test, as a child who hears each word out before typing takes it.
std::optional<TestResult> WholeTest(SoundOutput& output, const QString& takePath) {
    QFile::remove(QStringLiteral("logs/Sarah.log"));
    ScriptedHost host;
    std::vector<std::pair<QString, SinkRecorder::Clock::time_point>> plays;
    host.soundOutput = [&output, &plays](const QString& path, unsigned flags) {
        plays.emplace_back(QFileInfo(path).fileName(), SinkRecorder::Clock::now());
        output.Play(path, flags, [] { QCoreApplication::processEvents(); });
    };
    std::vector<SinkRecorder::Clock::time_point> rightAt;
    const auto answer = [&rightAt](const QString& text, bool right) {
        return [&rightAt, text, right](QDialog& dialog) {
            // The prompt and the word are heard out first, so a sound cut short is a fault.
            Wait(800);
            Control<QLineEdit>(dialog, "answerEdit").setText(text);
            if (right)
                rightAt.push_back(SinkRecorder::Clock::now());
            PressOk(dialog);
        };
    };
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.RefreshCatalogue();
    host.OnDialog([](QDialog& d) { PressOk(d); });
    host.AnswerMessageBox(IDYES); // Sarah, whose log each run starts again, as a new child
    host.OnDialog(answer(QStringLiteral("cat"), true));
    host.OnDialog(answer(QStringLiteral("dg"), false));
    host.OnDialog(answer(QStringLiteral("dog"), true));
    for (int i = 0; i < 3; ++i)
        host.OnDialog(answer(QStringLiteral("brd"), false));
    host.OnDialog([](QDialog& d) {
        Wait(500); // the fanfare plays under the score
        PressOk(d);
    });
    SinkRecorder recorder(QString::fromLatin1(kTestSink), takePath);
    if (!recorder.start())
        return std::nullopt;
    window.CmTakeTest();
    Wait(400); // the fanfare's end
    const std::optional<Recording> take = recorder.stop();
    if (!take || !host.ScriptDone())
        return std::nullopt;

    const std::vector<double> expected = ToneTestSequence();
    const std::vector<Tone> tones = findTones(*take);
    TestResult result;
    for (const Tone& t : tones)
        if (t.dropout > 0 || std::abs(t.length() - kToneSeconds) > 0.015)
            ++result.holes;
    if (tones.size() != expected.size()) {
        result.holes +=
            int(std::max(tones.size(), expected.size()) - std::min(tones.size(), expected.size()));
    } else {
        for (std::size_t i = 0; i < tones.size(); ++i)
            if (std::abs(tones[i].freq - expected[i]) > expected[i] * 0.05)
                ++result.holes;
        // the praise tones are the 3rd and the 9th
        const std::size_t praise[] = {2, 8};
        for (std::size_t k = 0; k < rightAt.size() && k < 2; ++k) {
            if (const std::optional<double> at = recorder.positionAt(rightAt[k]))
                result.praiseMs.push_back((tones[praise[k]].start - *at) * 1000);
        }
    }
    if (result.holes > 0) {
        std::printf("holes:%s\nplayed:", describeTones(tones).c_str());
        for (const auto& [name, at] : plays)
            std::printf(" %s at %.3f", qPrintable(name), recorder.positionAt(at).value_or(-1));
        std::printf("\n");
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int tests = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (!pulseReachable()) {
        std::fprintf(stderr, "no PulseAudio server: eval \"$(scripts/start-test-audio.sh)\"\n");
        return 1;
    }
    qputenv("PULSE_SINK", kTestSink);
    SoundOutput sound;
    if (!sound.HasDevice()) {
        std::fprintf(stderr, "no sound output opened\n");
        return 1;
    }

    TempWorkDir dir;
    QTemporaryDir scratch;
    const int longest = LongestStall(sound, scratch);
    if (longest < 0) {
        std::fprintf(stderr, "could not record the stalls\n");
        return 1;
    }

    QDir().mkpath(QStringLiteral("sounds"));
    if (!MakeToneSounds(QStringLiteral("sounds/"))) {
        std::fprintf(stderr, "could not make the sounds (is sox installed?)\n");
        return 1;
    }
    WriteWorkDir(QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
                 {{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\nbird\r\n"}},
                 {QStringLiteral("logs")});

    int holes = 0;
    std::vector<double> praise;
    {
        const BusyProcesses busy;
        for (int t = 0; t < tests; ++t) {
            const std::optional<TestResult> r =
                WholeTest(sound, scratch.filePath(QString("test%1.wav").arg(t)));
            if (!r) {
                std::fprintf(stderr, "test %d: no recording\n", t + 1);
                return 1;
            }
            holes += r->holes;
            praise.insert(praise.end(), r->praiseMs.begin(), r->praiseMs.end());
        }
    }

    std::printf("$");
    for (int i = 0; i < argc; ++i)
        std::printf(" %s", argv[i]);
    std::printf("\n");
    bench::PrintRow("sound: longest stall leaving no hole", double(longest), "ms", std::nullopt,
                    ">= 100 ms");
    bench::PrintRow("sound: holes in " + std::to_string(tests) + " whole tests, 2 busy processes",
                    double(holes), "holes", std::nullopt, "0 holes");
    bench::PrintRow("sound: OK of a right answer to its praise reaching the sink (bound, busy)",
                    median(praise), "ms", std::nullopt, "< 20 ms");
    if (!praise.empty())
        std::printf("praise: min %.2f ms, max %.2f ms, %zu answers\n",
                    *std::min_element(praise.begin(), praise.end()),
                    *std::max_element(praise.begin(), praise.end()), praise.size());
    return 0;
}
