#pragma once

#include "support/audioanalysis.h"

#include <QString>

#include <vector>

namespace wl::test {

// A whole test's sounds, each a tone of its own pitch, so a recording shows which played:
// the prompt, the words cat, dog and bird, the fanfare, praise and encouragement.
inline constexpr double kPromptTone = 300;
inline constexpr double kPraiseTone = 1000;
inline constexpr double kEncouragementTone = 1250;
inline constexpr double kToneSeconds = 0.25;

// Writes those sounds into `soundsDir` (which must exist); false when sox failed.
inline bool MakeToneSounds(const QString& soundsDir) {
    struct Fixture {
        const char* file;
        double freq;
    };
    constexpr Fixture kSounds[] = {{"wordis.wav", kPromptTone},
                                   {"cat.wav", 500},
                                   {"dog.wav", 650},
                                   {"bird.wav", 800},
                                   {"tada.wav", 1600}};
    bool made = true;
    for (const Fixture& f : kSounds)
        made = made && makeToneWav(soundsDir + QLatin1String(f.file), {f.freq, kToneSeconds});
    for (int i = 0; i < 10; ++i)
        made = made && makeToneWav(soundsDir + QStringLiteral("right%1.wav").arg(i),
                                   {kPraiseTone, kToneSeconds});
    for (int i = 0; i < 5; ++i)
        made = made && makeToneWav(soundsDir + QStringLiteral("wrong%1.wav").arg(i),
                                   {kEncouragementTone, kToneSeconds});
    return made;
}

// The tones of a test of cat, dog and bird answered right at once, right at the second try,
// and wrong three times, in the order they are heard.
inline std::vector<double> ToneTestSequence() {
    return {
        300,  500, kPraiseTone,                               // cat, right at once
        300,  650, kEncouragementTone, 300, 650, kPraiseTone, // dog, right at the second try
        300,  800, kEncouragementTone, 300, 800, kEncouragementTone, 300, 800, // bird, wrong thrice
        1600,                                                                  // the fanfare
    };
}

} // namespace wl::test
