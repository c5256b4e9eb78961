#include "support/audioanalysis.h"

#include <string>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace wl::test {

namespace {

// Bytes are taken from the highest address down: "\x10\x27\x00\x00" gives 0x2710, 10,000. Four
// bytes must be readable at p.
std::uint32_t le32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(p[i]);
    return v;
}

// Each byte is made unsigned first, so 0xFF adds 255 rather than a sign-extended -1.
std::uint16_t le16(const char* p) {
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Where the samples begin in the byte array, and the length the header declares for them.
struct DataChunk {
    qint64 offset = 0;
    qint64 size = 0; // as the header says; 0 when the writer never filled it in
};

// Walks the chunks up to "data", noting the format on the way.
std::optional<DataChunk> walkChunks(const QByteArray& bytes, Format* format) {
    // Anything without the 12-byte RIFF…WAVE preamble, a RIFX file among them, has no data chunk
    // to find.
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    qint64 at = 12;
    // Each chunk header needs 8 bytes; one that would run past the end stops the walk with no data
    // chunk.
    while (at + 8 <= bytes.size()) {
        const char* chunk = bytes.constData() + at;
        const std::uint32_t size = le32(chunk + 4);
        // Returns at the first "data" without checking that its size fits; readWav clamps it to
        // what is there.
        if (std::memcmp(chunk, "data", 4) == 0)
            return DataChunk{at + 8, qint64(size)};
        // The format is read only when its 16-byte body is present: tag at +8, channels at +10,
        // rate at +12, bits at +22. A later fmt chunk overwrites an earlier one.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && format && at + 8 + 16 <= bytes.size()) {
            format->channels = le16(chunk + 10);
            format->rate = int(le32(chunk + 12));
            format->bits = le16(chunk + 22);
            // Any tag but PCM leaves bits at 0, which readWav refuses, so float and a-law files
            // are not read.
            if (le16(chunk + 8) != 1) // PCM only
                format->bits = 0;
        }
        // Chunks are padded to an even length: a 9-byte chunk advances 8 + 9 + 1 = 18. A size
        // running past the end ends the loop.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Where the signal goes from one side of zero to the other, with hysteresis so that noise
// near zero makes no crossings. Positions are in samples.
std::vector<double> zeroCrossings(const std::vector<float>& x, std::size_t from, std::size_t to,
                                  double hysteresis) {
    std::vector<double> crossings;
    // Side 0 means no sample has yet left the band, so the first loud sample records no crossing.
    int side = 0;
    std::size_t last = from; // last sample on the current side
    for (std::size_t i = from; i < to; ++i) {
        // Samples within ±hysteresis belong to neither side and are skipped, so noise around zero
        // cannot flip the side.
        const int now = x[i] > hysteresis ? 1 : x[i] < -hysteresis ? -1 : 0;
        if (now == 0)
            continue;
        if (side != 0 && now != side) {
            // interpolate the zero between the last sample on the old side and this one
            std::size_t j = i - 1;
            // Walks back to the latest sample still on the old side of zero, so the interpolation
            // spans the sign change itself rather than the whole quiet stretch.
            while (j > last && (x[j] > 0) != (side > 0))
                --j;
            const double a = x[j], b = x[j + 1];
            // a = 0.3 and b = -0.1 put the zero at j + 0.75; equal values put it halfway.
            crossings.push_back(double(j) + (a != b ? a / (a - b) : 0.5));
        }
        side = now;
        last = i;
    }
    return crossings;
}

// Frames at the recorder's rate as a clock duration: kRate frames is one second.
SinkRecorder::Clock::duration durationOf(qint64 frames) {
    return std::chrono::duration_cast<SinkRecorder::Clock::duration>(
        std::chrono::duration<double>(double(frames) / SinkRecorder::kRate));
}

// A pitch change of more than this between half waves starts a new tone.
constexpr double kPitchStep = 0.12;
// Fewer half waves than this are the seam between two tones, not a tone of their own.
constexpr std::size_t kMinHalfWaves = 4;
// Longer silences than this between pieces of one pitch part two sounds.
constexpr double kMaxDropout = 0.1;

// Joins pieces of one pitch that a dropout parted.
std::vector<Tone> joinDropouts(const std::vector<Tone>& pieces) {
    std::vector<Tone> tones;
    for (const Tone& t : pieces) {
        if (!tones.empty()) {
            Tone& last = tones.back();
            const double gap = t.start - last.end;
            // A piece joins the tone before it only if it starts less than 0.1 s after that ended
            // and its pitch is within 12 percent.
            if (gap < kMaxDropout && std::abs(t.freq - last.freq) <= kPitchStep * last.freq) {
                // A length-weighted mean: 0.2 s at 440 Hz and 0.1 s at 446 Hz give 442 Hz.
                last.freq = (last.freq * last.length() + t.freq * t.length()) /
                            (last.length() + t.length());
                // The gap between them counts as dropout, added to any dropout the piece already
                // carried.
                last.dropout += gap + t.dropout;
                last.end = t.end;
                continue;
            }
        }
        tones.push_back(t);
    }
    return tones;
}

} // namespace

// Only the chunk walk, with no format check, so the first bytes of a file still being written
// suffice once its data header is in them.
std::optional<qint64> wavDataOffset(const QByteArray& head) {
    const std::optional<DataChunk> data = walkChunks(head, nullptr);
    return data ? std::optional(data->offset) : std::nullopt;
}

std::optional<Recording> readWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    Format format;
    const std::optional<DataChunk> data = walkChunks(bytes, &format);
    // Only 8- and 16-bit PCM with a positive rate and channel count is read; anything else gives
    // nullopt.
    if (!data || format.channels <= 0 || format.rate <= 0 ||
        (format.bits != 8 && format.bits != 16))
        return std::nullopt;

    const int sampleBytes = format.bits / 8;
    const qint64 frameBytes = qint64(sampleBytes) * format.channels;
    const qint64 available = bytes.size() - data->offset;
    // A declared size of 0, or one larger than the bytes present, falls back to every byte after
    // the data header.
    const qint64 size = data->size > 0 && data->size <= available ? data->size : available;
    // A partial frame at the end is dropped.
    const qint64 frames = size / frameBytes;
    Recording r;
    r.rate = format.rate;
    r.samples.resize(std::size_t(frames));
    const char* p = bytes.constData() + data->offset;
    for (qint64 f = 0; f < frames; ++f) {
        double sum = 0;
        // 8-bit samples are unsigned around 128, 16-bit ones signed; both scale to about ±1, and
        // the channels are averaged into one.
        for (int c = 0; c < format.channels; ++c, p += sampleBytes)
            sum += sampleBytes == 1 ? (std::uint8_t(*p) - 128) / 128.0
                                    : std::int16_t(le16(p)) / 32768.0;
        r.samples[std::size_t(f)] = float(sum / format.channels);
    }
    return r;
}

