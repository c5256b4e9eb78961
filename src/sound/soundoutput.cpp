#include "sound/soundoutput.h"

#include "core/app/fileutil.h"
#include "core/app/hostflags.h"
#include "sound/pulseclient.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

#include <sys/time.h>

namespace wl {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

// What the server holds ahead of what is heard: a stall of the program shorter than this
// leaves no hole. A new sound replaces what is held, so it does not make sounds start later.
constexpr auto kServerBuffer = 500ms;
// How far ahead the server mixes, and so how soon a replaced sound is gone from a device
// that cannot take back what it was given.
constexpr auto kServerRequest = 10ms;
// How much silence is kept queued between sounds.
constexpr auto kIdleAhead = 30ms;
// How far ahead of what is heard the server may have read: a sound ending later than this
// can still be followed without a gap.
constexpr auto kMixAhead = 20ms;
// A synchronous sound returns this long before its end, so a sound played next can follow
// it with no gap.
constexpr auto kSyncLead = 100ms;
constexpr auto kSyncMargin = 2s;
constexpr auto kAsyncOpenWait = 2s;
constexpr auto kSyncOpenWait = 200ms;

std::uint32_t Bytes(std::chrono::microseconds t) {
    return std::uint32_t(t.count() * kRate / 1000000) * kFrameBytes;
}

std::chrono::microseconds Duration(std::size_t samples) {
    return std::chrono::microseconds(std::int64_t(samples / kChannels) * 1000000 / kRate);
}

// Two soft bell notes a fifth apart, so a missing sound is still noticed but never startles.
StereoSamples MakeChime() {
    struct Note {
        double start;
        double freq;
    };
    constexpr Note notes[] = {{0.0, 659.25}, {0.07, 987.77}};
    constexpr double noteLength = 0.08, attack = 0.004, release = 0.01, decay = 0.05;
    constexpr double level = 0.22;
    const int frames = kRate * 150 / 1000;

    StereoSamples samples(std::size_t(frames) * kChannels);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Note& n : notes) {
            const double u = t - n.start;
            if (u < 0 || u >= noteLength)
                continue;
            const double envelope =
                std::min({1.0, u / attack, (noteLength - u) / release}) * std::exp(-u / decay);
            v += level * envelope * std::sin(2 * std::numbers::pi * n.freq * u);
        }
        const auto s = std::int16_t(std::lround(v * 32767));
        for (int c = 0; c < kChannels; ++c)
            samples[std::size_t(i) * kChannels + std::size_t(c)] = s;
    }
    return samples;
}

} // namespace

// The connection to the sound server and the one stream, driven by libpulse's own thread.
// Everything below is guarded by the loop's lock; the callbacks run holding it.
struct SoundOutput::Stream : PulseClient {
    enum class State { Opening, Ready, Failed };

