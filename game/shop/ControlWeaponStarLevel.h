#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// A small gun badge: the gun's picture (its skin's when it has one), its name and its level as
// up to three stars, or one star with "X" and the level above 3.
class ControlWeaponStarLevel : public engine::Component
{
public:
    ControlWeaponStarLevel() = default;
    ControlWeaponStarLevel(const ControlWeaponStarLevel&) = default;

    engine::Ref<engine::UISprite> Image;
    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::UILabel> NumOfStar;
    engine::Ref<engine::UISprite> Star1, Star2, Star3;
    std::string starenable = "IconStarAvailable";
    std::string stardisable = "IconStarInvisible";

    void SetWeapon(int32_t gunId, int32_t level, int32_t skinIndex);
};
