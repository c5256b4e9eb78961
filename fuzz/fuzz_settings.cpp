// The settings reader on any bytes: no crash, no hang, values as the rules say.
#include "core/settings/settingsfile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const wl::Settings settings = wl::ParseSettings(buffer);
    // What is read is written back and reads the same again.
    QByteArray written = wl::SettingsFileText(settings);
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    const wl::Settings back = wl::ParseSettings(again);
    if (back.LogReset != settings.LogReset || back.BitmapOption != settings.BitmapOption)
        std::abort();
    return 0;
}
