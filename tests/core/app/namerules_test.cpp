/*
 * Tests the two name checks; each returns an empty message for a name it allows and a message for
 * one it refuses.
 */
#include "core/app/namerules.h"

#include <gtest/gtest.h>

#include <utility>

using namespace wl;

// For user names the empty name is allowed, while blanks, control characters, a backslash, a path
// step and a leading dot are refused. Dots after the first character are allowed.
TEST(UserNameFault, RefusesNamesTheLogCannotHold) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Sam"), true},
        {QStringLiteral("Christopher"), true},
        {QString(), true},
        {QStringLiteral("Mary Ann"), false},
        {QStringLiteral("Tab\tbed"), false},
        {QStringLiteral("../etc"), false},
        {QStringLiteral(".Sam"), false},
        {QStringLiteral("."), false},
        {QStringLiteral("Sam."), true},
        {QStringLiteral("J.R."), true},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("bell\x07"), false},
        {QString::fromUtf8("no\u00a0break"), false},
    };
    for (const auto& [name, allowed] : cases)
        EXPECT_EQ(UserNameFault(name).isEmpty(), allowed) << name.toStdString();
}

// List names are stricter than user names: the empty name, any slash, ".." anywhere and a leading
// dot are refused, along with blanks and control characters.
TEST(ListNameFault, RefusesNamesTheListDirectoryAndTheLogCannotHold) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("animals"), true},
        {QStringLiteral("week1"), true},
        {QStringLiteral("J.R."), true},
        {QString(), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a..b"), false},
        {QStringLiteral(".hidden"), false},
        {QStringLiteral("bell\x07"), false},
        {QStringLiteral("ice cream"), false},
        {QStringLiteral("tab\tbed"), false},
        {QString::fromUtf8("no\u00a0break"), false},
    };
    for (const auto& [name, allowed] : cases)
        EXPECT_EQ(ListNameFault(name).isEmpty(), allowed) << name.toStdString();
}
