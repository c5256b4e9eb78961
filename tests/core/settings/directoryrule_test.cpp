/*
 * Tests the three directory-setting helpers. DirectoryWithSeparator adds a trailing separator.
 * ResolvedDirectory turns a stored setting into a cleaned absolute path under a base data folder.
 * DirectorySetting goes the other way for a chosen folder, storing it relative when it lies inside
 * the base and absolute otherwise. The relative test checks that resolving the stored form gives
 * back the cleaned chosen path. The last test builds a real folder and a symbolic link to it, so
 * the inside check has to see through links.
 */
#include "core/settings/directoryrule.h"
#include "support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

TEST(DirectoryRule, SeparatorIsAppendedOnlyWhenMissing) {
    const QString longDir(120, u'd');
    // Empty stays empty, and a trailing "/" is never doubled, even after "a//". Any other last
    // character, a backslash or a blank included, gets "/" added, whatever the length.
    const std::pair<QString, QString> cases[] = {
        {"sounds", "sounds/"},
        {"sounds/", "sounds/"},
        {"", ""},
        {"/", "/"},
        {"/home/sam/wordlark", "/home/sam/wordlark/"},
        {"My Lists", "My Lists/"},
        {"a//", "a//"},
        // Only the platform's own separator counts.
        {"c:\\sounds\\", "c:\\sounds\\/"},
        {" ", " /"},
        {longDir, longDir + "/"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(DirectoryWithSeparator(typed), stored) << typed.toStdString();
}

TEST(DirectoryRule, ASettingResolvesFromTheDataFolder) {
    const QString base = QStringLiteral("/home/sam/.local/share/wordlark");
    // Resolution drops the trailing separator and folds "." and "..". A setting may climb above
    // the base, and an absolute setting ignores the base entirely. Empty and "./" both give the
    // base itself.
    const std::pair<QString, QString> cases[] = {
        {"sounds/", base + "/sounds"},
        {"sounds", base + "/sounds"},
        {"", base},
        {"./", base},
        {"lists/../logs/", base + "/logs"},
        {"../shared/lists/", "/home/sam/.local/share/shared/lists"},
        {"/media/usb/sounds/", "/media/usb/sounds"},
        {"/", "/"},
        {"My Lists/", base + "/My Lists"},
    };
    for (const auto& [setting, resolved] : cases) {
        SCOPED_TRACE(setting.toStdString());
        EXPECT_EQ(ResolvedDirectory(setting, base), resolved);
    }
}

TEST(DirectoryRule, AChosenFolderInsideTheDataFolderIsKeptRelative) {
    const QString base = QStringLiteral("/home/sam/wordlark");
    // Inside means the base followed by a path separator. A sibling folder whose name merely
    // starts with the base's name stays absolute. The base itself is stored as the empty string,
    // and ".." is folded before the comparison.
    const std::pair<QString, QString> cases[] = {
        {"/home/sam/wordlark/sounds", "sounds/"},
        {"/home/sam/wordlark/sounds/", "sounds/"},
        {"/home/sam/wordlark/school/week lists", "school/week lists/"},
        {"/home/sam/wordlark", ""},
        {"/home/sam/wordlark/", ""},
        {"/home/sam/wordlark/lists/../logs", "logs/"},
        // Beside or above the data folder: kept whole.
        {"/home/sam/wordlark-old/lists", "/home/sam/wordlark-old/lists/"},
        {"/home/sam", "/home/sam/"},
        {"/media/usb/sounds", "/media/usb/sounds/"},
        {"/", "/"},
    };
    for (const auto& [chosen, stored] : cases) {
        SCOPED_TRACE(chosen.toStdString());
        EXPECT_EQ(DirectorySetting(chosen, base), stored);
        // What is kept names the folder chosen.
        EXPECT_EQ(ResolvedDirectory(stored, base), QDir::cleanPath(chosen));
    }
}

TEST(DirectoryRule, AFolderReachedThroughALinkToTheDataFolderIsStillInside) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString real = scratch.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/sounds")));
    const QString link = scratch.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));
    // The link may be on either side, the chosen folder or the base, and both give the same
    // relative setting.
    EXPECT_EQ(DirectorySetting(link + QStringLiteral("/sounds"), real), "sounds/");
    EXPECT_EQ(DirectorySetting(real + QStringLiteral("/sounds"), link), "sounds/");
    // The scratch folder is the parent of the data folder, so it stays absolute, cleaned and
    // ending in a separator.
    EXPECT_EQ(DirectorySetting(scratch.path(), real), QDir::cleanPath(scratch.path()) + "/");
}
