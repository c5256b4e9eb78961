/*
 * Tests how a word is sounded: a recording found under the wave path by the word's sound name is
 * played, or else the voice is asked to prepare and then say the word. ScriptedHost keeps every
 * call made of it, and Asked turns those calls into one line each, so a whole exchange is compared
 * in one check. Each test writes its files after making a TempWorkDir, naming them by relative
 * paths. The cases also require HasRecording, HasSoundFile and WordSoundPath to agree with what
 * PlayWord does.
 */
#include "core/lists/listfile.h"
#include "sound/wordsound.h"
#include "support/scriptedhost.h"
#include "support/wavefixture.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// What the host was asked, one line a call: "play <path> <flags>", "prepare <text>",
// "say <text> <flags>".
QStringList Asked(const ScriptedHost& host) {
    // Flags are printed as numbers, so the expected lines build theirs from the same SND_
    // constants.
    QStringList asked;
    for (const HostCall& call : host.calls) {
        switch (call.kind) {
        case HostCall::Sound:
            asked.append(QStringLiteral("play %1 %2").arg(call.text).arg(call.flags));
            break;
        case HostCall::PrepareSpeech:
            asked.append(QStringLiteral("prepare ") + call.text);
            break;
        case HostCall::Speech:
            asked.append(QStringLiteral("say %1 %2").arg(call.text).arg(call.flags));
            break;
        // Any other kind of call becomes a line of its own, so it makes the comparison fail
        // instead of passing unseen.
        default:
            asked.append(QStringLiteral("unexpected call"));
            break;
        }
    }
    return asked;
}

} // namespace

TEST(PlayWord, PlaysTheWordsRecordingByTheNameItIsFoundByOrSaysTheWord) {
    // The cases show the sound name taking at most eight characters with blanks left out ("ice
    // cream" and "ice cream cone" both find ICECREAM.WAV) and matching without regard to case
    // ("dog" finds Dog.wav).
    struct Case {
        const char* wavePath;
        const char* word;
        const char* played; // the recording played, or null when the voice says the word
    };
    // On disk: recordings sounds/cat.wav, sounds/ICECREAM.WAV and My Sounds/Dog.wav; files
    // that are no recording: text, a wave file with no sound in it, a wave cut off before its
    // sound, and a folder.
    const Case cases[] = {
        {"sounds/", "cat", "sounds/cat.wav"},
        {"sounds/", "ice cream", "sounds/ICECREAM.WAV"},
        {"sounds/", "ice cream cone", "sounds/ICECREAM.WAV"},
        {"My Sounds/", "dog", "My Sounds/Dog.wav"},
        {"", "cat", "cat.wav"},
        {"sounds/", "grandmother", nullptr}, // sounds/grandmot.wav is not there
        {"sounds/", "a lot of", nullptr},
        {"sounds/", "note", nullptr},
        {"sounds/", "hush", nullptr},
        {"sounds/", "cut", nullptr},
        {"sounds/", "folder", nullptr},
        {"nowhere/", "cat", nullptr},
    };
    // Each word is looked for both under "sounds/" and with an empty wave path, which finds
    // cat.wav directly.
    TempWorkDir dir;
    for (const char* file :
         {"sounds/cat.wav", "sounds/ICECREAM.WAV", "My Sounds/Dog.wav", "cat.wav"})
        WriteFile(QString::fromLatin1(file), ToneWave(100));
    WriteFile(QStringLiteral("sounds/note.wav"), "This is not a wave file.\n");
    // A wave file that holds no sound must count as no recording, so the voice says "hush".
    WriteFile(QStringLiteral("sounds/hush.wav"), ToneWave(0));
    // Thirty bytes stop inside the fmt chunk, before the data chunk's header.
    WriteFile(QStringLiteral("sounds/cut.wav"), ToneWave(100).left(30));
    // A folder named like a wave file must not be taken for a recording.
    QDir().mkpath(QStringLiteral("sounds/folder.wav"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wavePath) + " + " + c.word);
        const QString wavePath = QString::fromLatin1(c.wavePath);
        const QString word = QString::fromLatin1(c.word);
        // HasRecording must answer as PlayWord then acts for the same word.
        EXPECT_EQ(HasRecording(wavePath, word), c.played != nullptr);

        ScriptedHost host;
        // Preparing first: a recording asks nothing of the host ahead of time, while the voice
        // gets a prepare call before the say.
        PrepareWord(host, wavePath, word);
        PlayWord(host, wavePath, word);
        // A recording is played with SND_ASYNC and SND_NODEFAULT and is never prepared; a spoken
        // word is prepared, then said with SND_ASYNC alone.
        const QStringList expected =
            c.played != nullptr ? QStringList{QStringLiteral("play %1 %2")
                                                  .arg(QString::fromLatin1(c.played))
                                                  .arg(SND_ASYNC | SND_NODEFAULT)}
                                : QStringList{QStringLiteral("prepare ") + word,
                                              QStringLiteral("say %1 %2").arg(word).arg(SND_ASYNC)};
        EXPECT_EQ(Asked(host), expected);
    }
}

