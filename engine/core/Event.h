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
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto unsubscribe = std::exchange(unsubscribe_, {}))
            unsubscribe();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A multicast call-back. Handlers run in subscription order; subscribing or unsubscribing during
// Invoke is safe (new handlers wait for the next Invoke, removed ones are not called).
// Main thread only.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        const uint64_t id = state_->nextId++;
        state_->handlers.push_back({id, std::move(handler)});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock())
                state->Remove(id);
        });
    }

    void Invoke(Args... args) const
    {
        const std::shared_ptr<State> state = state_; // the event may be destroyed by a handler
        ++state->depth;
        const size_t count = state->handlers.size();
        for (size_t i = 0; i < count && i < state->handlers.size(); ++i) {
            if (!state->handlers[i].handler)
                continue;
            Handler h = state->handlers[i].handler;
            h(args...);
        }
        if (--state->depth == 0)
            state->Compact();
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t HandlerCount() const
    {
        size_t n = 0;
        for (const auto& e : state_->handlers)
            n += e.handler ? 1 : 0;
        return n;
    }
    void Clear()
    {
        for (auto& e : state_->handlers)
            e.handler = nullptr;
        state_->Compact();
    }

private:
    struct Entry
    {
        uint64_t id;
        Handler handler;
    };
    struct State
    {
        std::vector<Entry> handlers;
        uint64_t nextId = 1;
        int depth = 0;
        void Remove(uint64_t id)
        {
            for (auto& e : handlers) {
                if (e.id == id)
                    e.handler = nullptr;
            }
            Compact();
        }
        void Compact()
        {
            if (depth == 0)
                std::erase_if(handlers, [](const Entry& e) { return !e.handler; });
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
