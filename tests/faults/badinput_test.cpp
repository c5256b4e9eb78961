// Files on disk may hold anything. No reader may crash, hang, or keep more than
// the file's own size in memory.
#include "core/eventlog/logtrim.h"
#include "core/eventlog/logview.h"
#include "core/lists/listfile.h"
#include "core/settings/settingsfile.h"
#include "support/workdir.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// One hostile content to feed to every reader, with a name for the failure trace.
struct BadFile {
    const char* name;
    QByteArray data;
};

std::vector<BadFile> BadFiles() {
    // 256 KiB of random bytes from a fixed seed, so every run feeds the same data.
    QByteArray binary(256 * 1024, '\0');
    QRandomGenerator random(7);
    for (char& c : binary)
        c = static_cast<char>(random.bounded(256));
    QByteArray manyLines;
    // Many short settings-style lines check that readers cope with a large line count.
    for (int i = 0; i < 100'000; ++i)
        manyLines += "LogReset=" + QByteArray::number(i) + "\r\n";
    return {
        {"binary", binary},
        {"10 MB on one line", QByteArray(10 * 1024 * 1024, 'w')},
        {"NUL bytes", QByteArray("cat\0dog\r\n\0\0\0 9 1/1/1995  9:00a.m.\r\n", 36)},
        {"not UTF-8", "Sam \xff\xfe\xc3 80 1/1/1995  9:00a.m.\r\n\x80\x81\r\n"},
        {"CR-only line ends", "Sam\rweek1\r80\r1/1/1995\r9:00a.m.\rTom\r"},
        {"100,000 lines", manyLines},
        {"empty", ""},
    };
}

} // namespace

TEST(BadInput, EveryReaderCopesWithAnyFile) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.name);
        TempWorkDir dir;
        // The same bytes go to a settings file, a list file and a log, so each reader sees them.
        WriteFile(QStringLiteral("wordlark.ini"), bad.data);
        WriteFile(QStringLiteral("bad.lst"), bad.data);
        WriteFile(QStringLiteral("Bad.log"), bad.data);

        const std::optional<Settings> settings = ReadSettingsFile(QStringLiteral("wordlark.ini"));
        ASSERT_TRUE(settings.has_value());
        // A value is one line at most, and an overlong line is not kept whole.
        for (const QString* text : {&settings->LastUser, &settings->LastList, &settings->WavePath})
            EXPECT_LE(text->size(), 64 * 1024);

        const std::optional<QStringList> entries = ReadListEntries(QStringLiteral("bad.lst"));
        ASSERT_TRUE(entries.has_value());
        qsizetype letters = 0;
        for (const QString& entry : *entries) {
            EXPECT_LE(entry.size(), kMaxEntryChars);
            letters += entry.size();
        }
        // Taken together, the entries can hold no more characters than the file had bytes.
        EXPECT_LE(letters, bad.data.size());

        const std::optional<LogView> view = ReadLogView(QStringLiteral("Bad.log"));
        ASSERT_TRUE(view.has_value());
        // The count the view reports must match the rows it holds.
        EXPECT_EQ(view->rows.size(), view->count);
        EXPECT_FALSE(AverageRow(QStringLiteral("Bad"), *view).isEmpty());

        ASSERT_EQ(TrimLogFile(QStringLiteral("Bad.log"), 2), TrimResult::Trimmed);
        const std::optional<LogView> trimmed = ReadLogView(QStringLiteral("Bad.log"));
        ASSERT_TRUE(trimmed.has_value());
        // After trimming to two, the log must read back as the last two rows seen before, or as
        // all of them when there were fewer.
        EXPECT_EQ(trimmed->rows, view->rows.mid(std::max<qsizetype>(0, view->rows.size() - 2)));
    }
}

// With 100,000 "Key=n" lines, the expected values show that the first nine lines fill the settings
// in order whatever their keys: the first sets LastUser, the sixth LogReset and the ninth
// BitmapOption.
TEST(BadInput, ManyLineSettingsFileReadsItsFirstNine) {
    TempWorkDir dir;
    QByteArray text;
    for (int i = 0; i < 100'000; ++i)
        text += "Key=" + QByteArray::number(i) + "\r\n";
    WriteFile(QStringLiteral("wordlark.ini"), text);
    const Settings s = ReadSettingsFile(QStringLiteral("wordlark.ini")).value();
    EXPECT_EQ(s.LastUser, "0");
    EXPECT_EQ(s.LogReset, 5);
    EXPECT_EQ(s.BitmapOption, 8);
}
