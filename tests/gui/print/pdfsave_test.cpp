// Save as PDF through the scripted host: never over anything but a file, whole or not at
// all, and with progress and Cancel for a long document.
#include "gui/print/tprintpreviewdlg.h"
#include "print/pagedocument.h"
#include "support/filesizelimit.h"
#include "support/numberedpages.h"
#include "support/pdftext.h"
#include "support/scratchdisk.h"
#include "support/scriptedhost.h"
#include "support/specialfiles.h"
#include "support/windowrun.h"
#include "support/workdir.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

// The caption that every refusal or failure message below must carry; it is checked against each
// MessageBox call the host records.
const QString kSaveCaption = QStringLiteral("Save as PDF");

// Builds the expected message: the path on the first line and the reason on the second. For
// example, ("/t/Sam.pdf", "File too large") gives "The PDF file '/t/Sam.pdf' could not be
// written.\nFile too large".
QString CannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("The PDF file '%1' could not be written.\n%2").arg(path, why);
}

// Lists every entry of a folder, hidden and system ones included, sorted by name. A temporary or
// backup file of any kind left beside the PDF therefore changes the listing, and a comparison of
// two listings catches it.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Saves a document of `pages` pages as `path` from its preview, as Save as PDF… does.
void SaveFromPreview(ScriptedHost& host, const QString& path, int pages,
                     std::function<void(int page)> onPage = {}) {
    // The preview gets a single form of `pages` numbered pages. onPage goes to NumberedPages,
    // which lets a test count or hold up the drawing of each page.
    std::vector<TPrintPreviewDlg::Form> forms;
    forms.push_back(
        {QStringLiteral("&Pages"), std::make_unique<NumberedPages>(pages, std::move(onPage))});
    TPrintPreviewDlg preview(nullptr, host, QStringLiteral("Print Event Log: Sam"),
                             QStringLiteral("Sam"), DefaultPageLayout(), std::move(forms));
    // The answer to the file dialog is scripted before the command runs, because the command asks
    // for the name while it runs.
    host.AnswerSaveFile(path);
    preview.CmSaveAsPdf();
}

// Keeps only the message boxes among the calls the host recorded, so progress and file dialog
// calls do not count towards the expected number of messages.
std::vector<HostCall> Messages(const ScriptedHost& host) {
    return host.CallsOf(HostCall::MessageBox);
}

} // namespace

// Each special kind from SpecialFiles is made at the save path in turn, each in its own fresh
// folder, so no case sees what an earlier one left.
TEST(PdfSave, ANameTakenByAnythingButAFileIsRefusedWithAMessageNamingIt) {
    for (const SpecialFile& special : SpecialFiles()) {
        SCOPED_TRACE(special.name);
        TempWorkDir dir;
        const QString path = dir.Path(QStringLiteral("Sam.pdf"));
        ASSERT_TRUE(special.make(path));
        // Taken before the save, so any file the save adds to the folder makes the later
        // comparison fail.
        const QStringList before = Entries(dir.Path(QStringLiteral(".")));
        ScriptedHost host;
        SaveFromPreview(host, path, 3);

        const auto messages = Messages(host);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, kSaveCaption);
        // The reason repeats the path, so the path appears twice in the text: once in the first
        // line and once in the reason.
        EXPECT_EQ(messages[0].text,
                  CannotWrite(path, QStringLiteral("'%1' is not a file but a device, a pipe or a "
                                                   "folder, and is left as it is.")
                                        .arg(path)));
        EXPECT_EQ(KindAt(path), special.kind);
        // What lies at path + ".target" must still be of kind special.leadsTo. The save therefore
        // wrote neither at the name nor at whatever the name leads to.
        EXPECT_EQ(KindAt(path + QStringLiteral(".target")), special.leadsTo);
        EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))), before);
        EXPECT_TRUE(host.ScriptDone());
    }
}

TEST(PdfSave, ASaveReplacesTheOldFileWhole) {
    TempWorkDir dir;
    const QString path = dir.Path(QStringLiteral("Sam.pdf"));
    // The old file is 200,000 bytes, far more than a three-page PDF. A save that wrote over only
    // its start would leave old bytes behind and not yield the new PDF alone.
    WriteFile(path, QByteArray(200'000, 'o'));
    ScriptedHost host;
    SaveFromPreview(host, path, 3);
    EXPECT_TRUE(Messages(host).empty());
    EXPECT_EQ(PdfPages(path), 3);
    // value(1) is the second line of page 3's text, and an empty string if that line is missing.
    // The expected body proves that the last page of the new document was written.
    EXPECT_EQ(TextLines(PdfText(path, 3)).value(1), "Body of page 3");
    // Only Sam.pdf may remain: no temporary or backup file beside it.
    EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))), QStringList{"Sam.pdf"});
}

