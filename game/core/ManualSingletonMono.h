#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

// Base of scene components that register themselves: nothing is searched or made. The first
// one created holds the registration until it is destroyed; later ones created meanwhile do
// not take it over.
template <typename T> class ManualSingletonMono : public engine::Component
{
public:
    static T* instance() { return registered().Get(); }
    static void instance(T* value) { registered() = engine::Ref<T>(value); }

    // Derived classes that override this call it first.
    void OnCreated() override
    {
        if (!registered())
            registered() = engine::Ref<T>(static_cast<T*>(this));
    }
    void OnDestroyed() override
    {
        if (registered().Get() == static_cast<T*>(this))
            registered() = engine::Ref<T>();
    }

    // The editor's reset hook: a freshly attached component names its object after its type.
    void Reset()
    {
        if (gameObject())
            gameObject()->name(engine::detail::ShortTypeName<T>());
    }

private:
    static engine::Ref<T>& registered()
    {
        static engine::Ref<T> ref;
        return ref;
    }
};

// A scene-component base that only carries a script name; nothing derives from it.
class GBehaviour : public engine::Component
{
public:
    std::string _scriptName;
};
