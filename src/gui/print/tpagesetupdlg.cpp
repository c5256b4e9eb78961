/*
 * Builds Print Setup from a QPageLayout the caller owns and the dialog holds by reference. The
 * constructor fills a paper-size combo from kSizes, two orientation radios and four millimetre
 * spin boxes from that layout's current values. accept() reads the widgets back into a new layout
 * and assigns it through the reference before closing, so Cancel leaves the caller's layout as it
 * was. Margins are whole millimetres from 0 to kMaxMarginMm.
 */
#include "gui/print/tpagesetupdlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace wl {

namespace {

// The paper sizes schools and homes print on.
constexpr std::array kSizes{QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A5,
                            QPageSize::A3};
// Wide enough for a hole punch, narrow enough to leave room on A5.
constexpr int kMaxMarginMm = 50;

// The range is set before the value so that setValue clamps an out-of-range margin, e.g. 60 mm
// shows as 50 mm. A fractional margin is rounded to the nearest millimetre, e.g. 12.7 mm shows as
// 13 mm.
QSpinBox* MarginBox(QWidget* parent, const char* name, const QString& accessible, qreal mm) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, kMaxMarginMm);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(static_cast<int>(std::lround(mm)));
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

TPageSetupDlg::TPageSetupDlg(QWidget* parent, QPageLayout& layout)
    : TDialog(parent), layout_(layout) {
    setObjectName(QStringLiteral("TPageSetupDlg"));
    setWindowTitle(tr("Print Setup"));
    auto* column = new QVBoxLayout(this);

    auto* paper = new QFormLayout;
    sizeCombo_ = new QComboBox(this);
    sizeCombo_->setObjectName(QStringLiteral("sizeCombo"));
    sizeCombo_->setAccessibleName(tr("Paper size"));
    for (const QPageSize::PageSizeId id : kSizes)
        sizeCombo_->addItem(QPageSize::name(id), static_cast<int>(id));
    // Each item's data holds its PageSizeId as an int, so the layout's id can be looked up
    // directly.
    const int current = sizeCombo_->findData(static_cast<int>(layout.pageSize().id()));
    // A size outside kSizes makes findData return -1; the first entry, A4, is shown instead, and
    // OK would then write A4.
    sizeCombo_->setCurrentIndex(current < 0 ? 0 : current);
    auto* sizeLabel = new QLabel(tr("Paper &size:"), this);
    sizeLabel->setBuddy(sizeCombo_);
    paper->addRow(sizeLabel, sizeCombo_);
    column->addLayout(paper);

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientation);
    portraitRadio_ = new QRadioButton(tr("P&ortrait"), orientation);
    portraitRadio_->setObjectName(QStringLiteral("portraitRadio"));
    landscapeRadio_ = new QRadioButton(tr("&Landscape"), orientation);
    landscapeRadio_->setObjectName(QStringLiteral("landscapeRadio"));
    (layout.orientation() == QPageLayout::Landscape ? landscapeRadio_ : portraitRadio_)
        ->setChecked(true);
    orientationRow->addWidget(portraitRadio_);
    orientationRow->addWidget(landscapeRadio_);
    column->addWidget(orientation);

    auto* margins = new QGroupBox(tr("Margins"), this);
    auto* marginForm = new QFormLayout(margins);
    // Margins are read in millimetres whatever units the layout itself was made in.
    const QMarginsF mm = layout.margins(QPageLayout::Millimeter);
    topSpin_ = MarginBox(margins, "topSpin", tr("Top margin"), mm.top());
    bottomSpin_ = MarginBox(margins, "bottomSpin", tr("Bottom margin"), mm.bottom());
    leftSpin_ = MarginBox(margins, "leftSpin", tr("Left margin"), mm.left());
    rightSpin_ = MarginBox(margins, "rightSpin", tr("Right margin"), mm.right());
    // Each label is the buddy of its spin box, so its mnemonic (Alt+T, Alt+B, Alt+E, Alt+R)
    // focuses that box.
    const std::array<std::pair<QString, QSpinBox*>, 4> rows{{{tr("&Top:"), topSpin_},
                                                             {tr("&Bottom:"), bottomSpin_},
                                                             {tr("L&eft:"), leftSpin_},
                                                             {tr("&Right:"), rightSpin_}}};
    for (const auto& row : rows) {
        auto* label = new QLabel(row.first, margins);
        label->setBuddy(row.second);
        marginForm->addRow(label, row.second);
    }
    column->addWidget(margins);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    // Tab order follows the visual order: size, orientation, the four margins, then the buttons.
    setTabOrder(sizeCombo_, portraitRadio_);
    setTabOrder(portraitRadio_, landscapeRadio_);
    setTabOrder(landscapeRadio_, topSpin_);
    setTabOrder(topSpin_, bottomSpin_);
    setTabOrder(bottomSpin_, leftSpin_);
    setTabOrder(leftSpin_, rightSpin_);
    setTabOrder(rightSpin_, ok);
    setTabOrder(ok, cancel);

    resize(sizeHint());
    FinishSetup();
    sizeCombo_->setFocus();
}

TPageSetupDlg::~TPageSetupDlg() = default;

void TPageSetupDlg::accept() {
    // The item data is the int stored when the combo was filled, cast back to the id.
    const auto id = static_cast<QPageSize::PageSizeId>(sizeCombo_->currentData().toInt());
    // QMarginsF takes left, top, right, bottom, not the top-first order of the form.
    layout_ = QPageLayout(
        QPageSize(id),
        landscapeRadio_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(leftSpin_->value(), topSpin_->value(), rightSpin_->value(), bottomSpin_->value()),
        QPageLayout::Millimeter);
    // The layout is assigned before the base accept(), so the caller sees the new value as soon as
    // the dialog returns.
    TDialog::accept();
}

} // namespace wl
