#pragma once

// Small helpers the shop's screens share to write into their widgets; every one does nothing
// for a widget the template leaves out.

#include <algorithm>
#include <cstdint>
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

// The screens' scales of a gun's or a skin's picture are of its full-size picture,
// kGunPictureWidth pixels wide, while the gun atlas and the skin bundles hold the pictures
// smaller (a quarter and a half of that). A picture found and set to its pixel size is brought to
// the full width, its shape kept, before a screen scales it.
constexpr int32_t kGunPictureWidth = 512;

inline void SizeAsFullGunPicture(engine::UISprite& picture)
{
    picture.MakePixelPerfect();
    const int32_t width = picture.width();
    if (width < 1)
        return;
    picture.height(std::max(1, picture.height() * kGunPictureWidth / width));
    picture.width(kGunPictureWidth);
}

} // namespace shopui
