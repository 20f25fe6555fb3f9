/*
 * Pins down what an event promises while handlers come and go, above all in the middle of a raise.
 * Handlers are removed by the id that Add returns, by owner and member function, or through a
 * connection object that removes its handler when it dies. Most cases raise an event, change its
 * handlers, raise it again and compare a string or counter that shows which handlers ran.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Event;

namespace {

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};

} // namespace

TEST(Event, RaisesHandlersInAttachOrder) {
    Event<int> event;
    std::string order;
    event.Add([&](int) { order += 'a'; });
    event.Add([&](int) { order += 'b'; });
    event.Add([&](int) { order += 'c'; });
    event.Raise(1);
    EXPECT_EQ(order, "abc");
}

TEST(Event, HasListenersFollowsAddAndRemove) {
    Event<> event;
    EXPECT_FALSE(event.HasListeners());
    const auto id = event.Add([] {});
    EXPECT_TRUE(event.HasListeners());
    event.Remove(id);
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, HandlerMayRemoveItselfAndOthersDuringRaise) {
    Event<> event;
    std::string order;
    // The ids exist before the handlers because the first lambda captures them by reference; third
    // gets its value only after that lambda is attached, but before the raise reads it.
    Engine::HandlerId first = 0;
    Engine::HandlerId third = 0;
    first = event.Add([&] {
        order += '1';
        event.Remove(first);
        event.Remove(third);
    });
    event.Add([&] { order += '2'; });
    third = event.Add([&] { order += '3'; });
    // The first raise gives "12" and the second only "2", since the first and third handlers are
    // gone by then.
    event.Raise();
    event.Raise();
    // The removed third handler is skipped in the raise that removed it.
    EXPECT_EQ(order, "122");
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> event;
    int late = 0;
    event.Add([&] { event.Add([&] { ++late; }); });
    event.Raise();
    EXPECT_EQ(late, 0);
    // This raise adds a second late handler, which waits in its turn, so the count is 1 and not 2.
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, OwnerAndMemberFunctionRemoveTheirHandler) {
    Event<int> event;
    Listener a;
    Listener b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Raise(1);
    // Both listeners use the same member function, so the owner pointer is what tells their
    // handlers apart.
    event.Remove(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1}));
    EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
}

TEST(Event, HandlerMayDestroyTheEventOwnerDuringRaise) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // Destroys the event while its own Raise is still running. The second handler must run all the
    // same, and it touches only locals of the test, not the owner.
    owner->changed.Add([&] { owner.reset(); });
    owner->changed.Add([&] { ++after; });
    owner->changed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

TEST(ScopedConnection, RemovesItsHandlerWhenDestroyedOrDisconnected) {
    Event<int> event;
    Listener listener;
    std::vector<int> seen;
    {
        const Engine::ScopedConnection lambda = event.Connect([&](int v) { seen.push_back(v); });
        Engine::ScopedConnection member = event.Connect(&listener, &Listener::OnValue);
        // Value 1 reaches both handlers, 2 only the lambda, and 3 neither, because the end of the
        // block destroys the remaining connection.
        event.Raise(1);
        member.Disconnect();
        EXPECT_FALSE(member.Connected());
        EXPECT_TRUE(lambda.Connected());
        event.Raise(2);
    }
    event.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(listener.seen, (std::vector<int>{1}));
    EXPECT_FALSE(event.HasListeners());
}

TEST(ScopedConnection, MovesKeepOneHandlerAndAssignmentDropsTheOldOne) {
    Event<> event;
    std::string order;
    Engine::ScopedConnection kept = event.Connect([&] { order += 'a'; });
    Engine::ScopedConnection moved = std::move(kept);
    EXPECT_FALSE(kept.Connected()); // NOLINT(bugprone-use-after-move): a moved-from connection is empty
    event.Raise();
    // The assignment removes the handler that moved held until now, so the second raise adds "b"
    // alone.
    moved = event.Connect([&] { order += 'b'; });
    event.Raise();
    EXPECT_EQ(order, "ab");
}

TEST(ScopedConnection, OutlivingItsEventIsHarmless) {
    // Declared outside the block so that the event dies first; the connection must notice this and
    // accept a late Disconnect.
    Engine::ScopedConnection connection;
    {
        Event<> event;
        connection = event.Connect([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

TEST(ScopedConnection, FollowsItsEventWhenTheEventMoves) {
    Event<> first;
    int calls = 0;
    Engine::ScopedConnection connection = first.Connect([&] { ++calls; });
    Event<> second = std::move(first);
    second.Raise();
    // The connection was made on first, yet it has to remove the handler from second, where the
    // move took it.
    connection.Disconnect();
    second.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(ScopedConnection, AHandlerWhoseConnectionDiesDuringARaiseIsNotCalledLaterInIt) {
    Event<> event;
    std::string order;
    // Starts out empty so that the first handler can refer to it before the second one is
    // attached; the order of attaching decides that '1' runs ahead of '2'.
    auto later = std::make_unique<Engine::ScopedConnection>();
    const Engine::ScopedConnection first = event.Connect([&] {
        order += '1';
        later.reset();
    });
    *later = event.Connect([&] { order += '2'; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(order, "11");
}

TEST(ScopedConnection, AHandlerMayDestroyItsOwnConnectionDuringARaise) {
    Event<> event;
    int calls = 0;
    auto self = std::make_unique<Engine::ScopedConnection>();
    *self = event.Connect([&] {
        ++calls;
        self.reset(); // the handler being run is kept alive by the raise's snapshot
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}
