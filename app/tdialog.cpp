/*
 * Gives dialogs a common font and glyphs on OK and Cancel. It fixes each dialog at its set-up
 * size, wires the buttons named id1 and id2 to accept and reject, and converts dialog units to
 * pixels from fixed base units.
 */
#include "tdialog.h"

#include <QAbstractButton>
#include <QFont>
#include <QIcon>
#include <QPushButton>

namespace wl {

namespace {
// The dialog font's base units; the templates were laid out with them.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;
} // namespace

TDialog::TDialog(QWidget* parent) : QDialog(parent) {}

void TDialog::ApplyLook(QWidget& widget) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    widget.setFont(font);
    const auto buttons = widget.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->objectName() == QLatin1String("id1"))
            button->setIcon(QIcon(QStringLiteral(":/pictures/ok.png")));
        else if (button->objectName() == QLatin1String("id2"))
            button->setIcon(QIcon(QStringLiteral(":/pictures/cancel.png")));
    }
}

void TDialog::FinishSetup(bool withSystemMenu) {
    ApplyLook(*this);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (withSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The size is frozen at what the template gave, so this must follow the layout.
    setFixedSize(size());
    // OK and Cancel end the dialog unless a dialog handles them itself.
    if (auto* ok = findChild<QAbstractButton*>(QStringLiteral("id1")))
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    if (auto* cancel = findChild<QAbstractButton*>(QStringLiteral("id2")))
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TDialog::PlaceAt(int xDlu, int yDlu) {
    QWidget* owner = parentWidget();
    // A dialog with no parent stays where Qt places it.
    if (owner == nullptr)
        return;
    const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
    // A dialog unit is a quarter of a base unit across and an eighth down, so (40, 16) places the
    // dialog 60 and 26 pixels from the parent's top-left corner.
    move(origin + QPoint(xDlu * kBaseUnitX / 4, yDlu * kBaseUnitY / 8));
}

} // namespace wl
