#include "soundoutput.h"

#include "fileutil.h"
#include "hostflags.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <numbers>
#include <thread>

namespace wl {

namespace {

constexpr int kRate = 48000;
constexpr Uint8 kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
// About 11 ms: a sound starts well within 20 ms of Play(); smaller buffers starve the stream
// on a busy machine.
constexpr Uint16 kFramesPerChunk = 512;
constexpr auto kSyncMargin = std::chrono::seconds(2);

struct WavFree {
    void operator()(Uint8* p) const { SDL_FreeWAV(p); }
};

class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(id_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID id_;
};

// Two soft bell notes a fifth apart, so a missing sound is still noticed but never startles.
std::vector<std::uint8_t> makeChime() {
    struct Note {
        double start;
        double freq;
    };
    constexpr Note notes[] = {{0.0, 659.25}, {0.07, 987.77}};
    constexpr double noteLength = 0.08, attack = 0.004, release = 0.01, decay = 0.05;
    constexpr double level = 0.22;
    const int frames = kRate * 150 / 1000;

    std::vector<std::uint8_t> bytes(std::size_t(frames) * kFrameBytes);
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
        const auto s = Sint16(std::lround(v * 32767));
        for (int c = 0; c < kChannels; ++c)
            SDL_memcpy(&bytes[std::size_t(i) * kFrameBytes + std::size_t(c) * 2], &s, 2);
    }
    return bytes;
}

} // namespace

// The audio subsystem and the one device, released in reverse order of acquisition.
struct SoundOutput::Device {
    Device() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Wordlark");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        initialised = true;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = kChannels;
        want.samples = kFramesPerChunk;
        id = SDL_OpenAudioDevice(nullptr, 0, &want, &spec, 0);
        if (id != 0)
            SDL_PauseAudioDevice(id, 0); // runs for good, playing silence between sounds
    }
    ~Device() {
        if (id != 0)
            SDL_CloseAudioDevice(id);
        if (initialised)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool initialised = false;
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec spec{};
};

SoundOutput::SoundOutput()
    : opener_([this] {
          auto device = std::make_unique<Device>();
          if (device->id == 0)
              return;
          chime_ = makeChime();
          device_ = std::move(device);
      }) {}

SoundOutput::~SoundOutput() {
    Ready();
}

SoundOutput::Device* SoundOutput::Ready() {
    if (opener_.joinable())
        opener_.join();
    return device_.get();
}

bool SoundOutput::HasDevice() {
    return Ready() != nullptr;
}

std::optional<SoundOutput::Samples> SoundOutput::Load(const QString& path) const {
    QByteArray bytes;
    // A sound file that is a FIFO or a device would block or never end.
    if (ReadRegularFile(path, INT_MAX, bytes).status != FileRead::Read)
        return std::nullopt;

    SDL_AudioSpec spec;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1, &spec, &raw,
                        &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, WavFree> wav(raw);

    // Converted whole up front, so playing never waits on conversion.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels,
                          kRate) < 0)
        return std::nullopt;
    const std::size_t room = std::size_t(length) * std::size_t(std::max(cvt.len_mult, 1));
    if (room > INT_MAX)
        return std::nullopt;
    Samples out(room);
    SDL_memcpy(out.data(), wav.get(), length);
    cvt.buf = out.data();
    cvt.len = int(length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    out.resize(std::size_t(cvt.len_cvt - cvt.len_cvt % kFrameBytes));
    return out;
}

void SoundOutput::Play(const QString& path, unsigned flags, const std::function<void()>& idle) {
    if (Ready() == nullptr)
        return;
    const std::optional<Samples> sound = Load(path);
    const Samples* data = sound ? &*sound : (flags & SND_NODEFAULT) ? nullptr : &chime_;

    {
        // One step, so the device never pulls a buffer between the old sound and the new.
        const DeviceLock lock(device_->id);
        if (!tailIsDone_)
            SDL_ClearQueuedAudio(device_->id);
        if (data && !data->empty())
            SDL_QueueAudio(device_->id, data->data(), Uint32(data->size()));
    }
    tailIsDone_ = false;
    if (flags & SND_ASYNC)
        return;
    WaitWhilePlaying(data ? data->size() : 0, idle);
    tailIsDone_ = true;
}

void SoundOutput::WaitWhilePlaying(std::size_t bytes, const std::function<void()>& idle) {
    using namespace std::chrono;
    const auto length = duration<double>(double(bytes) / (kFrameBytes * kRate));
    const auto deadline =
        steady_clock::now() + duration_cast<steady_clock::duration>(length) + kSyncMargin;
    // The device takes whole buffers. Returning while less than one is left lets a sound
    // played next fill the rest of that buffer instead of the silence it would get.
    while (SDL_GetQueuedAudioSize(device_->id) >= device_->spec.size) {
        if (steady_clock::now() > deadline) { // a stalled device must not hang the program
            SDL_ClearQueuedAudio(device_->id);
            return;
        }
        if (idle)
            idle();
        std::this_thread::sleep_for(milliseconds(1));
    }
}

void SoundOutput::WaitUntilQuiet(int maxMs) {
    if (Ready() == nullptr)
        return;
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(maxMs);
    while (SDL_GetQueuedAudioSize(device_->id) > 0 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(2));
    // The last buffer is still on its way to the speaker.
    std::this_thread::sleep_for(milliseconds(50));
}

} // namespace wl
