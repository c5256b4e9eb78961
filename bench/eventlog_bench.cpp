// Times View Event Log's reading of a long log and Reset Event Log's trim of a
// very long one, each beside `wc -l` on the same file in the same run. Each figure is printed
// as a row (benchrow.h) for scripts/bench.sh to gather into one table.
#include "benchrow.h"
#include "core/app/transferdata.h"
#include "core/eventlog/logfile.h"
#include "core/eventlog/logtrim.h"
#include "core/eventlog/logview.h"
#include "gui/eventlog/tviewlogdlg.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kRuns = 7;
constexpr int kViewEntries = 100'000;
constexpr int kResetLines = 1'000'000;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The median of kRuns runs; `prepare` runs untimed before each.
double Median(const std::function<void()>& work, const std::function<void()>& prepare = {}) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        if (prepare)
            prepare();
        times.push_back(Milliseconds(work));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double WcLines(const QString& path) {
    const QByteArray file = path.toLocal8Bit();
    char wc[] = "wc";
    char lines[] = "-l";
    char* argv[] = {wc, lines, const_cast<char*>(file.constData()), nullptr};
    return Median([&argv] {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (posix_spawnp(&child, "wc", &actions, nullptr, argv, environ) == 0)
            waitpid(child, nullptr, 0);
        posix_spawn_file_actions_destroy(&actions);
    });
}

// A log as the program writes it: one entry a line, times across the day.
void WriteLog(const QString& path, int entries) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    QByteArray block;
    const QDateTime start(QDate(1995, 3, 7), QTime(0, 0));
    for (int i = 0; i < entries; ++i) {
        block += wl::LogLine(i % 3 == 0 ? QStringLiteral("Christopher") : QStringLiteral("Sam"),
                             QStringLiteral("week1"), i % 101, start.addSecs(i * 97LL));
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Megabytes(const QString& path) {
    return QFileInfo(path).size() / 1e6;
}

// The size as the table shows it: "36.5 MB".
std::string MegabytesText(const QString& path) {
    return QString::number(Megabytes(path), 'f', 1).toStdString() + " MB";
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString master = dir.filePath(QStringLiteral("master.log"));
    const QString resetLog = dir.filePath(QStringLiteral("Sam.log"));
    const QString viewLog = dir.filePath(QStringLiteral("View.log"));
    WriteLog(master, kResetLines);
    WriteLog(viewLog, kViewEntries);

    std::printf("Event log benchmark, median of %d runs, files in the page cache\n", kRuns);

    // Reset first, so the peak memory it shows is its own.
    // A fresh copy for every run, written out first so that the trim's own sync
    // does not pay for it.
    const auto fresh = [&] {
        QFile::remove(resetLog);
        QFile::copy(master, resetLog);
        sync();
    };
    fresh();
    const double wcReset = WcLines(resetLog);
    const long peakBefore = PeakKilobytes();
    for (const int keep : {5, kResetLines / 2}) {
        bool trimmed = true;
        const double reset = Median(
            [&] {
                trimmed = trimmed && wl::TrimLogFile(resetLog, keep) == wl::TrimResult::Trimmed;
            },
            fresh);
        if (!trimmed)
            std::printf("  reset FAILED\n");
        wl::bench::PrintRow("Reset Event Log, " + std::to_string(kResetLines) + " lines (" +
                                MegabytesText(master) + ") keeping " + std::to_string(keep),
                            reset, "ms", wl::bench::Reference{"wc -l", wcReset},
                            keep == 5 ? "< 3" : "");
    }
    std::printf("peak memory grew by %ld kB over the resets\n", PeakKilobytes() - peakBefore);

    const double wcView = WcLines(viewLog);
    wl::TListBoxData rows;
    const double view = Median([&] {
        rows.Clear();
        const std::optional<wl::LogView> read = wl::ReadLogView(viewLog);
        if (!read)
            std::exit(1);
        for (const QString& row : read->rows)
            rows.AddString(row);
        rows.AddString(wl::EmptyLogRow);
        rows.AddString(wl::AverageRow(QStringLiteral("Sam"), *read));
    });
    wl::bench::PrintRow("View Event Log rows, " + std::to_string(kViewEntries) + " entries (" +
                            MegabytesText(viewLog) + ")",
                        view, "ms", wl::bench::Reference{"wc -l", wcView}, "");
    const double dialog = Median([&] { wl::TViewLogDlg shown(nullptr, rows); });
    std::printf("view-log dialog built with those %lld rows: %.1f ms\n",
                static_cast<long long>(rows.Strings().size()), dialog);
    return 0;
}
