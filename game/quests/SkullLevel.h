#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

// One skull of a skull row: the lit skull and its dark socket, each turned edge-on to hide.
class SkullLevelItem : public engine::Component
{
public:
    SkullLevelItem() = default;
    SkullLevelItem(const SkullLevelItem&) = default;

    // Rotations (Euler angles) of a hidden (edge-on) and a shown part.
    static inline const engine::Vector3 hidePos{0.0f, 90.0f, 0.0f};
    static inline const engine::Vector3 showPos{0.0f, 0.0f, 0.0f};
    static constexpr const char* SkullName = "Skull";

    void Init(int32_t index, bool isShowBackground);
    void Show(bool isShowBackground);
    void Hide(bool isShowBackground);
    void DestroyMe();

    bool isShowBackGround = false;
    int32_t index = 0;
    engine::Ref<engine::GameObject> foreGround, backGround;
};

// A row of skull icons of which the first currLevel are lit: an achievement's skulls.
class SkullLevel : public engine::Component
{
public:
    SkullLevel() = default;
    SkullLevel(const SkullLevel&) = default;

    // Builds the row of maxLevel skulls (nothing while it is built).
    void Init();
    void Reset() { isInitialized = false; }
    void DestroyMe();
    // Lights the first `level` skulls; a level past the row changes nothing.
    void Show(int32_t level);
    // The socket the next skull would fly to (the last one once the row is full).
    engine::GameObject* GetNextSkull();

    float distance = 40.0f;
    bool isShowBackground = true;
    int32_t currLevel = 0;
    int32_t maxLevel = 5;
    bool isInitialized = false;
    std::vector<engine::Ref<SkullLevelItem>> listItem;
    // False: the row is centred on its parent.
    bool ManualSort = true;
};