std::vector<Span> soundSpans(const Recording& r, double threshold, double bridge) {
    std::vector<Span> spans;
    // Bridge seconds as samples: at 48,000 Hz a bridge of 0.05 s is 2400, and quieter stretches of
    // up to that many samples do not split a sound.
    const auto gap = std::size_t(bridge * r.rate);
    std::optional<std::size_t> first, last;
    for (std::size_t i = 0; i < r.samples.size(); ++i) {
        if (std::abs(r.samples[i]) <= threshold)
            continue;
        // Only loud samples get here, so a silence longer than the bridge between two of them ends
        // the span at the earlier one.
        if (last && i - *last > gap) {
            // The end is one sample past the last loud one.
            spans.push_back({double(*first) / r.rate, double(*last + 1) / r.rate});
            first.reset();
        }
        if (!first)
            first = i;
        last = i;
    }
    if (first)
        spans.push_back({double(*first) / r.rate, double(*last + 1) / r.rate});
    return spans;
}

std::vector<Tone> findTones(const Recording& r, double threshold) {
    std::vector<Tone> tones;
    for (const Span& span : soundSpans(r, threshold)) {
        // Span times back to sample indices; the ceiling and the min keep the end within the
        // recording.
        const auto from = std::size_t(span.start * r.rate);
        const auto to = std::min(r.samples.size(), std::size_t(std::ceil(span.end * r.rate)));
        // Half the threshold as hysteresis, so crossings are counted only where the signal is
        // already loud.
        const std::vector<double> zc = zeroCrossings(r.samples, from, to, threshold / 2);

        // Groups of consecutive half waves of about one length: [first crossing, last crossing].
        std::vector<std::pair<std::size_t, std::size_t>> groups;
        // Each interval between consecutive crossings is one half wave; it extends the current
        // group while within 12 percent of that group's mean, or else starts a group of one.
        for (std::size_t i = 1; i < zc.size(); ++i) {
            if (!groups.empty()) {
                auto& [a, b] = groups.back();
                // The mean comes from the group's span: crossings at 0, 50, 100 and 151 give 151 /
                // 3 ≈ 50.3 samples.
                const double mean = (zc[b] - zc[a]) / double(b - a);
                if (std::abs(zc[i] - zc[i - 1] - mean) <= kPitchStep * mean) {
                    b = i;
                    continue;
                }
            }
            groups.emplace_back(i - 1, i);
        }
        // Groups of fewer than four half waves are dropped as seams.
        std::erase_if(groups, [](const auto& g) { return g.second - g.first < kMinHalfWaves; });

        const std::size_t firstTone = tones.size();
        for (const auto& [a, b] : groups) {
            const double halfWave = (zc[b] - zc[a]) / double(b - a);
            // One full wave is two half waves: 54.5 samples a half wave at 48,000 Hz gives about
            // 440 Hz.
            tones.push_back({zc[a] / r.rate, zc[b] / r.rate, r.rate / (2 * halfWave)});
        }
        // A span with only noise or seams yields no tone.
        if (tones.size() == firstTone)
            continue;
        // Tones meet at the seams and reach out to the edges of the sound.
        tones[firstTone].start = span.start;
        tones.back().end = span.end;
        // Each later tone starts where the one before ended, so the tones of a span cover it
        // without gaps.
        for (std::size_t t = firstTone + 1; t < tones.size(); ++t)
            tones[t].start = tones[t - 1].end;
    }
    // Joining runs across spans, so two spans of one pitch less than 0.1 s apart become one tone
    // with the silence as its dropout.
    return joinDropouts(tones);
}

