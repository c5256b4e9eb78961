#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

namespace wl {

// The blanks that separate a log's fields; a line end is a blank like any other.
constexpr bool IsLogBlank(char c) {
    return c == ' ' ||
           (static_cast<unsigned char>(c) >= '\t' && static_cast<unsigned char>(c) <= '\r');
}

// The number of tokens that begin in `bytes`. `afterBlank` says whether the byte
// before them was a blank (true at the start of a file) and is left saying it of
// their last byte, so a file can be counted piece by piece.
qint64 CountTokenStarts(QByteArrayView bytes, bool& afterBlank);

// Hands out the tokens of a log in order, reading it in large pieces, so that
// neither a long field nor a long log needs a buffer of a fixed size.
class LogTokenReader {
public:
    explicit LogTokenReader(QIODevice& device);

    // False once the log has ended or can no longer be read.
    bool Next(QByteArray& token);
    bool Failed() const { return failed_; }

private:
    bool Refill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

} // namespace wl
