/*
 * Tests the list file format on its own: how file bytes split into entries and how entries are
 * written back. It also tests how a word's sound file name is formed and how a word array's room
 * grows.
 */
#include "listfile.h"
#include "wordarray.h"
#include "workdir.h"

#include <gtest/gtest.h>

using namespace wl;

// The cases expect CR LF or a lone LF to end an entry, stray CRs to be dropped, and Ctrl-Z to end
// the text. Past 19 characters an entry goes on in a new one. A 19-character line followed by a
// line end leaves an empty entry after it, while one at the end of the text does not. Text that is
// not UTF-8 reads as Latin-1, and length counts decoded characters.
TEST(ListEntries, SplitsTheTextByTheEntryRule) {
    struct Case {
        const char* name;
        QByteArray text;
        QStringList entries;
    };
    const Case cases[] = {
        {"CR LF", "cat\r\ndog\r\nbird\r\n", {"cat", "dog", "bird"}},
        {"lone LF", "cat\ndog\nbird\n", {"cat", "dog", "bird"}},
        {"no final line end", "cat\r\ndog\r\nbird", {"cat", "dog", "bird"}},
        {"blank and one-letter lines", "cat\r\n\r\na\r\ndog\r\n", {"cat", "", "a", "dog"}},
        {"19 letters", "abcdefghijklmnopqrs\r\n", {"abcdefghijklmnopqrs", ""}},
        {"19 letters at the end", "abcdefghijklmnopqrs", {"abcdefghijklmnopqrs"}},
        {"25 letters",
         "abcdefghijklmnopqrstuvwxy\r\nz\r\n",
         {"abcdefghijklmnopqrs", "tuvwxy", "z"}},
        {"Ctrl-Z ends the text",
         "cat\r\ndog\r\n\x1a"
         "bird\r\n",
         {"cat", "dog"}},
        {"carriage returns anywhere", "c\ra\rt\r\r\n", {"cat"}},
        {"empty file", "", {}},
        {"a blank inside", "ice cream\r\n", {"ice cream"}},
        {"not UTF-8 reads as Latin-1", "caf\xe9\r\n", {QString::fromLatin1("caf\xe9")}},
        {"UTF-8 letters count once",
         "\xc3\xa9t\xc3\xa9\r\n",
         {QString::fromUtf8("\xc3\xa9t\xc3\xa9")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitListEntries(c.text), c.entries) << c.name;
}

// Every entry, empty ones included, gets its own CR LF, so reading the text back gives the same
// list.
TEST(ListEntries, WrittenTextReadsBack) {
    const QStringList words{"cat", "", "a", "ice cream"};
    EXPECT_EQ(ListFileText(words), QByteArray("cat\r\n\r\na\r\nice cream\r\n"));
    EXPECT_EQ(SplitListEntries(ListFileText(words)), words);
}

// The first blank is removed and the rest cut to eight characters before ".wav" is added. So "ice
// cream cone" becomes "icecreamcone", then "icecream", and "a lot of" keeps its second blank.
// Letter case stays, and the cut keeps no part of the multi-byte character after "sevenle".
TEST(WordSoundFileName, RemovesTheFirstBlankAndKeepsEightCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"cat", "cat.wav"},
        {"ice cream", "icecream.wav"},
        {"grandmother", "grandmot.wav"},
        {"a lot of", "alot of.wav"},
        {"ice cream cone", "icecream.wav"},
        {"Cat", "Cat.wav"},
        {"sevenle\xf0\x9f\x98\x80s", "sevenle.wav"},
    };
    for (const auto& [word, file] : cases)
        EXPECT_EQ(WordSoundFileName(QString::fromUtf8(word)), QString::fromUtf8(file)) << word;
}

// Room starts at 31 and grows by 30 while an index needs more. So 40 appends need 61, and At(100)
// passes 91 and stops at 121. Flush empties the words but keeps the room.
TEST(WordArray, RoomGrowsInStepsOfThirtyAndNeverShrinks) {
    TWordArray words;
    EXPECT_EQ(words.Room(), 31);
    for (int i = 0; i < 40; ++i)
        words.Append(QStringLiteral("w%1").arg(i));
    EXPECT_EQ(words.Count(), 40);
    EXPECT_EQ(words.Room(), 61);
    EXPECT_EQ(words.At(39), "w39");
    words.Flush();
    for (int i = 0; i < 5; ++i)
        words.Append(QStringLiteral("v%1").arg(i));
    EXPECT_EQ(words.Count(), 5);
    EXPECT_EQ(words.Room(), 61);
    EXPECT_EQ(words.At(100), ""); // reading far beyond grows the room
    EXPECT_EQ(words.Room(), 121);
}
