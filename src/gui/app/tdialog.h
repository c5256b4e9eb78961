#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace wl {

// The base of every dialog of the program: the look (font, panels, the glyphs on
// OK and Cancel), a fixed size, no system menu unless asked for, and the keys of
// the program's dialogs: Enter presses the focused push button, otherwise the
// default one; Esc cancels; a dropped-down list takes Esc and Tab first.
class TDialog : public QDialog {
public:
    explicit TDialog(QWidget* parent);
    ~TDialog() override;

    // Gives a widget tree the dialog look; also used for message boxes.
    static void ApplyLook(QWidget& widget);

    // A box with a length limit cuts what is typed or pasted at that many UTF-16
    // units, which can part a surrogate pair (an emoji); the half left over is
    // dropped, so a name never ends in half a character.
    static void KeepWholeCharacters(QLineEdit& edit);

    // Fills an editable user box with the user names, sorted for display, and shows
    // `chosen` in it. The box's text is the choice: the list drops down with that name
    // highlighted (none when it is not one of them), and a name highlighted in the list
    // by keys or the mouse goes into the box at once; Esc in the list takes it back.
    // Names are never completed as they are typed: a completed name is someone else's log.
    static void FillUserBox(QComboBox& box, const QStringList& users, const QString& chosen);

    // A control with this property set to true takes Enter itself (a new line in a
    // multi-line box, or nothing at all) instead of pressing a button.
    static constexpr const char* kTakesReturn = "takesReturn";

protected:
    // To be called by a derived dialog once its template is set up.
    void FinishSetup(bool withSystemMenu = false);
    // Places the dialog at a point given in dialog units, relative to its parent.
    void PlaceAt(int xDlu, int yDlu);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool DialogKey(QWidget& receiver, QKeyEvent& key);
    bool DropDownKey(QComboBox& combo, QKeyEvent& key);
    void FitTexts();
    void FitCaption();

    QPointer<QPushButton> defaultButton_;
    bool filtering_ = false;
    double stretched_ = 1.0; // how far FitTexts has widened the template
};

} // namespace wl
