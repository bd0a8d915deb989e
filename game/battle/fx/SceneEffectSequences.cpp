/*
 * Runs timed scene effects: a triggered sequence of animation, effects and deactivation, a light
 * driven by a curve, a sorting layer change and the set-up of a rope. The sequence and the light
 * both use a flag that FrameUpdate polls and clears, and leave the waiting to routines. The
 * sequence starts its steps together, each with its own delay, while the light starts one routine
 * per sample, which raises the flag again when done. Effects come from the battle's pool when it
 * can supply them and are otherwise instantiated.
 */
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Light.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldCodecs.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/Rope.h"
#include "game/battle/fx/SC_EF_LightAnim_01.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"

SP_REGISTER_COMPONENT(SC_EF_LoadEF_01, "SC_EF_LoadEF_01", engine::Field("batAanim", &SC_EF_LoadEF_01::batAanim),
                      engine::Field("DoiTuongPlayAnimation", &SC_EF_LoadEF_01::DoiTuongPlayAnimation),
                      engine::Field("TenAnimation", &SC_EF_LoadEF_01::TenAnimation),
                      engine::Field("DelayAnimation", &SC_EF_LoadEF_01::DelayAnimation),
                      engine::Field("Effect1", &SC_EF_LoadEF_01::Effect1),
                      engine::Field("PosEffect1", &SC_EF_LoadEF_01::PosEffect1),
                      engine::Field("RandomPosEf", &SC_EF_LoadEF_01::RandomPosEf),
                      engine::Field("DelayEffect1", &SC_EF_LoadEF_01::DelayEffect1),
                      engine::Field("DoiTuongDeactive", &SC_EF_LoadEF_01::DoiTuongDeactive),
                      engine::Field("DelayDeactive", &SC_EF_LoadEF_01::DelayDeactive),
                      engine::Field("Effect2", &SC_EF_LoadEF_01::Effect2),
                      engine::Field("PosEffect2", &SC_EF_LoadEF_01::PosEffect2),
                      engine::Field("DelayEffect2", &SC_EF_LoadEF_01::DelayEffect2));
// It takes over the base fields unchanged; the two classes differ only in the overridden
// HidesModel and PlaysAnimationName.
SP_REGISTER_COMPONENT(KProject::SC_EF_LoadEF_01, "KProject.SC_EF_LoadEF_01", engine::BaseFields<::SC_EF_LoadEF_01>());
// Only the curve and the delay are registered; the clock and the flag are running state that
// starts from the class defaults.
SP_REGISTER_COMPONENT(SC_EF_LightAnim_01, "SC_EF_LightAnim_01",
                      engine::Field("LightAnimCurve", &SC_EF_LightAnim_01::LightAnimCurve),
                      engine::Field("DelayLight", &SC_EF_LightAnim_01::DelayLight));
SP_REGISTER_COMPONENT(SC_EF_DisWakeUp_01, "SC_EF_DisWakeUp_01");
SP_REGISTER_COMPONENT(SC_EF_ShellEF_01, "SC_EF_ShellEF_01", engine::Field("ShellEfect", &SC_EF_ShellEF_01::ShellEfect));
SP_REGISTER_COMPONENT(Rope, "Rope", engine::Field("d", &Rope::d));

// --- Timed sequence

namespace {

// The sequence's effect under `parent`: out of the effect pool while a battle has one (the
// effect's own timer sends it back), else a copy of its own.
engine::GameObject* MakeEffect(const engine::TemplateRef& effect, engine::GameObject* parent)
{
    engine::Transform* under = parent ? parent->transform() : nullptr;
    EffectPoolManager* pool =
        engine::PoolManager::Has(EffectPoolManager::kPoolName) ? EffectPoolManager::instance() : nullptr;
    // A pool that returns nothing for this path leads to the same fallback as having no pool: a
    // fresh copy under the same parent.
    if (engine::GameObject* spawned = pool ? pool->SpawnSceneEff(effect.path, under) : nullptr)
        return spawned;
    return engine::Instantiate(effect.Get(), under);
}

} // namespace

void SC_EF_LoadEF_01::OnCreated()
{
    RegisterMessage("PlaySequence", &SC_EF_LoadEF_01::PlaySequence);
}

void SC_EF_LoadEF_01::OnFirstFrame()
{
    // A trigger saved in the scene does not fire by itself.
    batAanim = false;
}

void SC_EF_LoadEF_01::FrameUpdate()
{
    if (!batAanim)
        return;
    // Cleared before the steps start, so one trigger gives one run. A later PlaySequence starts
    // another run, even if routines of the first are still waiting.
    batAanim = false;
    // The delays run side by side, not one after another: with 1 s here and 2.5 s for the first
    // effect, that effect follows the animation by 1.5 s.
    if (PlaysAnimationName(TenAnimation))
        StartRoutine(PlayAnimation(DelayAnimation));
    if (!Effect1.empty())
        StartRoutine(PlayEffect1(DelayEffect1));
    if (DoiTuongDeactive)
        StartRoutine(DeactiveObj(DelayDeactive));
    if (!Effect2.empty())
        StartRoutine(PlayEffect2(DelayEffect2));
}

