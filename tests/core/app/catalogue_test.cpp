/*
 * Tests how the user and list boxes are filled from log and list file names, and the file helpers
 * under them: finding files by extension, matching a file name in another case, the atoi-style
 * number reading and cutting names at whole characters. The fixture holds the three boxes and the
 * two remembered names that BuildCatalogue fills and may change. The boxes outlive each Build call
 * inside one test, so a second call shows whether old content is cleared.
 */
#include "core/app/catalogue.h"
#include "core/app/fileutil.h"
#include "core/app/namerules.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

using namespace wl;

// The extension is dropped, the first character is kept as it stands and the rest is lowered:
// "SARAH" gives "Sarah", "aNNE" gives "anne". List names keep their case.
TEST(Catalogue, UserNamesFromLogFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"SARAH.LOG", "Sarah"},   {"TOM.LOG", "Tom"},     {"BOB2.LOG", "Bob2"},
        {"MC_COY.LOG", "Mc_coy"}, {"Sarah.log", "Sarah"}, {"aNNE.log", "anne"},
    };
    for (const auto& [file, user] : cases)
        EXPECT_EQ(UserNameFromLogFile(QString::fromLatin1(file)), QString::fromLatin1(user))
            << file;
    EXPECT_EQ(ListNameFromListFile(QStringLiteral("ANIMALS.LST")), "ANIMALS");
}

struct CatalogueFixture : testing::Test {
    TComboBoxData users;
    TListBoxData lists;
    TListBoxData deleteLists;
    QString lastUser;
    QString lastList;
    void Build(const QStringList& logs, const QStringList& listFiles) {
        // The Catalogue value bundles references to the three boxes, and lastUser and lastList are
        // passed by reference so BuildCatalogue can overwrite them.
        BuildCatalogue(logs, listFiles, Catalogue{users, lists, deleteLists}, lastUser, lastList);
    }
};

TEST_F(CatalogueFixture, SelectsLastListAndUserByExactText) {
    lastUser = QStringLiteral("sarah");
    lastList = QStringLiteral("WEEK1");
    Build({"SARAH.LOG", "TOM.LOG"}, {"ANIMALS.LST", "WEEK1.LST"});
    EXPECT_EQ(users.Strings(), QStringList({"Sarah", "Tom"}));
    // "sarah" differs in case from "Sarah", so no entry is selected, yet the box still shows the
    // remembered text.
    EXPECT_EQ(users.SelIndex(), -1); // case counts
    EXPECT_EQ(users.Selection(), "sarah");
    EXPECT_EQ(lists.Strings(), QStringList({"ANIMALS", "WEEK1"}));
    EXPECT_EQ(deleteLists.Strings(), lists.Strings());
    // The argument is the greatest length to hand back; "WEEK1" is shorter, so it comes back
    // whole.
    EXPECT_EQ(lists.GetSelString(19), "WEEK1");
    // The delete box gets the same names as the list box, but nothing in it is selected.
    EXPECT_TRUE(deleteLists.SelIndices().isEmpty());
    EXPECT_EQ(lastUser, "sarah");
    EXPECT_EQ(lastList, "WEEK1");
}

// With no remembered names, the first file given wins, not the first alphabetically: "TOM" comes
// before "SARAH" here, so "Tom" is taken and selected at index 0.
TEST_F(CatalogueFixture, EmptyNamesTakeTheFirstEntries) {
    Build({"TOM.LOG", "SARAH.LOG"}, {"WEEK1.LST", "ANIMALS.LST"});
    EXPECT_EQ(lastUser, "Tom");
    EXPECT_EQ(lastList, "WEEK1");
    EXPECT_EQ(users.SelIndex(), 0);
}

// With no files, an empty user name stays empty and a remembered list that no longer exists is
// kept.
TEST_F(CatalogueFixture, NoFilesLeaveNamesAsTheyAre) {
    lastList = QStringLiteral("GONE");
    Build({}, {});
    EXPECT_EQ(lastUser, "");
    EXPECT_EQ(lastList, "GONE");
    EXPECT_TRUE(lists.Strings().isEmpty());
    EXPECT_TRUE(deleteLists.Strings().isEmpty());
    EXPECT_TRUE(lists.SelIndices().isEmpty());
}

TEST_F(CatalogueFixture, RebuildForgetsTheOldContent) {
    Build({"TOM.LOG"}, {"A.LST"});
    Build({"SUE.LOG"}, {"B.LST"});
    EXPECT_EQ(users.Strings(), QStringList({"Sue"}));
    EXPECT_EQ(lists.Strings(), QStringList({"B"}));
}

