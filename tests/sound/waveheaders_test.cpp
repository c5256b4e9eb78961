// Whether a wave file has sound, told from its headers alone: a list of thousands of
// recordings is looked over without reading one sample.
#include "sound/wavedecode.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace wl;

// The RIFF header and format of mono 16-bit PCM at `rate`, then a data chunk's header
// declaring `dataBytes`.
QByteArray Header(std::uint32_t rate, std::uint32_t dataBytes, const QByteArray& before = {}) {
    QByteArray h("RIFF....WAVE");
    const auto le16 = [&h](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    const auto le32 = [&h](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    h += before;
    h.append("fmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    h.append("data");
    le32(dataBytes);
    qToLittleEndian(std::uint32_t(h.size() - 8 + dataBytes), h.data() + 4);
    return h;
}

// A file of `size` bytes that begins with `head`, all else samples: what is read of it is
// counted, and reading a sample is noted.
struct CountedFile {
    QByteArray head;
    std::size_t size;
    std::size_t bytesRead = 0;
    bool readASample = false;

    WaveReadAt Reader() {
        return [this](std::size_t pos, std::size_t n, char* out) {
            if (pos + n > size)
                return false;
            bytesRead += n;
            for (std::size_t i = 0; i < n; ++i) {
                if (pos + i < std::size_t(head.size())) {
                    out[i] = head.at(qsizetype(pos) + qsizetype(i));
                } else {
                    out[i] = 0;
                    readASample = true;
                }
            }
            return true;
        };
    }
};

TEST(WaveHeaders, TellWhetherThereIsSoundWithoutReadingASample) {
    struct Case {
        const char* name;
        QByteArray head;
        std::size_t size;
        bool sound;
    };
    const QByteArray list = QByteArray("LIST") + QByteArray("\x10\x27\x00\x00", 4) +
                            QByteArray(10000, 'x'); // a chunk of 10,000 bytes
    const QByteArray second = Header(22050, 44100);
    QByteArray compressed = second;
    compressed[20] = 2; // Microsoft ADPCM
    const Case cases[] = {
        {"a second", second, std::size_t(second.size()) + 44100, true},
        {"a long chunk before the format", Header(22050, 44100, list),
         std::size_t(Header(22050, 44100, list).size()) + 44100, true},
        {"samples cut short", second, std::size_t(second.size()) + 1000, true},
        {"nine minutes", Header(22050, 22050 * 2 * 540),
         std::size_t(second.size()) + std::size_t{22050} * 2 * 540, true},
        {"eleven minutes", Header(22050, 22050 * 2 * 660),
         std::size_t(second.size()) + std::size_t{22050} * 2 * 660, false},
        {"no samples", second, std::size_t(second.size()), false},
        {"compressed", compressed, std::size_t(second.size()) + 44100, false},
        {"not RIFF", QByteArray("RIFX") + second.mid(4), std::size_t(second.size()) + 44100, false},
        {"cut inside the format", second.left(30), 30, false},
        {"empty", QByteArray(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedFile file{c.head, c.size};
        EXPECT_EQ(HasWaveSound(c.size, file.Reader()), c.sound);
        EXPECT_FALSE(file.readASample);
        EXPECT_LE(file.bytesRead, 100u);
        // The same answer as from the whole file in memory.
        QByteArray whole = c.head;
        whole.append(QByteArray(qsizetype(c.size) - c.head.size(), '\0'));
        EXPECT_EQ(HasWaveSound(whole), c.sound);
    }
}

} // namespace
