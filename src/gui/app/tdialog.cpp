#include "gui/app/tdialog.h"

#include "core/app/namerules.h"
#include "core/app/transferdata.h"
#include "gui/app/accessiblecombo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <functional>

namespace wl {

namespace {
// A text that needs more than this is cut rather than the dialog made huge.
constexpr double kMaxTextStretch = 2.0;
// The dialog font's base units; the templates were laid out with them.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;
// Room a window manager takes beside the caption for its icon and three buttons,
// and for a title font a little larger than ours, so that a caption as long as
// "Delete Spelling List" is shown whole.
constexpr int kTitleBarExtra = 130;

bool IsReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool TakesReturn(const QWidget* widget) {
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->property(TDialog::kTakesReturn).toBool())
            return true;
    }
    return false;
}

bool IsTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool IsArrow(const QKeyEvent& key) {
    return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
}

// A list entered with nothing selected shows the focus on an entry; the first
// arrow selects that entry rather than skipping past it.
bool SelectUnderFocusFirst(QAbstractItemView& list) {
    const QModelIndex current = list.currentIndex();
    if (!current.isValid() || list.selectionModel()->hasSelection())
        return false;
    list.selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    return true;
}

// The keys a dropped-down list gives up to the dialog's own rules.
bool IsDropDownKey(const QKeyEvent& key) {
    return IsReturn(key) || IsTab(key) || key.key() == Qt::Key_Escape;
}

// The combo box whose dropped-down list `widget` belongs to, if it is one.
QComboBox* DropDownOwner(QObject* widget) {
    for (QObject* o = widget; o != nullptr; o = o->parent()) {
        if (auto* combo = qobject_cast<QComboBox*>(o))
            return combo->view() != nullptr && combo->view()->isVisible() ? combo : nullptr;
    }
    return nullptr;
}

// What a user box showed when its list dropped down: Esc in the list brings it back.
constexpr const char* kTextWhenDropped = "textWhenDropped";

// Keeps a user box and its dropped-down list on one name, so that the name the box
// shows is the one taken, however it was chosen: the list drops down on the entry
// equal to the box's text (on none when none is), and while it is down the box shows
// whatever name the keys, a letter or the mouse move the highlight to.
class UserBoxSync final : public QObject {
public:
    explicit UserBoxSync(QComboBox& box) : QObject(&box), box_(box) {
        box.view()->installEventFilter(this);
        connect(&box, &QComboBox::highlighted, this, [this](int row) {
            // The list is given its old highlight before it is shown: that is no choice.
            if (row >= 0 && box_.view()->isVisible())
                box_.setEditText(box_.itemText(row));
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        const QString text = box_.currentText();
        box_.setProperty(kTextWhenDropped, text);
        QAbstractItemView& view = *box_.view();
        const int row = box_.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0) {
            view.selectionModel()->setCurrentIndex(box_.model()->index(row, box_.modelColumn()),
                                                   QItemSelectionModel::ClearAndSelect);
        } else {
            // Set through the view, so that taking the focus does not highlight the first.
            view.setCurrentIndex(QModelIndex());
            view.clearSelection();
        }
        return false;
    }

private:
    QComboBox& box_;
};

// Removes the halves of surrogate pairs that have lost their other half.
class WholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        for (qsizetype i = 0; i < input.size();) {
            const QChar c = input.at(i);
            const bool lone =
                (c.isHighSurrogate() &&
                 (i + 1 == input.size() || !input.at(i + 1).isLowSurrogate())) ||
                (c.isLowSurrogate() && (i == 0 || !input.at(i - 1).isHighSurrogate()));
            if (!lone) {
                ++i;
                continue;
            }
            input.remove(i, 1);
            if (pos > i)
                --pos;
        }
        return Acceptable;
    }
};

} // namespace

TDialog::TDialog(QWidget* parent) : QDialog(parent) {
    InstallAccessibleComboNames();
}

TDialog::~TDialog() {
    if (filtering_)
        qApp->removeEventFilter(this);
}

void TDialog::KeepWholeCharacters(QLineEdit& edit) {
    edit.setValidator(new WholeCharacters(&edit));
}

