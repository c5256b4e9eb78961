// Times a child's word report from the record on disk: the file read and parsed, the child's
// lines kept, the schedule derived and the report's rows made, as Words does it.
//
//     ./wordreport_bench [runs]
//
// Each figure is printed as a row (benchrow.h) for scripts/bench.sh to gather into one table.
// The file is read again on each run, from the page cache as a second look at a report is.
#include "benchrow.h"
#include "core/eventlog/wordrecord.h"
#include "core/spelltest/wordhistory.h"
#include "core/spelltest/wordreport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 5'000;

// A child's `kWords` words over a school year, each asked `rounds` times, about one in four
// missed with two wrong tries; and a classmate whose name shares the file, with a tenth as
// many lines, which the report must pass over.
QList<wl::WordRecordLine> Record(int rounds) {
    const QDate first(2025, 9, 1);
    QList<wl::WordRecordLine> lines;
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16U) & 0x7fffU;
    };
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < kWords; ++i) {
            const bool classmate = i % 10 == 0;
            const QString word =
                (i % 7 == 0 ? QStringLiteral("Word%1") : QStringLiteral("word%1")).arg(i);
            const int day = round * 60 + static_cast<int>(next() % 60U);
            const bool right = next() % 4U != 0;
            const QStringList tries =
                right ? QStringList{word}
                      : QStringList{word.left(word.size() - 1), word + QStringLiteral("e"), word};
            const QDateTime when(first.addDays(day), QTime(9 + i % 8, i % 60));
            lines.append({when, QStringLiteral("Samantha Jones"), wl::RoundKind::Test,
                          QStringLiteral("WEEK%1").arg(i % 30), word, right, tries});
            if (classmate) {
                lines.append({when, QStringLiteral("Samantha Brown"), wl::RoundKind::Test,
                              QStringLiteral("WEEK1"), word, !right, tries});
            }
        }
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::printf("  report FAILED: no temporary folder\n");
        return 1;
    }
    const QString logs = dir.path() + QStringLiteral("/");
    const QString user = QStringLiteral("Samantha Jones");
    const QString path = wl::WordRecordPath(logs, user);
    const QDate today(2026, 6, 1);
    std::printf("Word report benchmark, median of %d runs\n", runs);

    // 5,000 words recorded once each: a year of tests of twenty words. Then each asked four
    // times, as a record of several years would hold them.
    for (const int rounds : {1, 4}) {
        const QList<wl::WordRecordLine> record = Record(rounds);
        QFile::remove(path);
        if (wl::AppendWordRecord(path, record) != wl::AppendResult::Written) {
            std::printf("  report FAILED: the record could not be written\n");
            return 1;
        }
        std::size_t rows = 0;
        const double report = wl::bench::MedianMilliseconds(runs, [&] {
            const wl::WordHistory history = wl::ReadWordHistory(logs, user);
            const wl::WordReport words(history.schedule, today);
            rows = words.Rows().size();
        });
        if (rows != static_cast<std::size_t>(kWords)) {
            std::printf("  report FAILED: %zu rows, not %d\n", rows, kWords);
            return 1;
        }
        std::printf("  %lld record lines, %lld KB on disk\n", static_cast<long long>(record.size()),
                    static_cast<long long>(QFileInfo(path).size() / 1024));
        wl::bench::PrintRow("Word report from the record on disk, " + std::to_string(kWords) +
                                " words asked " + std::to_string(rounds) + "x (" +
                                std::to_string(record.size()) + " record lines)",
                            report, "ms", std::nullopt, "< 50 ms");
    }
    return 0;
}
