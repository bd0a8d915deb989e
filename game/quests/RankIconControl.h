#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
class Transform;
} // namespace engine

// The rank emblem: two background sprites and up to five emblem sprites set from the rank-icon
// table, the emblem sprites placed on one of several layout holders. It sits on the world map, in
// the rank-up popup and in the cloud-sync dialog.
class RankIconControl : public engine::Component
{
public:
    RankIconControl() = default;
    RankIconControl(const RankIconControl&) = default;

    // Shows the emblem of a rank (a rank past the table shows the last row's).
    void InitIcon(int32_t level);
    // Places one emblem sprite on a holder: under the holder's child of the sprite's object's name.
    void NeoIcon(engine::UISprite* icon, engine::GameObject* goNeo);
    // Every group-4 position tween under the widget ends at goCent's local position.
    void InitPos();

    engine::Ref<engine::UISprite> back1, back2, icon1, icon2, icon3, icon4, icon5;
    std::vector<engine::Ref<engine::GameObject>> arrGoNeo;
    engine::Ref<engine::Transform> goCent;
    // The emblem's sprite names joined, as last shown.
    std::string nameIcon;
    // The rank last shown (0 before the first).
    int32_t shownLevel = 0;
};
