/*
 * Maps ids to objects through a table of slots. Construction takes a slot, reusing a freed one
 * first; Unregister gives it back and raises its generation, so ids handed out earlier stop
 * matching. The table, the free list and the count are shared by all objects and have no lock.
 */
#include "engine/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used, so an empty id never finds anything.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::uint32_t liveCount = 0;

} // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index = 0;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = this;
    _id = {index, slots[index].generation};
    ++liveCount;
}

Object::~Object() {
    Unregister();
}

bool Object::IsAlive() const {
    return _registered;
}

void Object::Unregister() {
    // The destructor calls this again after an early Unregister; a second pass would put the slot
    // on the free list twice.
    if (!_registered) return;
    _registered = false;
    Slot& slot = Slots()[_id.index];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(_id.index);
    --liveCount;
}

Object* Object::Find(ObjectId id) {
    const auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::uint32_t Object::LiveCount() {
    return liveCount;
}

} // namespace Engine
