// Which sound files go with a deleted list, and where deleted files go.
#include "core/lists/listdeletion.h"
#include "support/trashhome.h"
#include "support/unprivileged.h"
#include "support/workdir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

// One line a file kept: "sounds/dog.wav used by week1".
QStringList Described(const QList<KeptSound>& kept) {
    // Turns each kept sound into one comparable line: the file's path, then "own" alone, or "used
    // by" or "unread" followed by the list's name. This lets the cases write their expected keep
    // lists as plain strings.
    QStringList lines;
    for (const KeptSound& sound : kept) {
        switch (sound.because) {
        case KeptBecause::OwnSound:
            lines.append(sound.file + QStringLiteral(" own"));
            break;
        case KeptBecause::UsedByList:
            lines.append(sound.file + QStringLiteral(" used by ") + sound.list);
            break;
        case KeptBecause::ListUnreadable:
            lines.append(sound.file + QStringLiteral(" unread ") + sound.list);
            break;
        }
    }
    return lines;
}

} // namespace

// Each case builds a fresh sounds folder and plans the deletion of one list's words against the
// other lists given. Where a sound has several reasons, the results show the program's own sound
// reported first, then a readable list that plays it, and an unreadable list only when neither
// applies. A missing sound is never reported, even with an unreadable list present.
TEST(PlanSoundDeletion, KeepsEverySoundAnotherListPlaysAndWhatCannotBeChecked) {
    struct Case {
        const char* name;
        QStringList sounds;                                     // files in sounds/
        // Each pair makes a symbolic link in sounds/ named by the first string and pointing at the
        // second. The target is given relative to that folder, so it resolves inside sounds/.
        std::vector<std::pair<const char*, const char*>> links; // link -> target in sounds/
        QStringList words;                                      // of the deleted list
        // Other lists by file name with their entries; an entries value of std::nullopt marks a
        // list that could not be read.
        QList<OtherList> others;
        // remove holds sound paths as the plan gives them, prefix included; keep holds lines in
        // the form Described makes.
        QStringList remove;
        QStringList keep;
    };
    // Five bytes with a NUL at the third; fromUtf8 with an explicit size keeps the bytes after the
    // NUL, so the word is longer than "te".
    const QString nul = QString::fromUtf8(QByteArray("te\0st", 5));
    // Traces of the name rule: "grandmother" and "grandmothers" both come to grandmot.wav, so the
    // family list keeps it. "ice cream" and "ice cream cone" both come to icecream.wav, which
    // appears once in remove though named three times. Word "CAT" finds CAT.wav while zoo's "cat"
    // finds the separate cat.wav, so nothing keeps CAT.wav.
    const Case cases[] = {
        {"a word only in this list",
         {"cat.wav", "lion.wav"},
         {},
         {"cat"},
         {{"zoo.lst", QStringList{"lion"}}},
         {"sounds/cat.wav"},
         {}},
        {"shared by another list",
         {"cat.wav", "dog.wav", "sun.wav"},
         {},
         {"cat", "dog"},
         {{"week1.lst", QStringList{"sun", "dog"}}},
         {"sounds/cat.wav"},
         {"sounds/dog.wav used by week1"}},
        {"the other list writes the word in capitals",
         {"cat.wav"},
         {},
         {"cat"},
         {{"zoo.lst", QStringList{"CAT"}}},
         {},
         {"sounds/cat.wav used by zoo"}},
        {"this list's word found in another letter case",
         {"CAT.WAV", "dog.wav"},
         {},
         {"cat", "dog"},
         {{"zoo.lst", QStringList{"Cat"}}},
         {"sounds/dog.wav"},
         {"sounds/CAT.WAV used by zoo"}},
        {"two files that differ in letter case are two sounds",
         {"CAT.wav", "cat.wav"},
         {},
         {"CAT"},
         {{"zoo.lst", QStringList{"cat"}}},
         {"sounds/CAT.wav"},
         {}},
        {"another list cannot be read",
         {"cat.wav", "dog.wav", "exit.wav"},
         {},
         {"cat", "dog", "exit"},
         {{"broken.lst", std::nullopt}, {"week1.lst", QStringList{"dog"}}},
         {},
         {"sounds/cat.wav unread broken", "sounds/dog.wav used by week1", "sounds/exit.wav own"}},
        {"the program's own sounds",
         {"exit.wav", "Tada.wav", "cat.wav"},
         {},
         {"exit", "tada", "cat"},
         {},
         {"sounds/cat.wav"},
         {"sounds/exit.wav own", "sounds/Tada.wav own"}},
        {"eight letters make one name",
         {"grandmot.wav"},
         {},
         {"grandmother"},
         {{"family.lst", QStringList{"grandmothers"}}},
         {},
         {"sounds/grandmot.wav used by family"}},
        {"two words of one file, each once",
         {"icecream.wav"},
         {},
         {"ice cream", "ice cream cone", "ice cream"},
         {{"zoo.lst", QStringList{"lion"}}},
         {"sounds/icecream.wav"},
         {}},
        {"another list's word plays it through a link",
         {"cat.wav"},
         {{"kitty.wav", "cat.wav"}},
         {"cat"},
         {{"pets.lst", QStringList{"kitty"}}},
         {},
         {"sounds/cat.wav used by pets"}},
        {"this list's link to another list's sound goes alone",
         {"cat.wav"},
         {{"kitty.wav", "cat.wav"}},
         {"kitty"},
         {{"zoo.lst", QStringList{"cat"}}},
         {"sounds/kitty.wav"},
         {}},
        {"sounds that are not there",
         {"lion.wav"},
         {},
         {"bird", "cat"},
         {{"broken.lst", std::nullopt}},
         {},
         {}},
        // Files their names would once have reached: cut at the NUL, a tab in the name.
        {"words that have no sound file",
         {"te", "and.wav", "tab\ther.wav"},
         {},
         {"and/or", nul, QStringLiteral("tab\there")},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh working directory for each case, so no file made by one case is seen by the
        // next.
        TempWorkDir dir;
        // Planted in every case: a word "and/or" reaching sounds/and/or.wav through its slash
        // would appear in the last case's remove list, which stays empty.
        QDir().mkpath(QStringLiteral("sounds/and"));
        WriteFile(QStringLiteral("sounds/and/or.wav"), "RIFF");
        for (const QString& sound : c.sounds)
            WriteFile(QStringLiteral("sounds/") + sound, "RIFF");
        // ASSERT stops the case if the link cannot be made, since the link cases would then test
        // nothing.
        for (const auto& [link, target] : c.links)
            ASSERT_TRUE(QFile::link(QString::fromLatin1(target),
                                    QStringLiteral("sounds/") + QString::fromLatin1(link)));
        // The folder is passed with its trailing slash; each planned path is that prefix joined to
        // the file's name as it is on disk, as "sounds/CAT.WAV" for the word "cat" shows.
        const SoundDeletion plan = PlanSoundDeletion(QStringLiteral("sounds/"), c.words, c.others);
        EXPECT_EQ(plan.remove, c.remove);
        EXPECT_EQ(Described(plan.keep), c.keep);
    }
}

// With an empty sound path, files are looked up in the working directory itself and named with no
// prefix; "cat" still finds Cat.wav.
TEST(PlanSoundDeletion, FindsSoundsInTheWorkingDirectoryWhenTheSoundPathIsEmpty) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("Cat.wav"), "RIFF");
    WriteFile(QStringLiteral("dog.wav"), "RIFF");
    const SoundDeletion plan =
        PlanSoundDeletion(QString(), {"cat", "dog"}, {{"zoo.lst", QStringList{"dog"}}});
    EXPECT_EQ(plan.remove, QStringList{"Cat.wav"});
    EXPECT_EQ(Described(plan.keep), QStringList{"dog.wav used by zoo"});
}

