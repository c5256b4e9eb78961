/*
 * Checks that PlaySound hands its host the spelling of the sound file found on disk, together with
 * the flags it was given, in exactly one call per request. The SoundLog host records each sound it
 * is asked to play and any other call it did not expect.
 */
#include "core/app/playsound.h"
#include "support/soundlog.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

// When both CAT.WAV and cat.wav exist, the exact spelling asked for wins. A missing file, a
// missing folder and an empty name are passed on unchanged.
TEST(PlaySound, HandsTheHostTheNameTheFileIsFoundBy) {
    struct Case {
        const char* name;
        const char* asked;
        const char* played;
        unsigned flags;
    };
    // On disk: sounds/WORDIS.WAV, sounds/Tada.wav, sounds/CAT.WAV and sounds/cat.wav.
    const Case cases[] = {
        {"another case", "sounds/wordis.wav", "sounds/WORDIS.WAV", SND_SYNC},
        {"mixed case", "sounds/TADA.wav", "sounds/Tada.wav", SND_ASYNC | SND_NODEFAULT},
        {"upper case beside lower", "sounds/CAT.WAV", "sounds/CAT.WAV", SND_ASYNC},
        {"lower case beside upper", "sounds/cat.wav", "sounds/cat.wav", SND_SYNC | SND_NODEFAULT},
        {"missing", "sounds/dog.wav", "sounds/dog.wav", SND_ASYNC | SND_NODEFAULT},
        {"no such directory", "nowhere/cat.wav", "nowhere/cat.wav", SND_SYNC},
        {"empty", "", "", SND_ASYNC | SND_NODEFAULT},
    };
    TempWorkDir dir;
    for (const char* file :
         {"sounds/WORDIS.WAV", "sounds/Tada.wav", "sounds/CAT.WAV", "sounds/cat.wav"})
        WriteFile(QString::fromLatin1(file), "RIFF");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundLog host;
        PlaySound(host, QString::fromLatin1(c.asked), c.flags);
        ASSERT_EQ(host.sounds.size(), 1u);
        EXPECT_EQ(host.sounds[0].first, QString::fromLatin1(c.played));
        EXPECT_EQ(host.sounds[0].second, c.flags);
        // Any other call reaching the host makes the case fail.
        EXPECT_TRUE(host.unexpected.isEmpty()) << host.unexpected.join(u' ').toStdString();
    }
}
