// File > Print Setup, Print Spelling List and Print Event Log.
#include "core/app/warn.h"
#include "core/eventlog/logview.h"
#include "gui/app/spellwindow.h"
#include "gui/lists/listreading.h"
#include "gui/print/tpagesetupdlg.h"
#include "gui/print/tprintpreviewdlg.h"
#include "gui/spelltest/tsetupdlg.h"
#include "print/eventlogdocument.h"
#include "print/pagedocument.h"
#include "print/spellinglistdocument.h"

#include <memory>
#include <vector>

namespace wl {

void TSpellWindow::CmPrintSetup() {
    TPageSetupDlg dialog(this, PageLayout);
    host_.Execute(dialog);
}

void TSpellWindow::CmPrintSpellingList() {
    if (!RunSetupDialog(SetupMode::ListOnly))
        return;
    const QString& list = settings_.LastList;
    // The words a test of the list would ask, no more.
    const std::optional<QStringList> read =
        ReadListForCommand(host_, this, settings_.ListPath, list);
    if (!read)
        return;
    const QStringList& words = *read;
    if (words.isEmpty()) {
        Warn(host_, this,
             tr("The spelling list '%1' has no words to print.\n"
                "Add some words with 'View/Edit Spelling List'.")
                 .arg(list),
             tr("Print Spelling List"));
        return;
    }
    std::vector<TPrintPreviewDlg::Form> forms;
    forms.push_back(
        {tr("&Word list"),
         std::make_unique<SpellingListDocument>(list, words, SpellingListDocument::Sheet::WordList),
         //: The end of a PDF file's name: "week1 - word list.pdf".
         PdfFileName(list, tr("word list"))});
    forms.push_back({tr("&Test sheet"),
                     std::make_unique<SpellingListDocument>(list, words,
                                                            SpellingListDocument::Sheet::TestSheet),
                     //: The end of a PDF file's name: "week1 - test sheet.pdf".
                     PdfFileName(list, tr("test sheet"))});
    TPrintPreviewDlg preview(this, host_, tr("Print Spelling List: %1").arg(list), list, PageLayout,
                             std::move(forms));
    host_.Execute(preview);
}

void TSpellWindow::CmPrintEventLog() {
    LogView view;
    if (!ReadChosenUsersLog(view, tr("Print Event Log")))
        return;
    const QString& user = settings_.LastUser;
    QList<LogRowFields> entries;
    entries.reserve(view.rows.size());
    for (const QString& row : std::as_const(view.rows))
        entries.append(SplitLogRow(row));
    std::vector<TPrintPreviewDlg::Form> forms;
    forms.push_back(
        {tr("&Event log"),
         std::make_unique<EventLogDocument>(user, std::move(entries), AverageRow(user, view)),
         //: The end of a PDF file's name: "Sam - log.pdf".
         PdfFileName(user, tr("log"))});
    TPrintPreviewDlg preview(this, host_, tr("Print Event Log: %1").arg(user), user, PageLayout,
                             std::move(forms));
    host_.Execute(preview);
}

} // namespace wl
