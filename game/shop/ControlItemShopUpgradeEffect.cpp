/*
 * Plays the gun upgrade animation as a step machine driven by FrameUpdate. StartEffectUpgradeGun
 * reads the gun's row, finds its two splines and arms PreProcessing. Processing then moves two
 * glows along the splines until t reaches 1, StarEffect launches the PlayStarEffect routine, and
 * that routine waits in PreFinish before setting Finish. Finish restores the scene, reports to
 * ControlInfoItemShop and returns to None, where FrameUpdate does nothing.
 */
#include "game/shop/ControlItemShopUpgradeEffect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponUpgradeEffect.h"
#include "game/shop/ControlInfoItemShop.h"

SP_REGISTER_COMPONENT(ControlItemShopUpgradeEffect, "ControlItemShopUpgradeEffect",
                      engine::Field("controlInfoItemShop", &ControlItemShopUpgradeEffect::controlInfoItemShop),
                      engine::Field("Smoke", &ControlItemShopUpgradeEffect::Smoke),
                      engine::Field("UpgradeFinish", &ControlItemShopUpgradeEffect::UpgradeFinish),
                      engine::Field("UpgradeProcess1", &ControlItemShopUpgradeEffect::UpgradeProcess1),
                      engine::Field("UpgradeProcess2", &ControlItemShopUpgradeEffect::UpgradeProcess2),
                      engine::Field("Splines", &ControlItemShopUpgradeEffect::Splines),
                      engine::Field("Black", &ControlItemShopUpgradeEffect::Black),
                      engine::Field("Star", &ControlItemShopUpgradeEffect::Star),
                      engine::Field("PicGunPanel", &ControlItemShopUpgradeEffect::PicGunPanel),
                      engine::Field("AnchorLeft", &ControlItemShopUpgradeEffect::AnchorLeft),
                      engine::Field("SoundUpgrade", &ControlItemShopUpgradeEffect::SoundUpgrade),
                      engine::Field("TimeProcessUpgrade", &ControlItemShopUpgradeEffect::TimeProcessUpgrade),
                      engine::Field("TargetX", &ControlItemShopUpgradeEffect::TargetX),
                      engine::Field("TargetY", &ControlItemShopUpgradeEffect::TargetY),
                      engine::Field("StarEffectTime", &ControlItemShopUpgradeEffect::StarEffectTime));

namespace {

// Plays or stops a particle system and every one below it.
void PlayAll(const engine::Ref<engine::ParticleSystem>& system, bool play)
{
    engine::ParticleSystem* root = system.Get();
    if (!root)
        return;
    for (engine::ParticleSystem* p : root->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // The object is activated before Play so that a switched-off system can start. Stopping
        // leaves the objects active.
        if (play) {
            p->gameObject()->SetActive(true);
            p->Play();
        } else {
            p->Stop();
        }
    }
}

// Places a glow on its path, with t clamped because the last step usually overshoots: 0.98 plus
// 0.05 gives 1.03, which is drawn at the path's end. A missing glow or path is skipped.
void Follow(const engine::Ref<engine::ParticleSystem>& glow, const engine::Ref<engine::Spline>& path, float t)
{
    engine::ParticleSystem* p = glow.Get();
    engine::Spline* s = path.Get();
    if (p && s)
        p->transform()->position(s->GetPosition(std::clamp(t, 0.0f, 1.0f)));
}

bool SoundEffectsOn()
{
    const KSystem* system = KSystem::instance();
    // Without a KSystem, sound effects count as off.
    return system && system->userData.isEnableSoundEffect;
}

} // namespace

