#pragma once

#include <QString>

#include <vector>

namespace wl {

// The words of the list loaded last. Its room grows in steps of 30 slots and never
// shrinks; emptying keeps the slots for reuse.
class TWordArray {
public:
    static constexpr int kInitialRoom = 31;
    static constexpr int kGrowth = 30;

    TWordArray() : slots_(kInitialRoom) {}

    void Append(const QString& word) {
        Cover(count_);
        slots_[static_cast<size_t>(count_++)] = word;
    }
    // Reading at or beyond the room grows it to cover the slot.
    const QString& At(int index) {
        Cover(index);
        return slots_[static_cast<size_t>(index)];
    }
    void Flush() { count_ = 0; }
    int Count() const { return count_; }
    int Room() const { return static_cast<int>(slots_.size()); }

private:
    void Cover(int index) {
        size_t room = slots_.size();
        while (static_cast<size_t>(index) >= room)
            room += kGrowth;
        slots_.resize(room);
    }

    std::vector<QString> slots_;
    int count_ = 0;
};

} // namespace wl
