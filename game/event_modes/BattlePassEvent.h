#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/EventReward.h"

// The battle-pass screen of a form-4 timed event: here its two boxes, the normal (silver) one and
// the VIP (golden) one, and their opening.
class BattlePassEvent : public engine::Component
{
public:
    static constexpr const char* SILVER_BOX_CLOSED_SPRITE_NAME = "halloween_silver_trunk";
    static constexpr const char* SILVER_BOX_OPENED_SPRITE_NAME = "halloween_silver_trunk_opened";
    static constexpr const char* GOLDEN_BOX_CLOSED_SPRITE_NAME = "halloween_gold_trunk";
    static constexpr const char* GOLDEN_BOX_OPENED_SPRITE_NAME = "halloween_gold_trunk_opened";

    // The box buttons: one owned box fewer, then it opens (with the paid rates when the pass is
    // bought); nothing without a box.
    void OnNormalBoxClick();
    void OnVipBoxClick();
    // Opens a box (0 normal, 1 VIP): draws its rewards, grants them and saves, then shows them on
    // the opening screen, which calls OpenGachaDone when it ends. The rewards are in the store
    // before the show starts, so leaving the app during it loses nothing.
    void OpenGacha(int32_t boxId, bool paid);
    void OpenGachaDone();

    // The rewards of the box being opened.
    std::vector<EventReward> curRewards;
};
