/*
 * Tests the Delete Spelling List command against list and sound files laid out by ListsRun. Each
 * test queues dialog actions and message-box answers on run.host, runs
 * Command(Command::DeleteList), and checks ScriptDone to see the queued script ran out. It then
 * inspects the files left, the trash, the warnings shown and the list remembered in the settings.
 * The cases cover Yes, No, OK with nothing selected, names in other cases, a word pointing outside
 * sounds/, the program's own sounds, sounds another list uses, and a list locked by another
 * Wordlark.
 */
#include "core/app/filelock.h"
#include "gui/lists/listsfixture.h"
#include "support/spellwindowprobe.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Three lists and the sounds of their words, one sound with no list.
const std::vector<std::pair<QString, QByteArray>> kFiles{
    {QStringLiteral("lists/animals.lst"), "cat\r\n\r\na\r\ndog\r\nice cream\r\n"},
    {QStringLiteral("lists/week1.lst"), "dog\r\nsun\r\n"},
    {QStringLiteral("lists/zoo.lst"), "lion\r\n"},
    {QStringLiteral("sounds/a.wav"), "RIFF"},
    {QStringLiteral("sounds/cat.wav"), "RIFF"},
    {QStringLiteral("sounds/dog.wav"), "RIFF"},
    {QStringLiteral("sounds/icecream.wav"), "RIFF"},
    {QStringLiteral("sounds/lion.wav"), "RIFF"},
    {QStringLiteral("sounds/sun.wav"), "RIFF"},
    {QStringLiteral("sounds/wordis.wav"), "RIFF"},
};
// The names of kFiles in each directory, in the order FilesIn is compared against when nothing was
// removed.
const QStringList kAllLists{"animals.lst", "week1.lst", "zoo.lst"};
const QStringList kAllSounds{"a.wav",    "cat.wav", "dog.wav",   "icecream.wav",
                             "lion.wav", "sun.wav", "wordis.wav"};

// Picks a list in the delete dialog, ticks the box or not, and presses OK.
ScriptedHost::DialogAction Choose(const QString& list, bool sounds) {
    // The lambda captures by value because it runs later, when the dialog opens. It checks that
    // the box starts clear before setting it, so every test that opens the dialog also checks that
    // the box is reset.
    return [list, sounds](QDialog& d) {
        EXPECT_FALSE(Control<QCheckBox>(d, "deleteSoundsCheck").isChecked());
        SelectItem(Control<QListWidget>(d, "listsList"), list);
        Control<QCheckBox>(d, "deleteSoundsCheck").setChecked(sounds);
        PressOk(d);
    };
}

// Removes every copy of each name in gone and keeps the rest in order. For example,
// Without(kAllSounds, {"cat.wav", "icecream.wav"}) leaves a, dog, lion, sun and wordis, still
// comparable with FilesIn.
QStringList Without(QStringList names, const QStringList& gone) {
    for (const QString& name : gone)
        names.removeAll(name);
    return names;
}

} // namespace

TEST(DeleteList, YesDeletesTheListAndWithTheBoxTickedItsWordsSounds) {
    struct Case {
        const char* name;
        bool sounds;
        QString question;
        // The sounds expected in the trash, in the order they follow animals.lst there.
        QStringList soundsGone;
        QStringList kept; // the message after the delete
    };
    const Case cases[] = {
        {"box clear", false, "\nDelete Spelling List 'animals'?", {}, {}},
        // Blank and one-letter lines name no sound; dog stays, as week1 has it too.
        {"box ticked",
         true,
         "\nDelete Spelling List 'animals'\nand all associated sound files?",
         {"cat.wav", "icecream.wav"},
         {"These sound files were kept:\nsounds/dog.wav (a word of the list 'week1' uses it)"}},
    };
    // A fresh ListsRun per case, with week1 current, so the cases share no files or scripted
    // answers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kFiles, "week1");
        run.host.OnDialog(Choose(QStringLiteral("animals"), c.sounds));
        run.host.AnswerMessageBox(IDYES);
        run.window->Command(Command::DeleteList);
        EXPECT_TRUE(run.host.ScriptDone());
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        // One question box plus one per warning: 1 when the box is clear and 2 when it is ticked.
        ASSERT_EQ(boxes.size(), 1u + c.kept.size());
        EXPECT_EQ(boxes[0].text, c.question);
        EXPECT_EQ(boxes[0].caption, "Delete Spelling List");
        EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(run.Warnings(), c.kept);
        if (!c.kept.isEmpty()) {
            EXPECT_EQ(boxes[1].caption, "Delete Spelling List");
        }
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), Without(kAllLists, {"animals.lst"}));
        EXPECT_EQ(FilesIn(QStringLiteral("sounds")), Without(kAllSounds, c.soundsGone));
        // Deleted files can be put back from the desktop's trash.
        EXPECT_EQ(run.trash.TrashedNames(), QStringList{"animals.lst"} + c.soundsGone);
        // The trashed list keeps its exact bytes, blank line and CRLFs included.
        EXPECT_EQ(ReadFile(run.trash.Trashed(QStringLiteral("animals.lst"))),
                  "cat\r\n\r\na\r\ndog\r\nice cream\r\n");
        EXPECT_EQ(run.window->CurrentSettings().LastList, "week1"); // the first list left
        // The dialog's own list is rebuilt without animals.
        EXPECT_EQ(Probe(*run.window).DeleteListData().Strings(), (QStringList{"week1", "zoo"}));
    }
}

