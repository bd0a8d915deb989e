#pragma once

namespace engine {

// Something that finishes later (a scene load, an HTTP request, a download) and can be awaited by
// a routine with `co_await WaitFor(operation)`. Polled on the main thread once per frame.
class IAsyncOperation
{
public:
    virtual ~IAsyncOperation() = default;
    virtual bool isDone() const = 0;
    // 0..1; 1 once done.
    virtual float progress() const = 0;
};

} // namespace engine
