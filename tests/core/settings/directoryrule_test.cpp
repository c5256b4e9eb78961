#include "core/settings/directoryrule.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace wl;

TEST(DirectoryRule, SeparatorIsAppendedOnlyWhenMissing) {
    const QString longDir(120, u'd');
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
