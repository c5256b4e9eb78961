/*
 * Checks the word record. WordRecordText lays out one answered word as a line of nine
 * tab-separated fields ended by CR LF. ParseWordRecord reads such text back line by line, counts
 * every line it rejects and can keep only one user's lines. WordRecordPath picks the record's file
 * name from the log already on disk. AppendWordRecord adds a round's lines under a FileLock whose
 * file is the record's name plus .lock, and it writes the header only into a new or empty file.
 * ReadWordRecord reads without writing and reports whether the record was read, missing or could
 * not be opened.
 */
#include "core/eventlog/wordrecord.h"
#include "support/scratchdisk.h"
#include "support/workdir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// WordRecordText writes this as an ISO date and time with seconds and no offset; ParseWordRecord
// skips a line whose date has an offset or lacks seconds.
const QDateTime kWhen({2026, 3, 7}, {9, 5, 30});

// Every line built here has list ANIMALS and time kWhen, and its kind defaults to a test round.
WordRecordLine Line(const QString& name, const QString& word, bool right, QStringList tries,
                    RoundKind kind = RoundKind::Test) {
    return {kWhen, name, kind, QStringLiteral("ANIMALS"), word, right, std::move(tries)};
}

// Nine column names, three of them for tries; this is the header that AppendWordRecord writes into
// a new or empty file.
const QByteArray kHeader =
    "When\tName\tRound\tList\tWord\tFirst try right\tTry 1\tTry 2\tTry 3\r\n";

} // namespace

