#include "gui/spelltest/tspelldlg.h"

#include "core/app/fileutil.h"
#include "sound/wordsound.h"
#include "ui_tscoredlg.h"
#include "ui_tspelldlg.h"

#include <QIcon>
#include <QLabel>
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

    // Notes under the answer: Caps Lock, and after a miss which try comes now. The dialog
    // grows down to show them.
    auto note = [this](const char* name, QColor colour) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, colour);
        label->setPalette(ink);
        label->hide();
        return label;
    };
    capsLock_ = note("capsLockLabel", QColor(0x00, 0x3d, 0x99));
    capsLock_->setText(tr("Caps Lock is on"));
    hint_ = note("hintLabel", QColor(0x9a, 0x3a, 0x00));
    ui_->answerEdit->installEventFilter(this);
    baseHeight_ = height();
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->divider), static_cast<QWidget*>(ui_->okButton),
          static_cast<QWidget*>(ui_->cancelButton), static_cast<QWidget*>(ui_->repeatButton)})
        below_.emplace_back(w, w->y());
}

QString TSpellDlg::TypedAnswer() const {
    return ui_->answerEdit->text();
}

TSpellDlg::~TSpellDlg() = default;

void TSpellDlg::showEvent(QShowEvent* event) {
    // Each try opens afresh from the record: the previous answer, selected as a
    // whole so typing replaces it.
    ui_->answerEdit->setText(LeftWhole(transfer_.Answer, kAnswerChars));
    ui_->wordCaptionLabel->setText(transfer_.WordCaption);
    hint_->setText(transfer_.Hint);
    capsOn_ = host_.CapsLockOn();
    LayOutNotes();
    ui_->answerEdit->selectAll();
    if (resume_) {
        resume_ = false;
        // The dialog selects the whole box as it gives it the focus: the caret goes to
        // the end once that is done.
        QMetaObject::invokeMethod(
            ui_->answerEdit,
            [edit = ui_->answerEdit] {
                edit->deselect();
                edit->setCursorPosition(static_cast<int>(edit->text().size()));
            },
            Qt::QueuedConnection);
    }
    ui_->answerEdit->setFocus();
    TDialog::showEvent(event);
}

bool TSpellDlg::eventFilter(QObject* watched, QEvent* event) {
    // The lock changes with its key, which the X server has taken by the time it is seen.
    if (watched == ui_->answerEdit &&
        (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusIn)) {
        // One question of the X server a key.
        if (const bool on = host_.CapsLockOn(); on != capsOn_) {
            capsOn_ = on;
            LayOutNotes();
        }
    }
    return TDialog::eventFilter(watched, event);
}

void TSpellDlg::LayOutNotes() {
    int top = ui_->answerPanel->geometry().bottom() + 6;
    const int width = this->width() - 16;
    QStringList said;
    for (QLabel* label : {capsLock_, hint_}) {
        const bool shown = (label == capsLock_) ? capsOn_ : !label->text().isEmpty();
        label->setVisible(shown);
        if (!shown)
            continue;
        const int height = label->heightForWidth(width);
        label->setGeometry(8, top, width, height);
        top += height + 2;
        said.append(label->text());
    }
    // below_ starts with the divider, at the place it has with no notes.
    const int shift = said.isEmpty() ? 0 : std::max(0, top + 4 - below_.front().second);
    for (const auto& [widget, y] : below_)
        widget->move(widget->x(), y + shift);
    setFixedSize(this->width(), baseHeight_ + shift);
    ui_->answerEdit->setAccessibleDescription(said.join(u'\n'));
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
