// The rage ring: it fills with the health damage the player takes, offers the rage button when
// full, and shows the countdown and the fire effect while the rage runs.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/battle/Gameplay.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/QuadRadianAnim.h"

namespace {

constexpr float kHiddenScale = 0.0001f;
constexpr float kTweenTime = 0.5f;
// The daily task of a rage reached without a shot before it (DailyQuestType NoShootBeforeRage).
constexpr int kNoShootBeforeRage = 6;
// The crossbow's aim line flies nearly straight during the rage.
constexpr float kRageArrowVelocity = 500.0f;

MissionType Kind()
{
    KSystem* system = System();
    return system ? system->missiontype : MissionType::None;
}

void CompleteTween(engine::TweenPtr& tween)
{
    if (tween) {
        tween->Complete();
        tween.reset();
    }
}

engine::TweenPtr ScaleTo(engine::Transform* target, float scale, float duration)
{
    auto tween = engine::Tweens::DOScale(target, engine::Vector3(scale, scale, scale), duration);
    tween->SetEase(engine::Ease::OutQuad);
    return tween;
}

// The particle system's start size tweened toward `to`.
engine::TweenPtr StartSizeTo(engine::ParticleSystem* effect, float to, float duration)
{
    engine::Ref<engine::ParticleSystem> ref(effect);
    auto tween = engine::Tweens::To<float>([ref] { return ref ? ref->startSize : 0.0f; },
                                           [ref](float v) {
                                               if (ref)
                                                   ref->startSize = v;
                                           },
                                           to, duration);
    tween->SetEase(engine::Ease::OutQuad);
    tween->SetLink([ref] { return static_cast<bool>(ref); });
    return tween;
}

// The ring draws the sector of the fill; a fill above 1 leaves the last drawing.
void DrawRing(QuadRadianAnim& ring, float fill)
{
    if (fill > 1.0f)
        return;
    ring.value = fill;
    ring.setCircleAngle(fill);
}

void HideAt(const engine::Ref<engine::ParticleSystem>& effect, float startSize)
{
    if (engine::ParticleSystem* p = effect.Get()) {
        p->startSize = startSize;
        p->gameObject()->SetActive(false);
    }
}

} // namespace

float MainUIEvent::RageFill(float bonus, float damage, int32_t maxHP, int32_t powDamageReceived)
{
    if (powDamageReceived == 0)
        return 0.0f;
    // The ring is full when the damage taken reaches maxHP - P. A battle whose threshold leaves
    // no room (P at or above maxHP, as with a player without hit points) fills at the first
    // damage instead of dividing by zero or by a negative number.
    const int64_t room = static_cast<int64_t>(maxHP) - powDamageReceived;
    if (room <= 0)
        return damage > 0.0f ? std::numeric_limits<float>::infinity() : bonus;
    return bonus + damage / static_cast<float>(room);
}

void MainUIEvent::UpdatePowBar()
{
    if (Kind() == MissionType::AR)
        return;
    PlayerController* p = player.Get();
    Gameplay* battle = Gameplay::Find();
    if (!p)
        return;
    // 1. The countdown of the running rage. The battle starts the rage the frame after the button
    // asks for it: in between the countdown already shows its whole time, so that the frame
    // between does not take the rage for over and shrink the panel the button has just opened.
    const bool starting = battle && battle->zombiesState == Gameplay::eZombiesState::BeginSlow;
    if (p->IsPow() || starting) {
        const float left = !battle ? 0.0f : starting ? battle->timePow : battle->timePow - battle->currentTimePow;
        if (engine::UILabel* l = minuteTimePow.Get())
            l->text(KSystem::ParseMinute(left));
        if (engine::UILabel* l = secondTimePow.Get())
            l->text(KSystem::ParseSecond(left));
        if (engine::UILabel* l = milisecondTimePow.Get())
            l->text(KSystem::ParseMilisecond(left));
        return;
    }
    // 2. The countdown panel shrinks once the rage is over.
    if (startPow) {
        startPow = false;
        valueCurrentPowDamage = 0.0f;
        CompleteTween(tweenerScale);
        if (engine::GameObject* panel = powPanel.Get())
            tweenerScale = ScaleTo(panel->transform(), kHiddenScale, kTweenTime);
    }
    // 3.
    const float taken = static_cast<float>(p->dameTake);
    if (valueCurrentPowDamage < taken)
        valueCurrentPowDamage += engine::Time::deltaTime() * taken;
    else
        valueCurrentPowDamage = taken;
    if (bonusRage < bonusRageTemp)
        bonusRage += engine::Time::deltaTime() * bonusRageTemp;
    else
        bonusRage = bonusRageTemp;
    // 4.
    const int32_t threshold = battle ? battle->GetPowDamageReceived() : 0;
    QuadRadianAnim* ring = powBar.Get();
    const bool ringActive = ring && ring->gameObject()->activeInHierarchy();
    if (threshold == 0) {
        if (ringActive)
            DrawRing(*ring, 0.0f);
        return;
    }
    const float fill = RageFill(bonusRage, valueCurrentPowDamage, p->maxHP(), threshold);
    if (ringActive)
        DrawRing(*ring, fill);
    if (engine::GameObject* thumb = thumbBarEffect.Get())
        thumb->transform()->localEulerAngles(engine::Vector3(0.0f, 0.0f, fill <= 1.0f ? fill * 360.0f : 360.0f));
    if (fill < 1.0f || p->powed)
        return;
    if (engine::GameObject* button = goPow.Get())
        button->SetActiveRecursively(true);
    KSystem* system = System();
    if (engine::ParticleSystem* glow = powEffect.Get())
        if (!system || system->gameCurState() != GameState::GAME_STATE_IGM)
            glow->gameObject()->SetActive(true);
    if (engine::GameObject* thumb = thumbBarEffect.Get())
        thumb->transform()->localEulerAngles(engine::Vector3());
    if (engine::ParticleSystem* effect = thumbEffect.Get())
        effect->gameObject()->SetActive(false);
    if (!DailyQuestManager::ShootBeforeRage)
        DailyQuestManager::Counter(kNoShootBeforeRage, 1);
    if (system && !system->IsWin())
        if (AdsManager* ads = AdsManager::Existing())
            ads->Fetch(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::RESPAWN);
}

