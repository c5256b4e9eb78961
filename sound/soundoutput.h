#pragma once

#include "wavedecode.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wl {

// Plays sounds through one output stream kept open for the whole run, so a sound starts
// without the cost of opening a device and sounds played in turn join up.
//
// The stream is a PulseAudio client stream (PipeWire serves the same): the server holds
// about half a second of each sound ahead of what is heard, so a program that is not given
// the processor for a while still sounds whole, and a new sound replaces what is queued
// rather than waiting behind it, so it starts at once.
class SoundOutput {
public:
    // Opens nothing yet: the sound library is loaded by Open() or the first Play().
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Starts opening the output in the background; later calls do nothing.
    void Open();

    // Whether the output opened, waiting up to two seconds for it.
    bool HasDevice();

    // Plays a wave file. SND_ASYNC returns at once while the sound plays on; SND_SYNC
    // returns as the sound ends, calling `idle` about every millisecond meanwhile so the
    // caller can repaint. Every call ends a sound still playing. A missing or unplayable
    // file is silent with SND_NODEFAULT and plays a short chime without it.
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

private:
    struct Stream;

    void Start(std::shared_ptr<const StereoSamples> sound, unsigned flags,
               const std::function<void()>& idle);

    std::unique_ptr<Stream> stream_; // null until opened; stays while the program runs
    std::shared_ptr<const StereoSamples> chime_;
};

} // namespace wl
