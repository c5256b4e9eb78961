#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace wl::test {

// A wave file the decoder reads, as bytes: `ms` milliseconds of a 440 Hz tone, 16-bit mono
// PCM at 22050 Hz. Zero milliseconds make a well-formed file with no sound in it.
inline QByteArray ToneWave(int ms) {
    constexpr int kRate = 22050;
    QByteArray wav;
    const auto put16 = [&wav](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&le), sizeof le);
    };
    const auto put32 = [&wav](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&le), sizeof le);
    };
    const auto frames = quint32(qint64(kRate) * ms / 1000);
    const quint32 dataBytes = frames * 2;
    wav += "RIFF";
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    for (quint32 i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        put16(quint16(qint16(std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * t)))));
    }
    return wav;
}

} // namespace wl::test
