// The view-log reader on any bytes: one tab-parted row of five fields per entry,
// and the average row forms for every log.
#include "core/eventlog/logview.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fuzz.log"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const std::optional<wl::LogView> view = wl::ReadLogView(path);
    if (!view || view->rows.size() != view->count)
        std::abort();
    for (const QString& row : view->rows) {
        if (row.count(u'\t') != 4)
            std::abort();
    }
    if (wl::AverageRow(QStringLiteral("Fuzz"), *view).isEmpty())
        std::abort();
    return 0;
}
