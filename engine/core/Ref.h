#pragma once

#include <concepts>
#include <cstdlib>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void RefFatalDeadAccess();

// A handle to a scene object (a GameObject or a component). It tests false once its object is
// destroyed (at the end of the frame for Destroy, at once for DestroyImmediate) and can never
// reach freed memory. Hold scene objects as Ref<T> across frames, never as raw pointers.
// Copying is free (two integers); Get() answers nullptr once the object is gone; `->` on a dead
// reference stops the program with a message instead of touching freed memory.
template <typename T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object)
            id_ = static_cast<const Object*>(object)->Id();
    }
    template <typename U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(detail::ResolveObject(id_)); }
    explicit operator bool() const { return detail::ResolveObject(id_) != nullptr; }
    T* operator->() const
    {
        T* object = Get();
        if (!object)
            RefFatalDeadAccess();
        return object;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { id_ = {}; }

    detail::ObjectId Id() const { return id_; }
    // Same object identity (a dead reference equals only references to the same dead object,
    // and null equals null).
    template <typename U> bool operator==(const Ref<U>& other) const { return id_ == other.Id(); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* object) const { return Get() == object && (object || !*this); }

    // Wraps a handle of another type when the object is a T (dynamic check); else null.
    template <typename U> static Ref<T> Cast(const Ref<U>& other) { return Ref<T>(dynamic_cast<T*>(other.Get())); }

private:
    detail::ObjectId id_;
};

} // namespace engine

template <typename T> struct std::hash<engine::Ref<T>>
{
    size_t operator()(const engine::Ref<T>& ref) const noexcept
    {
        return std::hash<uint64_t>()((static_cast<uint64_t>(ref.Id().generation) << 32) | ref.Id().index);
    }
};
