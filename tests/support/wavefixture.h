#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace wl::test {

inline void AppendLittleEndian16(QByteArray& bytes, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

inline void AppendLittleEndian32(QByteArray& bytes, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// The 44-byte header of a wave file of 16-bit PCM, `channels` channels at `rate` Hz, whose
// samples that follow take `dataBytes` bytes.
inline QByteArray PcmWaveHeader(int rate, int channels, quint32 dataBytes) {
    const auto frameBytes = quint16(channels * 2);
    QByteArray wav;
    wav += "RIFF";
    AppendLittleEndian32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    AppendLittleEndian32(wav, 16);
    AppendLittleEndian16(wav, 1); // PCM
    AppendLittleEndian16(wav, quint16(channels));
    AppendLittleEndian32(wav, quint32(rate));
    AppendLittleEndian32(wav, quint32(rate) * frameBytes);
    AppendLittleEndian16(wav, frameBytes);
    AppendLittleEndian16(wav, 16);
    wav += "data";
    AppendLittleEndian32(wav, dataBytes);
    return wav;
}

// A wave file the decoder reads, as bytes: `ms` milliseconds of a 440 Hz tone, 16-bit mono
// PCM at 22050 Hz. Zero milliseconds make a well-formed file with no sound in it.
inline QByteArray ToneWave(int ms) {
    constexpr int kRate = 22050;
    const auto frames = quint32(qint64(kRate) * ms / 1000);
    QByteArray wav = PcmWaveHeader(kRate, 1, frames * 2);
    for (quint32 i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        AppendLittleEndian16(
            wav, quint16(qint16(std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * t)))));
    }
    return wav;
}

} // namespace wl::test
