#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

struct ConfigEndlessRewardRandomRecord;
namespace engine {
class TweenAlpha;
}

// The endless battle's wave bonus: after a bonus wave the player gets the wave's gold and cash
// (first time) or one option of a reel drawn from the endless reward table. Every reward is booked
// as a row of the battle's total reward as the panel opens, and granted by the results screen;
// the reel only shows it.
class WaveBonusDialog : public engine::Component
{
public:
    enum class SlotState : int32_t
    {
        Stop = 0,
        Start = 1,
        Running = 2,
        End = 3,
    };
    // The row kinds of an endless reward (numbered like eTypeGiftReward); 3 and 4 are the trial
    // boosts a reel gives.
    enum class eTypeBoost : int32_t
    {
        NoReloadLimited = 3,
        InfityBulletLimited = 4,
    };

    WaveBonusDialog();

    // Shows the panel and books the wave's reward: the first-time gold and cash, or a reel option.
    void ShowWaveBonus(int32_t wave, bool firstTime, int32_t gold, int32_t cash);
    void HideWaveBonus();
    engine::Routine Hide(float wait);
    void AlphaPopup(float from, float to);
    // Draws one option of the reel and books it. A permanent-boost option the player already has
    // enough of gives way to the first option that is not such a boost; with none, nothing is
    // booked. Returns the booked option, or null.
    const ConfigEndlessRewardRandomRecord*
    RandomReward(const std::vector<const ConfigEndlessRewardRandomRecord*>& options);
    // Places one reel item per option (a cash option shows its amount).
    void InitSlot(const std::vector<const ConfigEndlessRewardRandomRecord*>& options);
    // Whether the option is a no-reload (6) or unlimited-bullets (5) trial the player already
    // holds enough of: an owned boost, or more than two trial plays with what this battle won.
    static bool CheckHavePermanentBoost(const ConfigEndlessRewardRandomRecord& row);
    // Books a reward of an eTypeGiftReward kind into the battle's total and wave rewards, with its
    // full amount (cash doubled under the double-gold boost).
    static void AddToResultReward(int32_t kind, int32_t amount);
    engine::Routine StartSpinning(float delay);
    void FrameUpdate() override;
    void UpdateStartSpinning();
    void UpdateRunning();
    void UpdateEndSpinning();

    engine::Ref<engine::GameObject> goRewardFirst;
    std::vector<engine::Ref<engine::GameObject>> RewardFirstItems;
    engine::Ref<engine::GameObject> goRewardRandom;
    std::vector<engine::Ref<engine::GameObject>> RewardRandomItems;
    engine::AnimationCurve curveStart;
    engine::AnimationCurve curveEnd;
    engine::Ref<engine::TweenAlpha> tweenalpha;
    float RunningSpeed = 1200.0f;
    float StartSpeed = 100.0f;
    float EndSpeed = 150.0f;
    float CurSpeed = 0.0f;
    float CurTime = 0.0f;
    float moveDistance = 0.0f;
    float moveTime = 0.0f;
    float timeplaysound = 0.0f;
    const ConfigEndlessRewardRandomRecord* curReward = nullptr;
    SlotState CurState = SlotState::Stop;

private:
    // The panel's widgets from "Prefab/UI/WaveBonusPanel" when the HUD gives none.
    void EnsureContent();
    void MoveAll(float dy);
    engine::GameObject* DrawnItem() const;
};
