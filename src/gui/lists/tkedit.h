#pragma once

#include <QLineEdit>

namespace wl {

// A one-line edit that drops the Enter key, so Enter in it neither changes its
// text nor reaches the dialog's default button.
class TKEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TKEdit(QWidget* parent = nullptr);

signals:
    // The focus went to another control. Not sent when the whole window loses
    // the focus (closing, switching windows) or a context menu opens.
    void FocusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace wl
