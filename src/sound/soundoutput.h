#pragma once

#include "sound/wavedecode.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wl {

// The longest a synchronous sound is waited for: one that plays longer is cut off there, so
// a long file cannot hold the window.
inline constexpr std::chrono::milliseconds kSyncSoundLimit{15000};

// Plays sounds through one output stream kept open for the whole run, so a sound starts
// without the cost of opening a device and sounds played in turn join up.
//
// The stream is a PulseAudio client stream (PipeWire serves the same): the server holds
// about half a second of each sound ahead of what is heard, so a program that is not given
// the processor for a while still sounds whole, and a new sound replaces what is queued
// rather than waiting behind it, so it starts at once.
class SoundOutput {
public:
    // Opens nothing yet: the sound library is loaded by Open() or the first Play(). A
    // synchronous sound is cut off after `syncLimit`.
    explicit SoundOutput(std::chrono::milliseconds syncLimit = kSyncSoundLimit);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Starts opening the output in the background; later calls do nothing.
    void Open();

    // Whether the output opened, waiting up to two seconds for it.
    bool HasDevice();

    // Plays a wave file. The file is read and decoded on a thread of its own, so a large
    // one never holds the caller: SND_ASYNC returns at once and the sound starts once
    // decoded; SND_SYNC returns as the sound ends, or once it has played for the sync limit,
    // calling `idle` about every millisecond meanwhile (while it decodes too) so the caller
    // can repaint. Every call ends a sound still playing, and a sound still being decoded is
    // dropped unheard, so sounds are never heard out of the order they were asked for. A
    // missing or unplayable file is silent with SND_NODEFAULT and plays a short chime without
    // it. Called from one thread (the program's), or from `idle` within a call on it.
    //
    // An asynchronous sound waits up to two seconds for an output still opening (or until
    // a newer sound replaces it); a synchronous one at most 200 ms, then it is not heard.
    // With no output, every sound is silent and returns at once.
    void Play(const QString& path, unsigned flags, const std::function<void()>& idle = {});

    // As Play(), for sound made by the program: interleaved 16-bit samples of `channels`
    // channels at `rate`. Empty samples are silent whatever the flags.
    void PlaySamples(const std::vector<std::int16_t>& samples, int channels, int rate,
                     unsigned flags, const std::function<void()>& idle = {});

    // Waits, at most maxMs milliseconds, until what was played has been heard out: the
    // exit sound is started as the program ends. Never waits on an output that did not open.
    void WaitUntilQuiet(int maxMs);

    // Keeps the thread that feeds the server from running for `stall`, as a busy machine
    // might: for tests and benchmarks of how much the server's buffer bridges.
    void StallFeeder(std::chrono::milliseconds stall);

    // Calls `hook` with the path of each file played from now on, on the thread that
    // decodes it, before it is read: for tests and benchmarks that hold a decode while
    // something else happens, or time it.
    void OnDecode(std::function<void(const QString& path)> hook);

private:
    struct Stream;
    class Decoder;
    using Make = std::function<std::shared_ptr<const StereoSamples>()>;

    void Ask(Make make, unsigned flags, const std::function<void()>& idle);
    void BeginAsync(std::shared_ptr<const StereoSamples> sound);
    void PlayToEnd(std::shared_ptr<const StereoSamples> sound, std::uint64_t ticket,
                   const std::function<void()>& idle);

    std::chrono::milliseconds syncLimit_;
    std::shared_ptr<const StereoSamples> chime_;
    std::function<void(const QString&)> decodeHook_;
    std::unique_ptr<Stream> stream_;   // null until opened; stays while the program runs
    std::unique_ptr<Decoder> decoder_; // with the stream; goes first, as it starts sounds on it
};

} // namespace wl
