/*
 * The answer dialog is reused for every try. Each time it shows, it refreshes from the transfer
 * record, and on OK it writes the typed answer back. The score dialog shows the start of the
 * record's Answer, cut to kScoreChars.
 */
#include "tspelldlg.h"

#include "fileutil.h"
#include "ui_tscoredlg.h"
#include "ui_tspelldlg.h"

#include <QIcon>

namespace wl {

namespace {
// Longest answer the edit accepts; the shown answer is cut to the same length.
constexpr int kAnswerChars = 19;
constexpr int kScoreChars = 5;
} // namespace

TSpellDlg::TSpellDlg(QWidget* parent, HostServices& host, TTestXfer& transfer)
    : TDialog(parent), host_(host), transfer_(transfer), ui_(std::make_unique<Ui::TSpellDlg>()) {
    ui_->setupUi(this);
    FinishSetup(true);
    PlaceAt(23, 32);
    ui_->id101->setMaxLength(kAnswerChars);
    KeepWholeCharacters(*ui_->id101);

    const QIcon face(QStringLiteral(":/pictures/repeat.png"));
    const QIcon pressed(QStringLiteral(":/pictures/repeat-pressed.png"));
    QPushButton* repeat = ui_->id107;
    repeat->setIcon(face);
    // The icon is drawn at the picture's own size rather than the style's default icon size.
    repeat->setIconSize(QPixmap(QStringLiteral(":/pictures/repeat.png")).size());
    repeat->setFlat(true);
    repeat->setAccessibleName(QStringLiteral("Repeat"));
    // The face switches to the pressed picture while the button is held and back on release.
    connect(repeat, &QPushButton::pressed, repeat, [repeat, pressed] { repeat->setIcon(pressed); });
    connect(repeat, &QPushButton::released, repeat, [repeat, face] { repeat->setIcon(face); });
    connect(repeat, &QPushButton::clicked, this, &TSpellDlg::CmRepeat);
}

TSpellDlg::~TSpellDlg() = default;

void TSpellDlg::showEvent(QShowEvent* event) {
    // Each try opens afresh from the record: the previous answer, selected as a
    // whole so typing replaces it.
    ui_->id101->setText(LeftWhole(transfer_.Answer, kAnswerChars));
    ui_->id115->setText(transfer_.WordCaption);
    // Runs after setText, which would otherwise drop the selection.
    ui_->id101->selectAll();
    ui_->id101->setFocus();
    TDialog::showEvent(event);
}

void TSpellDlg::accept() {
    transfer_.Answer = ui_->id101->text();
    TDialog::accept();
}

// Plays the word again without waiting, then puts the cursor at the end of the answer with nothing
// selected, so typing adds to it rather than replacing it.
void TSpellDlg::CmRepeat() {
    host_.sndPlaySound(WordSound, SND_ASYNC | SND_NODEFAULT);
    ui_->id101->setFocus();
    ui_->id101->deselect();
    ui_->id101->setCursorPosition(static_cast<int>(ui_->id101->text().size()));
}

TScoreDlg::TScoreDlg(QWidget* parent, const TTestXfer& transfer)
    : TDialog(parent), ui_(std::make_unique<Ui::TScoreDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    PlaceAt(44, 39);
    // Five characters are enough for "100%".
    ui_->id108->setText(transfer.Answer.left(kScoreChars));
}

TScoreDlg::~TScoreDlg() = default;

} // namespace wl
