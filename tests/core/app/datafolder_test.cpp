/*
 * Tests how a per-user data folder is seeded from an installed sample, how the command line is
 * read in its two passes, the help and version text, and where the user data folder lies under the
 * XDG rules. The fixture writes a sample tree into a temporary folder and makes each file
 * read-only; Target names the data folder beside it under a fake home. PrepareDataFolder returns
 * an empty string on success and a message otherwise, and the tests check both the files it leaves
 * and the settings it writes.
 */
#include "core/app/commandline.h"
#include "core/app/datafolder.h"
#include "core/settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// The "<missing>" marker makes a missing file compare unequal to any real content, an empty file
// included.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Parent folders are made first. A failed ASSERT here only leaves this helper, but it still marks
// the test as failed.
void Write(const QString& path, const QByteArray& data) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// Walks the tree and returns file paths relative to the root, joined with '/' and sorted. Folders
// are not listed, so an empty folder leaves no trace and has to be checked on its own.
QStringList FilesUnder(const QString& root) {
    QStringList files;
    const QDir dir(root);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& file : FilesUnder(dir.filePath(sub)))
            files.append(sub + u'/' + file);
    files.append(dir.entryList(QDir::Files, QDir::Name));
    files.sort();
    return files;
}

// An installed sample as read-only as a system folder leaves it: a child, her log, two
// lists, two sounds and the picture.
class DataFolder : public ::testing::Test {
protected:
    // The sample names a child, Sam, and holds her log, so the tests can show that neither is
    // carried over. Only the files are made read-only, not the folders, so the copy has to set
    // write access itself.
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        sample_ = temp_.filePath(QStringLiteral("share/sample"));
        Settings settings;
        settings.LastUser = QStringLiteral("Sam");
        settings.LastList = QStringLiteral("animals");
        settings.ListPath = QStringLiteral("lists/");
        settings.WavePath = QStringLiteral("sounds/");
        settings.LogPath = QStringLiteral("logs/");
        settings.StartupWave = 1;
        ASSERT_TRUE(QDir().mkpath(sample_));
        ASSERT_TRUE(WriteSettingsFile(sample_ + QStringLiteral("/wordlark.ini"), settings));
        Write(sample_ + QStringLiteral("/lists/animals.lst"), "cat\r\ndog\r\n");
        Write(sample_ + QStringLiteral("/lists/food.lst"), "egg\r\n");
        Write(sample_ + QStringLiteral("/sounds/cat.wav"), "RIFF-cat");
        Write(sample_ + QStringLiteral("/sounds/dog.wav"), "RIFF-dog");
        Write(sample_ + QStringLiteral("/logs/Sam.log"), "Sam animals 100 3/7/2026  9:05a.m.\r\n");
        Write(sample_ + QStringLiteral("/wordlark.bmp"), "BM-picture");
        for (const QString& file : FilesUnder(sample_))
            QFile::setPermissions(sample_ + u'/' + file, QFile::ReadOwner | QFile::ReadOther);
    }

    // With no relative path this gives the data folder itself; otherwise it joins the path with a
    // single '/'.
    QString Target(const QString& rel = {}) const {
        return temp_.filePath(QStringLiteral("home/.local/share/wordlark")) +
               (rel.isEmpty() ? QString() : u'/' + rel);
    }

    QTemporaryDir temp_;
    QString sample_;
};

} // namespace