TEST(PdfSave, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    struct Case {
        const char* name;
        int pages;
        QString why;
    };
    // A long document fails at a write between pages, a short one at the commit.
    const Case cases[] = {
        {"file size limit, 3 pages", 3, QStringLiteral("File too large")},
        {"file size limit, 80 pages", 80, QStringLiteral("File too large")},
        {"full disk, 3 pages", 3, QStringLiteral("No space left on device")},
        {"full disk, 80 pages", 80, QStringLiteral("No space left on device")},
    };
    // Each case gets its own scratch disk holding a 3000-byte old file, so a failure in one case
    // cannot change what the next one starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDisk disk(2048);
        REQUIRE_SCRATCH_DISK(disk);
        const QString path = disk.Dir() + QStringLiteral("Sam.pdf");
        const QByteArray older(3000, 'o');
        WriteFile(path, older);
        ScriptedHost host;
        {
            // The limit is set only for the file-size cases. It ends with this block, so it covers
            // the save alone and not the checks that read the files back.
            std::optional<FileSizeLimit> limit;
            if (c.why == QStringLiteral("File too large"))
                limit.emplace(4096);
            else
                disk.Fill();
            SaveFromPreview(host, path, c.pages);
        }
        const auto messages = Messages(host);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, CannotWrite(path, c.why));
        EXPECT_EQ(messages[0].caption, kSaveCaption);
        // A failed write must leave the old file exactly as it was, byte for byte.
        EXPECT_TRUE(ReadFile(path) == older);
        QStringList left = Entries(disk.Dir());
        // filler.bin is expected after Fill and is dropped from the listing; apart from it, only
        // Sam.pdf may remain.
        left.removeAll(QStringLiteral("filler.bin"));
        EXPECT_EQ(left, QStringList{"Sam.pdf"});
        // The 80-page cases show a progress window, and a failure must close it again. No case may
        // leave one open.
        EXPECT_EQ(host.progressOpen, 0);
    }
}

TEST(PdfSave, OverFiftyPagesTheWritingShowsProgressPageByPage) {
    struct Case {
        int pages;
        bool progress;
    };
    // The cases sit on both sides of the threshold: 50 pages shows no progress window, and 51
    // does.
    const Case cases[] = {{1, false}, {50, false}, {51, true}, {120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        TempWorkDir dir;
        const QString path = dir.Path(QStringLiteral("Sam.pdf"));
        ScriptedHost host;
        std::vector<int> steps;
        int pagesDrawnAtStep = -1;
        int pagesDrawn = 0;
        bool stepsMatchPages = true;
        // Records each step and checks that step n arrives once exactly n pages have been drawn
        // for the file. With 51 pages the steps must be 0, 1, …, 51, which is 52 calls.
        host.OnProgress([&](int done, int total) {
            EXPECT_EQ(total, c.pages);
            steps.push_back(done);
            // The preview drew its pages before; the count starts with the file's.
            if (done == 0)
                pagesDrawn = 0;
            // Each step comes once its page is drawn, not all at the end.
            stepsMatchPages = stepsMatchPages && done == pagesDrawn;
            pagesDrawnAtStep = pagesDrawn;
            // Returning true lets the writing go on; the Cancel test below answers Cancel by
            // returning false.
            return true;
        });
        // The counter goes up for each page drawn by the preview as well as by the save, hence the
        // reset at step 0.
        SaveFromPreview(host, path, c.pages, [&pagesDrawn](int) { ++pagesDrawn; });

        EXPECT_TRUE(Messages(host).empty());
        EXPECT_EQ(PdfPages(path), c.pages);
        const auto shown = host.CallsOf(HostCall::Progress);
        EXPECT_EQ(host.progressOpen, 0);
        if (!c.progress) {
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(steps.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "Saving PDF");
        EXPECT_EQ(shown[0].text, QStringLiteral("Saving %1 pages as 'Sam.pdf'…").arg(c.pages));
        // The flags of the progress call carry the page count, which is the number of steps after
        // step 0.
        EXPECT_EQ(shown[0].flags, unsigned(c.pages));
        std::vector<int> every(static_cast<size_t>(c.pages) + 1);
        std::iota(every.begin(), every.end(), 0);
        EXPECT_EQ(steps, every);
        EXPECT_TRUE(stepsMatchPages);
        // The last step came only after the last page was drawn, not before.
        EXPECT_EQ(pagesDrawnAtStep, c.pages);
    }
}

TEST(PdfSave, CancelLeavesTheOldFileByteForByteAndNoTemporaryFile) {
    struct Case {
        const char* name;
        int cancelAt; // the step that answers Cancel
        bool oldFile;
    };
    // 60 pages is above the 50-page threshold, so every case shows progress and has steps to
    // answer.
    constexpr int kPages = 60;
    const Case cases[] = {
        {"before the first page", 0, true},
        {"after the first page", 1, true},
        {"half way", 30, true},
        {"after the last page", kPages, true},
        {"half way, with no old file", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const QString path = dir.Path(QStringLiteral("Sam.pdf"));
        // With no old file, older stays empty and the existence check below requires that no
        // Sam.pdf is there after the Cancel.
        QByteArray older;
        if (c.oldFile) {
            ScriptedHost first;
            // The old file is a real two-page PDF from an earlier save, so the compare checks a
            // valid PDF and not just any bytes.
            SaveFromPreview(first, path, 2);
            older = ReadFile(path);
            ASSERT_EQ(PdfPages(path), 2);
        }
        ScriptedHost host;
        QStringList whileWriting;
        QByteArray oldWhileWriting;
        host.OnProgress([&](int done, int) {
            // At step 10 the folder and the old file are sampled mid-write. Only cases that answer
            // Cancel after step 10 get that far.
            if (done == 10) {
                whileWriting = Entries(dir.Path(QStringLiteral(".")));
                oldWhileWriting = ReadFile(path);
            }
            // Only the step equal to cancelAt answers Cancel. With cancelAt 30, steps 0 to 29
            // return true and step 30 returns false. With cancelAt 60, Cancel comes after all
            // pages are written and must still keep the old file.
            return done != c.cancelAt;
        });
        SaveFromPreview(host, path, kPages);

        EXPECT_TRUE(Messages(host).empty());
        EXPECT_EQ(host.progressOpen, 0);
        EXPECT_TRUE(ReadFile(path) == older);
        EXPECT_EQ(QFileInfo::exists(path), c.oldFile);
        EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))),
                  c.oldFile ? QStringList{"Sam.pdf"} : QStringList{});
        if (c.cancelAt > 10) {
            // The pages go to a file beside the old one, which stays as it was.
            ASSERT_EQ(whileWriting.size(), c.oldFile ? 2 : 1);
            EXPECT_TRUE(whileWriting.last().startsWith(QStringLiteral("Sam.pdf.")));
            EXPECT_TRUE(oldWhileWriting == older);
        }
    }
}

