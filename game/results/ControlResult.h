#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigLuckyMissionGift.h"

namespace engine {
class Tween;
class UILabel;
class KeyValueStore;
} // namespace engine

struct BattleConfig;

// The end-of-battle screen. Every kind of battle ends here: the battle is frozen, a win or a lose
// banner shows, and five seconds later one of four views (main, endless, AR, crossbow target)
// counts up the battle's counters and lists its reward rows.
//
// The battle's rewards are granted and the profile is saved in one step when the screen opens, so
// leaving the app on this screen never loses the battle; the rows and count-ups only show what was
// granted. The continue button always comes, also when the battle record is missing.
namespace engine {
class ParticleSystem;
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace engine

class OverHeatUIControl;
class PiggyBankUI;

class ControlResult : public engine::Component
{
public:
    ControlResult();
    ControlResult(const ControlResult&) = delete;

    // --- bindings of the screen template
    engine::Ref<engine::UILabel> lbtitle;
    engine::Ref<engine::UILabel> lbLevel;
    engine::Ref<engine::UILabel> lbMission;
    engine::Ref<engine::UILabel> lbXp;
    engine::Ref<engine::GameObject> lbZBKillTitle_New;
    engine::Ref<engine::UILabel> lbZBKillTitle;
    engine::Ref<engine::UILabel> lbZBKill;
    engine::Ref<engine::UILabel> lbAdsReward;
    engine::Ref<engine::UILabel> lbHS;
    engine::Ref<engine::UILabel> lbCKB;
    engine::Ref<engine::GameObject> listLuckyItem;
    engine::Ref<engine::GameObject> listBonusItem;
    engine::Ref<engine::GameObject> listWaveBonusItem;
    engine::Ref<engine::GameObject> goCheckIconDoNotShowToday;
    engine::Ref<engine::GameObject> goMain;
    engine::Ref<engine::GameObject> goWin;
    engine::Ref<engine::GameObject> goLos;
    engine::Ref<engine::GameObject> goBtnShareFacebook;
    engine::Ref<engine::GameObject> goBtnLeaderBoard;
    engine::Ref<engine::GameObject> luckyGO;
    engine::Ref<engine::GameObject> goBtnQuit;
    engine::Ref<engine::UILabel> lbBtnQuit;
    engine::Ref<engine::GameObject> goLine6;
    engine::Ref<engine::GameObject> goWaveBonus;
    engine::Ref<engine::GameObject> goLine;
    engine::Ref<engine::GameObject> goCrossbowResult;
    // The wear panel of the gun fired most in the battle (else the first equipped gun).
    engine::Ref<OverHeatUIControl> gunWear;
    engine::Ref<engine::GameObject> endBattleVideoPopup;
    engine::Ref<engine::GameObject> lbtitle_Shadow;
    engine::Ref<engine::GameObject> lbtitle_Highlight;
    engine::Ref<engine::GameObject> goCrossbowResultItem;
    engine::Ref<engine::GameObject> btnVideoTweener;
    // The title animation: the win title's scale-in, the lose title's fade-in, the shake of the
    // content and the burst behind the title.
    engine::Ref<engine::TweenScale> resultEffectTweenScaleTitle;
    engine::Ref<engine::TweenAlpha> resultEffectTweenAlphaTitle;
    engine::Ref<engine::TweenPosition> resultEffectTweenPositionContent;
    engine::Ref<engine::ParticleSystem> resultEffectParticle;

    // --- class-wide battle scores, filled during the battle, cleared by ResetScore
    static inline bool checkboxNotShowTodayActive = false;
    static constexpr std::string_view notShowToday = "notshow_doubleRewardAds_24h";
    static inline const std::array<std::string, 9> sprites = {"Icon_Money1", "Icon_Gold1", "ItemGra",
                                                              "ItemAID",     "50Dam",      "DoubleFatal",
                                                              "30Firerate",  "InfiBullet", "NoReload"};
    static inline int32_t zombieKilled = 0;
    static inline int32_t headShots = 0;
    static inline int32_t comboKillBonus = 0;
    // The cash of a combo or multi-kill, counted into the battle's combo bonus (capped, not wrapped).
    static void AddComboKillBonus(int32_t amount);
    static inline int32_t headShotContinuously = 0;
    static inline int32_t gunpiece = 0;
    static inline std::map<int32_t, int32_t> dicBulShtCo; // gun id -> bullets fired

    double convertRewardToRealMoney = 0.0;
    float shakeScreenTime = 0.0f;
    bool needToShowNewText = false;
    bool isClosing = false;
    int32_t idShow = 0;
    bool isEndBattle = false;
    int64_t oneAM = 0;
    std::shared_ptr<engine::Tween> tweenNum;
    float tempNum = 0.0f;
    int32_t goldbonusfailedbattlevideo = 0;
    int32_t cashbonusfailedbattlevideo = 0;
    float totalsize = 0.0f;

