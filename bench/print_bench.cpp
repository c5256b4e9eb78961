// Times the printed pages of a long event log: the whole PDF file, and one page of the
// preview, which is drawn while the user waits for the preview to open; and a log of
// years saved as PDF, with the longest wait between two steps of its progress, which is
// how long the window can go unpainted and Cancel untaken. Each figure is printed as a
// row (benchrow.h) for scripts/bench.sh to gather into one table.
#include "benchrow.h"
#include "core/eventlog/logview.h"
#include "print/eventlogdocument.h"
#include "print/pagedocument.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kEntries = 10'000;
constexpr int kYearsEntries = 200'000;
constexpr int kPreviewWidth = 460;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i)
        times.push_back(Milliseconds(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

wl::EventLogDocument LogOf(int count) {
    QList<wl::LogRowFields> entries;
    wl::LogView view;
    for (int i = 0; i < count; ++i) {
        const int score = (i * 7) % 101;
        entries.append({QStringLiteral("Sam"), QStringLiteral("week%1").arg(i % 6), score,
                        QStringLiteral("%1/%2/1995").arg(1 + i % 12).arg(1 + i % 28),
                        QStringLiteral("9:05 a.m.")});
        view.sum += score;
        ++view.count;
    }
    return wl::EventLogDocument(QStringLiteral("Sam"), entries,
                                wl::AverageRow(QStringLiteral("Sam"), view));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    const wl::EventLogDocument document = LogOf(kEntries);
    const QPageLayout layout = wl::DefaultPageLayout();
    const int pages = wl::PageCount(document, layout);
    std::printf("Print benchmark, median of %d runs: %d log entries on %d pages\n", kRuns, kEntries,
                pages);

    const QString path = dir.filePath(QStringLiteral("Sam.pdf"));
    const double pdf = Median([&] {
        if (!wl::WritePdf(document, layout, path).isEmpty())
            std::exit(1);
    });
    const double preview = Median([&] {
        const QImage page = wl::PageImage(document, layout, 0, kPreviewWidth);
        if (page.isNull())
            std::exit(1);
    });
    wl::bench::PrintRow("Print Event Log as PDF, " + std::to_string(kEntries) + " entries (" +
                            std::to_string(pages) + " pages)",
                        pdf, "ms", std::nullopt, "-");
    wl::bench::PrintRow("Print preview, one page of that log", preview, "ms", std::nullopt,
                        "< 50 ms");

    // Once, as a person saving a log of years would wait for it.
    const wl::EventLogDocument years = LogOf(kYearsEntries);
    const int yearsPages = wl::PageCount(years, layout);
    double longestStep = 0;
    int longestAt = 0;
    auto last = std::chrono::steady_clock::now();
    const QString yearsPath = dir.filePath(QStringLiteral("years.pdf"));
    const double yearsPdf = Milliseconds([&] {
        const wl::PdfWrite written = wl::WritePdf(years, layout, yearsPath, [&](int done, int) {
            const auto now = std::chrono::steady_clock::now();
            const double gap = std::chrono::duration<double, std::milli>(now - last).count();
            if (gap > longestStep) {
                longestStep = gap;
                longestAt = done;
            }
            last = now;
            return true;
        });
        if (written.status != wl::PdfWrite::Written)
            std::exit(1);
    });
    const double megabytes = double(QFileInfo(yearsPath).size()) / (1024 * 1024);
    wl::bench::PrintRow("Save as PDF, " + std::to_string(kYearsEntries) + " entries (" +
                            std::to_string(yearsPages) + " pages, " +
                            std::to_string(int(megabytes)) + " MB)",
                        yearsPdf, "ms", std::nullopt, "-");
    std::printf("The longest wait between progress steps ends at page %d of %d\n", longestAt,
                yearsPages);
    wl::bench::PrintRow("Save as PDF, longest wait between progress steps", longestStep, "ms",
                        std::nullopt, "< 100 ms");
    return 0;
}
