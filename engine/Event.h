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

namespace detail {
// What a connection reaches of its event without knowing the event's argument types.
class EventHandlers {
public:
    virtual ~EventHandlers() = default;
    virtual void Remove(HandlerId id) = 0;
    [[nodiscard]] virtual bool Has(HandlerId id) const = 0;
};
} // namespace detail

// One handler attached with Event::Connect, removed when the connection is destroyed, assigned
// over or disconnected. It holds its event weakly: an event that dies first leaves it empty.
// Keep connections as members, so that a component's handlers go with it.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<detail::EventHandlers> handlers, HandlerId id)
        : _handlers(std::move(handlers)), _id(id) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept
        : _handlers(std::move(other._handlers)), _id(std::exchange(other._id, 0)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this == &other) return *this;
        Disconnect();
        _handlers = std::move(other._handlers);
        _id = std::exchange(other._id, 0);
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    // Removes the handler now (once; later calls do nothing).
    void Disconnect() {
        if (const auto handlers = _handlers.lock()) handlers->Remove(_id);
        _handlers.reset();
        _id = 0;
    }
    // Whether the handler is still attached to a living event.
    [[nodiscard]] bool Connected() const {
        const auto handlers = _handlers.lock();
        return handlers && handlers->Has(_id);
    }

private:
    std::weak_ptr<detail::EventHandlers> _handlers;
    HandlerId _id = 0;
};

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

    // Attaches a handler for as long as the returned connection lives.
    [[nodiscard]] ScopedConnection Connect(Handler handler) { return ScopedOf(Add(std::move(handler))); }

    // Attaches a member function of an owner for as long as the returned connection lives.
    template <class Owner>
    [[nodiscard]] ScopedConnection Connect(Owner* owner, void (Owner::*method)(Args...)) {
        return ScopedOf(Add(owner, method));
    }

    // Removes the handler with this id; unknown ids are ignored.
    void Remove(HandlerId id) {
        if (_state) _state->Remove(id);
    }

    // Removes the first handler attached for this owner and member function.
    template <class Owner>
    void Remove(Owner* owner, void (Owner::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        if (!_state) return;
        _state->DetachFirst([owner, &key](const Slot& slot) {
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

    struct State final : detail::EventHandlers {
        std::shared_ptr<const SlotList> slots = std::make_shared<const SlotList>();
        HandlerId nextId = 1;

        void Remove(HandlerId id) override {
            DetachFirst([id](const Slot& slot) { return slot.id == id; });
        }
        [[nodiscard]] bool Has(HandlerId id) const override {
            for (const auto& slot : *slots) {
                if (slot->id == id) return true;
            }
            return false;
        }
        // Replaces the list by one without the first matching handler, which a raise under way skips.
        template <class Match>
        void DetachFirst(Match match) {
            const SlotList& current = *slots;
            for (std::size_t i = 0; i < current.size(); ++i) {
                if (!match(*current[i])) continue;
                current[i]->removed = true;
                auto next = std::make_shared<SlotList>(current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                slots = std::move(next);
                return;
            }
        }
    };

    ScopedConnection ScopedOf(HandlerId id) { return {std::weak_ptr<detail::EventHandlers>(_state), id}; }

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

    std::shared_ptr<State> _state;
};

} // namespace Engine