    explicit Stream(const PulseApi& api) : PulseClient(api) {
        if (Connect(&Stream::OnContextState, this) != Start::Started)
            state = State::Failed;
    }
    ~Stream() { Stop(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    static void OnContextState(pa_context* c, void* self) {
        auto& s = *static_cast<Stream*>(self);
        switch (s.pa.pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            s.OpenStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            s.Fail();
            break;
        default:
            break;
        }
    }

    void OpenStream() {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, kChannels};
        stream = pa.pa_stream_new(context, "Wordlark", &spec, nullptr);
        if (stream == nullptr) {
            Fail();
            return;
        }
        pa.pa_stream_set_state_callback(stream, &Stream::OnStreamState, this);
        pa.pa_stream_set_write_callback(stream, &Stream::OnWritable, this);
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = Bytes(kServerBuffer);
        // Run dry, the stream waits where it is: a sound written later goes on from there,
        // and starts as soon as its first frame is in.
        attr.prebuf = kFrameBytes;
        attr.minreq = Bytes(kServerRequest);
        attr.fragsize = std::uint32_t(-1);
        // Early requests keep the server's mixing just ahead of what is heard, while the
        // stream's own buffer holds up to kServerBuffer.
        const auto flags =
            pa_stream_flags_t(PA_STREAM_EARLY_REQUESTS | PA_STREAM_INTERPOLATE_TIMING |
                              PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_NOT_MONOTONIC);
        if (pa.pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            Fail();
    }

    static void OnStreamState(pa_stream* st, void* self) {
        auto& s = *static_cast<Stream*>(self);
        switch (s.pa.pa_stream_get_state(st)) {
        case PA_STREAM_READY:
            s.state = State::Ready;
            s.KeepAlive();
            s.StartTick();
            if (s.pending && Clock::now() < s.pendingUntil)
                s.Begin(std::move(s.pending), true);
            s.pending.reset();
            s.pa.pa_threaded_mainloop_signal(s.loop, 0);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            s.Fail();
            break;
        default:
            break;
        }
    }

    static void OnWritable(pa_stream*, std::size_t, void* self) {
        static_cast<Stream*>(self)->Feed();
    }

    void Fail() {
        state = State::Failed;
        pending.reset();
        current.reset();
        pa.pa_threaded_mainloop_signal(loop, 0);
    }

    // Writes as much of the current sound as keeps kServerBuffer ahead of what is heard.
    // How far ahead that is, is reckoned on the clock from what was written: the server's
    // own count is not known again for a while after a sound cuts another.
    void Feed() {
        if (!current || state != State::Ready)
            return;
        const auto now = Clock::now();
        heardBy = std::max(heardBy, now); // the server ran dry, and waits for more
        const auto ahead = std::chrono::duration_cast<std::chrono::microseconds>(heardBy - now);
        if (ahead >= kServerBuffer)
            return;
        const std::size_t room = Bytes(kServerBuffer - ahead);
        const std::size_t left = (current->size() - fed) * sizeof(std::int16_t);
        const std::size_t n = std::min(left, room) / kFrameBytes * kFrameBytes;
        if (n == 0)
            return;
        if (pa.pa_stream_write(stream, current->data() + fed, n, nullptr, seekOffset, seek) < 0)
            return;
        seek = PA_SEEK_RELATIVE;
        seekOffset = 0;
        fed += n / sizeof(std::int16_t);
        heardBy += Duration(n / sizeof(std::int16_t));
        soundEnd = heardBy;
        if (fed == current->size()) {
            current.reset();
            Silence(staleUntil);
        }
    }

    // Writes silence after all written, up to `until`: between sounds, and over what a cut
    // sound left there. Where a sound would have gone when there is none, as when a
    // sound is cut by a silent one, the silence goes there.
    void Silence(Clock::time_point until) {
        if (until <= heardBy)
            return;
        const std::size_t n =
            Bytes(std::chrono::duration_cast<std::chrono::microseconds>(until - heardBy));
        if (silence.size() * sizeof(std::int16_t) < n)
            silence.assign(n / sizeof(std::int16_t), 0);
        if (n == 0 || pa.pa_stream_write(stream, silence.data(), n, nullptr, seekOffset, seek) < 0)
            return;
        seek = PA_SEEK_RELATIVE;
        seekOffset = 0;
        heardBy += Duration(n / sizeof(std::int16_t));
    }

    // Between sounds the stream plays silence, a little at a time, so it never runs dry: a
    // stream that ran dry and starts again makes the server take back and mix again what
    // it had mixed ahead, and the start of the new sound can be lost with it.
    void KeepAlive() {
        if (current || state != State::Ready)
            return;
        const auto now = Clock::now();
        heardBy = std::max(heardBy, now);
        if (heardBy - now >= kIdleAhead)
            return;
        Silence(now + kIdleAhead + kServerRequest);
    }

    // Starts a sound. One that cuts another is written over it from where the server reads
    // now, and what is left of it after the new sound is written over with silence: a
    // flush would run the stream dry, and the start of the new sound could be lost as it
    // restarts. One that follows a sound not yet heard out goes right after it, over any
    // silence written since. Otherwise only silence is queued, and the sound replaces it
    // from where the server reads now, so it is heard at once.
    void Begin(std::shared_ptr<const StereoSamples> sound, bool cut) {
        const auto now = Clock::now();
        seekOffset = 0;
        if (cut && soundEnd > now) {
            seek = PA_SEEK_RELATIVE_ON_READ;
            staleUntil = std::max(staleUntil, heardBy);
            heardBy = soundEnd = now;
        } else if (soundEnd > now + kMixAhead) {
            seek = PA_SEEK_RELATIVE;
            if (heardBy > soundEnd)
                seekOffset = -std::int64_t(Bytes(
                    std::chrono::duration_cast<std::chrono::microseconds>(heardBy - soundEnd)));
            heardBy = soundEnd;
        } else {
            seek = PA_SEEK_RELATIVE_ON_READ;
            heardBy = now;
        }
        current = std::move(sound);
        fed = 0;
        Feed();
        if (!current)
            Silence(staleUntil); // over all a cut sound left, at once
        KeepAlive();
    }

    // The server asks for data as it plays, but a tick of our own keeps the feeding going
    // whatever it has asked for, and keeps the silence between sounds coming.
    void StartTick() {
        timeval when{};
        gettimeofday(&when, nullptr);
        AddTickInterval(when);
        pa_mainloop_api* api = pa.pa_threaded_mainloop_get_api(loop);
        tick = api->time_new(api, &when, &Stream::OnTick, this);
    }

    static void AddTickInterval(timeval& when) {
        when.tv_usec += std::chrono::microseconds(kServerRequest).count();
        when.tv_sec += when.tv_usec / 1000000;
        when.tv_usec %= 1000000;
    }

    static void OnTick(pa_mainloop_api* api, pa_time_event* e, const timeval*, void* self) {
        auto& s = *static_cast<Stream*>(self);
        s.Feed();
        s.KeepAlive();
        timeval when{};
        gettimeofday(&when, nullptr);
        AddTickInterval(when);
        api->time_restart(e, &when);
    }

    // How long until the sounds written so far have been heard.
    std::chrono::microseconds LeftToHear() const {
        const auto now = Clock::now();
        const auto queued =
            soundEnd > now ? std::chrono::duration_cast<std::chrono::microseconds>(soundEnd - now)
                           : 0us;
        return queued + (current ? Duration(current->size() - fed) : 0us);
    }

    State state = State::Opening;
    std::shared_ptr<const StereoSamples> current; // not yet written whole
    std::size_t fed = 0;                          // samples of `current` written
    Clock::time_point heardBy;                    // when all written will have been heard
    Clock::time_point soundEnd;             // when the last sound written will have been heard
    Clock::time_point staleUntil;           // how far a cut sound was written
    pa_seek_mode_t seek = PA_SEEK_RELATIVE; // where the next write of `current` goes
    std::int64_t seekOffset = 0;
    StereoSamples silence;
    pa_time_event* tick = nullptr;
    bool tailIsDone = true; // what is queued belongs to a sound already waited for
    std::shared_ptr<const StereoSamples> pending; // asked for while the stream opened
    Clock::time_point pendingUntil;
};

// Reads and decodes the sounds asked for on a thread of its own. Only the newest sound asked
// for can still be heard: one asked for before it is dropped, whether decoded or not, and a
// sound is started only while it is the newest, so none is heard out of turn.
class SoundOutput::Decoder {
public:
    // `beginAsync` starts a decoded asynchronous sound; it is called while no newer sound
    // can be asked for.
    explicit Decoder(std::function<void(std::shared_ptr<const StereoSamples>)> beginAsync)
        : beginAsync_(std::move(beginAsync)),
          thread_([this](const std::stop_token& stop) { Run(stop); }) {}
    ~Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Hands a sound to the thread; its ticket.
    std::uint64_t Ask(Make make, bool async) {
        const std::lock_guard lock(mutex_);
        next_ = Job{++newest_, std::move(make), async};
        changed_.notify_all();
        return newest_;
    }

    // A synchronous sound once decoded, calling `idle` meanwhile; nothing when a newer sound
    // was asked for first.
    std::optional<std::shared_ptr<const StereoSamples>> Wait(std::uint64_t ticket,
                                                             const std::function<void()>& idle) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (newest_ != ticket)
                return std::nullopt;
            if (madeTicket_ == ticket) {
                madeTicket_ = 0;
                return std::move(made_);
            }
            if (idle) {
                lock.unlock();
                idle();
                lock.lock();
            }
            changed_.wait_for(lock, 1ms,
                              [&] { return newest_ != ticket || madeTicket_ == ticket; });
        }
    }

