#include "gui/lists/tvieweditdlg.h"

#include "core/app/fileutil.h"
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "gui/lists/teditworddlg.h"
#include "sound/wordsound.h"
#include "ui_tvieweditdlg.h"

#include <QKeyEvent>
#include <QListWidgetItem>

#include <algorithm>

namespace wl {

namespace {
// The file name less its extension.
QString ListNameOf(const QString& path) {
    QString name = path.section(u'/', -1);
    name.chop(4);
    return name;
}

// Where a word stood in the file as read, or kNewWord for one added here.
constexpr int kOriginRole = Qt::UserRole;
constexpr qsizetype kNewWord = -1;

QListWidgetItem* NewItem(const QString& text, qsizetype origin) {
    auto* item = new QListWidgetItem(text); // owned by the list it is put into
    item->setData(kOriginRole, QVariant::fromValue<qlonglong>(origin));
    return item;
}

bool IsReturnKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
} // namespace

TViewEditDlg::TViewEditDlg(QWidget* parent, HostServices& host, const QString& listFile,
                           const QString& wavePath, std::chrono::milliseconds lockWait)
    : TDialog(parent), host_(host), lockWait_(lockWait), ListFile(listFile), ViewWavePath(wavePath),
      ListName(ListNameOf(listFile)), ui_(std::make_unique<Ui::TViewEditDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    // Enter in the words retypes the selected one rather than pressing OK.
    ui_->wordList->setProperty(kTakesReturn, true);
    connect(ui_->wordList, &QListWidget::itemDoubleClicked, this, &TViewEditDlg::EvWordDblClk);
    connect(ui_->wordList, &QListWidget::currentRowChanged, this, &TViewEditDlg::EnableButtons);
    connect(ui_->addButton, &QPushButton::clicked, this, &TViewEditDlg::AddWord);
    connect(ui_->removeButton, &QPushButton::clicked, this, &TViewEditDlg::RemoveWord);
    ui_->wordList->setFocus();
    EnableButtons();
}

TViewEditDlg::~TViewEditDlg() = default;

FileRead TViewEditDlg::SetupWindow() {
    setWindowTitle(tr("View/Edit List: %1").arg(ListName));
    // Written back under the name it was found by, so that a list from an old
    // disk (ANIMALS.LST) does not get a twin in another case.
    ListFile = ResolveFileCase(ListFile);
    QByteArray text;
    const FileRead read = ReadRegularFile(ListFile, kMaxEditedListBytes, text);
    if (read.status != FileRead::Read)
        return read;
    readStamp_ = ContentStamp(text);
    asRead_ = SplitListFile(text);
    for (qsizetype i = 0; i < asRead_.size(); ++i)
        ui_->wordList->addItem(NewItem(asRead_.at(i).text, i));
    // Enter at once edits the first word, and the first arrow goes on from it.
    if (ui_->wordList->count() > 0)
        ui_->wordList->setCurrentRow(0);
    return read;
}

bool TViewEditDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->wordList && event->type() == QEvent::KeyPress &&
        WordKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return TDialog::eventFilter(watched, event);
}

bool TViewEditDlg::WordKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int row = ui_->wordList->currentRow();
    if (modifiers == Qt::AltModifier && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        MoveWord(key.key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Insert:
        AddWord();
        return true;
    case Qt::Key_Delete:
        RemoveWord();
        return true;
    case Qt::Key_Space:
        if (row >= 0)
            PlayWord(host_, ViewWavePath,
                     LeftWhole(ui_->wordList->item(row)->text(), kMaxEntryChars));
        return true;
    case Qt::Key_F2:
        if (row >= 0)
            EditWord(row, false);
        return true;
    default:
        break;
    }
    // With no word to edit, Enter is left to press OK.
    if (IsReturnKey(key) && row >= 0) {
        EditWord(row, false);
        return true;
    }
    return false;
}

void TViewEditDlg::EnableButtons() {
    ui_->removeButton->setEnabled(ui_->wordList->currentRow() >= 0);
}

void TViewEditDlg::EvWordDblClk(QListWidgetItem* item) {
    EditWord(ui_->wordList->row(item), true);
}

