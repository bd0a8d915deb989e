#pragma once

// Small helpers the shop's screens share to write into their widgets; every one does nothing
// for a widget the template leaves out.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace shopui {

inline void SetText(const engine::Ref<engine::UILabel>& label, std::string text)
{
    if (engine::UILabel* l = label.Get())
        l->text(std::move(text));
}

inline std::string TextOf(const engine::Ref<engine::UILabel>& label)
{
    const engine::UILabel* l = label.Get();
    return l ? l->text() : std::string();
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

template <typename T> void SetActiveOf(const engine::Ref<T>& component, bool active)
{
    if (T* c = component.Get())
        c->gameObject()->SetActive(active);
}

inline bool IsActive(const engine::Ref<engine::GameObject>& go)
{
    const engine::GameObject* g = go.Get();
    return g && g->activeSelf();
}

inline void EnableButton(const engine::Ref<engine::UIButton>& button, bool enable)
{
    if (engine::UIButton* b = button.Get())
        b->isEnabled(enable);
}

} // namespace shopui
