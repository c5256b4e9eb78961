/*
 * Checks how word-list files are read and written back. SplitListEntries and SplitListFile both
 * cut raw bytes into entries, the second also keeping each entry's own bytes in a ListEntry, and
 * every case demands the same texts from both. ListFileText writes entries with CR LF line ends.
 * Given the read entries, and optionally where each shown entry came from, it reuses the bytes of
 * any entry whose text is unchanged. Smaller tests cover ReadListEntries on a large file,
 * ListFilePath, WordSoundFileName's eight-character rule and how TWordArray's room grows.
 */
#include "core/lists/listfile.h"
#include "core/lists/wordarray.h"
#include "support/workdir.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// The text as a common editor saves it as "Unicode": UTF-16 with a byte-order mark.
QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding) {
    // WriteBom puts the byte-order mark first; every UTF-16 case here starts with that mark.
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}
QByteArray Utf16Le(const QString& text) {
    return Utf16(text, QStringConverter::Utf16LE);
}
QByteArray Utf16Be(const QString& text) {
    return Utf16(text, QStringConverter::Utf16BE);
}

} // namespace

// Worked cuts: an entry holds at most 19 UTF-16 units, so 25 letters give 19 and then 6. Exactly
// 19 letters followed by a line end give an empty entry after them, while 19 letters with no line
// end give none. A lone CR, a lone LF and CR LF each end one line, and a final line end adds no
// empty entry.
TEST(ListEntries, SplitsTheTextByTheEntryRule) {
    struct Case {
        const char* name;
        // Raw file bytes; the cases with NULs use QByteArrayLiteral so the embedded zero bytes are
        // kept.
        QByteArray text;
        QStringList entries;
    };
    // Each line is read as UTF-8 when its bytes are valid UTF-8, otherwise as Latin-1, one line at
    // a time. So a three-byte surrogate, an overlong form or a sequence split by a line end makes
    // only its own line Latin-1. A two-unit character never straddles the cut: after 18 letters an
    // emoji moves to the next entry, while after 17 it fills exactly 19 units. In UTF-16 an odd
    // trailing byte becomes U+FFFD.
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
        {"lone CR line ends", "cat\rdog\rbird\r", {"cat", "dog", "bird"}},
        {"every kind of line end", "c\ra\nt\r\n\r\r\n", {"c", "a", "t", "", ""}},
        {"19 letters before a lone CR", "abcdefghijklmnopqrs\rz", {"abcdefghijklmnopqrs", "", "z"}},
        {"empty file", "", {}},
        {"a blank inside", "ice cream\r\n", {"ice cream"}},
        {"not UTF-8 reads as Latin-1", "caf\xe9\r\n", {QString::fromLatin1("caf\xe9")}},
        {"UTF-8 letters count once",
         "\xc3\xa9t\xc3\xa9\r\n",
         {QString::fromUtf8("\xc3\xa9t\xc3\xa9")}},
        {"one Latin-1 line leaves the others UTF-8",
         "caf\xe9\r\n\xc3\xa9t\xc3\xa9\r\n",
         {QString::fromLatin1("caf\xe9"), QString::fromUtf8("\xc3\xa9t\xc3\xa9")}},
        {"a byte-order mark is no letter",
         "\xef\xbb\xbf"
         "cat\r\n",
         {"cat"}},
        {"an emoji at the cut starts the next entry",
         "abcdefghijklmnopqr\xf0\x9f\x98\x80\r\n",
         {"abcdefghijklmnopqr", QString::fromUtf8("\xf0\x9f\x98\x80")}},
        {"UTF-16 little-endian",
         QByteArrayLiteral("\xff\xfe"
                           "c\0a\0t\0\r\0\n\0d\0o\0g\0"),
         {"cat", "dog"}},
        {"UTF-16 big-endian",
         QByteArrayLiteral("\xfe\xff"
                           "\0c\0a\0t\0\n\0d\0o\0g\0\n"),
         {"cat", "dog"}},
        {"UTF-16 letters beyond ASCII",
         Utf16Le(QStringLiteral("Bl\u00fcte\r\n\u00c9t\u00e9\r\n\U0001F600\r\n")),
         {QStringLiteral("Bl\u00fcte"), QStringLiteral("\u00c9t\u00e9"),
          QStringLiteral("\U0001F600")}},
        {"UTF-16 lines are cut at 19 letters",
         Utf16Be(QStringLiteral("abcdefghijklmnopqrstuvwxy\r\nz")),
         {"abcdefghijklmnopqrs", "tuvwxy", "z"}},
        // U+011A is 1A 01 in UTF-16 little-endian: its 0x1A byte is no Ctrl-Z.
        {"a UTF-16 letter holding the byte of Ctrl-Z",
         Utf16Le(QStringLiteral("\u011ax\r\ncat")),
         {QStringLiteral("\u011ax"), "cat"}},
        {"a UTF-16 Ctrl-Z ends the text",
         Utf16Le(QStringLiteral("cat\r\n\x1a"
                                "dog\r\n")),
         {"cat"}},
        {"an odd byte at the end of UTF-16",
         QByteArrayLiteral("\xff\xfe"
                           "c\0a\0t\0d"),
         {QStringLiteral("cat\ufffd")}},
        {"a NUL and other control characters are kept in the word",
         QByteArrayLiteral("te\0st\r\nice\tcream\r\n\x1f"
                           "cat\r\n"),
         {QString::fromUtf8(QByteArrayLiteral("te\0st")), "ice\tcream",
          "\x1f"
          "cat"}},
        // Only the file's first byte-order mark is dropped; another is a character.
        {"a byte-order mark on a later line",
         "\xef\xbb\xbf"
         "cat\r\n\xef\xbb\xbf"
         "dog\r\n",
         {"cat", QStringLiteral("\ufeffdog")}},
        {"two byte-order marks",
         "\xef\xbb\xbf\xef\xbb\xbf"
         "cat\r\n",
         {QStringLiteral("\ufeffcat")}},
        {"an encoded surrogate is no UTF-8",
         "ab\xed\xa0\x80"
         "c\r\ndog\r\n",
         {QString::fromLatin1("ab\xed\xa0\x80"
                              "c"),
          "dog"}},
        {"an overlong form is no UTF-8", "a\xc0\xaf\r\n", {QString::fromLatin1("a\xc0\xaf")}},
        {"a sequence cut by a line end",
         "ab\xc3\r\n\xa9"
         "cd\r\n",
         {QString::fromLatin1("ab\xc3"), QString::fromLatin1("\xa9"
                                                             "cd")}},
        {"an emoji as the 18th and 19th units",
         "abcdefghijklmnopq\xf0\x9f\x98\x80z\r\n",
         {QString::fromUtf8("abcdefghijklmnopq\xf0\x9f\x98\x80"), "z"}},
    };
    // The texts alone come by a quicker path than the entries with their bytes: both
    // must cut every case the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitListEntries(c.text), c.entries);
        QStringList texts;
        // SplitListFile's entries carry both text and bytes; only the texts are compared here.
        for (const ListEntry& entry : SplitListFile(c.text))
            texts.append(entry.text);
        EXPECT_EQ(texts, c.entries);
    }
}