// The whole command: Print Event Log of a log of years, saved from its preview over an older
// PDF and cancelled half way.
TEST(PdfSave, PrintEventLogOfALongLogCountsOffItsPagesAndACancelKeepsTheOldPdf) {
    QByteArray log;
    // 3000 lines, enough for more than 50 pages. i % 3 + 1 cycles through week1 to week3, and i %
    // 101 through the numbers 0 to 100.
    for (int i = 0; i < 3000; ++i)
        log += "Sam week" + QByteArray::number(i % 3 + 1) + " " + QByteArray::number(i % 101) +
               " 3/7/1995  9:05a.m.\r\n";
    WindowRun run(
        QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
        {{QStringLiteral("logs/Sam.log"), log}, {QStringLiteral("lists/week1.lst"), "cat\r\n"}},
        {QStringLiteral("sounds")});
    const QString path = run.dir.Path(QStringLiteral("Sam.pdf"));
    const QByteArray older = "%PDF-1.4 an older file\n";
    WriteFile(path, older);
    // The first dialog is the user name box: it takes Sam and OK. The second is the preview: it
    // saves, then Cancel closes it.
    run.host.OnDialog([](QDialog& dialog) {
        Control<QComboBox>(dialog, "userCombo").setEditText(QStringLiteral("Sam"));
        PressOk(dialog);
    });
    run.host.OnDialog([](QDialog& dialog) {
        ClickButton(dialog, "saveButton");
        PressCancel(dialog);
    });
    run.host.AnswerSaveFile(path);
    int total = 0;
    // Records the page count and answers Cancel at the half-way step. With 120 pages, steps 0 to
    // 59 go on and step 60 cancels.
    run.host.OnProgress([&total](int done, int pages) {
        total = pages;
        return done < pages / 2;
    });
    run.window->CmPrintEventLog();

    EXPECT_TRUE(run.host.ScriptDone());
    const auto shown = run.host.CallsOf(HostCall::Progress);
    ASSERT_EQ(shown.size(), 1u);
    // More than 50 pages, so the progress window must have been shown once.
    EXPECT_GT(total, 50);
    EXPECT_EQ(shown[0].text, QStringLiteral("Saving %1 pages as 'Sam.pdf'…").arg(total));
    EXPECT_TRUE(Messages(run.host).empty());
    EXPECT_TRUE(ReadFile(path) == older);
    // Besides Sam.pdf, only wordlark.ini is in the run folder. The cancelled save left no
    // temporary file, hidden or not.
    EXPECT_EQ(QDir(run.dir.Path(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Sam.pdf", "wordlark.ini"}));
}
