#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/AsyncOperation.h"

namespace engine {

// A routine: a C++20 coroutine that runs across frames. Write it as a function returning
// `engine::Routine` and start it with Component::StartRoutine (or RoutineScheduler::Start):
//
//     engine::Routine Fade() {
//         co_await engine::WaitSeconds(1.0f);   // scaled time
//         co_await engine::NextFrame();
//         co_await OtherRoutine();              // runs nested, continues when it finishes
//     }
//
// Starting runs the routine at once up to its first wait (as the engine always did). A routine
// that is never started does nothing and is destroyed with its Routine object. Waits only work
// inside a started routine. Exceptions escaping a routine are logged and end it.
// Parameters are copied into the routine, but a member routine keeps `this` and a lambda
// routine keeps its closure by reference: a capturing lambda must outlive the routine (name it;
// never call a temporary capturing lambda), or pass what it needs as parameters.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        std::coroutine_handle<> continuation; // the routine awaiting this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;

        // Frames come from blocks recycled by size class, so starting a routine allocates
        // nothing once as many frames of its size have been alive at once.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        // Blocks the pool has made, alive or free: it grows only with the most frames alive at once.
        static std::size_t PooledFrames();
    };

    // Awaiting a Routine runs it nested: it starts at once and the awaiting routine continues
    // (in the same frame) when it finishes. Stopping the outer routine stops the nested one.
    struct NestedAwaiter
    {
        Handle child;
        NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        ~NestedAwaiter()
        {
            if (child)
                child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept
        {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    NestedAwaiter operator co_await() && { return NestedAwaiter(Release()); }

private:
    void Reset()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; stays safe to use after the routine has ended (it then refers
// to nothing). 0 is no routine.
struct RoutineHandle
{
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind : uint8_t
{
    None,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    Predicate,
    Async,
    Routine,
};

struct WaitSpec
{
    explicit WaitSpec(WaitKind k, double s = 0.0) : kind(k), seconds(s) {}
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    const std::function<bool()>* predicate = nullptr;
    const IAsyncOperation* op = nullptr;
    const std::shared_ptr<const IAsyncOperation>* keepAlive = nullptr;
    RoutineHandle other;
};

// Registers the wait of the routine now running; false when no started routine is running (then
// the awaiting code does not suspend).
bool RegisterWait(std::coroutine_handle<> h, const WaitSpec& spec);

} // namespace detail

// Continue at step 4 of the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const
    {
        return detail::RegisterWait(h, detail::WaitSpec(detail::WaitKind::NextFrame));
    }
    void await_resume() const noexcept {}
};

// Continue once this many seconds of scaled time have passed (never at time scale 0); at least
// one frame later.
struct WaitSeconds
{
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const
    {
        return detail::RegisterWait(h, detail::WaitSpec(detail::WaitKind::ScaledSeconds, seconds));
    }
    void await_resume() const noexcept {}
};

// Continue once this many seconds of real time have passed (time scale does not matter).
struct WaitRealSeconds
{
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const
    {
        return detail::RegisterWait(h, detail::WaitSpec(detail::WaitKind::RealSeconds, seconds));
    }
    void await_resume() const noexcept {}
};

// Continue at the end of this frame (step 7), after drawing; awaited during step 7, at the end
// of the next frame.
struct EndOfFrame
{
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const
    {
        return detail::RegisterWait(h, detail::WaitSpec(detail::WaitKind::EndOfFrame));
    }
    void await_resume() const noexcept {}
};

// Continue as soon as the predicate is true: at once if it already is, else at step 4 of the
// first frame where it answers true.
struct WaitUntil
{
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate || predicate(); }
    bool await_suspend(std::coroutine_handle<> h) const
    {
        detail::WaitSpec spec(detail::WaitKind::Predicate);
        spec.predicate = &predicate;
        return detail::RegisterWait(h, spec);
    }
    void await_resume() const noexcept {}
};

// Continue while the predicate is true; the inverse of WaitUntil.
struct WaitWhile : WaitUntil
{
    explicit WaitWhile(std::function<bool()> p) : WaitUntil([p = std::move(p)] { return !p || !p(); }) {}
};

// Continue when the operation is done (at once if it already is). The reference form needs the
// caller to keep the operation alive while waiting; the shared form keeps it alive itself.
struct WaitFor
{
    const IAsyncOperation* op;
    std::shared_ptr<const IAsyncOperation> keep;
    explicit WaitFor(const IAsyncOperation& operation) : op(&operation) {}
    explicit WaitFor(std::shared_ptr<const IAsyncOperation> operation) : op(operation.get()), keep(std::move(operation))
    {}
    bool await_ready() const { return !op || op->isDone(); }
    bool await_suspend(std::coroutine_handle<> h) const
    {
        detail::WaitSpec spec(detail::WaitKind::Async);
        spec.op = op;
        spec.keepAlive = &keep;
        return detail::RegisterWait(h, spec);
    }
    void await_resume() const noexcept {}
};

// Continue when another started routine has ended (at once if it already has).
struct WaitForRoutine
{
    RoutineHandle other;
    explicit WaitForRoutine(RoutineHandle h) : other(h) {}
    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<> h) const
    {
        detail::WaitSpec spec(detail::WaitKind::Routine);
        spec.other = other;
        return detail::RegisterWait(h, spec);
    }
    void await_resume() const noexcept {}
};

// `co_await handle` waits for a started routine to end, like WaitForRoutine(handle).
inline WaitForRoutine operator co_await(RoutineHandle handle)
{
    return WaitForRoutine(handle);
}

} // namespace engine
