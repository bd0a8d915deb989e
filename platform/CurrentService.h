#pragma once

#include <type_traits>

namespace platform {

// A phone service that the game reaches through one current implementation: the built-in
// headless one unless the program or a test sets another. A service class derives from
// `CurrentService<IService, HeadlessService>` and so gets Current, SetCurrent and Headless.
template <class Interface, class HeadlessService> class CurrentService
{
public:
    static Interface& Current() { return current_ ? *current_ : Headless(); }
    // nullptr restores the built-in headless one; returns the previous one set (or nullptr).
    static Interface* SetCurrent(Interface* service)
    {
        Interface* previous = current_;
        current_ = service;
        return previous;
    }
    // The built-in headless implementation (what Current() is unless another was set).
    static HeadlessService& Headless()
    {
        static HeadlessService service;
        return service;
    }

private:
    static inline Interface* current_ = nullptr;
};

// Sets the current implementation of `Service` for the lifetime of the object (tests), then
// restores the one before.
template <class Service> class ScopedCurrentService
{
public:
    using Interface = std::remove_reference_t<decltype(Service::Current())>;

    explicit ScopedCurrentService(Interface& service) : previous_(Service::SetCurrent(&service)) {}
    ~ScopedCurrentService() { Service::SetCurrent(previous_); }
    ScopedCurrentService(const ScopedCurrentService&) = delete;
    ScopedCurrentService& operator=(const ScopedCurrentService&) = delete;

private:
    Interface* previous_;
};

} // namespace platform
