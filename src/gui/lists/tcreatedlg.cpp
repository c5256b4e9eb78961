#include "gui/lists/tcreatedlg.h"

#include "core/app/fileutil.h"
#include "core/app/namerules.h"
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "ui_tcreatedlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wl {

namespace {
// Asked for each time, as a constant would be made before any translation is loaded.
QString ErrorCaption() {
    return TCreateDlg::tr("FILE CREATION ERROR");
}
QString ListExistsText() {
    return TCreateDlg::tr("That spelling list already exists.");
}
QString CreateCaption() {
    return TCreateDlg::tr("Create Spelling List");
}

// The most refused entries one message names; a file of thousands would make a box
// taller than the screen.
constexpr int kMaxNamedEntries = 10;
// The most of one entry shown: a binary file's "line" can be thousands of characters.
constexpr int kMaxShownChars = 40;

// An entry as the message shows it: control characters as their visible pictures (a
// NUL would end the text), and a long one cut.
QString Shown(const QString& entry) {
    QString shown;
    for (const QChar c : entry) {
        if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.category() == QChar::Other_Control)
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += c;
    }
    if (shown.size() > kMaxShownChars)
        shown = LeftWhole(shown, kMaxShownChars) + QStringLiteral("\u2026");
    return shown;
}

// On a case-keeping disk ANIMALS.LST is the list animals all the same.
bool ExistsInAnyCase(const QString& path) {
    return QFileInfo::exists(ResolveFileCase(path));
}
} // namespace

TCreateDlg::TCreateDlg(QWidget* parent, HostServices& host, const QString& listDir)
    : TDialog(parent), host_(host), ListDir(listDir), ui_(std::make_unique<Ui::TCreateDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    KeepWholeCharacters(NameBox());
    connect(&NameBox(), &TKEdit::FocusLost, this, &TCreateDlg::EvNameKillFocus);
    connect(ui_->importButton, &QPushButton::clicked, this, &TCreateDlg::EvImport);
    connect(&WordsBox(), &TWordsEdit::PasteRefused, this, &TCreateDlg::ShowRefused);
}

TCreateDlg::~TCreateDlg() = default;

TKEdit& TCreateDlg::NameBox() const {
    return *ui_->nameEdit;
}

TWordsEdit& TCreateDlg::WordsBox() const {
    return *ui_->wordsEdit;
}

QString TCreateDlg::NameInBox() const {
    return LeftWhole(NameBox().text().section(u'\n', 0, 0), kMaxListNameChars);
}

bool TCreateDlg::ListExists() {
    ListName = NameInBox();
    // A refused name is reported at OK; it must not make a file anywhere now.
    if (ListName.isEmpty() || !ListNameFault(ListName).isEmpty())
        return false;
    const QString path = ListFilePath(ListDir, ListName);
    if (ExistsInAnyCase(path))
        return true;
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    probe.close();
    // Left behind, the empty file would be a list of that name.
    if (RemoveFile(path) == RemoveResult::Failed)
        Warn(host_, this,
             tr("Unable to delete the empty file '%1' made to try the name.\n"
                "Delete it, or it stands as an empty spelling list.")
                 .arg(path),
             ErrorCaption());
    return false;
}

void TCreateDlg::EvNameKillFocus() {
    if (!ListExists())
        return;
    Warn(host_, this, ListExistsText(), ErrorCaption());
    NameBox().clear();
    NameBox().setFocus();
}

void TCreateDlg::EvImport() {
    const QString path = host_.GetOpenFileName(this, tr("Import Words"), QDir::homePath(),
                                               tr("Text files (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    const FileRead read = ReadRegularFile(path, kMaxEditedListBytes, bytes);
    if (read.status == FileRead::CannotOpen) {
        Warn(host_, this, tr("Error in Opening File: %1").arg(path));
        return;
    }
    // A list of a megabyte is some fifty thousand words: a larger file is no word list.
    if (read.status == FileRead::TooLarge) {
        Warn(host_, this,
             tr("The file '%1' is too large to import (%2 KB).")
                 .arg(path, QString::number((read.size + 1023) / 1024)),
             CreateCaption());
        return;
    }
    const ImportedWords imported = SplitImportedWords(DecodeImportedText(bytes));
    WordsBox().AppendWords(imported.words);
    WordsBox().setFocus();
    if (!imported.rejected.isEmpty())
        ShowRefused(imported.rejected);
    else if (imported.words.isEmpty())
        Warn(host_, this, tr("The file '%1' holds no words.").arg(path), CreateCaption());
}

void TCreateDlg::ShowRefused(const QList<RejectedEntry>& rejected) {
    QStringList named;
    for (const RejectedEntry& entry :
         rejected.first(std::min<qsizetype>(rejected.size(), kMaxNamedEntries))) {
        named.append(entry.reason == RejectedEntry::TooLong
                         ? tr("%1 (longer than %2 letters)")
                               .arg(Shown(entry.text), QString::number(kMaxEntryChars))
                         : tr("%1 (holds a control character)").arg(Shown(entry.text)));
    }
    if (rejected.size() > kMaxNamedEntries)
        named.append(tr("and %n more", nullptr, int(rejected.size() - kMaxNamedEntries)));
    Warn(host_, this, tr("These entries were not taken as words:\n%1").arg(named.join(u'\n')),
         CreateCaption());
}

void TCreateDlg::accept() {
    const QString name = NameInBox();
    if (const QString fault = ListNameFault(name); !fault.isEmpty()) {
        Warn(host_, this, fault, ErrorCaption());
        NameBox().setFocus();
        return;
    }
    const QString path = ListFilePath(ListDir, name);
    if (ExistsInAnyCase(path)) {
        Warn(host_, this, ListExistsText(), ErrorCaption());
        NameBox().setFocus();
        return;
    }

    const QStringList lines = WordsBox().DisplayedLines();
    // A longer line cannot be one entry: whoever types the list shortens or splits
    // it, rather than have it cut unseen.
    QStringList tooLong;
    for (const QString& line : lines) {
        // The blank where the box wraps a line ends its row but is no letter.
        qsizetype letters = line.size();
        while (letters > 0 && line.at(letters - 1) == u' ')
            --letters;
        if (letters > kMaxEntryChars)
            tooLong.append(line);
    }
    if (!tooLong.isEmpty()) {
        Warn(host_, this,
             tr("These lines are longer than %1 letters:\n%2\n"
                "Shorten them or split them into two lines.")
                 .arg(QString::number(kMaxEntryChars), tooLong.join(u'\n')),
             CreateCaption());
        WordsBox().setFocus();
        return;
    }
    QStringList words;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            words.append(LeftWhole(line, kMaxEntryChars)); // at most a wrap blank goes
    }
    const QByteArray text = ListFileText(words);

    // NewOnly: a list that appeared since the check above is still never replaced.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Warn(host_, this,
             QFileInfo::exists(path) ? ListExistsText()
                                     : tr("Unable to create the spelling list file "
                                          "'%1':\n%2.")
                                           .arg(path, file.errorString()),
             ErrorCaption());
        return;
    }
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QString text =
            tr("Unable to write the spelling list file '%1':\n%2.").arg(path, file.errorString());
        if (RemoveFile(path) == RemoveResult::Failed)
            text += tr("\nThe part written could not be deleted either.");
        Warn(host_, this, text, ErrorCaption());
        return;
    }
    ListName = name;
    TDialog::accept();
}

} // namespace wl