TEST(ListEntries, WrittenTextReadsBack) {
    const QStringList words{"cat", "", "a", "ice cream"};
    // Every entry, the last included, ends with CR LF, and an empty entry is a bare CR LF.
    EXPECT_EQ(ListFileText(words), QByteArray("cat\r\n\r\na\r\nice cream\r\n"));
    EXPECT_EQ(SplitListEntries(ListFileText(words)), words);
}

// The edited entries are paired with the read ones by position. An entry whose text still matches
// keeps its original bytes, and a changed one is written as UTF-8. Line ends all become CR LF, and
// a line the reader cut in two is written as two lines.
TEST(ListEntries, UnchangedEntriesAreWrittenBackWithTheirOwnBytes) {
    struct Case {
        const char* name;
        QByteArray file;
        QStringList shown; // the entries after editing, one changed or none
        QByteArray written;
    };
    const Case cases[] = {
        {"Latin-1 and UTF-8 lines, one edited",
         "caf\xe9\r\n\xc3\xa9t\xc3\xa9\r\ndog\r\n",
         {QString::fromLatin1("caf\xe9"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "dogs"},
         "caf\xe9\r\n\xc3\xa9t\xc3\xa9\r\ndogs\r\n"},
        {"an edited Latin-1 word is written as UTF-8",
         "caf\xe9\r\n\xc3\xa9t\xc3\xa9\r\n",
         {QString::fromLatin1("caf\xe9s"), QString::fromUtf8("\xc3\xa9t\xc3\xa9")},
         "caf\xc3\xa9s\r\n\xc3\xa9t\xc3\xa9\r\n"},
        {"lone LF and CR become CR LF",
         "cat\ndog\rbird",
         {"cat", "dog", "bird"},
         "cat\r\ndog\r\nbird\r\n"},
        {"an over-long Latin-1 line stays split",
         "abcdefghijklmnopqrstuvwx\xe9\r\n",
         {"abcdefghijklmnopqrs", QString::fromLatin1("tuvwx\xe9")},
         "abcdefghijklmnopqrs\r\ntuvwx\xe9\r\n"},
        {"an over-long UTF-8 line stays split",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "abcdefghi"
         "\xc3\xa9z\r\n",
         {QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                            "\xc3\xa9\xc3\xa9"
                            "abcdefghi"),
          QString::fromUtf8("\xc3\xa9z")},
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "abcdefghi\r\n\xc3\xa9z\r\n"},
        {"the byte-order mark stays with its word",
         "\xef\xbb\xbf"
         "cat\r\ndog\r\n",
         {"cat", "dog"},
         "\xef\xbb\xbf"
         "cat\r\ndog\r\n"},
        // A UTF-16 list is written back whole in UTF-8, its unchanged words too.
        {"UTF-16 little-endian, one edited",
         Utf16Le(QStringLiteral("Bl\u00fcte\r\ndog\r\ncat")),
         {QStringLiteral("Bl\u00fcte"), "dogs", "cat"},
         "Bl\xc3\xbc"
         "te\r\ndogs\r\ncat\r\n"},
        {"UTF-16 big-endian, none edited",
         Utf16Be(QStringLiteral("\u00e9t\u00e9\r\ndog\r\n")),
         {QStringLiteral("\u00e9t\u00e9"), "dog"},
         "\xc3\xa9t\xc3\xa9\r\ndog\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ListEntry> read = SplitListFile(c.file);
        QStringList texts;
        for (const ListEntry& entry : read)
            texts.append(entry.text);
        // Pairing by position needs the edited list to be as long as what was read; the cases keep
        // the count and change only texts.
        ASSERT_EQ(texts.size(), c.shown.size());
        EXPECT_EQ(ListFileText(c.shown, read), c.written);
    }
}

// A hundred thousand CR LF lines must all come back, the last as word99999, and ReadListEntries
// must return a value for the readable file.
TEST(ListEntries, ReadsAListOfAHundredThousandWords) {
    test::TempWorkDir dir;
    QByteArray text;
    for (int i = 0; i < 100'000; ++i)
        text += "word" + QByteArray::number(i) + "\r\n";
    test::WriteFile(QStringLiteral("big.lst"), text);
    const std::optional<QStringList> words = ReadListEntries(QStringLiteral("big.lst"));
    ASSERT_TRUE(words.has_value());
    ASSERT_EQ(words->size(), 100'000);
    EXPECT_EQ(words->back(), "word99999");
}

TEST(ListFilePath, KeepsTheNameWholeWhereALogCutsIt) {
    // A list named on another system may be longer than Create allows; cut, it would
    // be another list's file or none.
    EXPECT_EQ(ListFilePath(QStringLiteral("lists/"), QStringLiteral("Christopher")),
              "lists/Christopher.lst");
    EXPECT_EQ(ListFilePath(QStringLiteral("lists/"), QStringLiteral("week1")), "lists/week1.lst");
    // With an empty folder the result is the bare file name, relative to the working directory.
    EXPECT_EQ(ListFilePath(QString(), QStringLiteral("pets")), "pets.lst");
}

// Only the first blank goes, so "a lot of" becomes "alot of", and "ice cream cone" becomes
// "icecream cone", cut to "icecream". Letter case is kept. A character that would not fit whole in
// the eight units, such as the two-unit emoji after the seven letters of "sevenle", is dropped
// along with everything after it.
TEST(WordSoundFileName, RemovesTheFirstBlankAndKeepsEightCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"cat", "cat.wav"},
        {"ice cream", "icecream.wav"},
        {"grandmother", "grandmot.wav"},
        {"a lot of", "alot of.wav"},
        {"ice cream cone", "icecream.wav"},
        {"Cat", "Cat.wav"},
        {"sevenle\xf0\x9f\x98\x80s", "sevenle.wav"},
        // What comes after the eighth letter is not in the name.
        {"grandmot/her", "grandmot.wav"},
        {"abcdefgh\x01", "abcdefgh.wav"},
    };
    // fromUtf8 because the emoji case is written as UTF-8 bytes.
    for (const auto& [word, file] : cases)
        EXPECT_EQ(WordSoundFileName(QString::fromUtf8(word)), QString::fromUtf8(file)) << word;
}

// Room starts at 31 and grows by 30 when needed. Forty appends need more than 31, giving 61.
// Reading index 100 needs more than 91, so room reaches 121, and the never-set slot reads as
// empty.
TEST(WordArray, RoomGrowsInStepsOfThirtyAndNeverShrinks) {
    TWordArray words;
    EXPECT_EQ(words.Room(), 31);
    for (int i = 0; i < 40; ++i)
        words.Append(QStringLiteral("w%1").arg(i));
    EXPECT_EQ(words.Count(), 40);
    EXPECT_EQ(words.Room(), 61);
    EXPECT_EQ(words.At(39), "w39");
    // Flush sets the count back to zero but keeps the room; the five new words start again at
    // index 0.
    words.Flush();
    for (int i = 0; i < 5; ++i)
        words.Append(QStringLiteral("v%1").arg(i));
    EXPECT_EQ(words.Count(), 5);
    EXPECT_EQ(words.Room(), 61);
    EXPECT_EQ(words.At(100), ""); // reading far beyond grows the room
    EXPECT_EQ(words.Room(), 121);
}

// origins gives, for each shown entry, the index of the read entry it came from, or -1 for an
// added one. An unchanged entry keeps its read bytes wherever it moves, byte-order mark included.
TEST(ListEntries, MovedAndKeptEntriesKeepTheirBytesWhereverTheyGo) {
    struct Case {
        const char* name;
        QStringList shown;
        QList<qsizetype> origins; // -1: added
        QByteArray written;
    };
    // A Latin-1 word, a UTF-8 word with the file's byte-order mark, and a blank line.
    const QByteArray file = "\xef\xbb\xbf\xc3\xa9t\xc3\xa9\r\ncaf\xe9\r\n\r\ndog\r\n";
    const QString ete = QString::fromUtf8("\xc3\xa9t\xc3\xa9");
    const QString cafe = QString::fromLatin1("caf\xe9");
    const Case cases[] = {
        {"moved down",
         {cafe, ete, "", "dog"},
         {1, 0, 2, 3},
         "caf\xe9\r\n\xef\xbb\xbf\xc3\xa9t\xc3\xa9\r\n\r\ndog\r\n"},
        {"one removed, the rest keep theirs",
         {ete, "", "dog"},
         {0, 2, 3},
         "\xef\xbb\xbf\xc3\xa9t\xc3\xa9\r\n\r\ndog\r\n"},
        {"added before them",
         {"cow", ete, cafe},
         {-1, 0, 1},
         "cow\r\n\xef\xbb\xbf\xc3\xa9t\xc3\xa9\r\ncaf\xe9\r\n"},
        // A word retyped where it stands is written as UTF-8, whatever it was read as.
        {"moved and retyped",
         {"dog", QString::fromLatin1("caf\xe9s")},
         {3, 1},
         "dog\r\ncaf\xc3\xa9s\r\n"},
        // An added word that reads as one of the file's is still the new one.
        {"added with an old word's text", {cafe}, {-1}, "caf\xc3\xa9\r\n"},
    };
    const QList<ListEntry> read = SplitListFile(file);
    // The file's four lines, the blank one included, so the origin indexes 0 to 3 used by the
    // cases are all valid.
    ASSERT_EQ(read.size(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListFileText(c.shown, read, c.origins), c.written);
    }
}