void TDialog::ApplyLook(QWidget& widget) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    widget.setFont(font);
    const auto buttons = widget.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->objectName() == QLatin1String("okButton"))
            button->setIcon(QIcon(QStringLiteral(":/pictures/ok.png")));
        else if (button->objectName() == QLatin1String("cancelButton"))
            button->setIcon(QIcon(QStringLiteral(":/pictures/cancel.png")));
    }
}

void TDialog::FillUserBox(QComboBox& box, const QStringList& users, const QString& chosen) {
    const QStringList names = SortedForDisplay(users);
    box.addItems(names);
    box.setCompleter(nullptr);
    box.lineEdit()->setMaxLength(kMaxNameChars);
    KeepWholeCharacters(*box.lineEdit());
    box.setCurrentIndex(static_cast<int>(names.indexOf(chosen)));
    box.setEditText(chosen);
    new UserBoxSync(box); // owned by the box
}

void TDialog::FinishSetup(bool withSystemMenu) {
    ApplyLook(*this);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (withSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(size());
    // OK and Cancel end the dialog unless a dialog handles them itself.
    if (auto* ok = findChild<QAbstractButton*>(QStringLiteral("okButton")))
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    if (auto* cancel = findChild<QAbstractButton*>(QStringLiteral("cancelButton")))
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    // Enter is routed here, so no button must become the default by taking the focus.
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault())
            defaultButton_ = button;
        button->setAutoDefault(false);
    }
    if (defaultButton_ != nullptr)
        defaultButton_->setDefault(true);
    // The focus sits in an editable combo box's own text field: it must be announced
    // by the box's name, not by what is typed in it.
    const auto combos = findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (combo->lineEdit() != nullptr)
            combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
}

void TDialog::PlaceAt(int xDlu, int yDlu) {
    QWidget* owner = parentWidget();
    if (owner == nullptr)
        return;
    const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
    move(origin + QPoint(xDlu * kBaseUnitX / 4, yDlu * kBaseUnitY / 8));
}

void TDialog::showEvent(QShowEvent* event) {
    FitTexts();
    FitCaption();
    // Keys are looked at before any control sees them: an editable combo box or a
    // list would otherwise keep Enter and Esc to itself.
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    QDialog::showEvent(event);
}

void TDialog::hideEvent(QHideEvent* event) {
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    QDialog::hideEvent(event);
}

bool TDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == this)
        return press && DialogKey(*widget, key);
    // A dropped-down list is a window of its own, owned by a combo box of ours.
    QComboBox* combo = DropDownOwner(widget);
    if (combo == nullptr || combo->window() != this || !IsDropDownKey(key))
        return false;
    if (!press) {
        // Claimed before the list's own handling closes it, so the press comes here.
        key.accept();
        return true;
    }
    return DropDownKey(*combo, key);
}

bool TDialog::DialogKey(QWidget& receiver, QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key.key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (auto* list = qobject_cast<QAbstractItemView*>(&receiver); list != nullptr && IsArrow(key))
        return SelectUnderFocusFirst(*list);
    if (!IsReturn(key))
        return false;
    // The receiver is the focused control, or the one a test sends its key to.
    if (TakesReturn(&receiver))
        return false;
    if (auto* button = qobject_cast<QPushButton*>(&receiver);
        button != nullptr && button->isEnabled()) {
        button->click();
        return true;
    }
    if (defaultButton_ != nullptr && defaultButton_->isEnabled() && defaultButton_->isVisible())
        defaultButton_->click();
    return true;
}

bool TDialog::DropDownKey(QComboBox& combo, QKeyEvent& key) {
    const bool backtab = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
    if (key.key() == Qt::Key_Escape) {
        // The first Esc closes the list only, and takes back what the list chose; the
        // next one reaches the dialog.
        combo.hidePopup();
        if (const QVariant dropped = combo.property(kTextWhenDropped); dropped.isValid())
            combo.setEditText(dropped.toString());
        return true;
    }
    // Tab and Enter keep the highlighted name in the box.
    const QModelIndex highlighted = combo.view()->currentIndex();
    combo.hidePopup();
    if (highlighted.isValid())
        combo.setCurrentIndex(highlighted.row());
    if (IsReturn(key)) {
        if (defaultButton_ != nullptr && defaultButton_->isEnabled() && defaultButton_->isVisible())
            defaultButton_->click();
        return true;
    }
    focusNextPrevChild(!backtab);
    return true;
}