void TViewEditDlg::EditWord(int row, bool play) {
    // Even an edit that is cancelled has the file written back at OK.
    Changed = true;
    EditWordXfer = LeftWhole(ui_->wordList->item(row)->text(), kMaxEntryChars);
    if (play)
        PlayWord(host_, ViewWavePath, EditWordXfer);
    TEditWordDlg dialog(this, EditWordXfer);
    if (host_.Execute(dialog) == IDCANCEL)
        return;
    // A blank line in a list is no word to test: an emptied word goes.
    if (EditWordXfer.isEmpty()) {
        TakeWord(row);
        return;
    }
    ui_->wordList->item(row)->setText(EditWordXfer);
}

void TViewEditDlg::AddWord() {
    // The new word shows where it goes while it is typed.
    const int before = ui_->wordList->currentRow();
    const int row = before >= 0 ? before + 1 : ui_->wordList->count();
    ui_->wordList->insertItem(row, NewItem(QString(), kNewWord));
    ui_->wordList->setCurrentRow(row);
    QString word;
    TEditWordDlg dialog(this, word);
    if (host_.Execute(dialog) == IDCANCEL || word.isEmpty()) {
        std::unique_ptr<QListWidgetItem> gone(ui_->wordList->takeItem(row));
        ui_->wordList->setCurrentRow(before);
        EnableButtons();
        return;
    }
    ui_->wordList->item(row)->setText(word);
    Changed = true;
}

void TViewEditDlg::RemoveWord() {
    const int row = ui_->wordList->currentRow();
    if (row < 0)
        return;
    TakeWord(row);
}

void TViewEditDlg::TakeWord(int row) {
    const std::unique_ptr<QListWidgetItem> gone(ui_->wordList->takeItem(row));
    Changed = true;
    // The next word takes its place in the selection, or the one before at the end.
    ui_->wordList->setCurrentRow(std::min(row, ui_->wordList->count() - 1));
    EnableButtons();
}

void TViewEditDlg::MoveWord(int by) {
    const int row = ui_->wordList->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= ui_->wordList->count())
        return;
    std::unique_ptr<QListWidgetItem> item(ui_->wordList->takeItem(row));
    ui_->wordList->insertItem(to, item.release());
    ui_->wordList->setCurrentRow(to);
    Changed = true;
}

bool TViewEditDlg::ReplaceChangedFile() {
    host_.MessageBeep(MB_ICONEXCLAMATION);
    return host_.MessageBox(this,
                            tr("The spelling list '%1' has been changed or deleted by "
                               "another program since it was opened here.\n\n"
                               "Yes: replace it with the words shown here.\n"
                               "No: leave the file as it is and go back to the words.")
                                .arg(ListFile),
                            windowTitle(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

void TViewEditDlg::accept() {
    if (!Changed) {
        TDialog::accept();
        return;
    }
    QStringList entries;
    QList<qsizetype> origins;
    for (int i = 0; i < ui_->wordList->count(); ++i) {
        const QListWidgetItem* item = ui_->wordList->item(i);
        entries.append(item->text());
        origins.append(item->data(kOriginRole).value<qlonglong>());
    }
    const QByteArray text = ListFileText(entries, asRead_, origins);
    std::optional<QByteArray> expected = readStamp_;
    for (;;) {
        std::optional<QByteArray> found;
        const ReplaceResult replaced = RetryWhileInUse(host_, this, ListFile, lockWait_, [&] {
            return ReplaceFileIfUnchanged(ListFile, expected, text, std::chrono::milliseconds(0),
                                          found);
        });
        switch (replaced) {
        case ReplaceResult::Written:
            TDialog::accept();
            return;
        case ReplaceResult::InUse:
            // Given up, the dialog stays open, so the edits are not lost unseen.
            return;
        case ReplaceResult::NotALock:
            Warn(host_, this, NotALockText(ListFile));
            return;
        case ReplaceResult::Changed:
            if (!ReplaceChangedFile())
                return;
            expected = found; // the change the user has agreed to replace, and no later one
            break;
        case ReplaceResult::CannotWrite:
            // The old file is whole; the dialog stays open so the edits are not lost unseen.
            Warn(host_, this, tr("Error in Writing File: %1").arg(ListFile));
            return;
        }
    }
}

} // namespace wl
