#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

namespace wl::test {

// A key that never reaches its window would leave the modal loop open for good: a
// modal window still open this long after a GiveUp was made is closed, and the case
// fails instead of hanging.
inline constexpr int kGiveUpMs = 15000;

class GiveUp final {
public:
    GiveUp() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                fired_ = true;
                modal->done(QDialog::Rejected);
            }
        });
        timer_.start(kGiveUpMs);
    }
    GiveUp(const GiveUp&) = delete;
    GiveUp& operator=(const GiveUp&) = delete;
    bool Fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

} // namespace wl::test
