// Reset on any bytes: the trimmed log holds exactly the newest entries that View
// saw before, no more than asked for.
#include "core/eventlog/logtrim.h"
#include "core/eventlog/logview.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The first byte chooses how many entries to keep, and the remaining bytes become the log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // With no bytes there is no first byte to read.
    if (size == 0)
        return 0;
    // Static, so one folder serves every input; the file is rewritten with each input.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fuzz.log"));
    // For example, byte 13 gives 13 % 10 = 3, minus 2, so 1 entry is kept. Values below zero check
    // that asking for fewer than none keeps nothing.
    const int keep = static_cast<int>(data[0] % 10) - 2; // -2 to 7
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    const std::optional<wl::LogView> before = wl::ReadLogView(path);
    if (!before)
        std::abort();
    if (wl::TrimLogFile(path, keep) != wl::TrimResult::Trimmed)
        std::abort();
    const std::optional<wl::LogView> after = wl::ReadLogView(path);
    if (!after)
        std::abort();
    // With keep -2 and 5 rows, 0 are kept; with keep 7 and 3 rows, all 3 are kept.
    const qsizetype kept = std::min<qsizetype>(std::max(keep, 0), before->rows.size());
    // Taking from size - kept onward gives exactly the last kept rows, in order.
    if (after->rows != before->rows.mid(before->rows.size() - kept))
        std::abort();
    return 0;
}
