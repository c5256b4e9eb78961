#include "core/eventlog/logtokens.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <random>

using namespace wl;

namespace {

// Counts token starts one byte at a time, the obvious way.
qint64 PlainCount(const QByteArray& bytes) {
    qint64 count = 0;
    bool afterBlank = true;
    for (const char c : bytes) {
        const bool blank =
            c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        count += (afterBlank && !blank) ? 1 : 0;
        afterBlank = blank;
    }
    return count;
}

qint64 CountInPieces(const QByteArray& bytes, qsizetype piece) {
    qint64 count = 0;
    bool afterBlank = true;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        count += CountTokenStarts(
            QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)), afterBlank);
    return count;
}

} // namespace

TEST(LogTokens, CountsTokensWhateverSeparatesThem) {
    const std::pair<QByteArray, qint64> cases[] = {
        {"", 0},
        {"Sam week1 80 3/7/1995  9:05a.m.\r\n", 5},
        {"   \r\n\t\v\f  ", 0},
        {"a\tb\nc\vd\fe\rf g", 7},
        // Bytes next to the blanks, and bytes whose low seven bits are blanks, are not.
        {QByteArray("a\x08"
                    "b\x0e"
                    "c\x1f"
                    "d\x21",
                    8),
         1},
        {"\xa0\x89\x8d\x8a\xc2\xa0", 1},
        {"Zo\xc3\xab week1 100 12/31/1995 11:59p.m.\n", 5},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1},
        {" a b c d e f g h i j k l m n o p q r s t u v w x y z ", 26},
        // Long enough to be counted many bytes at a time, with tokens across the blocks.
        {QByteArray("Sam week1 80 3/7/1995  9:05a.m.\r\n").repeated(9), 45},
        {QByteArray(63, ' ') + "ab" + QByteArray(63, '\t') + "c" + QByteArray(64, 'd'), 2},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_EQ(PlainCount(bytes), expected);
        // Any split into pieces gives the same count as the whole.
        for (const qsizetype piece : {1, 3, 7, 8, 9, 63, 64, 65, 128, 1000})
            EXPECT_EQ(CountInPieces(bytes, piece), expected) << "pieces of " << piece;
    }
}

TEST(LogTokens, CountAgreesWithThePlainCountOnMixedBytes) {
    std::mt19937 random(4);
    const char alphabet[] = {
        ' ',    '\t',   '\n',   '\v', '\f', '\r', 'a', '\x08', '\x0e', '\x20' | '\x80',
        '\x89', '\x8d', '\xff', '\0', '/',  '.'};
    for (int trial = 0; trial < 2000; ++trial) {
        QByteArray bytes;
        const int size = static_cast<int>(random() % 400);
        for (int i = 0; i < size; ++i)
            bytes.append(alphabet[random() % sizeof alphabet]);
        ASSERT_EQ(CountInPieces(bytes, 1 + random() % 300), PlainCount(bytes))
            << bytes.toHex().toStdString();
    }
}

TEST(LogTokens, ReaderHandsOutWholeTokensAcrossItsReads) {
    // One token longer than the reader's buffer, and line ends as plain blanks.
    const QByteArray longName(300 * 1024, 'x');
    QByteArray log = "Sam week1\r\n80 " + longName + "\n\n  9:05a.m.";
    QBuffer device(&log);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    LogTokenReader reader(device);
    QList<QByteArray> tokens;
    QByteArray token;
    while (reader.Next(token))
        tokens.append(token);
    EXPECT_EQ(tokens, (QList<QByteArray>{"Sam", "week1", "80", longName, "9:05a.m."}));
    EXPECT_FALSE(reader.Next(token));
    EXPECT_TRUE(token.isEmpty());
    EXPECT_FALSE(reader.Failed());
}
