#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/ui/UnlockItemUIInfo.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine
struct LevelUpConfig;

// The rank-up popup: the new rank, the rank's rewards (cash, gold and a boost from the level-up
// table) and the gun the rank unlocks. The rewards are granted when the rank changes, once per
// rank reached; the popup, which opens a second later and may be stopped before it shows, only
// shows them.
class UnlockItemUI : public engine::Component
{
public:
    UnlockItemUI();
    UnlockItemUI(const UnlockItemUI&) = default;

    engine::Ref<UnlockItemUIInfo> infoGunL, infoGunM, infoAchR, infoAchM;
    engine::Ref<engine::GameObject> ttAllOB, rewardsAllOB, unlockAllOB;
    engine::Ref<engine::GameObject> reward1OB, reward2OB, reward3OB;
    engine::Ref<engine::UISprite> picsp1, picsp2, picsp3;
    engine::Ref<engine::UILabel> numlb1, numlb2, numlb3;
    float posShowInfo1 = 0, posShowInfo2 = 0, posShowInfo3 = 0, posShowInfo4 = 0, posShowInfo5 = 0;
    float posShowRe1 = 0, posShowRe2 = 0, posShowRe3 = 0, posShowRe4 = 0, posShowRe5 = 0;
    // Achievement ids waiting to be shown: nothing adds to it, so the achievement cards stay hidden.
    static inline std::vector<int32_t> listIDAch;
    engine::Ref<engine::GameObject> backAll, backGround, allGo;
    engine::Ref<engine::GameObject> rankControl;
    engine::Ref<engine::GameObject> goBtnShop;
    float timeDelay = 1.0f;
    int32_t idGun = 0, idAch = 0;
    int32_t curLevel = 0;
    engine::Ref<engine::Transform> _Cen_IconRank, GoIconRank, Rewards_Title, Rewards_BG, Rewards_1, Rewards_2,
        Rewards_3, Gun_Title, Gun_Name, CheckIt_Btn;
    int32_t indexShow = -1;
    // The rank whose rewards the popup shows (0 while closed).
    int32_t levelCheck = 0;
    // The ranks whose rewards were granted this run.
    std::vector<int32_t> grantedRanks;

    // Gun ids waiting to be shown: the central object's list (KSystem.gunsToAnnounce), or the
    // popup's own without one.
    static std::vector<int32_t>& listIDGun();

    void Init();
    void AutoScale_34();
    void LevelChange();
    engine::Routine ShowMeDelay();
    void CheckNewItem();
    void ShowMe();
    void OnCloseClick();
    void OnShopClick();

    // The reward code ("1" per reward present, in the order cash, gold, boost) and the section
    // code ("1", rewards present, something unlocked).
    static std::string RewardCode(const LevelUpConfig& row);
    static std::string SectionCode(const std::string& rewardCode, bool unlocked);
    // Grants the rewards of a rank's row; false when this rank was granted already.
    bool GrantRankRewards(int32_t rank);

private:
    void LayoutRewards(const std::string& code);
    void LayoutSections(const std::string& code);
    bool isScale_ = false;
    engine::Subscription levelSub_;
};