TEST(WordRecordText, LaysOutOneTabSeparatedLine) {
    struct Case {
        const char* name;
        WordRecordLine line;
        QByteArray text;
    };
    // There are always three try fields: missing tries leave empty fields, and tries past the
    // third are dropped. Each tab, CR or LF in any text field becomes one blank, so a CR LF inside
    // a try becomes two blanks. Kinds are written in lower case, and the first-try flag is written
    // as yes or no.
    const Case cases[] = {
        {"right at once",
         Line(QStringLiteral("Sarah"), QStringLiteral("cat"), true, {QStringLiteral("cat")}),
         "2026-03-07T09:05:30\tSarah\ttest\tANIMALS\tcat\tyes\tcat\t\t\r\n"},
        {"three tries",
         Line(QStringLiteral("Sarah"), QStringLiteral("horse"), false,
              {QStringLiteral("hors"), QStringLiteral("horce"), QStringLiteral("horse")}),
         "2026-03-07T09:05:30\tSarah\ttest\tANIMALS\thorse\tno\thors\thorce\thorse\r\n"},
        {"no tries at all",
         Line(QStringLiteral("Sarah"), QStringLiteral("cat"), false, {}, RoundKind::Practice),
         "2026-03-07T09:05:30\tSarah\tpractice\tANIMALS\tcat\tno\t\t\t\r\n"},
        {"empty first try",
         Line(QStringLiteral("Sarah"), QStringLiteral("cat"), false,
              {QString(), QStringLiteral("cat")}, RoundKind::Review),
         "2026-03-07T09:05:30\tSarah\treview\tANIMALS\tcat\tno\t\tcat\t\r\n"},
        {"tab, CR and LF in typed text become blanks",
         Line(QStringLiteral("Sarah"), QStringLiteral("cat"), false,
              {QStringLiteral("c\tat"), QStringLiteral("c\r\nat"), QStringLiteral("\rcat\n")}),
         "2026-03-07T09:05:30\tSarah\ttest\tANIMALS\tcat\tno\tc at\tc  at\t cat \r\n"},
        {"tabs and line ends in every field",
         {kWhen,
          QStringLiteral("Sa\trah"),
          RoundKind::Test,
          QStringLiteral("ANI\nMALS"),
          QStringLiteral("c\rat"),
          true,
          {QStringLiteral("cat")}},
         "2026-03-07T09:05:30\tSa rah\ttest\tANI MALS\tc at\tyes\tcat\t\t\r\n"},
        {"non-ASCII is UTF-8",
         Line(QString::fromUtf8("Zo\xc3\xab"), QString::fromUtf8("gro\xc3\x9f"), false,
              {QString::fromUtf8("gros"), QString::fromUtf8("\xf0\x9f\x98\x80")}),
         "2026-03-07T09:05:30\tZo\xc3\xab\ttest\tANIMALS\tgro\xc3\x9f\tno\tgros\t"
         "\xf0\x9f\x98\x80\t\r\n"},
        {"more than three tries keeps the first three",
         Line(QStringLiteral("Sam"), QStringLiteral("a"), false,
              {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}),
         "2026-03-07T09:05:30\tSam\ttest\tANIMALS\ta\tno\tb\tc\td\r\n"},
        {"midnight and a single-digit month",
         {QDateTime({2027, 1, 2}, {0, 0}),
          QStringLiteral("Sam"),
          RoundKind::Test,
          QStringLiteral("W"),
          QStringLiteral("a"),
          true,
          {QStringLiteral("a")}},
         "2027-01-02T00:00:00\tSam\ttest\tW\ta\tyes\ta\t\t\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray text = WordRecordText(c.line);
        EXPECT_EQ(text, c.text);
        // Whatever was typed, the line parses back as one line of nine fields.
        const WordRecordParse parse = ParseWordRecord(text);
        EXPECT_EQ(parse.skipped, 0);
        ASSERT_EQ(parse.lines.size(), 1);
        EXPECT_EQ(parse.lines[0].when, c.line.when);
        EXPECT_EQ(parse.lines[0].kind, c.line.kind);
        EXPECT_EQ(parse.lines[0].firstTryRight, c.line.firstTryRight);
        // Exactly eight separators and one CR LF pair show that no typed character split a field
        // or the line.
        EXPECT_EQ(text.count('\t'), 8);
        EXPECT_EQ(text.count('\n'), 1);
        EXPECT_EQ(text.count('\r'), 1);
    }
}

TEST(WordRecordText, ReadsBackWhatWasWritten) {
    // Trailing empty try fields are not read back as tries, but an empty try before a filled one
    // is. So the first line comes back with two tries and the third keeps all three.
    const QList<WordRecordLine> lines = {
        Line(QString::fromUtf8("Zo\xc3\xab"), QString::fromUtf8("gro\xc3\x9f"), false,
             {QStringLiteral("gros"), QStringLiteral("grosz")}),
        Line(QStringLiteral("Sam"), QStringLiteral("Cat"), true, {QStringLiteral("Cat")},
             RoundKind::Review),
        Line(QStringLiteral("Sam"), QStringLiteral("dog"), false,
             {QString(), QStringLiteral("dgo"), QStringLiteral("dog")}, RoundKind::Practice),
    };
    QByteArray text = WordRecordHeader();
    for (const WordRecordLine& line : lines)
        text += WordRecordText(line);
    const WordRecordParse parse = ParseWordRecord(text);
    // The header line is recognised and not counted as skipped.
    EXPECT_EQ(parse.skipped, 0);
    EXPECT_EQ(parse.lines, lines);
}

TEST(ParseWordRecord, SkipsHeaderForeignAndDamagedLinesOneByOne) {
    const QByteArray good = "2026-03-07T09:05:30\tSam\ttest\tW\tcat\tno\tkat\tcat\t\r\n";
    const QByteArray good2 = "2026-03-08T10:00:00\tSam\treview\tW\tdog\tyes\tdog\t\t\r\n";
    struct Case {
        const char* name;
        QByteArray text;
        int lines;
        int skipped;
    };
    // A line is kept only if it has exactly nine fields, a known round kind in lower case, yes or
    // no, a real date with seconds and no offset, a word, and valid UTF-8. Every other line adds
    // one to skipped, while empty lines, the exact header and a leading byte order mark add
    // nothing. CR LF, LF and a lone CR each end a line. The first 30 bytes of good2 reach only
    // through the round field, and good glued to good2 makes one line of seventeen fields.
    const Case cases[] = {
        {"empty file", "", 0, 0},
        {"a header only", kHeader, 0, 0},
        {"a header without its line end", kHeader.chopped(2), 0, 0},
        {"header and lines with CR LF", kHeader + good + good2, 2, 0},
        {"LF alone", QByteArray(kHeader + good + good2).replace("\r\n", "\n"), 2, 0},
        {"lone CR", QByteArray(kHeader + good + good2).replace("\r\n", "\r"), 2, 0},
        {"last line without a line end", kHeader + good + good2.chopped(2), 2, 0},
        {"blank lines between", kHeader + "\r\n\r\n" + good + "\n\n" + good2, 2, 0},
        {"byte order mark before the header", "\xEF\xBB\xBF" + kHeader + good, 1, 0},
        {"an event log line", "Sam W 80 3/7/1995  9:05a.m.\r\n" + good, 1, 1},
        {"eight fields", "2026-03-07T09:05:30\tSam\ttest\tW\tcat\tno\tkat\tcat\r\n" + good, 1, 1},
        {"ten fields", "2026-03-07T09:05:30\tSam\ttest\tW\tcat\tno\tk\tc\tc\tx\r\n" + good, 1, 1},
        {"unknown round", "2026-03-07T09:05:30\tSam\tquiz\tW\tcat\tno\tkat\t\t\r\n" + good, 1, 1},
        {"round in capitals", "2026-03-07T09:05:30\tSam\tTest\tW\tcat\tno\tkat\t\t\r\n" + good, 1,
         1},
        {"first try neither yes nor no",
         "2026-03-07T09:05:30\tSam\ttest\tW\tcat\ttrue\tcat\t\t\r\n" + good, 1, 1},
        {"no date", "\tSam\ttest\tW\tcat\tno\tkat\t\t\r\n" + good, 1, 1},
        {"impossible date", "2026-02-30T09:05:30\tSam\ttest\tW\tcat\tno\tkat\t\t\r\n" + good, 1, 1},
        {"date with an offset",
         "2026-03-07T09:05:30+01:00\tSam\ttest\tW\tcat\tno\tkat\t\t\r\n" + good, 1, 1},
        {"date without seconds", "2026-03-07T09:05\tSam\ttest\tW\tcat\tno\tkat\t\t\r\n" + good, 1,
         1},
        {"no word", "2026-03-07T09:05:30\tSam\ttest\tW\t\tno\tkat\t\t\r\n" + good, 1, 1},
        {"invalid UTF-8", "2026-03-07T09:05:30\tSam\ttest\tW\tcat\tno\tk\xff\t\t\r\n" + good, 1, 1},
        {"a line cut short", good + good2.left(30) + "\r\n" + good2, 2, 1},
        {"two lines glued together", good.chopped(2) + good2 + good, 1, 1},
        {"binary junk", QByteArray("\0\1\2\3\t\t\t", 7) + "\r\n" + good, 1, 1},
        {"a header of other columns", "When\tName\tWord\r\n" + good, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordRecordParse parse = ParseWordRecord(c.text);
        EXPECT_EQ(parse.lines.size(), c.lines);
        EXPECT_EQ(parse.skipped, c.skipped);
        // Each accepted line must carry the name Sam, which a line of junk or a foreign header
        // would not.
        for (const WordRecordLine& line : parse.lines)
            EXPECT_EQ(line.name, "Sam");
    }
    const WordRecordParse parse = ParseWordRecord(kHeader + good + good2);
    ASSERT_EQ(parse.lines.size(), 2);
    // The empty third try field of good is not kept, so tries holds two words.
    const WordRecordLine first = {QDateTime({2026, 3, 7}, {9, 5, 30}),
                                  QStringLiteral("Sam"),
                                  RoundKind::Test,
                                  QStringLiteral("W"),
                                  QStringLiteral("cat"),
                                  false,
                                  {QStringLiteral("kat"), QStringLiteral("cat")}};
    EXPECT_EQ(parse.lines[0], first);
    EXPECT_EQ(parse.lines[1].word, "dog");
    EXPECT_EQ(parse.lines[1].kind, RoundKind::Review);
    EXPECT_TRUE(parse.lines[1].firstTryRight);
    EXPECT_EQ(parse.lines[1].tries, QStringList{QStringLiteral("dog")});
}

TEST(ParseWordRecord, FiltersOnTheFullName) {
    // Christopher and Christophe share one record; neither sees the other's words.
    const QByteArray text = kHeader +
                            "2026-03-07T09:05:30\tChristopher\ttest\tW\tcat\tyes\tcat\t\t\r\n" +
                            "2026-03-07T09:06:30\tChristophe\ttest\tW\tdog\tyes\tdog\t\t\r\n" +
                            "2026-03-07T09:07:30\tchristopher\ttest\tW\tpig\tyes\tpig\t\t\r\n" +
                            "2026-03-07T09:08:30\tChristopher\tpractice\tW\tcow\tno\tcw\tcow\t\r\n";
    struct Case {
        const char* name;
        std::optional<QString> filter;
        QStringList words;
    };
    // The filter matches the whole name exactly and in the same letter case, so the eight
    // characters that Christopher and Christophe share match neither of them. An empty filter
    // matches no line at all, unlike having no filter. Lines left out by name are not counted as
    // skipped.
    const Case cases[] = {
        {"no filter",
         std::nullopt,
         {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("pig"),
          QStringLiteral("cow")}},
        {"the longer name",
         QStringLiteral("Christopher"),
         {QStringLiteral("cat"), QStringLiteral("cow")}},
        {"the shorter name", QStringLiteral("Christophe"), {QStringLiteral("dog")}},
        {"another letter case", QStringLiteral("christopher"), {QStringLiteral("pig")}},
        {"the shared first eight characters", QStringLiteral("Christop"), {}},
        {"nobody", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordRecordParse parse = ParseWordRecord(text, c.filter);
        QStringList words;
        for (const WordRecordLine& line : parse.lines)
            words.append(line.word);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(parse.skipped, 0);
    }
}

TEST(WordRecordPath, FollowsTheLogAsItStandsOnDisk) {
    struct Case {
        const char* name;
        const char* logOnDisk; // empty: no log yet
        const char* user;
        const char* path;
    };
    // With no log the full user name is used. With a log in whatever letter case, the record takes
    // the log's base name as it stands and adds .words, so long names that share one log also
    // share one record.
    const Case cases[] = {
        {"no log yet", "", "Sarah", "logs/Sarah.words"},
        {"the log of the exact name", "logs/Sarah.log", "Sarah", "logs/Sarah.words"},
        {"a log from an old disk in capitals", "logs/SARAH.LOG", "Sarah", "logs/SARAH.words"},
        {"a log in mixed case", "logs/sarah.Log", "Sarah", "logs/sarah.words"},
        {"a long name shares the log", "logs/Christop.log", "Christopher", "logs/Christop.words"},
        {"so does another long name", "logs/Christop.log", "Christophe", "logs/Christop.words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        QDir().mkpath(QStringLiteral("logs"));
        // An empty logOnDisk means no file is made and the folder stays empty.
        if (*c.logOnDisk != '\0')
            WriteFile(QString::fromUtf8(c.logOnDisk), "");
        EXPECT_EQ(WordRecordPath(QStringLiteral("logs/"), QString::fromUtf8(c.user)),
                  QString::fromUtf8(c.path));
    }
    // Never half a character, as for the log.
    EXPECT_EQ(WordRecordPath(QStringLiteral("nowhere/"),
                             QString::fromUtf8("Anna\xc3\xafse\xf0\x9f\x98\x80x")),
              QString::fromUtf8("nowhere/Anna\xc3\xafse.words"));
}

TEST(AppendWordRecord, WritesTheHeaderOnceAndAppendsWholeLines) {
    const QList<WordRecordLine> round1 = {
        Line(QStringLiteral("Sam"), QStringLiteral("cat"), true, {QStringLiteral("cat")}),
        Line(QStringLiteral("Sam"), QStringLiteral("dog"), false,
             {QStringLiteral("dgo"), QStringLiteral("dog")}),
    };
    const QList<WordRecordLine> round2 = {
        Line(QStringLiteral("Sam"), QStringLiteral("pig"), true, {QStringLiteral("pig")},
             RoundKind::Practice),
    };
    const QByteArray text1 = WordRecordText(round1[0]) + WordRecordText(round1[1]);
    const QByteArray text2 = WordRecordText(round2[0]);
    const QByteArray foreign = "something else\r\n";
    struct Case {
        const char* name;
        std::optional<QByteArray> before; // nothing: no file
        QByteArray after;
    };
    // A header goes in only when the file is missing or empty; otherwise the existing bytes stay
    // first, even foreign ones. A last line with no line end gets CR LF before the new lines,
    // while one ended by LF alone is left as it is.
    const Case cases[] = {
        {"new file", std::nullopt, kHeader + text1 + text2},
        {"empty file", QByteArray(), kHeader + text1 + text2},
        {"existing lines", kHeader + text2, kHeader + text2 + text1 + text2},
        {"a foreign file gets no header", foreign, foreign + text1 + text2},
        {"an unended last line is ended first", kHeader.chopped(2), kHeader + text1 + text2},
        {"a last line ended by LF alone", "x\n", "x\n" + text1 + text2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const QString path = QStringLiteral("Sam.words");
        if (c.before)
            WriteFile(path, *c.before);
        // The second append must neither repeat the header nor run into the lines of the first.
        ASSERT_EQ(AppendWordRecord(path, round1), AppendResult::Written);
        ASSERT_EQ(AppendWordRecord(path, round2), AppendResult::Written);
        EXPECT_EQ(ReadFile(path), c.after);
        // The lock file beside the record must be gone once each append returns.
        EXPECT_FALSE(QFile::exists(QStringLiteral("Sam.words.lock")));
    }
}

TEST(AppendWordRecord, AnEmptyRoundMakesNoFile) {
    TempWorkDir dir;
    // An empty round counts as success and creates nothing, not even the header.
    EXPECT_EQ(AppendWordRecord(QStringLiteral("Sam.words"), {}), AppendResult::Written);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Sam.words")));
}

TEST(AppendWordRecord, AddsToTheRecordInAnyLetterCase) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("SAM.WORDS"), kHeader);
    const WordRecordLine line =
        Line(QStringLiteral("Sam"), QStringLiteral("cat"), true, {QStringLiteral("cat")});
    // The record exists only as SAM.WORDS, so the append must extend it rather than create
    // Sam.words, and reading by the other name finds the same file.
    ASSERT_EQ(AppendWordRecord(QStringLiteral("Sam.words"), {line}), AppendResult::Written);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Sam.words")));
    EXPECT_EQ(ReadFile(QStringLiteral("SAM.WORDS")), kHeader + WordRecordText(line));
    const WordRecordRead read = ReadWordRecord(QStringLiteral("Sam.words"));
    EXPECT_EQ(read.status, WordRecordRead::Read);
    EXPECT_EQ(read.parse.lines, QList<WordRecordLine>{line});
}

TEST(AppendWordRecord, AHeldLockWritesNothingAndSaysInUse) {
    TempWorkDir dir;
    const QString path = QStringLiteral("Sam.words");
    WriteFile(path, kHeader);
    const WordRecordLine line =
        Line(QStringLiteral("Sam"), QStringLiteral("cat"), true, {QStringLiteral("cat")});
    {
        FileLock other(path);
        // A zero wait succeeds here because no one else holds the lock.
        ASSERT_TRUE(other.Acquire(std::chrono::milliseconds(0)));
        // While the other lock is held, the append gives up after its 50 ms wait and writes
        // nothing.
        EXPECT_EQ(AppendWordRecord(path, {line}, std::chrono::milliseconds(50)),
                  AppendResult::InUse);
        EXPECT_EQ(ReadFile(path), kHeader);
    }
    // The other lock is released when its block ends, so the same call now succeeds.
    EXPECT_EQ(AppendWordRecord(path, {line}, std::chrono::milliseconds(50)), AppendResult::Written);
    EXPECT_EQ(ReadFile(path), kHeader + WordRecordText(line));
}

TEST(AppendWordRecord, SomethingOtherThanALockAtItsNameIsSaid) {
    TempWorkDir dir;
    const QString path = QStringLiteral("Sam.words");
    WriteFile(path, kHeader);
    // A folder where the lock file would go is reported as NotALock, and the record is left alone.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Sam.words.lock")));
    EXPECT_EQ(AppendWordRecord(path, {Line(QStringLiteral("Sam"), QStringLiteral("cat"), true,
                                           {QStringLiteral("cat")})}),
              AppendResult::NotALock);
    EXPECT_EQ(ReadFile(path), kHeader);
}

TEST(AppendWordRecord, AMissingFolderFailsToOpen) {
    TempWorkDir dir;
    EXPECT_EQ(AppendWordRecord(QStringLiteral("missing/Sam.words"),
                               {Line(QStringLiteral("Sam"), QStringLiteral("cat"), true,
                                     {QStringLiteral("cat")})}),
              AppendResult::OpenFailed);
    // The missing folder is reported as OpenFailed and is not created on the way.
    EXPECT_FALSE(QFile::exists(QStringLiteral("missing")));
}

TEST(AppendWordRecord, AFullDiskLeavesTheRecordAsItWas) {
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    struct Case {
        const char* name;
        std::optional<QByteArray> before;
    };
    const WordRecordLine sample =
        Line(QStringLiteral("Sam"), QStringLiteral("cat"), false,
             {QStringLiteral("kat"), QStringLiteral("catt"), QStringLiteral("cat")});
    const Case cases[] = {
        {"an existing record", kHeader + WordRecordText(sample)},
        {"an empty record", QByteArray()},
    };
    // A round larger than what the filler leaves, so the disk takes part of it.
    const QList<WordRecordLine> round(200, sample);
    // Both files are made before the disk is filled.
    QStringList paths;
    for (const Case& c : cases) {
        paths.append(disk.Dir() + QStringLiteral("Sam%1.words").arg(paths.size()));
        WriteFile(paths.back(), *c.before);
    }
    // Both files exist before the filling, so it is the appends that run out of space, not the
    // creation of the files.
    disk.Fill();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Case& c = cases[i];
        const QString& path = paths[i];
        SCOPED_TRACE(c.name);
        // The append must report WriteFailed and leave no partial line behind, and in the empty
        // record no header either.
        EXPECT_EQ(AppendWordRecord(path, round), AppendResult::WriteFailed);
        EXPECT_EQ(ReadFile(path), *c.before);
    }
}

TEST(ReadWordRecord, ReadsWithoutWritingAndSaysWhatItFound) {
    TempWorkDir dir;
    // This line has only five fields, so it is skipped wherever it stands.
    const QByteArray damaged = "2026-03-07T09:05:30\tSam\ttest\tW\tcat\r\n";
    const QByteArray sam = "2026-03-07T09:05:30\tSam\ttest\tW\tcat\tno\tkat\t\t\r\n";
    const QByteArray samuel = "2026-03-07T09:06:30\tSamuel\ttest\tW\tdog\tyes\tdog\t\t\r\n";
    const QByteArray text = kHeader + damaged + sam + samuel;
    WriteFile(QStringLiteral("Sam.words"), text);
    // A folder under a .words name is a record that exists but cannot be opened.
    QDir().mkdir(QStringLiteral("Folder.words"));

    struct Case {
        const char* name;
        QString path;
        std::optional<QString> filter;
        WordRecordRead::Status status;
        qsizetype lines;
        int skipped;
    };
    // The damaged line counts as skipped even when filtering for Samuel, and Sam's line is then
    // left out because the filter matches only the full name.
    const Case cases[] = {
        {"every name", QStringLiteral("Sam.words"), std::nullopt, WordRecordRead::Read, 2, 1},
        {"one name", QStringLiteral("Sam.words"), QStringLiteral("Samuel"), WordRecordRead::Read, 1,
         1},
        {"no such file", QStringLiteral("Ann.words"), std::nullopt, WordRecordRead::Missing, 0, 0},
        {"a folder at the name", QStringLiteral("Folder.words"), std::nullopt,
         WordRecordRead::CannotOpen, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordRecordRead read = ReadWordRecord(c.path, c.filter);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.parse.lines.size(), c.lines);
        EXPECT_EQ(read.parse.skipped, c.skipped);
    }
    // The damaged line stays where it was.
    EXPECT_EQ(ReadFile(QStringLiteral("Sam.words")), text);
    // Reading a missing record must not create it.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Ann.words")));
}