bool makeToneWav(const QString& path, const ToneFile& tone) {
    // "-n" makes sound from no input, "-D" turns dither off, and "vol 0.5" gives the half-scale
    // level the decoding tests check; without an encoding, 8-bit is unsigned and wider samples
    // signed.
    QStringList args{"-n",
                     "-D",
                     "-r",
                     QString::number(tone.rate),
                     "-b",
                     QString::number(tone.bits),
                     "-e",
                     tone.encoding    ? tone.encoding
                     : tone.bits == 8 ? "unsigned-integer"
                                      : "signed-integer",
                     "-c",
                     QString::number(tone.channels),
                     path,
                     "synth",
                     QString::number(tone.seconds),
                     "sine",
                     QString::number(tone.freq),
                     "vol",
                     "0.5"};
    // Pads the tone with silence before and after it.
    if (tone.silenceBefore > 0 || tone.silenceAfter > 0)
        args << "pad" << QString::number(tone.silenceBefore) << QString::number(tone.silenceAfter);
    QProcess sox;
    sox.start("sox", args);
    // Success needs sox to finish within 10 s with exit code 0; a sox that cannot start fails here
    // too.
    return sox.waitForFinished(10000) && sox.exitStatus() == QProcess::NormalExit &&
           sox.exitCode() == 0;
}

