#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/SingletonMono.h"

namespace engine {
class GameObject;
class UILabel;
class UIToggle;
} // namespace engine

// The world map's developer panel: a folding group of buttons, check boxes, the mission input box
// and information labels. Built only into developer builds (DeveloperBuild.h), and even there it
// removes itself at start unless KSystem.isUseCheat is on. The three values the rest of the game
// reads (missionID, isGunTrial, isCheatAchievement) answer 0 / false without a panel, and always
// in a release build.
class FastPlay : public SingletonMono<FastPlay>
{
public:
    FastPlay();
    FastPlay(const FastPlay&) = delete;

    int32_t misID = 0;
    engine::Ref<engine::GameObject> goFastPlay;
    engine::Ref<engine::GameObject> goFunctions;
    engine::Ref<engine::UILabel> lbShowHide;
    engine::Ref<engine::UILabel> lbInput;
    engine::Ref<engine::UIToggle> cbTrial;
    engine::Ref<engine::UIToggle> cbAchievement;
    engine::Ref<engine::UILabel> lbUserType;
    engine::Ref<engine::UILabel> lbPaymentHistory;
    engine::Ref<engine::UILabel> lbLanguage;
    engine::Ref<engine::UILabel> userABType;
    engine::Ref<engine::UILabel> starterPackType;
    engine::Ref<engine::UILabel> lbAutoPlayStatus;
    bool isShowPay = false;
    engine::Ref<engine::GameObject> MAPHUDFPS;
    bool isAutoShowInterstitialAds = false;

    // The mission the input box names (0: no override), its gun-trial box, and the achievement
    // box: the panel of the loaded scenes, neutral without one.
    static int32_t missionID();
    static bool isGunTrial();
    static bool isCheatAchievement();
    // The panel of the loaded scenes, without making one; nullptr in a release build.
    static FastPlay* Existing();

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

    void ShowHide();
    void SetUserType();
    void ResetRecommendDays();
    void ShowPaymentHistory();
    std::string GetPaymentLog() const;
    void ChangeLanguage();
    void ShowUserABType();
    void ResetCasinoGoldCost();
    void ResetFriendInvite();
    void ResetAchievement();
    void NextCountryDirectBilling() {}
    void RequestInterstitialAds();
    void ShowRatingGame();
    void AutoPlayClick();
    void ShowAllAdsNetWork();
    void ClearAllData();
    void SniperMap();
    void SniperMap2();
    // The recommended-pack screen, and the bank opened on its developer strips of every pack and
    // every special cash offer.
    void ShowRecommendPacks();
    void BankAllPacks();
    void BankAllCash();

    // Puts the panel (Prefab/Dev/FastPlay) under the world map's UI camera, once per map scene;
    // nothing unless developer cheats are on.
    static void PlaceOnMap(engine::GameObject* uiRoot);

private:
    void OpenSniper(const char* input);

    // The fold ShowHide chose last (before that, the one the panel was made with).
    bool unfolded_ = false;
    bool foldKnown_ = false;
};
