#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;

// What a suspended frame routine waits for.
enum class RoutineWait : std::uint8_t { NextFrame, GameTime, Condition };

// A frame routine: a coroutine that runs across frames on a component, started with
// Component::StartRoutine. Inside, `co_await NextFrame{}` waits for the next frame,
// `co_await WaitSeconds{s}` for s seconds of game time, `co_await WaitUntil{f}` until f() is true.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Declared so that g++ does not build the promise from the coroutine's arguments.
        promise_type() noexcept = default;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        RoutineWait wait = RoutineWait::NextFrame;
        double resumeAt = 0;
        std::function<bool()> condition;
        std::exception_ptr error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_coroutine) _coroutine.destroy();
            _coroutine = std::exchange(other._coroutine, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Coroutine Release() { return std::exchange(_coroutine, {}); }

private:
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    Coroutine _coroutine;
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine routine) const noexcept {
        routine.promise().wait = RoutineWait::NextFrame;
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of game time (resumes in the first frame at or after that time, never in the
// frame that started the wait).
struct WaitSeconds {
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine routine) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until a condition holds; it is checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine routine) noexcept {
        routine.promise().wait = RoutineWait::Condition;
        routine.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Names one started routine; it never keeps the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    // Whether the handle names any routine (finished or not).
    [[nodiscard]] bool IsSet() const { return _id != 0; }
    // Whether the routine is still running (started and neither finished nor stopped).
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] std::uint64_t Id() const { return _id; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t _id = 0;
};

} // namespace Engine
