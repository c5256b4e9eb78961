/*
 * Gives each combo box that has an accessible name an accessible interface whose Value text is the
 * box's current text. It does this through a factory that Qt consults whenever it builds an
 * accessible interface, and any other class or unnamed box falls through to Qt's own interface.
 * InstallAccessibleComboNames registers that factory.
 */
#include "accessiblecombo.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace wl {

namespace {

class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        const auto* combo = static_cast<const QComboBox*>(widget());
        if (kind == QAccessible::Value)
            return combo->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* combo = qobject_cast<QComboBox*>(object);
    // Only boxes that were given a name; the others keep Qt's own interface.
    if (combo == nullptr || combo->accessibleName().isEmpty())
        return nullptr;
    return new NamedComboBox(combo); // QAccessible owns its interfaces
}

} // namespace

void InstallAccessibleComboNames() {
    // A function-local static is initialised only once, so calling this again never installs the
    // factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace wl
