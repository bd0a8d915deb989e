#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
}

// The world map's video offer: when the map shows and the daily rule allows, it queues a popup
// that offers gold and cash for a video, with a box to stop it for the day. It also pays every
// world-map video: the offer's fixed gold and the cash of the player's progress, or, for the
// free-gold box's video, gold drawn from the live-operations free-gold table.
class GuiWatchVideo2 : public engine::Component
{
public:
    // Reward kinds of the ad reports; only None is ever reported.
    enum class Reward : int32_t
    {
        None = 0,
        Gold = 1,
        Goldx1 = 2,
        Goldx2 = 3,
        Goldx3 = 4,
        Goldx4 = 5,
        Goldx5 = 6,
        Goldx10 = 7,
        Goldx20 = 8,
        Cash5000 = 9,
        Cash150 = 10,
        Cash200 = 11,
        Cash250 = 12,
        Cash300 = 13,
        Cash350 = 14,
        Grenade = 15,
        Aid = 16,
        FireRate = 17,
        Damage = 18,
        Critical = 19,
        Total = 20,
    };

    // The key of the last answer: a local tick count in decimal.
    static constexpr const char* LOCAL_CHECKPOINT_SAVE_KEY = "checkpointShowOfferVideoAds";

    GuiWatchVideo2();

    engine::Ref<engine::GameObject> _BaseDialog;
    engine::Ref<engine::UILabel> LabelYes, LabelNo, LabelYesOnly, LabelTittle, labelDis, lblCashValue, lblGoldValue,
        lblDesDoNotShowToday;
    engine::Ref<engine::GameObject> goCheckIconDoNotShowToday;
    bool checkboxNotShowTodayActive = false;

    // The server's switch (reply key 62) and the A/B switch; the progress from which the offer
    // shows, what its video pays (keys 63 to 65); the progress when it was last shown; whether
    // the world-map video playing now came from this offer.
    static inline bool isEnableGuiWatchVideoFromServer = true;
    static inline bool isEnableGuiWatchVideoFromDeltaDNA = true;
    static inline int32_t maxMissionIDToShowOffer = 11;
    static inline int32_t goldValue = 5;
    static inline int32_t cashBaseValue = 300;
    static inline int32_t maxMissionIDReceived = 1;
    static inline bool isAdsFromPopupOffer = false;

    // The live ad manager's offer popup (GuiManager.guiWatchVideo2), when there is one.
    static GuiWatchVideo2* Existing();

    void OnFirstFrame() override;
    // Called when the world map has shown.
    void CheckingToShowWatchingVideoPopupInWorldMap();
    bool IsShowOfferWorldMap() const;
    engine::Routine WorldMapShow(float waittime);
    void ShowWatchVideoOffer();
    void OnBtnYes();
    void OnBtnNo();
    void OnBtnYesOnly();
    void DonotshowTodayClick();
    void ClosePopup();
    void Hide();
    bool IsShowing() const;

    // The payout of a world-map video (the ad manager calls it when one finished).
    static void GiveWorldMapFreeGold();
    static void GiveAdsOfferRewards();
    // The free-gold table (pairs of a share in percent and gold) is usable: pairs whose shares
    // add up to 100.
    static bool IsFreeGoldAdsRule();
    // The gold of the band that holds a draw from 0 to 99; the bands follow each other from 0.
    static int32_t GetFreeGoldAdsRule(int32_t randValue);
};
