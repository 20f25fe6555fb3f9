#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one attached handler so that it can be removed again.
using HandlerId = std::uint64_t;

// A list of handlers raised in attach order. Adding and removing replace the list, and a raise
// walks the list it started with, so a handler may remove itself or others, or destroy the
// event's owner, while the event is being raised. A handler removed during a raise is not called
// later in that raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    // Attaches a handler; the returned id removes it again.
    HandlerId Add(Handler handler) { return Attach(std::move(handler), nullptr, {}); }

    // Attaches a member function of an owner; the same pair removes it again.
    template <class Owner>
    HandlerId Add(Owner* owner, void (Owner::*method)(Args...)) {
        Handler handler = [owner, method](Args... args) { (owner->*method)(args...); };
        return Attach(std::move(handler), owner, KeyOf(method));
    }

    // Removes the handler with this id; unknown ids are ignored.
    void Remove(HandlerId id) {
        Detach([id](const Slot& slot) { return slot.id == id; });
    }

    // Removes the first handler attached for this owner and member function.
    template <class Owner>
    void Remove(Owner* owner, void (Owner::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        Detach([owner, &key](const Slot& slot) {
            return slot.owner == static_cast<const void*>(owner) && slot.method == key;
        });
    }

    // Removes every handler.
    void Clear() {
        if (!_state) return;
        for (const auto& slot : *_state->slots) slot->removed = true;
        _state->slots = std::make_shared<const SlotList>();
    }

    // Whether any handler is attached.
    [[nodiscard]] bool HasListeners() const { return _state && !_state->slots->empty(); }

    // Calls every attached handler in attach order.
    void Raise(Args... args) const {
        if (!_state) return;
        // Keep the list alive locally: a handler may destroy this event's owner.
        const std::shared_ptr<const SlotList> snapshot = _state->slots;
        for (const auto& slot : *snapshot) {
            if (!slot->removed) slot->handler(args...);
        }
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Slot {
        HandlerId id = 0;
        Handler handler;
        const void* owner = nullptr;
        MethodKey method{};
        bool removed = false;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    struct State {
        std::shared_ptr<const SlotList> slots = std::make_shared<const SlotList>();
        HandlerId nextId = 1;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey), "member function pointer too large");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    HandlerId Attach(Handler handler, const void* owner, const MethodKey& method) {
        if (!_state) _state = std::make_shared<State>();
        auto slot = std::make_shared<Slot>();
        slot->id = _state->nextId++;
        slot->handler = std::move(handler);
        slot->owner = owner;
        slot->method = method;
        auto next = std::make_shared<SlotList>(*_state->slots);
        next->push_back(slot);
        _state->slots = std::move(next);
        return slot->id;
    }

    template <class Match>
    void Detach(Match match) {
        if (!_state) return;
        const SlotList& current = *_state->slots;
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (!match(*current[i])) continue;
            current[i]->removed = true;
            auto next = std::make_shared<SlotList>(current);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _state->slots = std::move(next);
            return;
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
