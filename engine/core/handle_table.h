// Open documents by handle. Handles are small positive numbers that are not
// given again soon after their document ends, so a call with a stale handle
// meets no document rather than someone else's.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zuvo {

template <typename Item>
class HandleTable {
  public:
    explicit HandleTable(size_t capacity) : slots_(capacity) {}

    // The new item's handle, or 0 when every slot is taken.
    int16_t add(std::unique_ptr<Item> item) {
        for (auto& slot : slots_) {
            if (slot.item) continue;
            slot.handle = nextHandle();
            slot.item = std::move(item);
            return slot.handle;
        }
        return 0;
    }
    bool full() const {
        for (const auto& slot : slots_)
            if (!slot.item) return false;
        return true;
    }
    Item* find(int16_t handle) const {
        if (handle < 1) return nullptr;
        for (const auto& slot : slots_)
            if (slot.item && slot.handle == handle) return slot.item.get();
        return nullptr;
    }
    std::unique_ptr<Item> remove(int16_t handle) {
        for (auto& slot : slots_)
            if (slot.item && slot.handle == handle) return std::move(slot.item);
        return nullptr;
    }

  private:
    struct Slot {
        int16_t handle = 0;
        std::unique_ptr<Item> item;
    };

    // Counts 1 to 32767 and round again, skipping handles still in use.
    int16_t nextHandle() {
        do {
            last_ = last_ >= 32767 ? 1 : last_ + 1;
        } while (find(static_cast<int16_t>(last_)) != nullptr);
        return static_cast<int16_t>(last_);
    }

    std::vector<Slot> slots_;
    int32_t last_ = 0;
};

}  // namespace zuvo
