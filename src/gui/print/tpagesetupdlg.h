#pragma once

#include "gui/app/tdialog.h"

#include <QCoreApplication>
#include <QPageLayout>

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace wl {

// Print Setup: the paper size, the orientation and the margins every printed page
// and PDF file takes until the program ends. The layout changes only on OK.
class TPageSetupDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TPageSetupDlg)

public:
    TPageSetupDlg(QWidget* parent, QPageLayout& layout);
    ~TPageSetupDlg() override;

    void accept() override;

private:
    QPageLayout& layout_;
    QComboBox* sizeCombo_ = nullptr;
    QRadioButton* portraitRadio_ = nullptr;
    QRadioButton* landscapeRadio_ = nullptr;
    QSpinBox* topSpin_ = nullptr;
    QSpinBox* bottomSpin_ = nullptr;
    QSpinBox* leftSpin_ = nullptr;
    QSpinBox* rightSpin_ = nullptr;
};

} // namespace wl
