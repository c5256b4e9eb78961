#include "gui/lists/tvieweditdlg.h"

#include "core/app/fileutil.h"
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "gui/lists/teditworddlg.h"
#include "sound/wordsound.h"
#include "ui_tvieweditdlg.h"

namespace wl {

namespace {
// The file name less its extension.
QString ListNameOf(const QString& path) {
    QString name = path.section(u'/', -1);
    name.chop(4);
    return name;
}
} // namespace

TViewEditDlg::TViewEditDlg(QWidget* parent, HostServices& host, const QString& listFile,
                           const QString& wavePath, std::chrono::milliseconds lockWait)
    : TDialog(parent), host_(host), lockWait_(lockWait), ListFile(listFile), ViewWavePath(wavePath),
      ListName(ListNameOf(listFile)), ui_(std::make_unique<Ui::TViewEditDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    connect(ui_->wordList, &QListWidget::itemDoubleClicked, this, &TViewEditDlg::EvWordDblClk);
    ui_->okButton->setFocus(); // the words come after the buttons in the tab order
}

TViewEditDlg::~TViewEditDlg() = default;

FileRead TViewEditDlg::SetupWindow() {
    setWindowTitle(tr("View/Edit List: %1").arg(ListName));
    // Written back under the name it was found by, so that a list from an old
    // disk (ANIMALS.LST) does not get a twin in another case.
    ListFile = ResolveFileCase(ListFile);
    QByteArray text;
    const FileRead read = ReadRegularFile(ListFile, kMaxEditedListBytes, text);
    ItemCount = 0;
    if (read.status != FileRead::Read)
        return read;
    readStamp_ = ContentStamp(text);
    asRead_ = SplitListFile(text);
    for (const ListEntry& entry : std::as_const(asRead_)) {
        ui_->wordList->addItem(entry.text);
        ++ItemCount;
    }
    return read;
}

void TViewEditDlg::EvWordDblClk(QListWidgetItem* item) {
    // Even an edit that is cancelled has the file written back at OK.
    Changed = true;
    const int index = ui_->wordList->row(item);
    EditWordXfer = LeftWhole(item->text(), kMaxEntryChars);
    PlayWord(host_, ViewWavePath, EditWordXfer);
    TEditWordDlg dialog(this, EditWordXfer);
    if (host_.Execute(dialog) == IDCANCEL)
        return;
    ui_->wordList->item(index)->setText(EditWordXfer);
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
    for (int i = 0; i < ItemCount; ++i)
        entries.append(ui_->wordList->item(i)->text());
    const QByteArray text = ListFileText(entries, asRead_);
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
