#pragma once

// Helpers for checking what really came out of the sound path: wave fixtures made with sox,
// a recorder on a PulseAudio null sink's monitor, and finding sounds and tones in a recording.

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wl::test {

inline constexpr const char* kTestSink = "wordlark_null";

struct Recording {
    int rate = 0;
    std::vector<float> samples; // mono, full scale is 1

    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Where the sample data of a RIFF wave starts, if the header got that far.
std::optional<qint64> wavDataOffset(const QByteArray& head);

// Reads 8- or 16-bit PCM, channels averaged. A file whose writer never came back to fill in
// the data size reads to its end.
std::optional<Recording> readWav(const QString& path);

struct Span {
    double start = 0; // seconds
    double end = 0;
    double length() const { return end - start; }
};

// Stretches above `threshold`; quieter moments shorter than `bridge` seconds (a wave passing
// through zero) do not split a stretch.
std::vector<Span> soundSpans(const Recording& r, double threshold = 0.02, double bridge = 0.001);

struct Tone {
    double start = 0;
    double end = 0;
    double freq = 0;
    double dropout = 0; // silence inside: the machine fell behind, the sound went on later
    double length() const { return end - start - dropout; }
};

// Splits each sound where its pitch (from zero crossings) changes, so two steady tones played
// back to back come out as two tones even with no silence between them. Pieces of one pitch
// with a short silence between are one tone with a dropout: a sound cannot resume by itself,
// so such a break is an underrun of the stream, not the start of a new sound.
std::vector<Tone> findTones(const Recording& r, double threshold = 0.02);

// The tones one per bracket, for a failure's message.
std::string describeTones(const std::vector<Tone>& tones);

struct ToneFile {
    double freq = 440;
    double seconds = 0.5;
    int rate = 22050;
    int bits = 16;
    int channels = 1;
    double silenceBefore = 0;
    double silenceAfter = 0;
    const char* encoding = nullptr; // sox's -e; unsigned 8-bit or signed integer by default
};

// A sine at half of full scale, written by sox.
bool makeToneWav(const QString& path, const ToneFile& tone);

// Whether `pactl info` reaches a PulseAudio server.
bool pulseReachable();

// Records `sink`'s monitor to a mono 48 kHz wave. A stream of zeros plays into the sink
// meanwhile: it adds nothing audible, but keeps the sink running in real time, so positions in
// the recording are times. The file's growth is watched to tie those positions to the clock.
class SinkRecorder {
public:
    using Clock = std::chrono::steady_clock;

    SinkRecorder(QString sink, QString path);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Returns once recorded data is arriving.
    bool start();
    std::optional<Recording> stop();

    // Ties the clock to the recording: the position (seconds) of the sample that reached the
    // sink at `t`, give or take a bound. Each sample is written to the file after it reached
    // the sink, and the file is watched as it grows; the earliest each position was seen
    // bounds when it got there, and the tightest of those bounds is kept. A sound found at
    // position p thus reached the sink at most p - positionAt(t) seconds after `t`.
    std::optional<double> positionAt(Clock::time_point t) const;

    static constexpr int kRate = 48000;

private:
    void watch();

    QString sink_;
    QString path_;
    QProcess zeros_;
    QProcess recorder_;
    std::thread watcher_;
    std::atomic<bool> watching_ = false;
    mutable std::mutex mutex_;
    std::optional<qint64> dataOffset_;
    std::optional<Clock::time_point> origin_; // earliest time consistent with every look
    qint64 frames_ = 0;                       // in the file at the last look
};

// ---- Speech: sound the program makes, compared with what the sink heard ----

// Mono 16-bit samples made by the program, at 48 kHz as the sink records, read as a recording
// is read (full scale 1).
Recording programSound(const std::vector<std::int16_t>& samples, int rate);

// Seconds from `from` to the first sample above `threshold`; nothing when there is none.
std::optional<double> firstSoundAfter(const Recording& r, double from, double threshold = 0.02);

// How closely `heard` from `at` seconds on matches `expected`: the best normalised correlation
// with the start moved up to `slack` seconds either way (1: the same sound, about 0: another).
double matchAt(const Recording& heard, double at, const Recording& expected, double slack = 0.005);

} // namespace wl::test
