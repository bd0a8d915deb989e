/*
 * Passes the animation events of the hands and gun models to the player's gun, and puts the worn
 * glove's material on the hands. The constructors register message handlers, which drop a message
 * that carries no AnimationEvent and otherwise call the method of the same name. That method looks
 * up the current gun and forwards the clip index, or does nothing when there is no gun. The glove
 * is read from the profile on the first frame.
 */
#include "game/player/HandAnimEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"

namespace {

// Walks from the central object to the gun at each event instead of keeping a pointer, so a change
// of gun needs no update here. Null when any link of the chain is missing.
GunController* PlayerGun()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->gun.Get() : nullptr;
}

} // namespace

HandAnimEvent::HandAnimEvent()
{
    RegisterHandlers();
}

// The handlers capture this, so the copy has to register its own, bound to itself.
HandAnimEvent::HandAnimEvent(const HandAnimEvent& other)
    : engine::Component(other), handMesh(other.handMesh), ortherMeshs(other.ortherMeshs)
{
    RegisterHandlers();
}

void HandAnimEvent::RegisterHandlers()
{
    RegisterMessage("EndHandAnimationEvt", [this](const engine::MessageArg& arg) {
        if (const auto* evt = engine::MessageValue<engine::AnimationEvent>(arg))
            EndHandAnimationEvt(*evt);
    });
    RegisterMessage("StartHandAnimationEvt", [this](const engine::MessageArg& arg) {
        if (const auto* evt = engine::MessageValue<engine::AnimationEvent>(arg))
            StartHandAnimationEvt(*evt);
    });
}

// A glove number of 0 or below leaves the model's own material in place.
void HandAnimEvent::OnFirstFrame()
{
    KSystem* system = KSystem::instance();
    if (system && system->userData.curHandSkin > 0)
        LoadHandSkin(system->userData.curHandSkin);
}

// Everything is looked up before anything is changed: a missing row, mesh, renderer or material
// leaves the hands as they were.
void HandAnimEvent::LoadHandSkin(int32_t handID)
{
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = gloves ? gloves->GetIDSkinRecords(handID) : nullptr;
    engine::GameObject* mesh = handMesh.Get();
    if (!row || !mesh)
        return;
    auto* renderer = mesh->GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer)
        return;
    std::shared_ptr<const engine::Material> material = engine::Material::Load("DataEvents/" + row->matName);
    if (!material)
        return;
    renderer->sharedMaterial(material);
    // One material is shared by all these meshes. An empty reference or a mesh without a skinned
    // renderer is skipped without stopping the rest.
    for (const engine::Ref<engine::Transform>& other : ortherMeshs)
        if (engine::Transform* t = other.Get())
            if (auto* skinned = t->gameObject()->GetComponent<engine::SkinnedMeshRenderer>())
                skinned->sharedMaterial(material);
}

void HandAnimEvent::StartHandAnimationEvt(const engine::AnimationEvent& evt)
{
    if (GunController* gun = PlayerGun())
        gun->StartHandAnimationEvt(evt.intParameter, evt.floatParameter);
}

void HandAnimEvent::EndHandAnimationEvt(const engine::AnimationEvent& evt)
{
    if (GunController* gun = PlayerGun())
        gun->EndHandAnimationEvt(evt.intParameter);
}

GunAnimEvent::GunAnimEvent()
{
    RegisterMessage("EndGunAnimationEvt", [this](const engine::MessageArg& arg) {
        if (const auto* evt = engine::MessageValue<engine::AnimationEvent>(arg))
            EndGunAnimationEvt(evt->intParameter);
    });
}

// Registers the same handler as the default constructor, bound to the copy; a change to one must
// be made in the other too.
GunAnimEvent::GunAnimEvent(const GunAnimEvent& other)
    : engine::Component(other), gunMesh(other.gunMesh), ortherMeshs(other.ortherMeshs), Cube(other.Cube),
      CifiEffects(other.CifiEffects), BodyEffects(other.BodyEffects)
{
    RegisterMessage("EndGunAnimationEvt", [this](const engine::MessageArg& arg) {
        if (const auto* evt = engine::MessageValue<engine::AnimationEvent>(arg))
            EndGunAnimationEvt(evt->intParameter);
    });
}

// Works through ortherMeshs alone and skips empty references.
void GunAnimEvent::HideMesh(bool _isHide)
{
    for (const engine::Ref<engine::Transform>& mesh : ortherMeshs)
        if (engine::Transform* t = mesh.Get())
            t->gameObject()->SetActive(_isHide);
}

void GunAnimEvent::EndGunAnimationEvt(int32_t animIdx)
{
    if (GunController* gun = PlayerGun())
        gun->EndGunAnimationEvt(animIdx);
}

SP_REGISTER_COMPONENT(HandAnimEvent, "HandAnimEvent", engine::Field("handMesh", &HandAnimEvent::handMesh),
                      engine::Field("ortherMeshs", &HandAnimEvent::ortherMeshs));
SP_REGISTER_COMPONENT(GunAnimEvent, "GunAnimEvent", engine::Field("gunMesh", &GunAnimEvent::gunMesh),
                      engine::Field("ortherMeshs", &GunAnimEvent::ortherMeshs),
                      engine::Field("Cube", &GunAnimEvent::Cube),
                      engine::Field("CifiEffects", &GunAnimEvent::CifiEffects),
                      engine::Field("BodyEffects", &GunAnimEvent::BodyEffects));
// Declared in GunLoader.h; it has no fields to register.
SP_REGISTER_COMPONENT(PosEffOnGun, "PosEffOnGun");
