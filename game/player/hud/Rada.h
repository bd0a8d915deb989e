#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/ui/GuiController.h"

namespace engine {
class GameObject;
class SpawnPool;
class Transform;
class UISprite;
} // namespace engine
class Rada;
class ZombieBase;

// One radar arrow: it follows a zombie and points at it while the zombie is out of view and
// within 500 units, redder and more opaque the nearer it is.
class RadaObjectController : public engine::Component
{
public:
    void OnFirstFrame() override;
    void FrameUpdate() override;
    // The picture under this indicator, also when the field names another's.
    void TakeOwnImage();
    void Init(engine::Transform* zombieTransform);
    void UpdateArrow();
    // The arrow's colour for a zombie `distance` away at the colour scale `minDistance`.
    static engine::Color ArrowColor(float minDistance, float distance);
    // The arrow's turn about the view axis, in degrees, for a direction in the player's frame.
    static float ArrowAngle(float x, float y);

    engine::Ref<engine::UISprite> image;
    engine::Ref<engine::Transform> zombie;
    engine::Ref<ZombieBase> zombieBase;
    float height = 1.0f;
    float minDistance = 2.5f;
    bool haveZombie = false;
    engine::Color lastColor = engine::Color::white();
    engine::Vector3 rot;
    engine::Color color = engine::Color::white();
    engine::Color col = engine::Color::white();
    // The radar whose pool holds this indicator.
    engine::Ref<Rada> radar;

private:
    bool colorTaken_ = false;
};

// The radar: a pool of arrows, one for each zombie the battle spawns.
class Rada : public engine::Component
{
public:
    void OnFirstFrame() override;
    void Init() {}
    void ShowMe() {}
    RadaObjectController* CreateRadaEffect(engine::Transform* zombieTransform);
    void Despawn(engine::GameObject* item);
    engine::GameObject* SpawnItem(const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Ref<engine::SpawnPool> radaPool;
    engine::Ref<engine::GameObject> itemPrefab;
    std::vector<engine::Ref<RadaObjectController>> zombiesRada;
};

class RadaController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override { GuiController::Show(params); }
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<Rada> rada;
};
