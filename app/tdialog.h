#pragma once

#include <QDialog>

namespace wl {

// The base of every dialog of the program: the look (font, panels, the glyphs on
// OK and Cancel), a fixed size, and no system menu unless asked for.
class TDialog : public QDialog {
public:
    explicit TDialog(QWidget* parent);

    // Gives a widget tree the dialog look; also used for message boxes.
    static void ApplyLook(QWidget& widget);

protected:
    // To be called by a derived dialog once its template is set up.
    void FinishSetup(bool withSystemMenu = false);
    // Places the dialog at a point given in dialog units, relative to its parent.
    void PlaceAt(int xDlu, int yDlu);
};

} // namespace wl