// Answering No removes nothing and leaves LastList at zoo, the list given to ListsRun. A second
// opening then shows the earlier choice.
TEST(DeleteList, NoLeavesEveryFileAndTheSameListChosenNextTime) {
    ListsRun run(kFiles, "zoo");
    run.host.OnDialog(Choose(QStringLiteral("animals"), true));
    run.host.AnswerMessageBox(IDNO);
    run.window->Command(Command::DeleteList);
    EXPECT_EQ(FilesIn(QStringLiteral("lists")), kAllLists);
    EXPECT_EQ(FilesIn(QStringLiteral("sounds")), kAllSounds);
    EXPECT_EQ(run.window->CurrentSettings().LastList, "zoo");

    // The box is clear again; the list chosen is still selected.
    run.host.OnDialog([](QDialog& d) {
        EXPECT_FALSE(Control<QCheckBox>(d, "deleteSoundsCheck").isChecked());
        const auto chosen = Control<QListWidget>(d, "listsList").selectedItems();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen[0]->text(), "animals");
        PressCancel(d);
    });
    run.window->Command(Command::DeleteList);
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(FilesIn(QStringLiteral("lists")), kAllLists);
}

// One run is used for all three steps, so each step depends on what the earlier ones deleted.
TEST(DeleteList, FirstRemainingListBecomesCurrentAndNoneAfterTheLast) {
    ListsRun run(kFiles, "zoo");
    // Each pair is the list deleted and the LastList expected after it. Deleting zoo, the current
    // list, makes animals current, the first of those left. Deleting the last list leaves an empty
    // name.
    const std::pair<const char*, const char*> steps[] = {
        {"zoo", "animals"}, {"animals", "week1"}, {"week1", ""}};
    for (const auto& [deleted, current] : steps) {
        SCOPED_TRACE(deleted);
        run.host.OnDialog(Choose(QString::fromLatin1(deleted), false));
        run.host.AnswerMessageBox(IDYES);
        run.window->Command(Command::DeleteList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.window->CurrentSettings().LastList, current);
    }
    EXPECT_TRUE(FilesIn(QStringLiteral("lists")).isEmpty());
    // With no files left, the main list data is empty too.
    EXPECT_TRUE(Probe(*run.window).ListData().Strings().isEmpty());
}

// Pressing OK with no list selected, even with the box ticked, asks no question and touches no
// file or setting.
TEST(DeleteList, OkWithNothingSelectedDoesNothing) {
    ListsRun run(kFiles, "zoo");
    run.host.OnDialog([](QDialog& d) {
        EXPECT_TRUE(Control<QListWidget>(d, "listsList").selectedItems().isEmpty());
        Control<QCheckBox>(d, "deleteSoundsCheck").setChecked(true);
        PressOk(d);
    });
    run.window->Command(Command::DeleteList);
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    EXPECT_EQ(FilesIn(QStringLiteral("lists")), kAllLists);
    EXPECT_EQ(FilesIn(QStringLiteral("sounds")), kAllSounds);
    EXPECT_EQ(run.window->CurrentSettings().LastList, "zoo");
}

// Upper-case names match across cases: choosing PETS finds PETS.LST, and its word Cat takes
// CAT.WAV with it.
TEST(DeleteList, ListFromAnOldDiskGoesWithItsSounds) {
    ListsRun run({{QStringLiteral("lists/PETS.LST"), "Cat\r\n"},
                  {QStringLiteral("lists/zoo.lst"), "lion\r\n"},
                  {QStringLiteral("sounds/CAT.WAV"), "RIFF"},
                  {QStringLiteral("sounds/lion.wav"), "RIFF"}},
                 "zoo");
    run.host.OnDialog(Choose(QStringLiteral("PETS"), true));
    run.host.AnswerMessageBox(IDYES);
    run.window->Command(Command::DeleteList);
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"zoo.lst"});
    EXPECT_EQ(FilesIn(QStringLiteral("sounds")), QStringList{"lion.wav"});
}

