#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wl {

class SoundOutput;

// A word as the voice says it: 16-bit mono samples at `rate`, as the synthesiser made them,
// its own lead-in included. No samples when there is no voice.
struct Speech {
    std::vector<std::int16_t> samples;
    int rate = 0;
};

// Says words that have no recording, with espeak-ng's English voice.
//
// espeak-ng keeps its state in globals, is not thread-safe, and once shut down cannot be
// started again reliably (a second espeak_ng_Terminate can wait forever). So the process
// has one synthesiser on one thread of its own, started when a word is first asked for, by
// the voice that asks first and from that voice's Source, and kept until the program ends:
// a start-up never pays for it, and every voice shares it and the words it has made. Words
// are made in the background (Prepare) while something else plays, and kept for a while, so
// a word asked for again is there at once.
//
// With no library, no voice data or no English voice, every word is empty: silent, and
// nothing is printed.
class Voice {
public:
    // Where the synthesiser comes from; the defaults are the installed library and its own
    // data. Tests name a library or a data folder that is not there.
    struct Source {
        std::string library;  // empty: libespeak-ng.so.1
        std::string dataPath; // the folder holding espeak-ng-data; empty: the library's own
    };

    Voice() = default;
    explicit Voice(Source source) : source_(std::move(source)) {}

    // Starts making `text` in the background and returns at once.
    void Prepare(const QString& text);

    // The speech of `text`, waiting for it to be made (or for one under way to finish).
    std::shared_ptr<const Speech> Say(const QString& text);

    // Says `text` through `output` as SoundOutput::Play plays a file (SND_SYNC, SND_ASYNC):
    // waits for the speech, then plays it, cutting a sound still playing.
    void Speak(SoundOutput& output, const QString& text, unsigned flags,
               const std::function<void()>& idle = {});

private:
    Source source_;
};

} // namespace wl
