#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace wl {

// Plays wave files through one output stream kept open for the whole run, so a sound
// starts without the cost of opening a device and sounds played in turn join up.
class SoundOutput {
public:
    // Opens the output; without a usable device every Play() is silent.
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool HasDevice();

    // Plays a wave file. SND_ASYNC returns at once while the sound plays on; SND_SYNC
    // returns once the sound has gone to the device, calling `idle` about every
    // millisecond meanwhile so the caller can repaint. Every call ends a sound still
    // playing. A missing or unplayable file is silent with SND_NODEFAULT and plays a
    // short chime without it. With no device, returns at once.
    void Play(const QString& path, unsigned flags, const std::function<void()>& idle = {});

    // Waits, at most maxMs milliseconds, until nothing is left to play: the exit
    // sound is started as the program ends and should be heard out.
    void WaitUntilQuiet(int maxMs);

private:
    struct Device;
    using Samples = std::vector<std::uint8_t>;

    std::optional<Samples> Load(const QString& path) const;
    void WaitWhilePlaying(std::size_t bytes, const std::function<void()>& idle);

    // Opening the device takes a few milliseconds that start-up need not wait for:
    // it is opened on a thread of its own, and the first use waits for it.
    Device* Ready();

    std::unique_ptr<Device> device_; // null when there is nothing to play to
    Samples chime_;
    bool tailIsDone_ = true; // what is queued belongs to a sound already waited for
    std::thread opener_;     // last: it fills the members above once they exist
};

} // namespace wl
