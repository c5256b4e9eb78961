// The list entry reader on any bytes: entries are never longer than 19
// characters and hold no line ends.
#include "listfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList entries = wl::SplitListEntries(bytes);
    for (const QString& entry : entries) {
        if (entry.size() > wl::kMaxEntryChars || entry.contains(u'\n') || entry.contains(u'\r'))
            std::abort();
    }
    return 0;
}
