#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
} // namespace engine

struct BattleConfig;

// Which scene bundle the mission panel is fetching.
enum class CDNDownloadMap : int32_t
{
    NONE = 0,
    ENDLESS = 1,
    SNIPER = 2,
};

// The mission panel of the world map: what one mission is about (title, description, difficulty,
// rewards, a warning zombie, the recommended gun) and its start button, which hands the mission
// to the equip screen, or for sniper and gun-trial missions straight to battle loading. Endless
// and sniper pages also fetch their scene bundle before they can start.
class ControlMission : public engine::Component
{
public:
    ControlMission() = default;
    ControlMission(const ControlMission&) = delete;

    void OnCreated() override;
    void Init();
    void ShowMissionInfo(int32_t idMark);
    void ShowMe();
    void HideMe();
    void LoadingSceneStart();
    void ShowMissionSniperInfo(int32_t idMark);
    void ShowEndlessMissionInfo();
    void ShowGunTrialMissionInfo();
    void ShowARMissionInfo(int32_t idMark) { (void)idMark; }
    static std::string GetPicZBShow(const BattleConfig& battle);
    static std::string GetZombieName(const std::string& spriteName);
    static std::string GetBattleChallengeDes(const BattleConfig& battle);
    void RefreshBtnRecommend();
    void OnBuyClick();
    void EquipedItemsChange();
    void OnStartClick();
    void OnCloseClick();
    void OnShopClick();
    void RefreshTimesOfPlay();
    void UpdateEndlessReward();
    void UpdateEndlessHighScore();
    void UpdateEndlessStatus();
    void UpdateTimeRefreshRewardEndless() {}
    bool ReCheckWithServerRefreshReward() const;
    void AutoScaleIphoneX();
    void AutoScale34();
    void LineWidthUpdate();

    // ===== Scene bundle fetch (ControlMissionDownload.cpp)
    void BattleEndlessCDNMode(bool isDownloaded);
    void BattleSniperCDNMode(bool isDownloaded);
    void ActiveSniperCDN_UI(bool isActive);
    void ActiveEndlessCDN_UI(bool isActive);
    void OnDownloadSniperClick();
    void OnDownloadEndlessClick();
    engine::Routine LoadOrDownloadScene(std::string sceneName, bool isLoadFromCache);
    // What the panel does once a scene bundle's fetch has ended, with it or without.
    void SceneDownloadEnded(const std::string& sceneName, bool isLoadFromCache, bool arrived);
    void FrameUpdate() override;
    void PhysicsUpdate() override;

    int32_t curMissionSelect = 0;
    int32_t idGunRecommend = 0;
    int32_t lvGunRecommend = 0;
    int32_t missionSniperIdMark = -1;
    std::string missionSniperBattleDes;
    engine::Vector3 temp;
    float lineWidth = 0.0f;
    std::string currentSceneNameOnDownloadFocus;
    std::string currentSceneOnDownloading;
    bool isNetworkOnDownloadingSignalOk = true;
    float timeToRetryCheckingNetwork = 0.0f;
    int32_t retryDownloadingCounter = 0;
    float percentDownload = 0.0f;
    // Scene bundles loaded into memory during this run.
    static inline std::map<std::string, bool> cdnSceneInRam;

    engine::Ref<engine::UILabel> title, descript, GunTrialTitle, txtMissionDiff, lbgoldReward, lbcashReward, lbBonus,
        lbNameZB, lbGunRecom, lbRecommend, lockEndLessTxt1, lockEndLessTxt2, lbTimeResetReward, lbRemainTimesOfPlay,
        lbWave, lbZombieKilled;
    engine::Ref<engine::UISprite> picScene, picZB, picZB2, picGunRecommend;
    engine::Ref<engine::UIButton> btnStart, btnBuy, btnFreshTimeOfPlay;
    engine::Ref<engine::GameObject> dailyBonusOB, goWarning, goEquiped, goRecommend, goReward, goRewardEndless,
        goEndlessHighScore, goEndlessStatus, goRewardEndlessGrid, unlockEndLess, _rightObj, separator;
    std::vector<engine::Ref<engine::GameObject>> arrStarA;
    engine::Ref<engine::GameObject> gunUsed1, gunUsed2;
    engine::Ref<engine::Transform> startBattleBtnExit, EndlessReward, EndlessRewardGroup1, EndlessHighScore,
        EndlessUnlock, Content;
    engine::Ref<engine::UIPanel> EndlessRewardPanel;
    engine::Ref<engine::UIGrid> EndlessRewardGrid;
    engine::Ref<engine::GameObject> downloadDescriptionSniper, downloadDescriptionEndless, progressDownloadSniper,
        progressDownloadEndless;
    engine::Ref<engine::UILabel> progressDownloadValueSniper, progressDownloadValueEndless,
        progressDownloadSizeDetailSniper, progressDownloadSizeDetailEndless;
    engine::Ref<engine::UIButton> btnDownloadSniper, btnDownloadEndless;

private:
    void ShowCommonBattle(const BattleConfig& battle, bool showBuy);
    void ShowZombieWarning(const BattleConfig& battle);
    void ShowScenePicture(int32_t idPosition, bool addZero, bool setTitle);
    void ReplayTweens();
    void LockedLook(bool locked);
    std::vector<engine::Subscription> subscriptions_;
};