    // Runs `begin` if `ticket` is still the newest sound, before any newer one can be asked
    // for; what it gives, or false.
    bool IfNewest(std::uint64_t ticket, const std::function<bool()>& begin) {
        const std::lock_guard lock(mutex_);
        return newest_ == ticket && begin();
    }

    bool IsNewest(std::uint64_t ticket) {
        const std::lock_guard lock(mutex_);
        return newest_ == ticket;
    }

    // Whether a sound is still to be decoded.
    bool Busy() {
        const std::lock_guard lock(mutex_);
        return next_.has_value() || working_;
    }

private:
    struct Job {
        std::uint64_t ticket;
        Make make;
        bool async;
    };

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!changed_.wait(lock, stop, [this] { return next_.has_value(); }))
                return;
            Job job = std::move(*next_);
            next_.reset();
            working_ = true;
            lock.unlock();
            std::shared_ptr<const StereoSamples> sound = job.make();
            job.make = nullptr; // what it holds goes here, not under the lock
            lock.lock();
            working_ = false;
            if (job.ticket == newest_) {
                if (job.async) {
                    beginAsync_(std::move(sound));
                } else {
                    made_ = std::move(sound);
                    madeTicket_ = job.ticket;
                }
            }
            changed_.notify_all();
        }
    }

    const std::function<void(std::shared_ptr<const StereoSamples>)> beginAsync_;
    std::mutex mutex_; // guards everything below
    std::condition_variable_any changed_;
    std::uint64_t newest_ = 0; // the ticket of the sound asked for last
    std::optional<Job> next_;  // asked for, not yet begun; a newer one replaces it
    bool working_ = false;
    std::shared_ptr<const StereoSamples> made_; // a synchronous sound, for its caller
    std::uint64_t madeTicket_ = 0;
    std::jthread thread_; // last: started once the rest is there, stopped before it goes
};

