// Record Words, opening: from OK in the list's setup to the Record Words dialog shown with
// every word's status, through the program's own command and a scripted host, for lists of
// 10,000 and 100,000 words (or the counts given).
//
//     ./record_open_bench [runs] [words...]
//
// The list's words come in pairs that share a sound name ("grandmother", "grandmothers");
// of the sound names, two in three have a recording of one second, every seventh of those in
// another letter case than the word's, and the rest have none. The recordings are hard
// links to one file, so the folder costs no room, while each is still a file of its own to
// look at. Each median is printed as a row (benchrow.h) for scripts/bench.sh; the spread as
// a note.

#include "benchrow.h"
#include "sound/takeprocess.h"
#include "support/scriptedhost.h"
#include "support/windowrun.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Eight letters that count up from "aaaaaaaa".
QString Letters(int n) {
    QString word(8, u'a');
    for (int i = 7; i >= 0 && n > 0; --i, n /= 26)
        word[i] = QChar(u'a' + n % 26);
    return word;
}

// The working directory for a list of `count` words, made in the current directory.
bool MakeWorkDir(int count) {
    using namespace wl::test;
    const QString take = QStringLiteral("take.wav");
    std::vector<std::int16_t> second(wl::kRecordRate);
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = std::int16_t(std::lround(8000 * std::sin(double(i) * 0.07)));
    if (!wl::SaveMonoWave(take, second, wl::kRecordRate))
        return false;
    WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("big")), {},
                 {QStringLiteral("sounds"), QStringLiteral("lists"), QStringLiteral("logs")});
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        const QString name = Letters(i / 2);
        list += (i % 2 == 0 ? name : name + u's').toUtf8() + "\r\n";
        if (i % 2 != 0 || (i / 2) % 3 == 2)
            continue;
        const QString file = (i / 2) % 7 == 0 ? name.toUpper() + QStringLiteral(".WAV")
                                              : name + QStringLiteral(".wav");
        if (::link("take.wav", QFile::encodeName(QStringLiteral("sounds/") + file).constData()) !=
            0)
            return false;
    }
    QFile out(QStringLiteral("lists/big.lst"));
    return out.open(QIODevice::WriteOnly) && out.write(list) == list.size() && out.flush();
}

// Milliseconds from the setup's OK to Record Words shown.
double OpenOnce() {
    wl::test::ScriptedHost host;
    const std::unique_ptr<wl::TSpellWindow> window = wl::test::StartWindow(host);
    Clock::time_point ok;
    Clock::time_point shown;
    host.OnDialog([&ok](QDialog& setup) {
        setup.accept();
        ok = Clock::now();
    });
    host.OnDialog([&shown](QDialog& record) {
        shown = Clock::now();
        record.reject();
    });
    window->CmRecordWords();
    return std::chrono::duration<double, std::milli>(shown - ok).count();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::max(1, std::atoi(argv[i])));
    if (counts.empty())
        counts = {10'000, 100'000};
    int status = 0;
    for (const int count : counts) {
        const wl::test::TempWorkDir dir;
        if (!MakeWorkDir(count)) {
            std::fprintf(stderr, "record_open_bench: could not make the files\n");
            status = 1;
            continue;
        }
        std::vector<double> times;
        times.reserve(std::size_t(runs));
        for (int i = 0; i < runs; ++i)
            times.push_back(OpenOnce());
        std::sort(times.begin(), times.end());
        const double median = times.size() % 2 != 0
                                  ? times[times.size() / 2]
                                  : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
        std::fprintf(stderr, "%d words: %.1f to %.1f ms over %zu opens\n", count, times.front(),
                     times.back(), times.size());
        const bool large = count >= 100'000;
        wl::bench::PrintRow("record: open Record Words on " + std::to_string(count) + " words",
                            median, "ms", std::nullopt, large ? "< 2000 ms" : "< 200 ms");
    }
    return status;
}
