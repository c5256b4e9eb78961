/*
 * Tests the word-list import path. DecodeImportedText turns the raw bytes of a file into text, and
 * SplitImportedWords cuts that text into accepted words and rejected entries, each rejection with
 * a reason. Most tests are tables run case by case under SCOPED_TRACE, so a failing check names
 * its case. The encoding test also feeds each decoded text back through the splitter. This checks
 * that the two steps together give the same words whatever encoding the file was saved in.
 */
#include "core/lists/listimport.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Keeps only the text of each rejected entry, in order, so a whole rejection list can be compared
// with a plain QStringList. No rejections give an empty list.
QStringList Texts(const QList<RejectedEntry>& rejected) {
    QStringList texts;
    for (const RejectedEntry& entry : rejected)
        texts.append(entry.text);
    return texts;
}

// Produces the bytes a file saved in the given encoding would hold. With mark set, the encoder
// writes a byte-order mark first, which the UTF-16 cases below depend on.
QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding, bool mark) {
    QStringEncoder encoder(encoding,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder(text);
}

} // namespace

TEST(ImportedWords, EntriesEndAtLinesCommasSemicolonsAndTabs) {
    struct Case {
        const char* name;
        QString text;
        QStringList words;
        QStringList tooLong;
    };
    // The table pins the length limit: 19 letters pass, and 20 are refused whole and reported as
    // too long, never cut down. Blanks trimmed from the ends of an entry do not count toward the
    // limit. Empty or blank-only entries disappear without a rejection, while duplicates and
    // capitals are kept exactly as they came.
    const Case cases[] = {
        {"one a line, CR LF", "cat\r\ndog\r\nbird\r\n", {"cat", "dog", "bird"}, {}},
        {"LF and a lone CR", "cat\ndog\rbird", {"cat", "dog", "bird"}, {}},
        {"commas with blanks", "cat, dog ,bird", {"cat", "dog", "bird"}, {}},
        {"semicolons", "cat;dog;;bird;", {"cat", "dog", "bird"}, {}},
        {"tabs from a spreadsheet", "cat\tdog\r\nbird\tfish", {"cat", "dog", "bird", "fish"}, {}},
        {"all at once", "cat,dog;bird\tfish\ncow", {"cat", "dog", "bird", "fish", "cow"}, {}},
        // A blank inside an entry is part of the word, as in Create's box.
        {"ice cream", "ice cream, hot dog", {"ice cream", "hot dog"}, {}},
        {"capitals kept", "Monday;LONDON", {"Monday", "LONDON"}, {}},
        {"blank lines and blank entries",
         "\r\n\r\ncat\r\n   \r\n , ,\r\ndog\r\n\r\n",
         {"cat", "dog"},
         {}},
        {"nothing", "", {}, {}},
        // As Create writes a word typed twice twice, so an imported one stays twice.
        {"duplicates kept", "cat\ncat\nCat", {"cat", "cat", "Cat"}, {}},
        {"one-letter words kept", "a\nI", {"a", "I"}, {}},
        {"19 letters", "abcdefghijklmnopqrs", {"abcdefghijklmnopqrs"}, {}},
        {"20 letters refused whole",
         "cat\nabcdefghijklmnopqrst\ndog",
         {"cat", "dog"},
         {"abcdefghijklmnopqrst"}},
        // The blanks around it are no letters of it.
        {"19 letters between blanks",
         "  abcdefghijklmnopqrs  ,x",
         {"abcdefghijklmnopqrs", "x"},
         {}},
        {"a sentence is one overlong entry",
         "The cat sat on the mat today\ndog",
         {"dog"},
         {"The cat sat on the mat today"}},
        {"a Ctrl-Z ends the text", "cat\r\ndog\r\n\x1a\x1a junk", {"cat", "dog"}, {}},
        {"umlauts",
         QStringLiteral("\u00c4pfel, M\u00fcller"),
         {QStringLiteral("\u00c4pfel"), QStringLiteral("M\u00fcller")},
         {}},
    };
    // No case here holds a control character, so every rejection must carry the TooLong reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedWords imported = SplitImportedWords(c.text);
        EXPECT_EQ(imported.words, c.words);
        EXPECT_EQ(Texts(imported.rejected), c.tooLong);
        for (const RejectedEntry& entry : imported.rejected)
            EXPECT_EQ(entry.reason, RejectedEntry::TooLong);
    }
}