TEST(PlayWord, AWordWithNoSoundFileIsSaidByTheVoiceWhateverFilesThereAre) {
    TempWorkDir dir;
    // Where the old rule looked: a folder's file, the name cut at the NUL, a tab in a name.
    for (const QString& file : {QStringLiteral("sounds/and/or.wav"), QStringLiteral("sounds/te"),
                                QStringLiteral("sounds/ice\tcre.wav")})
        WriteFile(file, ToneWave(100));
    // Read as a file name, each word, cut or taken as it stands, would name one of the files just
    // written; none may be used.
    const QString words[] = {QStringLiteral("and/or"),
                             QString::fromUtf8(QByteArrayLiteral("te\0st")),
                             QStringLiteral("ice\tcream")};
    for (const QString& word : words) {
        SCOPED_TRACE(word.toStdString());
        // No path is given for these words, so PlayWord falls back to the voice.
        EXPECT_EQ(WordSoundPath(QStringLiteral("sounds/"), word), QString());
        EXPECT_FALSE(HasRecording(QStringLiteral("sounds/"), word));
        ScriptedHost host;
        PrepareWord(host, QStringLiteral("sounds/"), word);
        PlayWord(host, QStringLiteral("sounds/"), word);
        EXPECT_EQ(Asked(host), (QStringList{QStringLiteral("prepare ") + word,
                                            QStringLiteral("say %1 %2").arg(word).arg(SND_ASYNC)}));
    }
}

TEST(HasSoundFile, NotForAWordWhoseSoundNameHoldsASlashOrAControlCharacter) {
    // Each word puts a slash or a character below 0x20 within the first eight characters of its
    // sound name; "a b\x02" shows the character still counts after a blank.
    const std::pair<const char*, QString> cases[] = {
        {"a slash", QStringLiteral("and/or")},
        {"a NUL", QString::fromUtf8(QByteArrayLiteral("te\0st"))},
        {"a NUL first", QString::fromUtf8(QByteArrayLiteral("\0cat"))},
        {"a tab", QStringLiteral("ice\tcream")},
        {"a line feed", QStringLiteral("cat\n")},
        {"escape", QStringLiteral("cat\x1b")},
        {"unit separator", QStringLiteral("\x1f"
                                          "cat")},
        {"after the first blank", QStringLiteral("a b\x02")},
    };
    for (const auto& [name, word] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HasSoundFile(word));
        EXPECT_EQ(WordSoundPath(QStringLiteral("sounds/"), word), QString());
    }
    // Past the eighth letter a character is in no name; DEL is no control character
    // below 0x20.
    for (const QString& word : {QStringLiteral("grandmot/her"), QStringLiteral("abcdefgh\x01"),
                                QStringLiteral("cat\x7f"), QStringLiteral("ice cream")}) {
        // "grandmot/her" has its slash and "abcdefgh\x01" its control character ninth, past the
        // name; 0x7f (DEL) is allowed.
        SCOPED_TRACE(word.toStdString());
        EXPECT_TRUE(HasSoundFile(word));
        // The path is returned even though this test writes no files, so WordSoundPath checks the
        // word, not the disk.
        EXPECT_EQ(WordSoundPath(QStringLiteral("sounds/"), word),
                  QStringLiteral("sounds/") + WordSoundFileName(word));
    }
}