engine::Routine SC_EF_LoadEF_01::PlayAnimation(float time)
{
    co_await engine::WaitSeconds(time);
    // The reference is resolved after the wait, so a target destroyed in the meantime is simply
    // skipped.
    engine::GameObject* target = DoiTuongPlayAnimation.Get();
    if (engine::Animation* animation = target ? target->GetComponent<engine::Animation>() : nullptr)
        animation->Play(TenAnimation);
}

engine::Routine SC_EF_LoadEF_01::PlayEffect1(float time)
{
    co_await engine::WaitSeconds(time);
    // The model is hidden even if no effect can be made afterwards. The scale is tiny but not
    // zero, which keeps the transform invertible.
    if (HidesModel())
        transform()->localScale(engine::Vector3(0.0001f, 0.0001f, 0.0001f));
    engine::GameObject* parent = PosEffect1.Get();
    if (engine::GameObject* effect = MakeEffect(Effect1, parent)) {
        // The offset is local to the parent, and each component gives a half-width: (0.5, 0, 0)
        // scatters x between -0.5 and 0.5 and leaves y and z at 0.
        effect->transform()->localPosition(engine::Vector3(engine::Random::Range(-RandomPosEf.x, RandomPosEf.x),
                                                           engine::Random::Range(-RandomPosEf.y, RandomPosEf.y),
                                                           engine::Random::Range(-RandomPosEf.z, RandomPosEf.z)));
    }
}

engine::Routine SC_EF_LoadEF_01::PlayEffect2(float time)
{
    co_await engine::WaitSeconds(time);
    engine::GameObject* parent = PosEffect2.Get();
    // The position is set outright because a pooled effect may still carry the one from its last
    // use.
    if (engine::GameObject* effect = MakeEffect(Effect2, parent))
        effect->transform()->localPosition(engine::Vector3::zero());
}

engine::Routine SC_EF_LoadEF_01::DeactiveObj(float time)
{
    co_await engine::WaitSeconds(time);
    if (engine::GameObject* target = DoiTuongDeactive.Get())
        target->SetActive(false);
}

engine::Routine SC_EF_LoadEF_01::AnimLight(float time)
{
    co_await engine::WaitSeconds(time);
}

// --- Light curve

void SC_EF_LightAnim_01::OnFirstFrame()
{
    StartRoutine(delayAnimation(DelayLight));
}

void SC_EF_LightAnim_01::FrameUpdate()
{
    currTime += engine::Time::deltaTime();
    // The flag passes control between this method and chayAnim: cleared here when a sample is
    // started, raised there when it is finished. So only one sampling routine waits at a time, and
    // the real interval is the wait plus the time to the next frame update.
    if (batDau) {
        StartRoutine(chayAnim(kSampleSeconds));
        batDau = false;
    }
}

engine::Routine SC_EF_LightAnim_01::delayAnimation(float time)
{
    co_await engine::WaitSeconds(time);
    batDau = true;
}

engine::Routine SC_EF_LightAnim_01::chayAnim(float time)
{
    co_await engine::WaitSeconds(time);
    demAnim += kSampleSeconds;
    // The curve is read at the full running time, which includes the initial delay: with a
    // DelayLight of 1 the first sample falls a little after 1.05, and the part of the curve before
    // that is not used.
    if (engine::Light* light = GetComponent<engine::Light>())
        light->intensity = LightAnimCurve.Evaluate(currTime);
    batDau = true;
}

// --- Sorting layer of a woken effect

void SC_EF_DisWakeUp_01::OnFirstFrame()
{
    // This runs once, so particle systems added below the object later keep their own layer.
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        if (engine::Renderer* renderer = system->renderer())
            renderer->sortingLayerName = "Par";
    }
}

// --- Rope

void Rope::OnFirstFrame()
{
    engine::Transform* head = transform()->Find("Head");
    // Head() returns null until this has run, and afterwards too if there is no such child or it
    // has no rigid body.
    head_ = head ? head->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
}

void Rope::CreateJoint()
{
    const std::vector<engine::Transform*> links = transform()->children();
    // Child order decides the place along the rope: with d = 0.5, three links sit at y = 0, 0.5
    // and 1. All links are placed before any joint is connected, so the bodies are joined at their
    // proper spacing.
    for (size_t i = 0; i < links.size(); ++i)
        links[i]->localPosition(engine::Vector3(0.0f, d * static_cast<float>(i), 0.0f));
    // Starting at 1 pairs each link with the one before it, so the last link's own joint is left
    // alone and a rope of fewer than two links gets no connection.
    for (size_t i = 1; i < links.size(); ++i) {
        engine::CharacterJoint* joint = links[i - 1]->gameObject()->GetComponent<engine::CharacterJoint>();
        if (joint)
            joint->connectedBody = links[i]->gameObject()->GetComponent<engine::Rigidbody>();
    }
}
