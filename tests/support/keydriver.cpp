#include "support/keydriver.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace wl::test {

namespace {
constexpr int kPollMs = 5;
// A step not reached in this time never will be: the run is ended.
constexpr int kStepTimeoutMs = 10000;

QWindow* KeyWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->window()->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->windowHandle();
    return QGuiApplication::focusWindow();
}
// The window with `caption` takes keys, and (for a dialog) one of its controls
// has the focus back, as it has by the time a person presses the next key.
bool Ready(const QString& caption) {
    if (KeyDriver::KeyWindowCaption() != caption)
        return false;
    if (caption == KeyDriver::kDropDown)
        return true;
    QWidget* modal = QApplication::activeModalWidget();
    // Without a window manager a closed drop-down list can keep the activation it
    // took; a desktop gives it back to the dialog.
    if (QApplication::activeWindow() != modal) {
        modal->activateWindow();
        return false;
    }
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == modal;
}
} // namespace

KeyDriver::KeyDriver() {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &KeyDriver::Poll);
}

KeyDriver::~KeyDriver() = default;

KeyDriver& KeyDriver::In(const QString& caption, std::function<void()> action) {
    steps_.push_back({caption, std::move(action)});
    return *this;
}

KeyDriver& KeyDriver::Press(const QString& caption, std::initializer_list<int> keys) {
    std::vector<int> list(keys);
    return In(caption, [list] {
        for (const int key : list)
            Key(key);
    });
}

KeyDriver& KeyDriver::Answer(const QString& caption, const QString& text) {
    return In(caption, [text] {
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(text);
        Key(Qt::Key_Return);
    });
}

void KeyDriver::Start() {
    waitedMs_ = 0;
    timer_.start();
}

void KeyDriver::Key(int key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = KeyWindow();
    if (window == nullptr)
        throw std::runtime_error("no window takes keys");
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
}

void KeyDriver::Type(const QString& text) {
    QWindow* window = KeyWindow();
    if (window == nullptr)
        throw std::runtime_error("no window takes keys");
    // QTest types into widgets only; one key a character goes through the window.
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        const bool letterOrDigit = (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, window, letterOrDigit ? Qt::Key(u) : Qt::Key_unknown,
                            QString(c), shift);
    }
}

QString KeyDriver::KeyWindowCaption() {
    if (QApplication::activePopupWidget() != nullptr)
        return kDropDown;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return {};
    return modal->windowTitle();
}

QWidget* KeyDriver::Focus() {
    return QApplication::focusWidget();
}

QString KeyDriver::FocusName() {
    QWidget* focus = Focus();
    if (focus == nullptr)
        return {};
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focus);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

void KeyDriver::Poll() {
    // A step waiting for a sound runs the event loop too: the next step waits for it
    // to end, unless the step has opened a window of its own that takes the keys.
    if (starting_ || std::find(running_.begin(), running_.end(), KeyWindow()) != running_.end())
        return;
    if (steps_.empty()) {
        timer_.stop();
        return;
    }
    if (!Ready(steps_.front().caption)) {
        waitedMs_ += kPollMs;
        if (waitedMs_ < kStepTimeoutMs)
            return;
        failures_.append(
            QStringLiteral("never reached '%1' (keys were with '%2', active window '%3', focus %4)")
                .arg(steps_.front().caption, KeyWindowCaption(),
                     QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                  : QStringLiteral("none"),
                     QApplication::focusWidget()
                         ? QString::fromLatin1(
                               QApplication::focusWidget()->metaObject()->className())
                         : QStringLiteral("none")));
        steps_.clear();
        timer_.stop();
        // Close whatever is open, so the code under test returns.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->done(QDialog::Rejected);
        return;
    }
    waitedMs_ = 0;
    // A step's keys may open a modal loop (a message box): the next steps run
    // inside it, as they would for a person. Qt fires no timer again while its own
    // timeout is being handled, so the step runs from a timer of its own.
    starting_ = true;
    QTimer::singleShot(0, this, [this, step = std::move(steps_.front())] {
        starting_ = false;
        running_.push_back(KeyWindow());
        try {
            step.action();
        } catch (const std::exception& e) {
            failures_.append(
                QStringLiteral("in '%1': %2").arg(step.caption, QString::fromUtf8(e.what())));
        }
        running_.pop_back();
    });
    steps_.pop_front();
}

} // namespace wl::test