SoundOutput::SoundOutput(std::chrono::milliseconds syncLimit)
    : syncLimit_(syncLimit), chime_(std::make_shared<const StereoSamples>(MakeChime())) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Open() {
    if (stream_)
        return;
    if (const PulseApi* api = PulseApi::Get()) {
        stream_ = std::make_unique<Stream>(*api);
        decoder_ = std::make_unique<Decoder>(
            [this](std::shared_ptr<const StereoSamples> sound) { BeginAsync(std::move(sound)); });
    }
}

bool SoundOutput::HasDevice() {
    Open();
    if (!stream_)
        return false;
    const auto deadline = Clock::now() + kAsyncOpenWait;
    for (;;) {
        {
            const Stream::Lock lock(*stream_);
            if (stream_->state != Stream::State::Opening)
                return stream_->state == Stream::State::Ready;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
}

void SoundOutput::Play(const QString& path, unsigned flags, const std::function<void()>& idle) {
    Open();
    if (!stream_)
        return;
    std::shared_ptr<const StereoSamples> fallback = (flags & SND_NODEFAULT) ? nullptr : chime_;
    Ask(
        [path, fallback = std::move(fallback), hook = decodeHook_] {
            if (hook)
                hook(path);
            QByteArray bytes;
            // A sound file that is a FIFO or a device would block or never end.
            if (!path.isEmpty() &&
                ReadRegularFile(path, kMaxSoundFileBytes, bytes).status == FileRead::Read) {
                if (std::optional<StereoSamples> decoded = DecodeWave(bytes, kRate))
                    return std::make_shared<const StereoSamples>(std::move(*decoded));
            }
            return fallback;
        },
        flags, idle);
}

void SoundOutput::PlaySamples(const std::vector<std::int16_t>& samples, int channels, int rate,
                              unsigned flags, const std::function<void()>& idle) {
    Open();
    if (!stream_)
        return;
    Ask(
        [samples, channels, rate]() -> std::shared_ptr<const StereoSamples> {
            if (std::optional<StereoSamples> converted =
                    ConvertSamples(samples, channels, rate, kRate))
                return std::make_shared<const StereoSamples>(std::move(*converted));
            return nullptr;
        },
        flags, idle);
}

void SoundOutput::Ask(Make make, unsigned flags, const std::function<void()>& idle) {
    {
        const Stream::Lock lock(*stream_);
        if (stream_->state == Stream::State::Failed)
            return;
    }
    const std::uint64_t ticket = decoder_->Ask(std::move(make), (flags & SND_ASYNC) != 0);
    if (flags & SND_ASYNC)
        return;
    if (std::optional<std::shared_ptr<const StereoSamples>> sound = decoder_->Wait(ticket, idle))
        PlayToEnd(std::move(*sound), ticket, idle);
}

void SoundOutput::BeginAsync(std::shared_ptr<const StereoSamples> sound) {
    Stream& s = *stream_;
    const Stream::Lock lock(s);
    switch (s.state) {
    case Stream::State::Opening:
        // Played once the stream is ready, unless that takes too long.
        s.pending = std::move(sound);
        s.pendingUntil = Clock::now() + kAsyncOpenWait;
        break;
    case Stream::State::Ready:
        s.Begin(std::move(sound), !s.tailIsDone);
        s.tailIsDone = false;
        break;
    case Stream::State::Failed:
        break;
    }
}

void SoundOutput::PlayToEnd(std::shared_ptr<const StereoSamples> sound, std::uint64_t ticket,
                            const std::function<void()>& idle) {
    Stream& s = *stream_;
    const std::size_t samples = sound ? sound->size() : 0;
    {
        const Stream::Lock lock(s);
        if (s.state == Stream::State::Failed)
            return;
        s.pending.reset();
    }

    const auto openDeadline = Clock::now() + kSyncOpenWait;
    for (;;) {
        {
            const Stream::Lock lock(s);
            if (s.state == Stream::State::Failed)
                return;
            if (s.state == Stream::State::Ready)
                break;
        }
        if (Clock::now() >= openDeadline)
            return;
        if (idle)
            idle();
        std::this_thread::sleep_for(1ms);
    }

    // A sound asked for from `idle` meanwhile goes first, and this one is not heard.
    if (!decoder_->IfNewest(ticket, [&s, &sound] {
            const Stream::Lock lock(s);
            if (s.state != Stream::State::Ready)
                return false;
            s.Begin(std::move(sound), !s.tailIsDone);
            s.tailIsDone = false;
            return true;
        }))
        return;

    const auto begun = Clock::now();
    const auto stalled = begun + Duration(samples) + kSyncMargin;
    const auto cutOff = begun + syncLimit_;
    for (;;) {
        // A sound asked for from `idle` has cut this one.
        if (!decoder_->IsNewest(ticket))
            return;
        {
            const Stream::Lock lock(s);
            if (s.state != Stream::State::Ready)
                return;
            if (s.LeftToHear() <= kSyncLead)
                break;
            // A stalled server, or a sound too long to wait for, must not hang the program.
            const auto now = Clock::now();
            if (now > stalled || now >= cutOff) {
                s.Begin(nullptr, true);
                break;
            }
        }
        if (idle)
            idle();
        std::this_thread::sleep_for(1ms);
    }
    const Stream::Lock lock(s);
    s.tailIsDone = true;
}

void SoundOutput::WaitUntilQuiet(int maxMs) {
    if (!stream_)
        return;
    const auto deadline = Clock::now() + std::chrono::milliseconds(maxMs);
    while (Clock::now() < deadline) {
        // A sound still being decoded is yet to be heard.
        const bool decoding = decoder_->Busy();
        {
            const Stream::Lock lock(*stream_);
            if (stream_->state != Stream::State::Ready)
                return;
            if (!decoding && stream_->LeftToHear() <= 0us)
                break;
        }
        std::this_thread::sleep_for(2ms);
    }
    // The server's own buffer, and the device's, still hold the last of it.
    std::this_thread::sleep_for(
        std::min(50ms, std::chrono::duration_cast<std::chrono::milliseconds>(
                           deadline - std::min(deadline, Clock::now()))));
}

void SoundOutput::StallFeeder(std::chrono::milliseconds stall) {
    if (!stream_)
        return;
    const Stream::Lock lock(*stream_);
    std::this_thread::sleep_for(stall);
}

void SoundOutput::OnDecode(std::function<void(const QString& path)> hook) {
    decodeHook_ = std::move(hook);
}

} // namespace wl
