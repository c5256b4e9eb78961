/*
 * Checks that PlayWord asks the host to play the word's recording under the wave path, by the name
 * WordSoundFileName gives, in the letter case the file has on disk, asynchronously and with no
 * default sound.
 */
#include "soundlog.h"
#include "wordsound.h"
#include "workdir.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

// A fresh SoundLog per case means its one recorded call comes from that case alone. A missing
// recording is still asked for by its made-up name, and an empty wave path means the working
// directory. "ice cream cone" finds the same file as "ice cream" because both cut to icecream.
TEST(PlayWord, StartsTheWordsOwnRecordingByTheNameItIsFoundBy) {
    struct Case {
        const char* wavePath;
        const char* word;
        const char* played;
    };
    // On disk: sounds/cat.wav, sounds/ICECREAM.WAV and My Sounds/Dog.wav.
    const Case cases[] = {
        {"sounds/", "cat", "sounds/cat.wav"},
        {"sounds/", "ice cream", "sounds/ICECREAM.WAV"},
        {"sounds/", "ice cream cone", "sounds/ICECREAM.WAV"},
        {"sounds/", "grandmother", "sounds/grandmot.wav"}, // no recording: silent
        {"sounds/", "a lot of", "sounds/alot of.wav"},
        {"My Sounds/", "dog", "My Sounds/Dog.wav"},
        {"", "cat", "cat.wav"},
    };
    TempWorkDir dir;
    for (const char* file : {"sounds/cat.wav", "sounds/ICECREAM.WAV", "My Sounds/Dog.wav"})
        WriteFile(QString::fromLatin1(file), "RIFF");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wavePath) + " + " + c.word);
        const QString wavePath = QString::fromLatin1(c.wavePath);
        const QString word = QString::fromLatin1(c.word);
        SoundLog host;
        PlayWord(host, wavePath, word);
        ASSERT_EQ(host.sounds.size(), 1u);
        EXPECT_EQ(host.sounds[0].first, QString::fromLatin1(c.played));
        EXPECT_EQ(host.sounds[0].second, SND_ASYNC | SND_NODEFAULT);
        EXPECT_TRUE(host.unexpected.isEmpty()) << host.unexpected.join(u' ').toStdString();
    }
}
