#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Unsubscribes from an Event when destroyed (or on Reset). Keep it as a member of whatever
// listens, so that a destroyed listener is never called. Safe to outlive the event.
class Subscription
{
public:
    using Remove = void (*)(void* state, uint64_t id);

    Subscription() = default;
    Subscription(std::weak_ptr<void> state, uint64_t id, Remove remove) noexcept
        : state_(std::move(state)), id_(id), remove_(remove)
    {
    }
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_)), id_(other.id_), remove_(std::exchange(other.remove_, nullptr))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = other.id_;
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (Remove remove = std::exchange(remove_, nullptr)) {
            if (std::shared_ptr<void> state = state_.lock())
                remove(state.get(), id_);
        }
        state_.reset();
    }
    bool Active() const { return remove_ != nullptr; }

private:
    // The event's handler list, held weakly: the event may go first.
    std::weak_ptr<void> state_;
    uint64_t id_ = 0;
    Remove remove_ = nullptr;
};

// A multicast call-back. Handlers run in subscription order; subscribing or unsubscribing during
// Invoke is safe (new handlers wait for the next Invoke, removed ones are not called, and a
// handler that ends its own subscription runs to its end). Main thread only.
//
// A call runs each handler in place: the list does not move while a call runs (handlers
// subscribed meanwhile wait aside, removed ones are only marked), so a call copies nothing.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        State& state = *state_;
        const uint64_t id = state.nextId++;
        (state.depth > 0 ? state.added : state.handlers).push_back({id, std::move(handler), false});
        return Subscription(std::weak_ptr<void>(state_), id,
                            [](void* s, uint64_t removed) { static_cast<State*>(s)->Remove(removed); });
    }

    void Invoke(Args... args) const
    {
        const std::shared_ptr<State> state = state_; // the event may be destroyed by a handler
        Depth running(*state);
        for (size_t i = 0; i < state->handlers.size(); ++i) {
            Entry& e = state->handlers[i];
            if (!e.removed && e.handler)
                e.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t HandlerCount() const
    {
        size_t n = 0;
        for (const std::vector<Entry>* list : {&state_->handlers, &state_->added})
            for (const auto& e : *list)
                n += !e.removed && e.handler ? 1 : 0;
        return n;
    }
    void Clear()
    {
        for (std::vector<Entry>* list : {&state_->handlers, &state_->added})
            for (auto& e : *list)
                e.removed = true;
        state_->Compact();
    }

private:
    struct Entry
    {
        uint64_t id;
        Handler handler;
        bool removed;
    };
    struct State
    {
        std::vector<Entry> handlers;
        // Subscribed while a call ran: they join the list when the last call ends.
        std::vector<Entry> added;
        uint64_t nextId = 1;
        int depth = 0;
        void Remove(uint64_t id)
        {
            for (std::vector<Entry>* list : {&handlers, &added})
                for (auto& e : *list)
                    if (e.id == id)
                        e.removed = true;
            Compact();
        }
        void Compact()
        {
            if (depth != 0)
                return;
            std::erase_if(handlers, [](const Entry& e) { return e.removed; });
            for (Entry& e : added)
                if (!e.removed)
                    handlers.push_back(std::move(e));
            added.clear();
        }
    };
    // Counts a running call, and ends it however the handlers leave (a throw included).
    struct Depth
    {
        explicit Depth(State& s) : state(s) { ++state.depth; }
        ~Depth()
        {
            if (--state.depth == 0)
                state.Compact();
        }
        State& state;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
