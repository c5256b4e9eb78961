#include "core/eventlog/logtokens.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wl {

namespace {

constexpr qint64 kReadSize = qint64{256} * 1024;

#if defined(__SSE2__)
// One bit per byte of the 16 at `p`, set where the byte is a blank.
std::uint64_t BlankMask16(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i space = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    // Tab to carriage return: the byte less '\t' is at most 4, compared unsigned.
    const __m128i fromTab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(space, control)));
}
#endif

} // namespace

qint64 CountTokenStarts(QByteArrayView bytes, bool& afterBlank) {
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qint64 count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // 64 bytes at a time keeps a trim of a large log close to the speed of reading it.
    std::uint64_t carry = afterBlank ? 1 : 0;
    for (; i + 64 <= size; i += 64) {
        const std::uint64_t blank = BlankMask16(data + i) | BlankMask16(data + i + 16) << 16 |
                                    BlankMask16(data + i + 32) << 32 |
                                    BlankMask16(data + i + 48) << 48;
        count += std::popcount(~blank & ((blank << 1) | carry));
        carry = blank >> 63;
    }
    afterBlank = carry != 0;
#endif
    for (; i < size; ++i) {
        const bool blank = IsLogBlank(data[i]);
        count += (afterBlank && !blank) ? 1 : 0;
        afterBlank = blank;
    }
    return count;
}

LogTokenReader::LogTokenReader(QIODevice& device) : device_(device) {}

bool LogTokenReader::Refill() {
    if (ended_)
        return false;
    buffer_.resize(kReadSize);
    const qint64 got = device_.read(buffer_.data(), kReadSize);
    if (got <= 0) {
        failed_ = got < 0;
        ended_ = true;
        buffer_.clear();
        pos_ = 0;
        return false;
    }
    buffer_.resize(got);
    pos_ = 0;
    return true;
}

bool LogTokenReader::Next(QByteArray& token) {
    token.resize(0); // keeps the capacity for the next token

    for (;;) {
        while (pos_ < buffer_.size() && IsLogBlank(buffer_[pos_]))
            ++pos_;
        if (pos_ < buffer_.size())
            break;
        if (!Refill())
            return false;
    }
    for (;;) {
        const qsizetype start = pos_;
        while (pos_ < buffer_.size() && !IsLogBlank(buffer_[pos_]))
            ++pos_;
        token.append(buffer_.constData() + start, pos_ - start);
        if (pos_ < buffer_.size() || !Refill())
            return true;
    }
}

} // namespace wl
