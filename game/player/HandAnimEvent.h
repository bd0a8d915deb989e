#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// On the hands model: passes the hand clips' events to the player's gun and dresses the hands in
// the worn glove.
class HandAnimEvent : public engine::Component
{
public:
    HandAnimEvent();
    HandAnimEvent(const HandAnimEvent& other);

    void OnFirstFrame() override;
    void LoadHandSkin(int32_t handID);
    // Clip events: the integer parameter is the clip's GunAnimIdx; a start event also carries the
    // time to its end.
    void StartHandAnimationEvt(const engine::AnimationEvent& evt);
    void EndHandAnimationEvt(const engine::AnimationEvent& evt);

    engine::Ref<engine::GameObject> handMesh;
    std::vector<engine::Ref<engine::Transform>> ortherMeshs;

private:
    void RegisterHandlers();
};

// On every gun model: its meshes for the skin dressing and the scope.
class GunAnimEvent : public engine::Component
{
public:
    GunAnimEvent();
    GunAnimEvent(const GunAnimEvent& other);

    // Every other mesh takes active = _isHide: false hides them, true shows them again.
    void HideMesh(bool _isHide);
    void EndGunAnimationEvt(int32_t animIdx);
    // Dresses the model in the worn skin's materials and effects.
    void OnFirstFrame() override;

    engine::Ref<engine::Transform> gunMesh;
    std::vector<engine::Ref<engine::Transform>> ortherMeshs;
    engine::Ref<engine::Transform> Cube;
    engine::Ref<engine::Transform> CifiEffects;
    engine::Ref<engine::Transform> BodyEffects;
};