    // What the screen decided when it opened: the mission kind and result of the battle, whether
    // its record had a boss (read before the settlement removes a won mission), and what each row
    // of the battle's total reward granted.
    MissionType battleKind = MissionType::Normal;
    bool battleWon = false;
    bool battleHadBoss = false;
    bool battleHasRecord = false;
    bool rewardsGranted = false;
    std::vector<ConfigLuckyMissionGiftRecord> grantedRewards;

    // --- engine and screen calls
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void Init() {}
    void OnComplete() {}
    void ShowMe();
    static void ResetScore();

    // --- grants
    // Adds the screen's own rows to Gameplay.totalReward, grants every row by kind and saves the
    // profile, once per screen.
    void GrantBattleRewards();
    // The amount of a row that reaches the profile: cash and gold at the loss share unless won.
    static int32_t GrantedAmount(const ConfigLuckyMissionGiftRecord& row, bool won);
    // The loss share of an amount (KSystem.percentLoseReward percent, truncated).
    static int32_t LoseShare(int32_t amount);
    // Grants one row quietly by its kind; false for a kind or sub-kind that grants nothing.
    static bool GrantRow(const ConfigLuckyMissionGiftRecord& row, int32_t amount, bool endless);
    // The base cash and gold of a battle record, before the loss share.
    static std::pair<int32_t, int32_t> BaseMoney(const BattleConfig& record, bool won);

    // --- views
    void ShowMainResult();
    void ShowMainResultEndless();
    void ShowMainResultAR();
    void ShowCrossbowResult();
    engine::Routine OnCompleteAuto(float time, int32_t show);
    engine::Routine RunLikeGameZBK_HS(float delay, int32_t target, engine::Ref<engine::UILabel> label);
    engine::Routine CreateTotalReward(float delay, bool endless);
    engine::Routine CreateItemDrop(float delay);
    engine::Routine CreateWaveBonus(float delay);
    float GetTotalResultSize() const;
    // Centres the total-reward rows on one line, `gap` apart.
    void AlignListTotalReward(float totalWidth, float gap);
    engine::Routine ChaylbZBKill(float delay);
    engine::Routine ChayHitShot(float delay);
    engine::Routine ChayComboSkill(float delay);
    engine::Routine RunTweenScaleDelay(engine::Ref<engine::GameObject> target, float delay);
    void FinishScaleTitle();
    void FinishHighlightTitle();
    void FinishHighlightTitle2();

    // --- offers and leaving
    void DoubleRewardClick();
    engine::Routine DoubleReward();
    engine::Routine GiveRewardVideoAdsFailedBattle();
    void GiveAndDisplayForWatchingVideo();
    void GiveAndDisplayForWatchingVideoFailedBattle();
    bool HaveVideoForDoubelReward(bool win) const;
    bool CanShowLoseRewardVideo() const;
    void ScaleBtnVideo(float from, float to);
    bool CheckHaveBossMission() const;
    void CheckNotShowRewardClick();
    void CheckNotShowRewardAds();
    // Whether the automatic offer was hidden today: the stored day is yyyymmdd.
    static bool IsHiddenToday();
    static int32_t TodayKey();
    engine::Routine ShowVideoBtn(float delay);
    engine::Routine ShowVideoBtnForLose(float delay);
    engine::Routine ShowBtnQuit(float delay);
    engine::Routine ShowBtnShareFb(float delay);
    engine::Routine ShowBtnLeaderboard(float delay);
    void OnCloseClick();
    void Close();
    // The endless result to the social feed, and the games-service leaderboard.
    void Sharefacebook();
    void Leaderboard();
    // An AR battle's score becomes the stored high score when higher, for a signed-in player only.
    void CheckHighScoreAR();
    // The money equivalent of a video's extra grant of a row, for the ad report.
    static double VideoRewardMoney(const ConfigLuckyMissionGiftRecord& row, int32_t extraFactor);
    // The running battle's number, read when the screen opened.
    int32_t battleInfoID = 0;
    void CheckTierBattlePassEvent();

    // --- settlement
    void SettleWin();
    void SettleLoss();
    void ReturnToCrossbowScreen();
    // The progress counters of a won or lost battle, and those of every view.
    void CountWin();
    void CountLoss();
    void CountCommon();
    // Bullets that hit zombies in percent of the bullets fired, truncated; 0 with none fired.
    static int32_t Accuracy(int32_t fired, int32_t onZombies);
    void SaveEndlessHighScore();
    void SaveEndlessBonusWave();

    // The rewarded-video multiplier of the win offer.
    int32_t adsRewardConefficient = 2;
    // Whether the ad manager holds a rewarded video for the win (true) or lose placement.
    static bool IsRewardedVideoReady(bool win);

private:
    void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text);
    // The piggy bank's view, built under the UI camera on first use.
    static PiggyBankUI* PiggyBank();
    void ShowGunWear();
    void ScheduleQuit(float delay);
    const BattleConfig* CurrentRecord() const;
    void SaveNow();
};
