#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QWidget;
class QWindow;

namespace wl::test {

// Drives the program as a person at the keyboard does: each step waits until the
// window with its caption is the one taking keys (a modal dialog, a message box, or
// a dropped-down list), then presses real keys through Qt's own key routing, so
// that focus, default buttons and event filters all take part. No step acts on a
// dialog object directly.
class KeyDriver final : public QObject {
public:
    // The caption that stands for a dropped-down list of a combo box.
    static inline const QString kDropDown = QStringLiteral("(drop-down)");

    KeyDriver();
    ~KeyDriver() override;
    KeyDriver(const KeyDriver&) = delete;
    KeyDriver& operator=(const KeyDriver&) = delete;

    // Once `caption` takes keys, runs `action` (which presses keys or checks).
    KeyDriver& In(const QString& caption, std::function<void()> action);
    // Once `caption` takes keys, presses `keys` one after another.
    KeyDriver& Press(const QString& caption, std::initializer_list<int> keys);
    // Once `caption` takes keys, types `text` and presses Enter.
    KeyDriver& Answer(const QString& caption, const QString& text);

    // Starts watching; the steps run inside whatever modal loops the code under
    // test opens.
    void Start();
    bool Done() const { return steps_.empty() && !starting_; }
    // What went wrong: a step never reached, or a check failed.
    const QStringList& Failures() const { return failures_; }

    // Key presses for step actions, sent to the window that has the keyboard.
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void Type(const QString& text);
    // The caption of the window that takes keys now, or kDropDown.
    static QString KeyWindowCaption();
    // The widget that has the keyboard focus now.
    static QWidget* Focus();
    // The accessible name of the focused control, as a screen reader hears it.
    static QString FocusName();

private:
    struct Step {
        QString caption;
        std::function<void()> action;
    };
    void Poll();

    std::deque<Step> steps_;
    QStringList failures_;
    QTimer timer_;
    int waitedMs_ = 0;
    bool starting_ = false;         // a step is on its way to running
    std::vector<QWindow*> running_; // where the steps running now began, innermost last
};

} // namespace wl::test