// A new folder gets the lists, the sounds, the picture and the settings, but not the child's log.
// An empty logs folder is made instead, LastUser is cleared, and the other settings are kept.
TEST_F(DataFolder, ANewFolderGetsTheSampleWithNoChild) {
    ASSERT_EQ(PrepareDataFolder(Target(), sample_), QString());

    EXPECT_EQ(FilesUnder(Target()),
              QStringList({"lists/animals.lst", "lists/food.lst", "sounds/cat.wav",
                           "sounds/dog.wav", "wordlark.bmp", "wordlark.ini"}));
    for (const char* file : {"lists/animals.lst", "sounds/dog.wav", "wordlark.bmp"}) {
        // The copies match the sample byte for byte, yet they are writable even though the sample
        // files are read-only.
        EXPECT_EQ(ReadAll(Target(file)), ReadAll(sample_ + u'/' + QLatin1String(file))) << file;
        // A word can be recorded over its sample sound, a list edited.
        EXPECT_TRUE(QFileInfo(Target(file)).permissions() & QFile::WriteOwner) << file;
    }
    EXPECT_TRUE(QFileInfo(Target("logs")).isDir());
    const std::optional<Settings> settings = ReadSettingsFile(Target("wordlark.ini"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->LastUser, QString());
    EXPECT_EQ(settings->LastList, QStringLiteral("animals"));
    EXPECT_EQ(settings->ListPath, QStringLiteral("lists/"));
    EXPECT_EQ(settings->StartupWave, 1);
}

// A folder that already holds wordlark.ini is not seeded at all: no sample file is added and the
// settings are not rewritten.
TEST_F(DataFolder, AFolderWithSettingsIsLeftAsItIs) {
    Write(Target("wordlark.ini"), "LastUser=Mia\r\n");
    Write(Target("lists/mine.lst"), "go\r\n");

    ASSERT_EQ(PrepareDataFolder(Target(), sample_), QString());

    EXPECT_EQ(FilesUnder(Target()), QStringList({"lists/mine.lst", "wordlark.ini"}));
    EXPECT_EQ(ReadAll(Target("wordlark.ini")), QByteArray("LastUser=Mia\r\n"));
}

// Without wordlark.ini the folder is seeded, but a file that is already there is not overwritten;
// only the missing ones are copied.
TEST_F(DataFolder, FilesAlreadyThereAreKeptWhenSeeding) {
    // An earlier start stopped before the settings were written, and the parent had
    // already changed a list.
    Write(Target("lists/animals.lst"), "cat\r\ndog\r\nhorse\r\n");

    ASSERT_EQ(PrepareDataFolder(Target(), sample_), QString());

    EXPECT_EQ(ReadAll(Target("lists/animals.lst")), QByteArray("cat\r\ndog\r\nhorse\r\n"));
    EXPECT_EQ(ReadAll(Target("lists/food.lst")), QByteArray("egg\r\n"));
    EXPECT_TRUE(QFileInfo::exists(Target("wordlark.ini")));
}

// A target that is a file, a target that cannot be made below a file, a sample folder that does
// not exist and an empty sample path are each refused with their own message. No settings file is
// written, and the file in the way is left unchanged.
TEST_F(DataFolder, AFolderThatCannotBeUsedIsRefusedWithAMessage) {
    Write(temp_.filePath(QStringLiteral("afile")), "x");
    const struct {
        QString dir;
        QString sample;
        const char* says;
    } cases[] = {
        {temp_.filePath(QStringLiteral("afile")), sample_, "is a file, not a folder"},
        {temp_.filePath(QStringLiteral("afile/below")), sample_, "Unable to create"},
        {Target(), temp_.filePath(QStringLiteral("no-sample")), "Reinstall Wordlark"},
        {Target(), QString(), "Reinstall Wordlark"},
    };
    for (const auto& c : cases) {
        const QString error = PrepareDataFolder(c.dir, c.sample);
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.dir + QStringLiteral("/wordlark.ini")));
    }
    EXPECT_EQ(ReadAll(temp_.filePath(QStringLiteral("afile"))), QByteArray("x"));
}