// An empty folder argument searches the working directory. A bare ".log" with nothing before the
// dot and a folder named like a log are both left out. The names come back in name order, and a
// folder that does not exist gives an empty list.
TEST(FindFiles, MatchesExtensionInAnyCaseAndSkipsDirectories) {
    test::TempWorkDir dir;
    for (const char* name : {"SARAH.LOG", "Bob.log", "x.LoG", "notes.txt", ".log", "a.lst"})
        test::WriteFile(QString::fromLatin1(name), "");
    QDir().mkdir(QStringLiteral("folder.log"));
    EXPECT_EQ(FindFiles(QString(), QStringLiteral(".log")),
              QStringList({"Bob.log", "SARAH.LOG", "x.LoG"}));
    EXPECT_TRUE(FindFiles(QStringLiteral("no/such/dir/"), QStringLiteral(".log")).isEmpty());
}

// An exact match is returned unchanged, a file in another case is returned in its spelling on
// disk, and a name with no match is returned as asked, even when its folder is missing.
TEST(ResolveFileCase, FindsAFileWrittenInAnotherCase) {
    test::TempWorkDir dir;
    test::WriteFile(QStringLiteral("sounds/ICECREAM.WAV"), "x");
    test::WriteFile(QStringLiteral("sounds/cat.wav"), "x");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("sounds/icecream.wav")), "sounds/ICECREAM.WAV");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("sounds/cat.wav")), "sounds/cat.wav");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("sounds/dog.wav")), "sounds/dog.wav");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("nowhere/dog.wav")), "nowhere/dog.wav");
}

// Leading blanks and one sign are accepted, reading stops at the first non-digit, text with no
// digits gives 0, and values out of range are clamped to the int limits.
TEST(AtoiStyle, ConvertsLikeTheClassicRule) {
    const std::pair<const char*, int> cases[] = {
        {"7", 7},
        {"-3", -3},
        {"  42", 42},
        {"+5", 5},
        {"7x", 7},
        {"abc", 0},
        {"", 0},
        {"- 3", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(AtoiStyle(QString::fromLatin1(text)), value) << text;
}

// LeftWhole keeps at most the given number of UTF-16 units, but it drops a surrogate pair that the
// cut would split; a negative limit keeps everything. Example: seven letters plus the pair make
// nine units, and a limit of 8 would split the pair, so only the seven letters remain.
TEST(LeftWhole, CutsNamesAtWholeCharactersOnly) {
    const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80"); // one character, two UTF-16 units
    struct Case {
        const char* name;
        QString text;
        qsizetype units;
        QString cut;
    };
    const Case cases[] = {
        {"shorter than the cut", QStringLiteral("Sam"), 8, QStringLiteral("Sam")},
        {"plain letters", QStringLiteral("Christopher"), 8, QStringLiteral("Christop")},
        {"a pair across the cut", QStringLiteral("abcdefg") + grin, 8, QStringLiteral("abcdefg")},
        {"a pair just inside the cut", QStringLiteral("abcdef") + grin + u'z', 8,
         QStringLiteral("abcdef") + grin},
        {"a pair just after the cut", QStringLiteral("abcdefgh") + grin, 8,
         QStringLiteral("abcdefgh")},
        {"a pair at the very start", grin + QStringLiteral("abc"), 1, QString()},
        {"no limit", QStringLiteral("abc") + grin, -1, QStringLiteral("abc") + grin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString cut = LeftWhole(c.text, c.units);
        EXPECT_EQ(cut, c.cut);
        // Whole characters encode and decode again unchanged.
        EXPECT_EQ(QString::fromUtf8(cut.toUtf8()), cut);
    }
}

// GetSelString applies the same whole-character cut. The name has 18 letters and then the pair, 20
// units in all; kMaxNameChars ends before the pair, so only the letters come back. The list name
// has seven letters and then the pair, so a limit of 8 gives the seven letters.
TEST(LeftWhole, NamesFromTheCatalogueAndTheUserBoxAreCutWhole) {
    const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80");
    const QString name = QStringLiteral("abcdefghijklmnopqr") + grin; // 20 units
    TComboBoxData users;
    users.AddString(name);
    users.SelectString(name);
    EXPECT_EQ(users.GetSelString(kMaxNameChars), QStringLiteral("abcdefghijklmnopqr"));
    TListBoxData lists;
    lists.AddString(QStringLiteral("abcdefg") + grin);
    lists.Select(0);
    EXPECT_EQ(lists.GetSelString(8), QStringLiteral("abcdefg"));
}