// True only when "pactl info" runs and exits 0 within 5 s.
bool pulseReachable() {
    QProcess pactl;
    pactl.start("pactl", {"info"});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

SinkRecorder::SinkRecorder(QString sink, QString path)
    : sink_(std::move(sink)), path_(std::move(path)) {}

SinkRecorder::~SinkRecorder() {
    // The watcher tests this flag on each pass, so clearing it first lets the join return.
    watching_ = false;
    if (watcher_.joinable())
        watcher_.join();
    // Processes still running, as after a start that failed part way or with no stop, are killed.
    for (QProcess* p : {&recorder_, &zeros_}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
}

bool SinkRecorder::start() {
    // Plays endless zeros into the sink, 48 kHz stereo s16, so the sink keeps running and its
    // monitor keeps delivering audio.
    zeros_.start("pacat", {"--playback", "--raw", "--device=" + sink_, "--format=s16le",
                           "--rate=48000", "--channels=2", "/dev/zero"});
    // Records the sink's monitor as mono 16-bit wave at kRate; watch counts frames as 2 bytes each
    // because of this.
    recorder_.start("parecord", {"--device=" + sink_ + ".monitor", "--format=s16le",
                                 "--rate=" + QString::number(kRate), "--channels=1",
                                 "--file-format=wav", "--latency-msec=5", path_});
    // If either process fails to start, the destructor kills the other.
    if (!zeros_.waitForStarted(5000) || !recorder_.waitForStarted(5000))
        return false;
    watching_ = true;
    watcher_ = std::thread(&SinkRecorder::watch, this);
    // Wait for a tenth of a second of recording, so whatever is played next is in it. A
    // server that has just changed its buffering can take a couple of seconds to deliver.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path_.toStdString(), ec);
        // 1000 bytes allowed for the header plus a tenth of a second of mono 16-bit: 2 × kRate /
        // 10 bytes, 9600 at 48,000.
        if (!ec && size > 1000 + 2 * kRate / 10)
            return recorder_.state() == QProcess::Running;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void SinkRecorder::watch() {
    // Polls every half millisecond; the file's growth tells how many frames have been recorded so
    // far.
    const std::string path = path_.toStdString();
    while (watching_) {
        std::error_code ec;
        const auto size = qint64(std::filesystem::file_size(path, ec));
        const auto now = Clock::now();
        if (!ec) {
            std::lock_guard lock(mutex_);
            // The data offset is read once the file has bytes, from its first 4096; until the data
            // header is in them it stays unknown and is tried again.
            if (!dataOffset_ && size > 0) {
                QFile file(path_);
                if (file.open(QIODevice::ReadOnly))
                    dataOffset_ = wavDataOffset(file.read(4096));
            }
            // Bytes after the data header, two per mono 16-bit frame.
            if (dataOffset_ && size > *dataOffset_ + 2) {
                const qint64 frames = (size - *dataOffset_) / 2;
                // the last frame written had reached the sink by now, the first frames-1 earlier
                const auto origin = now - durationOf(frames - 1);
                // Seeing a write late makes the origin come out later, so the earliest estimate is
                // kept.
                if (!origin_ || origin < *origin_)
                    origin_ = origin;
                frames_ = frames;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// Seconds from the origin to t, that is, the place of t in the recording; nullopt until the
// watcher has seen data.
std::optional<double> SinkRecorder::positionAt(Clock::time_point t) const {
    std::lock_guard lock(mutex_);
    if (!origin_)
        return std::nullopt;
    return std::chrono::duration<double>(t - *origin_).count();
}

std::optional<Recording> SinkRecorder::stop() {
    // Data reaches the file late, and later still while the server settles: wait until it
    // covers this moment, or what played last would be missing.
    const auto now = Clock::now();
    // Waits at most 10 s for the recorded frames to reach the moment stop was called.
    for (const auto deadline = now + std::chrono::seconds(10); Clock::now() < deadline;) {
        {
            std::lock_guard lock(mutex_);
            if (origin_ && *origin_ + durationOf(frames_) >= now)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    watching_ = false;
    if (watcher_.joinable())
        watcher_.join();
    // parecord closes its file properly on SIGTERM
    recorder_.terminate();
    const bool recorded = recorder_.waitForFinished(5000);
    zeros_.terminate();
    zeros_.waitForFinished(5000);
    // A recorder that does not end within 5 s gives nullopt; otherwise the finished file is read
    // back.
    if (!recorded)
        return std::nullopt;
    return readWav(path_);
}

std::string describeTones(const std::vector<Tone>& tones) {
    std::string s;
    for (const Tone& t : tones)
        s += " [" + std::to_string(t.start) + ".." + std::to_string(t.end) + " s, " +
             std::to_string(t.freq) + " Hz" +
             (t.dropout > 0 ? ", " + std::to_string(t.dropout) + " s dropped out" : "") + "]";
    // Text for assertion messages; with no tones it is " nothing", with the same leading blank as
    // each entry.
    return s.empty() ? " nothing" : s;
}

Recording programSound(const std::vector<std::int16_t>& samples, int rate) {
    Recording r;
    // The result is always at the recorder's rate; a rate of 0 or less, or no samples, gives an
    // empty recording at that rate.
    r.rate = SinkRecorder::kRate;
    if (rate <= 0 || samples.empty())
        return r;
    // Linear interpolation: near enough to the program's own resampling for finding where a
    // sound starts and for telling one word from another.
    const double step = double(rate) / r.rate;
    // Step is input samples per output sample: 24,000 Hz input gives a step of 0.5 and twice as
    // many frames.
    const auto frames = std::size_t(double(samples.size()) / step);
    r.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = double(i) * step;
        const auto j = std::size_t(at);
        const double f = at - double(j);
        // The last input sample is held when there is no next one.
        const double a = samples[j], b = j + 1 < samples.size() ? samples[j + 1] : a;
        r.samples[i] = float((a + (b - a) * f) / 32768.0);
    }
    return r;
}

std::optional<double> firstSoundAfter(const Recording& r, double from, double threshold) {
    // From is rounded up to a sample, and a negative from starts at 0; the result is the delay
    // after from, not a time in the recording.
    for (auto i = std::size_t(std::max(0.0, std::ceil(from * r.rate))); i < r.samples.size(); ++i) {
        if (std::abs(r.samples[i]) > threshold)
            return double(i) / r.rate - from;
    }
    return std::nullopt;
}

double matchAt(const Recording& heard, double at, const Recording& expected, double slack) {
    double best = 0;
    // Every shift within ±slack seconds of at, counted in samples, is tried.
    const auto reach = std::ptrdiff_t(slack * heard.rate);
    const auto origin = std::ptrdiff_t(std::lround(at * heard.rate));
    for (std::ptrdiff_t shift = -reach; shift <= reach; ++shift) {
        const std::ptrdiff_t start = origin + shift;
        // Shifts before the recording's start are skipped; heard samples past its end count as
        // zero.
        if (start < 0)
            continue;
        double cross = 0, heardEnergy = 0, expectedEnergy = 0;
        for (std::size_t i = 0; i < expected.samples.size(); ++i) {
            const auto j = std::size_t(start) + i;
            const double h = j < heard.samples.size() ? heard.samples[j] : 0.0;
            const double e = expected.samples[i];
            cross += h * e;
            heardEnergy += h * h;
            expectedEnergy += e * e;
        }
        // Normalised cross-correlation: 1 for a scaled copy of the expected sound. The best over
        // all shifts stays 0 when every shift has silence on one side or correlates negatively.
        if (heardEnergy > 0 && expectedEnergy > 0)
            best = std::max(best, cross / std::sqrt(heardEnergy * expectedEnergy));
    }
    return best;
}

} // namespace wl::test