// Prepares the scene for one gun and arms the step machine. A gun with no row in the effect table
// changes nothing.
void ControlItemShopUpgradeEffect::StartEffectUpgradeGun(uint16_t gunId)
{
    const ConfigWeaponUpgradeEffect* table = ConfigManager::instance().configItemUpgradeEffect();
    const ConfigWeaponUpgradeEffectRecord* row = table ? table->GetConfigByID(gunId) : nullptr;
    if (!row)
        return;
    // Cleared first so that a failed search can't leave the previous gun's paths in use.
    spline1 = {};
    spline2 = {};
    if (engine::Transform* group = Splines.Get()) {
        for (int i = 0; i < group->childCount(); ++i) {
            engine::Transform* gun = group->GetChild(i);
            // Each child of Splines stands for one gun and is matched by its object name against
            // picName. Its first two children carry the paths for UpgradeProcess1 and
            // UpgradeProcess2.
            if (!gun || gun->gameObject()->name() != row->picName)
                continue;
            if (engine::Transform* first = gun->GetChild(0))
                spline1 = engine::Ref<engine::Spline>(first->gameObject()->GetComponent<engine::Spline>());
            if (engine::Transform* second = gun->GetChild(1))
                spline2 = engine::Ref<engine::Spline>(second->gameObject()->GetComponent<engine::Spline>());
        }
    }
    // Both paths are required. The test comes before the smoke, cover, sound and step are touched,
    // so a gun without them leaves the scene as it was.
    if (!spline1 || !spline2) {
        CDebug::LogR("can not find spline for gun " + row->picName);
        return;
    }
    t = 0.0f;
    // The gun's own duration replaces whatever value the registered field held.
    TimeProcessUpgrade = static_cast<float>(row->timeprocess);
    if (engine::ParticleSystem* burst = UpgradeFinish.Get()) {
        burst->transform()->localPosition(
            engine::Vector3(static_cast<float>(row->finaleffectx), static_cast<float>(row->finaleffecty), 0.0f));
        burst->transform()->localScale(engine::Vector3(static_cast<float>(row->finaleffectscalex),
                                                       static_cast<float>(row->finaleffectscaley),
                                                       static_cast<float>(row->finaleffectscalez)));
    }
    if (engine::ParticleSystem* smoke = Smoke.Get()) {
        smoke->transform()->localPosition(
            engine::Vector3(static_cast<float>(row->smokeeffectx), static_cast<float>(row->smokeeffecty), 0.0f));
        smoke->transform()->localScale(engine::Vector3(static_cast<float>(row->smokeeffectscalex),
                                                       static_cast<float>(row->smokeeffectscaley),
                                                       static_cast<float>(row->smokeeffectscalez)));
    }
    // From here FrameUpdate takes over. The glows are put at the start of their paths now but
    // begin playing only in the PreProcessing step, so they don't appear at an old position.
    upgradeEffectStep = StepGunUpgradeEffect::PreProcessing;
    PlayAll(Smoke, true);
    Follow(UpgradeProcess1, spline1, t);
    Follow(UpgradeProcess2, spline2, t);
    // Depth 7 and the Black object last for the whole animation; the Finish step sets depth 1 and
    // hides Black again.
    if (engine::UIWidget* panel = PicGunPanel.Get())
        panel->depth(7);
    if (engine::GameObject* black = Black.Get())
        black->SetActive(true);
    if (SoundEffectsOn()) {
        // Background sound is muted under the upgrade sound and brought back in the Finish step.
        if (SoundManager::IsInstanceValid())
            SoundManager::instance()->SetBackSoundVolume(0.0f);
        if (engine::AudioSource* sound = SoundUpgrade.Get()) {
            sound->enabled(true);
            sound->Play();
        }
    }
}

// Advances t by the frame's share of the duration, so the speed doesn't depend on frame rate: with
// a duration of 2 seconds, a 0.05 second frame adds 0.025, and the run takes about 40 frames.
void ControlItemShopUpgradeEffect::UpdateEffectProcessing()
{
    // A running phase of no length ends on its first step.
    t = TimeProcessUpgrade > 0.0f ? t + engine::Time::deltaTime() / TimeProcessUpgrade : 1.0f;
    Follow(UpgradeProcess1, spline1, t);
    Follow(UpgradeProcess2, spline2, t);
    // The glows have already been drawn at the path's end when the phase closes, since Follow runs
    // before this test.
    if (t < 1.0f)
        return;
    if (SoundEffectsOn())
        if (engine::AudioSource* sound = SoundUpgrade.Get())
            sound->enabled(false);
    PlayAll(Smoke, false);
    PlayAll(UpgradeProcess1, false);
    PlayAll(UpgradeProcess2, false);
    upgradeEffectStep = StepGunUpgradeEffect::StarEffect;
}

