// View Event Log's Words: the word report of the child whose log is shown; and the
// reading of a child's word record that Review shares.
#include "core/app/warn.h"
#include "core/spelltest/wordhistory.h"
#include "core/spelltest/wordreport.h"
#include "gui/app/spellwindow.h"
#include "gui/eventlog/twordreportdlg.h"

namespace wl {

std::optional<WordHistory> TSpellWindow::ReadWordHistoryOf(const QString& user, QWidget* owner,
                                                           const QString& caption) {
    WordHistory history = ReadWordHistory(settings_.LogPath, user);
    switch (history.status) {
    case WordRecordRead::CannotOpen:
        Warn(host_, owner, tr("Error in opening the word record: %1").arg(history.path), caption);
        return std::nullopt;
    case WordRecordRead::TooLarge:
        Warn(host_, owner,
             tr("The word record '%1' is too large to show here (more than %2 MB).")
                 .arg(history.path)
                 .arg(kWordRecordMaxBytes / (qint64{1024} * 1024)),
             caption);
        return std::nullopt;
    case WordRecordRead::Read:
    case WordRecordRead::Missing:
        break;
    }
    return history;
}

void TSpellWindow::ShowWordReport(QWidget* owner) {
    const QString& user = settings_.LastUser;
    const QString caption = tr("Word Report");
    const std::optional<WordHistory> read = ReadWordHistoryOf(user, owner, caption);
    if (!read)
        return;
    const WordHistory& history = *read;
    // "Today" is the host's, so that a test can say which words are due.
    WordReport report(history.schedule, host_.CurrentDateTime().date());
    if (report.Rows().empty()) {
        host_.MessageBox(owner,
                         tr("No words have been recorded for %1 yet.\n"
                            "Each test, practice and review records the words it asks.")
                             .arg(user),
                         caption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    TWordReportDlg dialog(owner, host_, user, std::move(report), history.skipped, PageLayout);
    host_.Execute(dialog);
}

} // namespace wl
