// Review: a child's tricky words that are due, asked as a test is. The record gets the
// round's words; the log, whose lines are one per list test, gets nothing.
#include "core/app/catalogue.h"
#include "core/app/namerules.h"
#include "core/spelltest/wordhistory.h"
#include "gui/app/spellwindow.h"
#include "gui/eventlog/tuserdlg.h"

#include <QLocale>

namespace wl {

void TSpellWindow::CmReview() {
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;
    const QString user = UserData.GetSelString(kMaxNameChars);
    const std::optional<WordHistory> read = ReadWordHistoryOf(user, this, tr("Review"));
    if (!read)
        return;
    const WordHistory& history = *read;

    const QDate today = host_.CurrentDateTime().date();
    const QStringList due = history.schedule.DueWords(today);
    if (due.isEmpty()) {
        const std::optional<QDate> next = history.schedule.NextDue();
        const QString text =
            next ? tr("%1 has no words to review today.\nThe next word comes back on %2.")
                       .arg(user, QLocale().toString(*next, QLocale::LongFormat))
                 : tr("%1 has no tricky words yet.\nA word missed at its first try in a "
                      "test comes back here a day later.")
                       .arg(user);
        host_.MessageBox(this, text, tr("Review"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A name with words to review is a child's: the next test starts with it.
    settings_.LastUser = user;
    host_.UpdateWindow(*this);
    Session.Load(due, RoundKind::Review);
    RoundLists = history.lastList;
    RunRounds();
}

} // namespace wl
