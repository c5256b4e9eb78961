#include "gui/spelltest/tspelldlg.h"

#include "core/app/fileutil.h"
#include "sound/wordsound.h"
#include "ui_tscoredlg.h"
#include "ui_tspelldlg.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace wl {

namespace {
constexpr int kAnswerChars = 19;
constexpr int kScoreChars = 5;
// The score dialog's height with the practice button under OK.
constexpr int kPracticeHeight = 226;

// A face of the Repeat button: its picture, with the caption written beside the
// question mark in the user's language; a pushed face has it one pixel lower right.
QIcon RepeatFace(const QString& picture, const QString& caption, int shift, QColor ink) {
    QPixmap face(picture);
    QPainter painter(&face);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(17 + shift, 3 + shift, 35, 32), Qt::AlignCenter | Qt::TextWordWrap,
                     caption);
    return QIcon(face);
}
} // namespace

TSpellDlg::TSpellDlg(QWidget* parent, HostServices& host, TTestXfer& transfer,
                     const QString& wavePath)
    : TDialog(parent), host_(host), transfer_(transfer), wavePath_(wavePath),
      ui_(std::make_unique<Ui::TSpellDlg>()) {
    ui_->setupUi(this);
    FinishSetup(true);
    PlaceAt(23, 32);
    ui_->answerEdit->setMaxLength(kAnswerChars);
    KeepWholeCharacters(*ui_->answerEdit);

    //: The caption on the Repeat button's picture: a short word or two, about 30 pixels wide.
    const QString caption = tr("Repeat", "button picture");
    const QIcon face =
        RepeatFace(QStringLiteral(":/pictures/repeat.png"), caption, 0, QColor(0x20, 0x20, 0x20));
    const QIcon pressed = RepeatFace(QStringLiteral(":/pictures/repeat-pressed.png"), caption, 1,
                                     QColor(0x10, 0x10, 0x10));
    QPushButton* repeat = ui_->repeatButton;
    repeat->setIcon(face);
    repeat->setIconSize(QPixmap(QStringLiteral(":/pictures/repeat.png")).size());
    repeat->setFlat(true);
    repeat->setAccessibleName(tr("Repeat"));
    connect(repeat, &QPushButton::pressed, repeat, [repeat, pressed] { repeat->setIcon(pressed); });
    connect(repeat, &QPushButton::released, repeat, [repeat, face] { repeat->setIcon(face); });
    connect(repeat, &QPushButton::clicked, this, &TSpellDlg::CmRepeat);
}

TSpellDlg::~TSpellDlg() = default;

void TSpellDlg::showEvent(QShowEvent* event) {
    // Each try opens afresh from the record: the previous answer, selected as a
    // whole so typing replaces it.
    ui_->answerEdit->setText(LeftWhole(transfer_.Answer, kAnswerChars));
    ui_->wordCaptionLabel->setText(transfer_.WordCaption);
    ui_->answerEdit->selectAll();
    ui_->answerEdit->setFocus();
    TDialog::showEvent(event);
}

void TSpellDlg::accept() {
    transfer_.Answer = ui_->answerEdit->text();
    TDialog::accept();
}

void TSpellDlg::CmRepeat() {
    PlayWord(host_, wavePath_, Word);
    ui_->answerEdit->setFocus();
    ui_->answerEdit->deselect();
    ui_->answerEdit->setCursorPosition(static_cast<int>(ui_->answerEdit->text().size()));
}

TScoreDlg::TScoreDlg(QWidget* parent, const TTestXfer& transfer, bool offerPractice)
    : TDialog(parent), ui_(std::make_unique<Ui::TScoreDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    PlaceAt(44, 39);
    ui_->scoreLabel->setText(transfer.Answer.left(kScoreChars));
    if (offerPractice) {
        setFixedSize(width(), kPracticeHeight);
        connect(ui_->practiceButton, &QPushButton::clicked, this, [this] {
            practiceChosen_ = true;
            accept();
        });
    } else {
        ui_->practiceButton->hide();
    }
    ui_->okButton->setFocus();
}

TScoreDlg::~TScoreDlg() = default;

} // namespace wl
