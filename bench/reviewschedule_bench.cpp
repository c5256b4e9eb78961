// Times the word report of a child with a long word record: the schedule derived from the
// asked words, the report's order and the due words, all as the program computes them.
//
//     ./reviewschedule_bench [runs]
//
// Each figure is printed as a row (benchrow.h) for scripts/bench.sh to gather into one table.
#include "benchrow.h"
#include "core/spelltest/reviewschedule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 5'000;

// `kWords` different words over a school year, each asked `rounds` times: about one in four
// missed now and then, so the schedule holds words in every state. Words of mixed case, as
// lists hold them.
std::vector<wl::AskedWord> Record(int rounds) {
    const QDate first(2025, 9, 1);
    std::vector<wl::AskedWord> events;
    events.reserve(static_cast<std::size_t>(kWords) * static_cast<std::size_t>(rounds));
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16U) & 0x7fffU;
    };
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < kWords; ++i) {
            const QString word =
                (i % 7 == 0 ? QStringLiteral("Word%1") : QStringLiteral("word%1")).arg(i);
            const int day = round * 60 + static_cast<int>(next() % 60U);
            const bool right = next() % 4U != 0;
            QStringList tries;
            if (!right)
                tries = {word.left(word.size() - 1), word};
            else
                tries = {word};
            events.push_back(
                {QDateTime(first.addDays(day), QTime(9 + i % 8, i % 60)), word, right, tries});
        }
    }
    return events;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QDate today(2026, 6, 1);
    std::printf("Review schedule benchmark, median of %d runs\n", runs);

    for (const int rounds : {1, 4}) {
        const std::vector<wl::AskedWord> record = Record(rounds);
        std::size_t shown = 0;
        QStringList due;
        const double report = wl::bench::MedianMilliseconds(runs, [&] {
            const wl::ReviewSchedule schedule(record);
            shown = schedule.ReportOrder(today).size();
            due = schedule.DueWords(today);
        });
        if (shown != static_cast<std::size_t>(kWords)) {
            std::printf("  report FAILED: %zu words, not %d\n", shown, kWords);
            return 1;
        }
        const wl::ReviewSchedule schedule(record);
        const auto dueCount = std::count_if(schedule.Words().begin(), schedule.Words().end(),
                                            [&](const wl::WordReview& review) {
                                                return review.StateOn(today) == wl::WordState::Due;
                                            });
        std::printf("  %zu record lines, %lld words due, %lld in the review\n", record.size(),
                    static_cast<long long>(dueCount), static_cast<long long>(due.size()));
        wl::bench::PrintRow("Word report, " + std::to_string(kWords) + " words asked " +
                                std::to_string(rounds) + "x (" + std::to_string(record.size()) +
                                " record lines)",
                            report, "ms", std::nullopt, "< 50 ms");
    }
    return 0;
}