void ControlItemShopUpgradeEffect::FrameUpdate()
{
    switch (upgradeEffectStep) {
    case StepGunUpgradeEffect::PreProcessing:
        PlayAll(UpgradeProcess1, true);
        PlayAll(UpgradeProcess2, true);
        upgradeEffectStep = StepGunUpgradeEffect::Processing;
        break;
    case StepGunUpgradeEffect::Processing:
        UpdateEffectProcessing();
        break;
    case StepGunUpgradeEffect::StarEffect:
        // The routine sets PreFinish as its first act. That step has no work here, so later frames
        // don't start a second routine.
        StartRoutine(PlayStarEffect());
        break;
    case StepGunUpgradeEffect::Finish: {
        if (engine::UIWidget* panel = PicGunPanel.Get())
            panel->depth(1);
        if (engine::GameObject* black = Black.Get())
            black->SetActive(false);
        if (engine::GameObject* star = Star.Get())
            star->SetActive(false);
        PlayAll(UpgradeFinish, true);
        // The step is set to None before the panel is told, so an upgrade started from within that
        // call would keep its own PreProcessing step.
        upgradeEffectStep = StepGunUpgradeEffect::None;
        if (ControlInfoItemShop* panel = controlInfoItemShop.Get())
            panel->UpgradeThisItemOK();
        SoundManager* sounds = SoundManager::IsInstanceValid() ? SoundManager::instance() : nullptr;
        if (sounds && SoundEffectsOn())
            sounds->SetBackSoundVolume(1.0f, 0.75f);
        if (sounds)
            sounds->PlayAudio2D(KUtil::GetPathEffByID(static_cast<int32_t>(EffectID::UpgradeSuccess)));
        break;
    }
    case StepGunUpgradeEffect::None:
    case StepGunUpgradeEffect::PreFinish:
        break;
    }
}

// Shrinks the star from 25 times its size to normal while moving it to the target, then hands over
// to Finish. With no Star object the wait still runs, so the animation reaches its end either way.
engine::Routine ControlItemShopUpgradeEffect::PlayStarEffect()
{
    upgradeEffectStep = StepGunUpgradeEffect::PreFinish;
    engine::GameObject* star = Star.Get();
    if (star) {
        // The tween components are looked up once, added if the star has none, and kept in the
        // members for later upgrades.
        if (!tweenscale)
            if (!(tweenscale = engine::Ref<engine::TweenScale>(star->GetComponent<engine::TweenScale>())))
                tweenscale = engine::Ref<engine::TweenScale>(star->AddComponent<engine::TweenScale>());
        if (!tweenpos)
            if (!(tweenpos = engine::Ref<engine::TweenPosition>(star->GetComponent<engine::TweenPosition>())))
                tweenpos = engine::Ref<engine::TweenPosition>(star->AddComponent<engine::TweenPosition>());
        star->SetActive(true);
        // The same position and scale as the tweens' from values, so the star already stands in
        // its starting pose before they begin after the wait.
        star->transform()->localPosition(engine::Vector3(350.0f, -50.0f, 0.0f));
        star->transform()->localScale(engine::Vector3(25.0f, 25.0f, 25.0f));
    }
    co_await engine::EndOfFrame();
    // The tweens are fetched again through their Refs after the wait, because they may have gone
    // in the meantime.
    if (engine::TweenScale* scale = tweenscale.Get()) {
        scale->from = engine::Vector3(25.0f, 25.0f, 25.0f);
        scale->to = engine::Vector3::one();
        scale->duration = StarEffectTime;
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    if (engine::TweenPosition* move = tweenpos.Get()) {
        const float anchorX = AnchorLeft ? AnchorLeft->localPosition().x : 0.0f;
        move->from = engine::Vector3(350.0f, -50.0f, 0.0f);
        // Only x is relative to the anchor: with AnchorLeft at x -400 and a TargetX of 150 the
        // star lands at -250, while TargetY is used as it is. Without an anchor, TargetX is used
        // alone.
        move->to = engine::Vector3(anchorX + static_cast<float>(TargetX), static_cast<float>(TargetY), 0.0f);
        move->duration = StarEffectTime;
        move->ResetToBeginning();
        move->PlayForward();
    }
    // The wait equals the duration of both tweens, so changing one without the other would cut the
    // flight short or leave the star standing.
    co_await engine::WaitSeconds(StarEffectTime);
    upgradeEffectStep = StepGunUpgradeEffect::Finish;
    co_await engine::NextFrame();
}