// The sample's settings point the list folder upward out of the sample and the sound folder at an
// absolute path. Neither is copied and nothing is made outside the data folder, so only the
// picture and the settings arrive. The settings file is made writable again first, because SetUp
// left it read-only.
TEST_F(DataFolder, ASampleNamingFoldersOutsideItselfCopiesNothingThere) {
    Settings settings;
    settings.ListPath = QStringLiteral("../../outside/");
    settings.WavePath = QStringLiteral("/tmp/");
    settings.LogPath = QStringLiteral("logs/");
    ASSERT_TRUE(QFile::setPermissions(sample_ + QStringLiteral("/wordlark.ini"),
                                      QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(WriteSettingsFile(sample_ + QStringLiteral("/wordlark.ini"), settings));

    ASSERT_EQ(PrepareDataFolder(Target(), sample_), QString());

    EXPECT_FALSE(QFileInfo::exists(temp_.filePath(QStringLiteral("home/.local/outside"))));
    EXPECT_EQ(FilesUnder(Target()), QStringList({"wordlark.bmp", "wordlark.ini"}));
}

// The second argument marks the early pass that runs before Qt has removed its own options. The
// folder and the user-data flag are only compared for a Run from the full pass, and for a Fail
// only a piece of the message is checked.
TEST(CommandLineParse, ReadsTheOptionsAndRefusesWhatItCannotUse) {
    using Action = CommandLine::Action;
    const struct {
        QStringList args;
        bool early;
        Action action;
        QString dataDir;
        bool userData;
        const char* error; // part of the message, for Fail
    } cases[] = {
        {{"wordlark"}, false, Action::Run, {}, false, ""},
        {{"wordlark", "--user-data"}, false, Action::Run, {}, true, ""},
        {{"wordlark", "--data-dir", "/x/y"}, false, Action::Run, "/x/y", false, ""},
        {{"wordlark", "--data-dir=rel/dir"}, false, Action::Run, "rel/dir", false, ""},
        {{"wordlark", "--help"}, false, Action::Help, {}, false, ""},
        {{"wordlark", "-h"}, false, Action::Help, {}, false, ""},
        {{"wordlark", "--version"}, false, Action::Version, {}, false, ""},
        {{"wordlark", "-v"}, false, Action::Version, {}, false, ""},
        {{"wordlark", "--user-data", "--help"}, false, Action::Help, {}, false, ""},
        {{"wordlark", "--data-dir", "a", "--user-data"},
         false,
         Action::Fail,
         {},
         false,
         "not both"},
        {{"wordlark", "--data-dir", "a", "--data-dir", "b"},
         false,
         Action::Fail,
         {},
         false,
         "once"},
        {{"wordlark", "--data-dir"}, false, Action::Fail, {}, false, "data-dir"},
        {{"wordlark", "--data-dir="}, false, Action::Fail, {}, false, "needs a folder"},
        {{"wordlark", "--bogus"}, false, Action::Fail, {}, false, "bogus"},
        {{"wordlark", "list.lst"}, false, Action::Fail, {}, false, "list.lst"},
        // Before Qt has taken its own options: only --help and --version count, and
        // "-reverse" is Qt's, not -r -e -v.
        {{"wordlark", "-reverse", "-platform", "xcb"}, true, Action::Run, {}, false, ""},
        {{"wordlark", "-style", "fusion", "--version"}, true, Action::Version, {}, false, ""},
        {{"wordlark", "--data-dir", "--help"}, true, Action::Run, {}, false, ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args, c.early);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(line.action, c.action) << what;
        if (c.action == Action::Run && !c.early) {
            EXPECT_EQ(line.dataDir, c.dataDir) << what;
            EXPECT_EQ(line.userData, c.userData) << what;
        }
        if (c.action == Action::Fail) {
            EXPECT_TRUE(line.error.contains(QLatin1String(c.error)))
                << what << ": " << line.error.toStdString();
        }
    }
}

// The usage line names only the base name of the program path, and the help text names the user
// data folder.
TEST(CommandLineParse, HelpNamesEveryOptionAndTheUserFolder) {
    const QString help = HelpText(QStringLiteral("/usr/bin/wordlark"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: wordlark [options]\n")));
    for (const char* option : {"--data-dir DIR", "--user-data", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(help.contains(UserDataDir()));
    EXPECT_TRUE(UserDataDir().endsWith(QStringLiteral("/wordlark")));
    EXPECT_EQ(VersionText(), QStringLiteral("Wordlark %1\n").arg(QStringLiteral(WORDLARK_VERSION)));
}

// The XDG rules: a relative XDG_DATA_HOME is ignored, or every working directory
// would get a data folder of its own.
TEST(UserDataDir, ARelativeXdgDataHomeIsIgnored) {
    // The variable's value and whether it was set at all are saved, so it can be put back as it
    // was after the cases change it.
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QString home = QDir::homePath();
    struct Case {
        const char* value; // nullptr: unset
        QString dir;
    };
    // Only an absolute value is used, with "/wordlark" appended. A relative, empty or unset value
    // falls back to the home folder's .local/share.
    const Case cases[] = {
        {"/srv/family/share", QStringLiteral("/srv/family/share/wordlark")},
        {"share", home + QStringLiteral("/.local/share/wordlark")},
        {"./share", home + QStringLiteral("/.local/share/wordlark")},
        {"../share", home + QStringLiteral("/.local/share/wordlark")},
        {"", home + QStringLiteral("/.local/share/wordlark")},
        {nullptr, home + QStringLiteral("/.local/share/wordlark")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        if (c.value == nullptr)
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", c.value);
        EXPECT_EQ(UserDataDir(), c.dir);
    }
    // Restores the variable, or unsets it again, so that later tests see the environment they
    // started with.
    if (hadXdg)
        qputenv("XDG_DATA_HOME", oldXdg);
    else
        qunsetenv("XDG_DATA_HOME");
}
