/*
 * Tests how the catalogue turns log and list file names into user and list names, fills the user
 * box and both list boxes, and picks the remembered user and list. Also tests the helpers it uses:
 * finding files by extension, matching a file name in another letter case, and reading numbers as
 * atoi does.
 */
#include "catalogue.h"
#include "fileutil.h"
#include "workdir.h"

#include <gtest/gtest.h>

using namespace wl;

TEST(Catalogue, UserNamesFromLogFileNames) {
    // The first letter keeps its case and the rest become lower case, digits and underscores
    // included; the extension goes whatever its case. So "aNNE.log" gives "anne", not "Anne".
    const std::pair<const char*, const char*> cases[] = {
        {"SARAH.LOG", "Sarah"},   {"TOM.LOG", "Tom"},     {"BOB2.LOG", "Bob2"},
        {"MC_COY.LOG", "Mc_coy"}, {"Sarah.log", "Sarah"}, {"aNNE.log", "anne"},
    };
    for (const auto& [file, user] : cases)
        EXPECT_EQ(UserNameFromLogFile(QString::fromLatin1(file)), QString::fromLatin1(user))
            << file;
    // List names keep their case; only the extension is dropped.
    EXPECT_EQ(ListNameFromListFile(QStringLiteral("ANIMALS.LST")), "ANIMALS");
}

struct CatalogueFixture : testing::Test {
    TComboBoxData users;
    TListBoxData lists;
    TListBoxData deleteLists;
    QString lastUser;
    QString lastList;
    // Each build fills the same three boxes and may rewrite lastUser and lastList, which a test
    // sets beforehand to stand for the names remembered from before.
    void Build(const QStringList& logs, const QStringList& listFiles) {
        BuildCatalogue(logs, listFiles, Catalogue{users, lists, deleteLists}, lastUser, lastList);
    }
};

TEST_F(CatalogueFixture, SelectsLastListAndUserByExactText) {
    lastUser = QStringLiteral("sarah");
    lastList = QStringLiteral("WEEK1");
    Build({"SARAH.LOG", "TOM.LOG"}, {"ANIMALS.LST", "WEEK1.LST"});
    EXPECT_EQ(users.Strings(), QStringList({"Sarah", "Tom"}));
    // "sarah" does not match "Sarah", so no index is selected, yet the box's text is still the
    // remembered name as given.
    EXPECT_EQ(users.SelIndex(), -1); // case counts
    EXPECT_EQ(users.Selection(), "sarah");
    EXPECT_EQ(lists.Strings(), QStringList({"ANIMALS", "WEEK1"}));
    EXPECT_EQ(deleteLists.Strings(), lists.Strings());
    // The list box selects the remembered list by its exact text, while the delete box selects
    // nothing.
    EXPECT_EQ(lists.GetSelString(19), "WEEK1");
    EXPECT_TRUE(deleteLists.SelIndices().isEmpty());
    EXPECT_EQ(lastUser, "sarah");
    EXPECT_EQ(lastList, "WEEK1");
}

TEST_F(CatalogueFixture, EmptyNamesTakeTheFirstEntries) {
    // With nothing remembered, the first file in the order given supplies the name: TOM comes
    // before SARAH here, so "Tom" is chosen.
    Build({"TOM.LOG", "SARAH.LOG"}, {"WEEK1.LST", "ANIMALS.LST"});
    EXPECT_EQ(lastUser, "Tom");
    EXPECT_EQ(lastList, "WEEK1");
    EXPECT_EQ(users.SelIndex(), 0);
}

TEST_F(CatalogueFixture, NoFilesLeaveNamesAsTheyAre) {
    lastList = QStringLiteral("GONE");
    // With no files, an empty user stays empty and a remembered list that no longer exists keeps
    // its name.
    Build({}, {});
    EXPECT_EQ(lastUser, "");
    EXPECT_EQ(lastList, "GONE");
    EXPECT_TRUE(lists.Strings().isEmpty());
    EXPECT_TRUE(deleteLists.Strings().isEmpty());
    EXPECT_TRUE(lists.SelIndices().isEmpty());
}

TEST_F(CatalogueFixture, RebuildForgetsTheOldContent) {
    // A second build must clear the boxes before filling them; otherwise Tom and A would still be
    // listed.
    Build({"TOM.LOG"}, {"A.LST"});
    Build({"SUE.LOG"}, {"B.LST"});
    EXPECT_EQ(users.Strings(), QStringList({"Sue"}));
    EXPECT_EQ(lists.Strings(), QStringList({"B"}));
}

TEST(FindFiles, MatchesExtensionInAnyCaseAndSkipsDirectories) {
    test::TempWorkDir dir;
    for (const char* name : {"SARAH.LOG", "Bob.log", "x.LoG", "notes.txt", ".log", "a.lst"})
        test::WriteFile(QString::fromLatin1(name), "");
    QDir().mkdir(QStringLiteral("folder.log"));
    // Only regular files whose names end in .log in any case are listed, in name order. A bare
    // ".log" and the folder "folder.log" are both left out, and a missing folder gives an empty
    // list.
    EXPECT_EQ(FindFiles(QString(), QStringLiteral(".log")),
              QStringList({"Bob.log", "SARAH.LOG", "x.LoG"}));
    EXPECT_TRUE(FindFiles(QStringLiteral("no/such/dir/"), QStringLiteral(".log")).isEmpty());
}

TEST(ResolveFileCase, FindsAFileWrittenInAnotherCase) {
    test::TempWorkDir dir;
    test::WriteFile(QStringLiteral("sounds/ICECREAM.WAV"), "x");
    test::WriteFile(QStringLiteral("sounds/cat.wav"), "x");
    // A match on disk in another case is returned as written there; with no match, or no such
    // folder, the path comes back unchanged.
    EXPECT_EQ(ResolveFileCase(QStringLiteral("sounds/icecream.wav")), "sounds/ICECREAM.WAV");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("sounds/cat.wav")), "sounds/cat.wav");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("sounds/dog.wav")), "sounds/dog.wav");
    EXPECT_EQ(ResolveFileCase(QStringLiteral("nowhere/dog.wav")), "nowhere/dog.wav");
}

TEST(AtoiStyle, ConvertsLikeTheClassicRule) {
    // Leading spaces and one sign are accepted, and reading stops at the first non-digit. A space
    // after the sign gives 0, and values beyond the int range clamp to its limits.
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