// Only files ending in .lst, in either letter case, are read, and the deleted list's file is
// skipped. A list that cannot be opened stays in the result with no entries instead of being left
// out.
TEST(ReadOtherLists, ReadsEveryListButTheDeletedOneAndMarksTheUnreadable) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("lists/pets.lst"), "cat\r\n");
    WriteFile(QStringLiteral("lists/WEEK1.LST"), "dog\r\nsun\r\n");
    WriteFile(QStringLiteral("lists/zoo.lst"), "lion\r\n");
    WriteFile(QStringLiteral("lists/notes.txt"), "cat\r\n");
    const QList<OtherList> lists =
        ReadOtherLists(QStringLiteral("lists/"), QStringLiteral("pets.lst"));
    // pets.lst is the deleted one and notes.txt is no list, so two remain, with WEEK1.LST before
    // zoo.lst.
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0].name, "WEEK1.LST");
    EXPECT_EQ(lists[0].entries, QStringList({"dog", "sun"}));
    EXPECT_EQ(lists[1].name, "zoo.lst");
    EXPECT_EQ(lists[1].entries, QStringList{"lion"});

    // Root reads any file, so the list is made unreadable for another user.
    ASSERT_EQ(chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755), 0);
    // The working directory and lists/ must stay open for traversal and reading by the other user,
    // or the lambda could not even list the folder; only zoo.lst itself is closed, with mode 0.
    ASSERT_EQ(chmod("lists", 0755), 0);
    ASSERT_EQ(chmod("lists/zoo.lst", 0), 0);
    // The lambda's result decides the check. It is true only when both lists are still returned,
    // the first with entries and zoo.lst with none.
    EXPECT_TRUE(RunUnprivileged([] {
        const QList<OtherList> seen =
            ReadOtherLists(QStringLiteral("lists/"), QStringLiteral("pets.lst"));
        return seen.size() == 2 && seen[0].entries.has_value() && seen[1].name == "zoo.lst" &&
               !seen[1].entries.has_value();
    }));
}