namespace {

// How much wider than now `widget` must be to show its whole text: 1 when it fits or
// has no text.
double TextStretch(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->width() <= 0)
            return 1.0;
        if (!label->wordWrap())
            return static_cast<double>(label->sizeHint().width()) / label->width();
        // Wrapping breaks between words: the longest word must fit a line, and the
        // lines the height.
        const int margin = label->width() - label->contentsRect().width();
        double stretch = 1.0;
        const auto words =
            label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& word : words)
            stretch = std::max(stretch, static_cast<double>(
                                            label->fontMetrics().horizontalAdvance(word) + margin) /
                                            label->width());
        while (stretch < kMaxTextStretch &&
               label->heightForWidth(static_cast<int>(label->width() * stretch)) > label->height())
            stretch += 0.05;
        return stretch;
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        if (push->text().isEmpty() || push->width() <= 0)
            return 1.0;
        // A push button's own hint has a least width: what counts is its icon and text.
        const int needed =
            push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&')) +
            (push->icon().isNull() ? 0 : push->iconSize().width() + 2);
        return static_cast<double>(needed) / push->width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty() || button->width() <= 0)
            return 1.0;
        return static_cast<double>(button->sizeHint().width()) / button->width();
    }
    return 1.0;
}

// A picture keeps its size; it moves with the middle of its place.
bool KeepsItsWidth(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text().isEmpty() && !label->pixmap().isNull();
    return false;
}

} // namespace

void TDialog::FitTexts() {
    // The templates are drawn for the English texts. A translation's longer text
    // stretches the dialog sideways, every control in proportion, until each text
    // fits; the English texts fit as they are, and leave every place as drawn.
    const auto widgets = findChildren<QWidget*>();
    double stretch = 1.0;
    for (const QWidget* widget : widgets) {
        if (!widget->isWindow() && widget->isVisibleTo(this))
            stretch = std::max(stretch, TextStretch(*widget));
    }
    // Shown again (the test dialog is, for every try), it grows only as far as a new
    // text needs, and never past the limit in all.
    stretch = std::min(stretch, kMaxTextStretch / stretched_);
    if (stretch <= 1.0)
        return;
    stretched_ *= stretch;
    const auto scaled = [stretch](int x) { return static_cast<int>(std::ceil(x * stretch)); };
    // The template's controls, and those of its panels; what a control is made of
    // inside (a combo box's text field, a list's scroll bars) follows the control.
    std::function<void(QWidget&)> stretchChildren = [&](QWidget& parent) {
        const auto children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow())
                continue;
            QRect place = child->geometry();
            if (KeepsItsWidth(*child)) {
                place.moveLeft(scaled(place.left() + place.width() / 2) - place.width() / 2);
            } else {
                const int left = scaled(place.left());
                place.setRect(left, place.top(), scaled(place.right() + 1) - left, place.height());
            }
            child->setGeometry(place);
            const QLatin1String kind(child->metaObject()->className());
            if (kind == QLatin1String("QFrame") || kind == QLatin1String("QWidget") ||
                kind == QLatin1String("QGroupBox"))
                stretchChildren(*child);
        }
    };
    stretchChildren(*this);
    setFixedSize(scaled(width()), height());
}

void TDialog::FitCaption() {
    // A caption the window manager cuts ("Crea... List") is no caption: the dialog is
    // made as wide as the caption in the title font, beside the frame's buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarExtra;
    const int extra = needed - width();
    if (extra <= 0)
        return;
    const int oldWidth = width();
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        QRect place = child->geometry();
        // Dividing lines run from edge to edge; everything else keeps its place in
        // the middle.
        if (place.left() <= 0 && place.right() >= oldWidth - 1)
            place.setWidth(place.width() + extra);
        else
            place.translate(extra / 2, 0);
        child->setGeometry(place);
    }
    setFixedSize(oldWidth + extra, height());
}

} // namespace wl
