#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/World.h"

namespace engine {

namespace detail {
// "Foo" for ns::Foo: the readable name of a type, for the objects singletons make.
template <typename T> std::string ShortTypeName()
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace detail

// Scene singletons. FindOrCreateSingleton<T>() answers the first T in the loaded scenes of the
// current world (inactive ones too), or makes an object named after the type in the active
// scene and adds a T to it. SingletonExists<T>() asks without creating. Both answer nothing
// without a world.
template <typename T> T* FindOrCreateSingleton()
{
    World* world = World::Current();
    if (!world)
        return nullptr;
    if (T* found = world->FindObjectOfType<T>(true))
        return found;
    GameObject* go = world->CreateObject(detail::ShortTypeName<T>());
    return go ? go->AddComponent<T>() : nullptr;
}

template <typename T> bool SingletonExists()
{
    World* world = World::Current();
    return world && world->FindObjectOfType<T>(true) != nullptr;
}

// A base for singleton components: `class SoundBank : public engine::SceneSingleton<SoundBank>`.
// instance() finds or creates (remembering the answer while it lives); IsInstanceValid() asks
// without creating.
template <typename T> class SceneSingleton : public Component
{
public:
    static T* instance()
    {
        if (T* cached = Cached())
            return cached;
        T* found = FindOrCreateSingleton<T>();
        CachedRef() = Ref<T>(found);
        return found;
    }
    static bool IsInstanceValid()
    {
        if (Cached())
            return true;
        return SingletonExists<T>();
    }

private:
    static Ref<T>& CachedRef()
    {
        static Ref<T> ref;
        return ref;
    }
    // The remembered instance, if it is alive and of the current world.
    static T* Cached()
    {
        T* t = CachedRef().Get();
        return t && t->world() == World::Current() && t->gameObject()->scene() && t->gameObject()->scene()->isLoaded()
                   ? t
                   : nullptr;
    }
};

} // namespace engine