// The lists are read from the folder itself, so these cases check which files count as other
// lists. The deleted list is skipped only by its exact name on disk, a name in another letter case
// is a distinct list, and files not ending in .lst are ignored. A kept sound names its list by the
// file name without .lst, in the case it has on disk.
TEST(PlanListSoundDeletion, KeepsWhatTheFoldersOtherListsPlayAndNoMore) {
    struct Case {
        const char* name;
        // File name and its raw bytes, written exactly as given.
        std::vector<std::pair<const char*, QByteArray>> lists; // in lists/, as on disk
        // Passed to the planner exactly as given, which is why "Pets.lst" must match the file's
        // case for the list to be skipped.
        const char* deletedFile;                               // its name on disk
        QStringList words;                                     // of the deleted list
        QStringList sounds;                                    // in sounds/
        QStringList remove;
        QStringList keep;
    };
    const Case cases[] = {
        {"a sound only this list uses goes",
         {{"pets.lst", "cat\r\n"}, {"zoo.lst", "lion\r\n"}},
         "pets.lst",
         {"cat"},
         {"cat.wav", "lion.wav"},
         {"sounds/cat.wav"},
         {}},
        {"a sound another list uses stays",
         {{"pets.lst", "cat\r\ndog\r\n"}, {"week1.lst", "sun\r\ndog\r\n"}},
         "pets.lst",
         {"cat", "dog"},
         {"cat.wav", "dog.wav", "sun.wav"},
         {"sounds/cat.wav"},
         {"sounds/dog.wav used by week1"}},
        {"another list writes the word in capitals",
         {{"zoo.lst", "CAT\r\n"}},
         "pets.lst",
         {"cat"},
         {"cat.wav"},
         {},
         {"sounds/cat.wav used by zoo"}},
        {"another list's file name in capitals names it as it stands",
         {{"WEEK1.LST", "dog\r\n"}},
         "pets.lst",
         {"dog"},
         {"Dog.wav"},
         {},
         {"sounds/Dog.wav used by WEEK1"}},
        // The list is in the trash by then; were it back, its own words keep nothing.
        {"the deleted list itself, by its name on disk, keeps nothing",
         {{"Pets.lst", "cat\r\n"}, {"zoo.lst", "lion\r\n"}},
         "Pets.lst",
         {"cat"},
         {"cat.wav"},
         {"sounds/cat.wav"},
         {}},
        {"a list of the same name in another letter case is another list",
         {{"PETS.lst", "cat\r\n"}},
         "pets.lst",
         {"cat"},
         {"cat.wav"},
         {},
         {"sounds/cat.wav used by PETS"}},
        {"a file that is no list keeps nothing",
         {{"notes.txt", "cat\r\n"}},
         "pets.lst",
         {"cat"},
         {"cat.wav"},
         {"sounds/cat.wav"},
         {}},
        {"a word with no sound file",
         {{"zoo.lst", "lion\r\n"}},
         "pets.lst",
         {"bird", "cat"},
         {"cat.wav"},
         {"sounds/cat.wav"},
         {}},
        {"one of the program's own sounds stays",
         {},
         "pets.lst",
         {"exit", "cat"},
         {"exit.wav", "cat.wav"},
         {"sounds/cat.wav"},
         {"sounds/exit.wav own"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        // Made even when a case has no lists, so the planner still has a folder to read.
        QDir().mkpath(QStringLiteral("lists"));
        for (const auto& [name, text] : c.lists)
            WriteFile(QStringLiteral("lists/") + QString::fromLatin1(name), text);
        for (const QString& sound : c.sounds)
            WriteFile(QStringLiteral("sounds/") + sound, "RIFF");
        const SoundDeletion plan =
            PlanListSoundDeletion(QStringLiteral("lists/"), QStringLiteral("sounds/"),
                                  QString::fromLatin1(c.deletedFile), c.words);
        EXPECT_EQ(plan.remove, c.remove);
        EXPECT_EQ(Described(plan.keep), c.keep);
    }
}

TEST(RemoveSounds, GivesTheSoundsThatWouldNotGo) {
    TrashHome trash;
    TempWorkDir dir;
    WriteFile(QStringLiteral("sounds/cat.wav"), "RIFF cat");
    WriteFile(QStringLiteral("sounds/dog.wav"), "RIFF dog");
    // A folder with something inside, named like a sound; the checks below show it stays where it
    // is and counts as failed.
    QDir().mkpath(QStringLiteral("sounds/folder.wav/inside"));

    const QStringList failed =
        RemoveSounds({"sounds/cat.wav", "sounds/folder.wav", "sounds/bird.wav", "sounds/dog.wav"});

    // One already gone is no failure; a folder in a sound's place is.
    EXPECT_EQ(failed, QStringList{"sounds/folder.wav"});
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("sounds/cat.wav")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("sounds/dog.wav")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("sounds/folder.wav")).isDir());
    // Only the two real files reached the trash, each under its own name.
    EXPECT_EQ(trash.TrashedNames(), (QStringList{"cat.wav", "dog.wav"}));
}