// The word ../zoo would name zoo.wav in the directory above sounds/. That file must survive while
// cat.wav goes.
TEST(DeleteList, WordNamingAnotherDirectoryDeletesNoFileThere) {
    ListsRun run({{QStringLiteral("lists/pets.lst"), "cat\r\n../zoo\r\n"},
                  {QStringLiteral("sounds/cat.wav"), "RIFF"},
                  {QStringLiteral("zoo.wav"), "RIFF"}});
    run.host.OnDialog(Choose(QStringLiteral("pets"), true));
    run.host.AnswerMessageBox(IDYES);
    run.window->Command(Command::DeleteList);
    EXPECT_TRUE(run.host.ScriptDone());
    // Empty because cat.wav was deleted, which shows the rest of the list was still handled.
    EXPECT_TRUE(FilesIn(QStringLiteral("sounds")).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("zoo.wav")));
}

// exit, tada and right1 are kept as the program's own sounds whatever their case on disk. The
// message names them in word order, while soundsLeft is in the order FilesIn gives.
TEST(DeleteList, ProgramsOwnSoundsStayAndTheMessageNamesThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> sounds;
        QStringList soundsLeft;
        QString caption;
        QString message;
    };
    // %1 to %3 are filled in the order the words appear in pets.lst.
    const QString kept = QStringLiteral("These sound files were kept:\n"
                                        "sounds/%1.wav (one of Wordlark's own sounds)\n"
                                        "sounds/%2.wav (one of Wordlark's own sounds)\n"
                                        "sounds/%3.wav (one of Wordlark's own sounds)");
    // In the third case cat.wav is a directory holding keep, so it cannot be deleted. The caption
    // becomes File Error, and the failure text comes before the kept text in the same message.
    const Case cases[] = {
        {"as named",
         {{QStringLiteral("sounds/exit.wav"), "RIFF"},
          {QStringLiteral("sounds/tada.wav"), "RIFF"},
          {QStringLiteral("sounds/right1.wav"), "RIFF"},
          {QStringLiteral("sounds/cat.wav"), "RIFF"}},
         {"exit.wav", "right1.wav", "tada.wav"},
         "Delete Spelling List",
         kept.arg("exit", "tada", "right1")},
        {"from an old disk",
         {{QStringLiteral("sounds/EXIT.WAV"), "RIFF"},
          {QStringLiteral("sounds/Tada.wav"), "RIFF"},
          {QStringLiteral("sounds/RIGHT1.WAV"), "RIFF"},
          {QStringLiteral("sounds/CAT.WAV"), "RIFF"}},
         {"EXIT.WAV", "RIGHT1.WAV", "Tada.wav"},
         "Delete Spelling List",
         QStringLiteral("These sound files were kept:\n"
                        "sounds/EXIT.WAV (one of Wordlark's own sounds)\n"
                        "sounds/Tada.wav (one of Wordlark's own sounds)\n"
                        "sounds/RIGHT1.WAV (one of Wordlark's own sounds)")},
        // A directory in the place of a sound cannot be deleted as a file.
        {"and one that will not go",
         {{QStringLiteral("sounds/exit.wav"), "RIFF"},
          {QStringLiteral("sounds/tada.wav"), "RIFF"},
          {QStringLiteral("sounds/right1.wav"), "RIFF"},
          {QStringLiteral("sounds/cat.wav/keep"), "RIFF"}},
         {"exit.wav", "right1.wav", "tada.wav"},
         "File Error",
         "Unable to delete these sound files:\nsounds/cat.wav\n\n" +
             kept.arg("exit", "tada", "right1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so the two lists can be appended without changing the const case. zoo.lst is
        // always there, so a list remains after pets goes.
        auto files = c.sounds;
        files.emplace_back(QStringLiteral("lists/pets.lst"), "exit\r\ntada\r\nright1\r\ncat\r\n");
        files.emplace_back(QStringLiteral("lists/zoo.lst"), "lion\r\n");
        ListsRun run(files, "zoo");
        run.host.OnDialog(Choose(QStringLiteral("pets"), true));
        run.host.AnswerMessageBox(IDYES);
        run.window->Command(Command::DeleteList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"zoo.lst"});
        EXPECT_EQ(FilesIn(QStringLiteral("sounds")), c.soundsLeft);
        EXPECT_EQ(run.Warnings(), QStringList{c.message});
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 2u); // the question, then the files kept
        EXPECT_EQ(boxes[1].caption, c.caption);
    }
}

