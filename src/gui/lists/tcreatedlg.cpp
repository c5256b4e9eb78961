#include "gui/lists/tcreatedlg.h"

#include "core/app/fileutil.h"
#include "core/app/namerules.h"
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "ui_tcreatedlg.h"

#include <QFile>
#include <QFileInfo>

namespace wl {

namespace {
// Asked for each time, as a constant would be made before any translation is loaded.
QString ErrorCaption() {
    return TCreateDlg::tr("FILE CREATION ERROR");
}
QString ListExistsText() {
    return TCreateDlg::tr("That spelling list already exists.");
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
             tr("Create Spelling List"));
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