void MainUIEvent::BtnPowOnClick()
{
    // 1.
    if (QuadRadianAnim* ring = powBar.Get())
        DrawRing(*ring, 0.0f);
    bonusRage = 0.0f;
    bonusRageTemp = 0.0f;
    // 2.
    if (Gameplay* battle = Gameplay::Find())
        battle->SlowMotionZombies();
    // 3.
    startPow = true;
    CompleteTween(tweenerScale);
    if (engine::GameObject* panel = powPanel.Get()) {
        panel->transform()->localScale(engine::Vector3(kHiddenScale, kHiddenScale, kHiddenScale));
        tweenerScale = ScaleTo(panel->transform(), 1.0f, kTweenTime);
    }
    // 4.
    CompleteTween(tweenerScale2);
    if (engine::ParticleSystem* glow = powEffect.Get()) {
        tweenerScale2 = StartSizeTo(glow, 0.0f, kTweenTime);
        engine::Ref<MainUIEvent> self(this);
        tweenerScale2->OnComplete([self] {
            if (MainUIEvent* hud = self.Get())
                hud->DisablePowEffect();
        });
    }
    // 5.
    CompleteTween(tweenerScale1);
    if (QuadRadianAnim* ring = powBar.Get())
        tweenerScale1 = ScaleTo(ring->transform(), kHiddenScale, kTweenTime);
    // 6.
    if (engine::ParticleSystem* fire = powFireEffect.Get()) {
        fire->gameObject()->SetActiveRecursively(true);
        CompleteTween(tweenerScale4);
        fire->transform()->localScale(engine::Vector3(kHiddenScale, kHiddenScale, kHiddenScale));
        if (engine::Renderer* background = btnFireBG.Get())
            fire->transform()->position(background->transform()->position());
        tweenerScale4 = ScaleTo(fire->transform(), 1.0f, kTweenTime);
    }
    // 7.
    if (engine::GameObject* button = goPow.Get())
        button->SetActiveRecursively(false);
    // 8.
    DirectionLine::velocity = kRageArrowVelocity;
}

void MainUIEvent::DisablePowEffect()
{
    if (Kind() != MissionType::Endless)
        if (engine::GameObject* thumb = thumbBarEffect.Get())
            thumb->SetActiveRecursively(false);
    HideAt(powEffect, lastStartSizePowEffect);
    HideAt(btnAidEffect, lastStartSizeAidEffect);
    HideAt(btnGrenadeEffect, lastStartSizeAidEffect);
}

void MainUIEvent::BeginDisableFireEffect()
{
    // 1.
    CompleteTween(tweenerScale4);
    if (engine::ParticleSystem* fire = powFireEffect.Get()) {
        tweenerScale4 = ScaleTo(fire->transform(), kHiddenScale, kTweenTime);
        // 2.
        CompleteTween(tweenerScale3);
        tweenerScale3 = StartSizeTo(fire, 0.0f, kTweenTime);
        engine::Ref<MainUIEvent> self(this);
        tweenerScale3->OnComplete([self] {
            if (MainUIEvent* hud = self.Get())
                hud->DisableFireEffect();
        });
    }
    // 3. An endless run offers the rage again: the ring comes back mirrored and empty.
    if (Kind() != MissionType::Endless)
        return;
    CompleteTween(tweenerScale1);
    startPow = true;
    if (QuadRadianAnim* ring = powBar.Get()) {
        DrawRing(*ring, 0.0f);
        ring->transform()->localScale(engine::Vector3(-1.0f, 1.0f, 1.0f));
    }
    if (engine::GameObject* thumb = thumbBarEffect.Get())
        thumb->transform()->localEulerAngles(engine::Vector3());
    if (engine::ParticleSystem* effect = thumbEffect.Get())
        effect->gameObject()->SetActiveRecursively(true);
}

void MainUIEvent::DisableFireEffect()
{
    HideAt(powFireEffect, lastStartSizePowFireEffect);
}

void MainUIEvent::DisableEffect()
{
    if (engine::GameObject* thumb = thumbBarEffect.Get())
        thumb->SetActiveRecursively(false);
    HideAt(powEffect, lastStartSizePowEffect);
    HideAt(thumbEffect, lastStartSizeThumbEffect);
    HideAt(btnAidEffect, lastStartSizeAidEffect);
    HideAt(btnGrenadeEffect, lastStartSizeAidEffect);
    DisableFireEffect();
}

bool MainUIEvent::ReadyForRage() const
{
    const engine::GameObject* button = goPow.Get();
    return button && button->activeInHierarchy();
}