// dog.wav stays when week1 uses it by the same word, by the word in capitals, or by a link to it.
// Only cat.wav goes in all cases.
TEST(DeleteList, SoundsAnotherListPlaysStayAndTheMessageNamesThem) {
    struct Case {
        const char* name;
        QByteArray week1;
        QStringList soundsLeft;
        QStringList message;
    };
    const QString kept = QStringLiteral(
        "These sound files were kept:\nsounds/dog.wav (a word of the list 'week1' uses it)");
    const Case cases[] = {
        {"the same word", "sun\r\ndog\r\n", {"dog.wav", "hound.wav", "sun.wav"}, {kept}},
        {"in capitals", "DOG\r\n", {"dog.wav", "hound.wav", "sun.wav"}, {kept}},
        {"through a link", "hound\r\n", {"dog.wav", "hound.wav", "sun.wav"}, {kept}},
        // The link to the deleted sound is left dangling, so no longer a file.
        {"no other list has it", "sun\r\n", {"sun.wav"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run({{QStringLiteral("lists/pets.lst"), "cat\r\ndog\r\n"},
                      {QStringLiteral("lists/week1.lst"), c.week1},
                      {QStringLiteral("sounds/cat.wav"), "RIFF"},
                      {QStringLiteral("sounds/dog.wav"), "RIFF"},
                      {QStringLiteral("sounds/sun.wav"), "RIFF"}},
                     "week1");
        // Made after ListsRun lays out the files. The target dog.wav is relative to the link's own
        // directory, sounds/.
        ASSERT_TRUE(QFile::link(QStringLiteral("dog.wav"), QStringLiteral("sounds/hound.wav")));
        run.host.OnDialog(Choose(QStringLiteral("pets"), true));
        run.host.AnswerMessageBox(IDYES);
        run.window->Command(Command::DeleteList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"week1.lst"});
        EXPECT_EQ(FilesIn(QStringLiteral("sounds")), c.soundsLeft);
        EXPECT_EQ(run.Warnings(), c.message);
    }
}

TEST(DeleteList, AListAnotherWordlarkKeepsIsAskedForAgainOrLeft) {
    for (const bool tryAgain : {true, false}) {
        SCOPED_TRACE(tryAgain ? "tried again" : "given up");
        ListsRun run(kFiles, "week1");
        // Shortened so each wait on the held lock ends after 20 ms.
        Probe(*run.window).LockWait() = std::chrono::milliseconds(20);
        // other holds the list's lock as another Wordlark would. A zero wait must succeed because
        // nothing holds it yet.
        auto other = std::make_unique<FileLock>(QStringLiteral("lists/animals.lst"));
        ASSERT_TRUE(other->Acquire(std::chrono::milliseconds(0)));
        run.host.OnDialog(Choose(QStringLiteral("animals"), false));
        run.host.AnswerMessageBox(IDYES); // delete it
        // Answers the in-use prompt. Releasing the lock before answering Yes lets the retry delete
        // the list; No leaves it in place.
        run.host.OnMessageBox([&other, tryAgain](const HostCall& box) {
            EXPECT_EQ(box.text, "'lists/animals.lst' is in use by another Wordlark.\nTry again?");
            EXPECT_EQ(box.caption, "File in Use");
            EXPECT_EQ(box.flags, MB_YESNO | MB_ICONEXCLAMATION);
            if (!tryAgain)
                return IDNO;
            other.reset();
            return IDYES;
        });
        run.window->Command(Command::DeleteList);
        EXPECT_TRUE(run.host.ScriptDone());
        // The question and a single in-use prompt, with one beep. In the retry case this shows the
        // second try succeeded without asking again.
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 2u);
        EXPECT_EQ(run.host.CallsOf(HostCall::Beep).size(), 1u);
        // Releases the lock in the given-up case; after a retry it is already empty.
        other.reset();
        EXPECT_EQ(FilesIn(QStringLiteral("lists")),
                  tryAgain ? Without(kAllLists, {"animals.lst"}) : kAllLists);
        // Sounds stay in both cases because the box was left clear.
        EXPECT_EQ(FilesIn(QStringLiteral("sounds")), kAllSounds);
    }
}
