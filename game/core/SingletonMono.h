#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

// A type that must come from its scene and never be made on demand (the central game object)
// declares `static constexpr bool kNeverCreatedOnDemand = true;`.
template <typename T>
concept NeverCreatedOnDemand = requires { requires T::kNeverCreatedOnDemand; };

// Base of the game's scene managers: one shared instance per T, found in the loaded scenes or
// made on first use. A destroyed component counts as absent, so after a scene load the next
// use finds or makes it again.
template <typename T> class SingletonMono : public engine::Component
{
public:
    static T* instance()
    {
        if (T* cached = singleton().Get())
            return cached;
        T* found = engine::FindObjectOfType<T>(false);
        if (!found) {
            // The central game object only ever comes from the start-up scene: before that scene
            // has loaded there is nothing to hand out, and making an empty one would hide it.
            if constexpr (NeverCreatedOnDemand<T>) {
                return nullptr;
            } else {
                engine::World* world = engine::World::Current();
                if (!world)
                    return nullptr;
                engine::GameObject* go = world->CreateObject("[@" + engine::detail::ShortTypeName<T>() + "]");
                if (!go)
                    return nullptr;
                found = go->AddComponent<T>();
            }
        }
        singleton() = engine::Ref<T>(found);
        return found;
    }

    // Asks without searching or creating: used where a destroyed manager must not come back
    // (while quitting, for example).
    static bool IsInstanceValid() { return static_cast<bool>(singleton()); }

    // The editor's reset hook: a freshly attached manager names its object after its type.
    void Reset()
    {
        if (gameObject())
            gameObject()->name(engine::detail::ShortTypeName<T>());
    }

protected:
    static engine::Ref<T>& singleton()
    {
        static engine::Ref<T> ref;
        return ref;
    }
};
