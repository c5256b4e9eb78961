/*
 * Records from the default source through libpulse. A Stream, built on PulseClient, connects to
 * the server and opens a mono 16-bit record stream once the context is ready, then appends each
 * arriving fragment to its sample buffer on libpulse's thread. PulseCapture owns the Stream and
 * answers its owner's polls by reading the state, the failure text and the buffered samples under
 * the loop's lock. State moves from Opening to Recording when the stream is ready, or to Failed
 * with the first reason given, and Failed is never left.
 */
#include "sound/pulsecapture.h"

#include "sound/pulseclient.h"

#include <QCoreApplication>

#include <cstring>

namespace wl {

// The connection and the record stream, driven by libpulse's own thread. Everything here
// is guarded by the loop's lock; the callbacks run holding it, and hold it only
// as long as it takes to copy what arrived.
struct PulseCapture::Stream : PulseClient {
    Stream(const PulseApi& api, int sampleRate) : PulseClient(api), rate(sampleRate) {
        // With no server running there is nothing to record: none is started for it.
        switch (Connect(&Stream::OnContextState, this)) {
        case Start::Started:
            break;
        case Start::NoServer:
            Fail(NoServer());
            break;
        case Start::NotStarted:
            Fail(QCoreApplication::translate("PulseCapture",
                                             "The sound system could not be started."));
            break;
        }
    }
    ~Stream() { Stop(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    QString NoServer() const {
        return QCoreApplication::translate("PulseCapture", "No sound server could be reached (%1).")
            .arg(QString::fromUtf8(pa.pa_strerror(pa.pa_context_errno(context))));
    }

    static void OnContextState(pa_context* c, void* self) {
        auto& s = *static_cast<Stream*>(self);
        switch (s.pa.pa_context_get_state(c)) {
        // This runs on libpulse's thread with the lock held, and the record stream is opened only
        // once the context is ready.
        case PA_CONTEXT_READY:
            s.OpenStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            s.Fail(s.NoServer());
            break;
        default:
            break;
        }
    }

    void OpenStream() {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(rate), 1};
        stream = pa.pa_stream_new(context, "Wordlark recording", &spec, nullptr);
        if (stream == nullptr) {
            Fail(QCoreApplication::translate("PulseCapture",
                                             "The sound server refused a recording."));
            return;
        }
        pa.pa_stream_set_state_callback(stream, &Stream::OnStreamState, this);
        pa.pa_stream_set_read_callback(stream, &Stream::OnReadable, this);
        // Small fragments keep the level meter live; the server still converts rate and
        // channels from whatever the input gives.
        pa_buffer_attr attr{};
        // A value of -1 leaves each of these fields to the server, so only the fragment size is
        // set here.
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(-1);
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        // One fragment is a fiftieth of a second: at 16000 Hz that is 320 samples, or 640 bytes.
        attr.fragsize = std::uint32_t(rate / 50) * sizeof(std::int16_t);
        // Null: the default source, or the one PULSE_SOURCE names.
        if (pa.pa_stream_connect_record(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
            Fail(NoInput());
    }

    QString NoInput() const {
        return QCoreApplication::translate("PulseCapture",
                                           "There is no input device to record from (%1).")
            .arg(QString::fromUtf8(pa.pa_strerror(pa.pa_context_errno(context))));
    }

    static void OnStreamState(pa_stream* st, void* self) {
        auto& s = *static_cast<Stream*>(self);
        switch (s.pa.pa_stream_get_state(st)) {
        case PA_STREAM_READY:
            // Only Opening moves to Recording, so a failure reported earlier is never overwritten
            // by a late ready.
            if (s.state == State::Opening)
                s.state = State::Recording;
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            s.Fail(s.NoInput());
            break;
        default:
            break;
        }
    }

    static void OnReadable(pa_stream* st, std::size_t, void* self) {
        auto& s = *static_cast<Stream*>(self);
        for (;;) {
            const void* data = nullptr;
            std::size_t bytes = 0;
            // Drains every fragment queued now, and stops on a peek error or when nothing more is
            // readable.
            if (s.pa.pa_stream_peek(st, &data, &bytes) < 0 || bytes == 0)
                return;
            // A hole (data null) is the server saying nothing was recorded there.
            if (data != nullptr) {
                // Counts whole samples only: 640 bytes append 320 samples to the end of the
                // buffer.
                const std::size_t n = bytes / sizeof(std::int16_t);
                const std::size_t old = s.samples.size();
                s.samples.resize(old + n);
                std::memcpy(s.samples.data() + old, data, n * sizeof(std::int16_t));
            }
            // Every non-empty peek, hole or not, must be dropped, or the next peek returns the
            // same fragment again.
            s.pa.pa_stream_drop(st);
        }
    }

    void Fail(const QString& why) {
        // The first reason wins: a stream that terminates after its context failed keeps the
        // server message.
        if (state == State::Failed)
            return;
        state = State::Failed;
        failure = why;
    }

    const int rate;

    State state = State::Opening;
    QString failure;
    std::vector<std::int16_t> samples; // arrived, not yet taken
};

// If libpulse cannot be loaded, stream_ stays null, and every poll reports failure and names the
// missing library.
PulseCapture::PulseCapture(int rate) {
    if (const PulseApi* api = PulseApi::Get())
        stream_ = std::make_unique<Stream>(*api, rate);
}

PulseCapture::~PulseCapture() = default;

Capture::State PulseCapture::CurrentState() {
    if (!stream_)
        return State::Failed;
    // With no loop, no lock is taken, and the state the constructor left is returned.
    if (stream_->loop == nullptr)
        return stream_->state;
    const Stream::Lock lock(*stream_);
    return stream_->state;
}

QString PulseCapture::Failure() {
    if (!stream_)
        return QCoreApplication::translate("PulseCapture",
                                           "The sound library (libpulse) is not installed.");
    if (stream_->loop == nullptr)
        return stream_->failure;
    const Stream::Lock lock(*stream_);
    return stream_->failure;
}

void PulseCapture::TakeSamples(std::vector<std::int16_t>& into) {
    if (!stream_ || stream_->loop == nullptr)
        return;
    const Stream::Lock lock(*stream_);
    // Copying and clearing under one hold of the lock means a fragment arriving meanwhile is
    // neither lost nor taken twice.
    into.insert(into.end(), stream_->samples.begin(), stream_->samples.end());
    stream_->samples.clear();
}

} // namespace wl