TEST(ImportedWords, EntriesHoldingControlCharactersAreRefusedAndSaySo) {
    // A NUL, a BEL and a DEL each sit inside a different entry. The check is that only those
    // entries are refused, that they are kept in input order with their full text, and that the
    // clean entries around them still pass.
    const ImportedWords imported = SplitImportedWords(
        QStringLiteral("cat\nd") + QChar(0) + QStringLiteral("g\nbe\u0007ll\nx\u007fy\nfish"));
    EXPECT_EQ(imported.words, (QStringList{"cat", "fish"}));
    ASSERT_EQ(imported.rejected.size(), 3);
    EXPECT_EQ(imported.rejected[0].text, QStringLiteral("d") + QChar(0) + QStringLiteral("g"));
    EXPECT_EQ(imported.rejected[1].text, QStringLiteral("be\u0007ll"));
    EXPECT_EQ(imported.rejected[2].text, QStringLiteral("x\u007fy"));
    for (const RejectedEntry& entry : imported.rejected)
        EXPECT_EQ(entry.reason, RejectedEntry::ControlCharacter);
}

TEST(ImportedWords, FilesAreReadInTheirOwnEncoding) {
    const QString words = QStringLiteral("Bl\u00fcte\r\n\u00e9t\u00e9,\u00c4pfel\r\ndog\r\n");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // The truncated UTF-16 case is 9 bytes: a 2-byte mark, three 2-byte characters and one lone
    // byte. The lone byte decodes to U+FFFD. Its length is given explicitly because the literal
    // holds NUL bytes that would otherwise end it.
    const Case cases[] = {
        {"UTF-8", Encoded(words, QStringConverter::Utf8, false), words},
        {"UTF-8 with a byte-order mark", Encoded(words, QStringConverter::Utf8, true), words},
        {"Latin-1", Encoded(words, QStringConverter::Latin1, false), words},
        {"UTF-16 little-endian", Encoded(words, QStringConverter::Utf16LE, true), words},
        {"UTF-16 big-endian", Encoded(words, QStringConverter::Utf16BE, true), words},
        // Beyond Latin-1: only the UTF encodings carry it.
        {"UTF-16 with a letter from outside Latin-1",
         Encoded(QStringLiteral("\u0141\u00f3d\u017a\r\n"), QStringConverter::Utf16LE, true),
         QStringLiteral("\u0141\u00f3d\u017a\r\n")},
        // One byte that is no UTF-8 makes the whole file Latin-1.
        {"mostly UTF-8 but one Latin-1 byte", "caf\xe9\r\n\xc3\xa9t\xc3\xa9",
         QString::fromLatin1("caf\xe9\r\n\xc3\xa9t\xc3\xa9")},
        {"ASCII", "cat,dog", "cat,dog"},
        {"empty", "", ""},
        // A UTF-16 file cut in the middle of a character loses that character only.
        {"UTF-16 with an odd byte at the end",
         QByteArray("\xff\xfe"
                    "c\0a\0t\0d",
                    9),
         QStringLiteral("cat\ufffd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case, including the empty and ASCII ones, must decode to exactly the expected
        // text, with any byte-order mark removed.
        const QString text = DecodeImportedText(c.bytes);
        EXPECT_EQ(text, c.text);
    }
    // And the words of every one of them are the same.
    for (const Case& c : cases) {
        // Only the cases that decode to the shared word text are split again. The Latin-2 letters,
        // mixed bytes, ASCII, empty and truncated cases have other text and are skipped.
        if (c.text != words)
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitImportedWords(DecodeImportedText(c.bytes)).words,
                  (QStringList{QStringLiteral("Bl\u00fcte"), QStringLiteral("\u00e9t\u00e9"),
                               QStringLiteral("\u00c4pfel"), "dog"}));
    }
}

TEST(ImportedWords, AnOverlongLineOfAHundredThousandLettersIsOneRefusedEntry) {
    // A single line of 100 000 letters, far over the limit, must come back as one rejection
    // holding all 100 000 letters, not split into pieces. The short entries around it are still
    // accepted.
    const QString line(100'000, u'a');
    const ImportedWords imported = SplitImportedWords(QStringLiteral("cat\n") + line + "\ndog");
    EXPECT_EQ(imported.words, (QStringList{"cat", "dog"}));
    ASSERT_EQ(imported.rejected.size(), 1);
    EXPECT_EQ(imported.rejected[0].text.size(), 100'000);
}