// Returns Removed after moving a file into the trash that TrashHome provides, Missing for a path
// with nothing there, and Failed for a folder, which it leaves in place.
TEST(TrashOrRemove, MovesFilesToTheTrashFromWhereTheyCanBePutBack) {
    TrashHome trash;
    TempWorkDir dir;
    WriteFile(QStringLiteral("sounds/cat.wav"), "RIFF cat");
    WriteFile(QStringLiteral("sounds/dog.wav"), "RIFF dog");
    // hound.wav is a symbolic link to dog.wav in the same folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("dog.wav"), QStringLiteral("sounds/hound.wav")));
    QDir().mkpath(QStringLiteral("sounds/folder.wav"));

    EXPECT_EQ(TrashOrRemove(QStringLiteral("sounds/cat.wav")), RemoveResult::Removed);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("sounds/cat.wav")));
    EXPECT_EQ(ReadFile(trash.Trashed(QStringLiteral("cat.wav"))), "RIFF cat");
    // The trash keeps an info file per trashed file. Its Path= line must hold the file's full
    // location, which starts with the absolute sounds folder, so the file can be put back there.
    const QByteArray info = ReadFile(trash.InfoOf(QStringLiteral("cat.wav")));
    EXPECT_TRUE(info.contains("Path=" + QFile::encodeName(dir.Path(QStringLiteral("sounds/")))))
        << info.constData();

    // A link goes, not the file it leads to.
    EXPECT_EQ(TrashOrRemove(QStringLiteral("sounds/hound.wav")), RemoveResult::Removed);
    // isSymLink looks at the link itself, whereas exists would follow it to dog.wav, which must
    // still be there.
    EXPECT_FALSE(QFileInfo(QStringLiteral("sounds/hound.wav")).isSymLink());
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/dog.wav")), "RIFF dog");

    EXPECT_EQ(TrashOrRemove(QStringLiteral("sounds/folder.wav")), RemoveResult::Failed);
    EXPECT_TRUE(QFileInfo(QStringLiteral("sounds/folder.wav")).isDir());
    EXPECT_EQ(TrashOrRemove(QStringLiteral("sounds/bird.wav")), RemoveResult::Missing);
    // hound.wav is in the trash under the link's name, while dog.wav itself was never moved.
    EXPECT_EQ(trash.TrashedNames(), (QStringList{"cat.wav", "hound.wav"}));
}

// Where the data folder cannot hold a trash, the file is deleted outright and still reported
// Removed. This covers a file standing where a folder would have to be made, and a relative
// XDG_DATA_HOME. Nothing new may appear in the working directory.
TEST(TrashOrRemove, DeletesWhereThereIsNoTrashAndLeavesTheWorkingDirectoryAlone) {
    struct Case {
        const char* name;
        QByteArray dataHome; // relative to the working directory's parent; "" as is
    };
    const Case cases[] = {
        {"data folder under a file", "blocker/data"},
        {"relative XDG_DATA_HOME", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrashHome home; // then overridden, so the real home is never touched
        TempWorkDir dir;
        // A plain file named blocker, so the "blocker/data" case asks for a trash under a file.
        WriteFile(QStringLiteral("blocker"), "a file, so no folder can be made under it");
        // An empty case value picks the relative path "relative/data" as it stands; any other is
        // made a full path inside the temporary folder.
        const QByteArray dataHome =
            c.dataHome.isEmpty() ? QByteArray("relative/data")
                                 : QFile::encodeName(dir.Path(QString::fromLatin1(c.dataHome)));
        ScopedEnv data("XDG_DATA_HOME", dataHome);
        WriteFile(QStringLiteral("sounds/cat.wav"), "RIFF");
        EXPECT_EQ(TrashOrRemove(QStringLiteral("sounds/cat.wav")), RemoveResult::Removed);
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("sounds/cat.wav")));
        // Qt would put it into "files" here when it finds no trash.
        EXPECT_EQ(
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            (QStringList{"blocker", "sounds"}));
        // The listing above includes hidden entries, so a ".local" or "relative" folder made for a
        // trash would show up; the home trash must stay empty as well.
        EXPECT_TRUE(home.TrashedNames().isEmpty());
    }
}
