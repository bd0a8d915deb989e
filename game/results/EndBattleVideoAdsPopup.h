#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The results screen's rewarded-video offer: the win offer (the rewards times a multiplier) or the
// lose consolation (gold and cash).
class EndBattleVideoAdsPopup : public engine::Component
{
public:
    // The ad manager's lose-video settings (AdsManager): the lost normal battles and the minutes
    // that allow a consolation, the chance in percent that it holds gold and the share in percent
    // of the battle's cash it pays.
    static inline int32_t SHOW_ADS_FAILED_BATTLE_N_TIME = 2;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_N_MINS = 3;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_RATE_OF_GOLD = 33;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_RATE_OF_CASH = 75;

    EndBattleVideoAdsPopup();

    engine::Ref<engine::UILabel> lbTitle, lbDescription, lbButton, lbGold, lbCash;
    engine::Ref<engine::GameObject> goGold, goCash;

    void OnCloseClick();
    // Hides the popup and starts the video (ControlResult.DoubleRewardClick).
    void OnWatchVideoClick();
    void ShowLostVideoAdsPopup(int32_t gold, int32_t cash);
    void ShowWinVideoAdsPopup(int32_t coefficient);
};
