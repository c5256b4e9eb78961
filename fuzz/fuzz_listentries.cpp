// The list entry reader on any bytes: entries are never longer than 19
// characters and hold no line ends, and each entry's bytes are what it reads as,
// so an entry left as it was is written back as it stood.
#include "core/lists/listfile.h"

#include <QStringDecoder>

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
    // The texts alone are read by a quicker path that must cut exactly as the full reader.
    const QList<wl::ListEntry> read = wl::SplitListFile(bytes);
    if (read.size() != entries.size())
        std::abort();
    QByteArray written;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const wl::ListEntry& entry = read.at(i);
        if (entry.text != entries.at(i) || entry.bytes.contains('\n') || entry.bytes.contains('\r'))
            std::abort();
        QByteArrayView body = entry.bytes;
        if (i == 0 && body.startsWith("\xef\xbb\xbf"))
            body = body.sliced(3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        if (QString(utf8(body)) != entry.text && QString::fromLatin1(body) != entry.text)
            std::abort();
        written += entry.bytes + "\r\n";
    }
    if (wl::ListFileText(entries, read) != written)
        std::abort();
    return 0;
}
