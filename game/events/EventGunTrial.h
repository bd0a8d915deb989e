#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/events/EventReward.h"

namespace engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISlider;
class UISprite;
} // namespace engine

class EventGunTrialGachaBox;
class EventGunTrialItem;
class EventGunTrialMiniItem;
struct ConfigEventGunTrialRewardsRecord;

enum class MiniEventGachaOpenType : int32_t;
enum class MiniEventWeek : int32_t;
struct MiniEventInfo;
struct MiniEventStoreData;

// The crossbow mini-event screen: the week tiles, the selected week with its tickets (a daily
// top-up, gold purchases, store packs), its milestone rows or gacha boxes and the crossbow piece
// progress, the daily reset and the start of the week's crossbow battle. The selection and the box
// being opened are class-wide: they outlive the screen's closing, through the battle and its
// results. The screen itself (the component of its template) is built on first use by the screen
// manager and sets HAS_INSTANCE; a change of the mini-event tickets or tokens refreshes it.
class EventGunTrial : public engine::Component
{
public:
    EventGunTrial();
    EventGunTrial(const EventGunTrial&) = default;

    enum class stateEvent : int32_t
    {
        None = 0,
        EventPanel = 1, // the week tiles
        EventInfo = 2,  // one week
        StartGame = 3,  // its battle started
    };
    // Index of the two reward-row lists.
    enum class rewardEventForm : int32_t
    {
        Form1 = 0,
        Form2 = 1,
        Count = 2,
    };
    static constexpr int32_t GUNID_CROSSBOW_HARDCODE = 18;
    static constexpr float SPEED_REWARD_SCROLL = 800.0f;

    static inline bool HAS_INSTANCE = false;
    // The screen, built by the screen manager on first use; nullptr without one.
    static EventGunTrial* Screen();
    // The screen when it is built; never builds it.
    static EventGunTrial* Existing();

    // Refreshes the tickets and score shown.
    static void UpdateCurrentScore();
    // Reloads the screen's data: the rows, the three piece views and the score.
    static void UpdateData();
    // The screen refreshes its piece progress when the weapon shop closes.
    static inline bool isUpdateProcessPieceFormShop = false;
    // Opens the crossbow mini-event screen on its week tiles.
    static void ShowEvent();
    // Opens it on a week's view (the return from a crossbow battle).
    static void ShowEventWeek(int32_t week);
    static inline int showings = 0;
    // Selects a week and shows its view (a tile tap, or the map's event button when exactly one
    // week is open).
    static void MiniGameClick(MiniEventWeek week);
    static inline int weekViews = 0;
    // Whether the screen takes its pictures from the two mini-event atlases (the mini-event bundle
    // is in use); false until then.
    static inline bool spritesFromBundle = false;

    // The current event week of the crossbow mini event.
    static inline int32_t curEventWeek = 0;
    // The form of the current week's rule (curminieventinfo.form); 0 when no rule holds the week.
    static int32_t CurrentForm();

    // The selected week's rule and the player's saved state of it (entry week - 1 of the profile's
    // list); nothing when there is none.
    static const MiniEventInfo* curminieventinfo();
    static MiniEventStoreData* curuserData();

    // The selected week's ticket status.
    enum class ticketInfo : int32_t
    {
        EMPTY_OUTOFTIME = 0, // no ticket and no gold purchase left today
        EMPTY_GET = 1,       // no ticket, a gold purchase is possible
        NORMAL = 2,
        FULL = 3,
    };
    static ticketInfo GetTicketInfo();
    static int32_t GetTicketData();
    static void SetTicketData(int32_t value);
    static int32_t GetTokenData();
    static void SetTokenData(int32_t value);
    // Spends `price` gold for `playtime` tickets; false (nothing bought) when the gold does not reach.
    static bool BuyTicket(int32_t price, int32_t playtime);
    // Spends a ticket and starts the selected week's battle; false when there is no ticket, no week
    // or its gameplay has no battle.
    static bool GoToGame();
    // The three crossbow battles: a random row of the gameplay's battle table under its mission kind.
    static void StartTrialTarget();
    static void StartTrialZombie();
    static void StartTrialBullseye();
    // The new day: forms 1 and 2 top their tickets up to the daily amount and clear today's
    // purchases; form 3 clears today's box opens.
    static void MonkeyEventResetDaily();
    // One saved state per week rule, made the first time the screen opens.
    static void initMiniEventUserData();

    // --- the gacha boxes of a form-3 week (its saved state: timenextfree and rankclaimed)
    // The box's next timed free open in server ticks; a box seen for the first time stores the
    // server time now, so its first timed open is there at once.
    static int64_t GetNextFreeByBoxId(int32_t boxId);
    static void SetNextFreeByBoxId(int32_t boxId, int64_t ticks);
    // Total opens and today's opens of a box by an open type; 0 when never opened that way.
    static int32_t GetTimeOpen(int32_t boxId, int32_t openType);
    static int32_t GetTimeOpenInDay(int32_t boxId, int32_t openType);
    // Writes both counts (each kept below 100, the width the packed entry gives them).
    static void SetTimeOpen(int32_t boxId, int32_t openType, int32_t total, int32_t today);
    // Opens a box the player has paid for: draws its rewards, grants them, records the open and
    // saves before the opening screen shows them, so that leaving the app during the show loses
    // nothing; OpenBoxScreenDone runs when the show ends.
    static void OpenGacha(int32_t boxId, MiniEventGachaOpenType openType);
    static void OpenBoxScreenDone();
    // The box being opened and its drawn rewards.
    static inline int32_t curboxid = 0;
    static inline int32_t curopentype = 0;
    static inline int32_t curopentime = 0;
    static inline int32_t curopeninday = 0;
    static inline std::vector<EventReward> curGachaRewards;

    static inline int scoreRefreshes = 0;
    static inline int dataReloads = 0;

    // --- the screen (EventGunTrialScreen.cpp)
    static inline stateEvent curStateEvent = stateEvent::None;
    // The once-per-code play report is still due.
    static inline bool needSendFirebaseLogCrossbow = true;
    // The developer's battle choice.
    static inline bool forcemission = false;
    static inline int32_t curforcemission = 0;

    void Init();
    void SetHasInstance() { HAS_INSTANCE = true; }
    void AutoScale34();
    void InitSprite();
    void OpenScreen();
    // Selects a week and shows its view.
    void MiniGameClick(int32_t week);
    void Show(stateEvent state);
    // The back and exit action: from a week to the tiles, from the tiles closed.
    void Hide();
    void UpdateMiniEvent();
    // The open weeks' tiles, when they would run past the screen's edges, shrunk and centred.
    void FitTiles();
    void UpdateCurEventInfo();
    void UpdateTicketButton();
    void UpdateProcessPiece();
    void UpdateProgressPieceForm3();
    void UpdateProgressPieceForm4();
    void GoShopUpgrade();
    void GotoStoreForToken();
    void FrameUpdate() override;
    // The daily countdown text: the time left to the server's midnight.
    static std::string DailyCountdown(int32_t hour, int32_t minute, int32_t second);
    // Ticket buttons.
    void ByTicketOnClick();
    void ShowPromoTicket();
    void StartGame();
    // Developer battle choice.
    void ForceMissionClick();
    void NextMissionClick();
    void PreMissionClick();

    // --- the milestone rows (EventGunTrialItem.cpp)
    // 0 for form 1, 1 for form 2, -1 for the others.
    static int32_t GetRewardForm(int32_t form);
    void InitRankReward();
    void RemoveElemReward(int32_t form, bool clearClaims);
    void UpdateRewardData(int32_t list);
    // Claims every reached, unclaimed row of a form-2 week silently; whether any was.
    bool AutoClaimReward(int32_t form);
    // Grants a rank's rows (form 1: all, form 2: the drawn one) and reports the milestone.
    static void GiveRewardEvent(bool manual, const std::vector<const ConfigEventGunTrialRewardsRecord*>& rows,
                                int32_t rankId, int32_t drawn);
    static bool IsClaimRewardRank(int32_t rankId);
    static void SetClaimRewardRank(int32_t rankId);
    // The highest row number among reached and unclaimed rows of a list; 0 when none.
    int32_t GetMaxRewardIndexUnClaim(int32_t list) const;
    // Where the auto scroll takes a list of `rows` rows with that highest row number.
    static float ScrollTarget(int32_t rows, int32_t highest);
    engine::Routine AutoScrollReward();
    // Scrolls a list's panel up to `target` once per frame, after the frame.
    engine::Routine UpdateScrollReward(int32_t list, float target);
    // A row's skin or glove icon: that skin's or glove's details over the week; HideDetails closes them.
    void OnSkinClick(int32_t gunId, int32_t skinIndex);
    void OnGloveClick(int32_t gloveId);
    void HideDetails();
    std::vector<EventGunTrialItem*> Rows(int32_t list) const;

    // --- widgets of the template
    engine::Ref<engine::UISprite> Bg;
    engine::Ref<engine::GameObject> pn, goContent, eventPanel, eventInfo, otherObj, miniGameGroup;
    std::vector<engine::Ref<EventGunTrialMiniItem>> miniEventItem;
    engine::Ref<engine::GameObject> btnExit, btnStart, btnGetTicket, outOfTicketInfo;
    engine::Ref<engine::UILabel> lbScoreDes, lbRemainTime, lbResetDailyCountdown, lbGetTickets, lbGetTicketValue,
        curMiniEventTitle, curMiniEventDes;
    engine::Ref<engine::UISprite> curMiniEventIcon, tokenIcon, iconScore, ticketPlayBtnSprite,
        ticketLeftInfoF1_2Sprite, ticketBuyBtnSprite, ticketGoToShopSprite;
    engine::Ref<engine::GameObject> goPlayGroup, goInfoForm1_2, goRewardListForm1_2, goScore, goInfoForm3,
        goInfoForm4;
    engine::Ref<engine::UISlider> processPiece, processPieceForm3, form4_processPiece;
    engine::Ref<engine::UILabel> lbPiece, lbLevelUpgrade, lbPieceForm3, lbLevelUpgradeForm3, lbTicketForm3,
        form4_lbPiece, form4_lbLevelUpgrade, form4_Title, form4_Des, form4_RemainTime, form4_ResetDailyCountdown;
    engine::Ref<engine::UISprite> pieceIcon, pieceIconForm3, iconTicketForm3, form4_pieceIcon, form4_RewardBG;
    engine::Ref<engine::UISprite> form4_LinkIcon1, form4_LinkIcon2, form4_LinkIcon3, form4_LinkIcon4, form4_LinkIcon5;
    // The tiles' decorations: the coming mark and the two pins of the active tile and the others.
    engine::Ref<engine::UISprite> activeMiniGameComming2, activeMiniGamePin1, activeMiniGamePin2,
        otherEvent2Comming2, otherEvent2Pin1, otherEvent2Pin2, otherEvent3Comming2, otherEvent3Pin1, otherEvent3Pin2,
        otherEvent4Comming2, otherEvent4Pin1, otherEvent4Pin2;
    std::vector<engine::Ref<EventGunTrialGachaBox>> gachaboxs;
    std::vector<engine::Ref<engine::UIGrid>> rankGrid;
    std::vector<engine::Ref<engine::UIScrollView>> rankPanel;
    std::string objRewardItem = "Prefab/UI/Crossbow/EventGunTrialItem";
    engine::Ref<engine::GameObject> goSkinDetail, goGlovesDetail, goCheat, goUseCheat;
    engine::Ref<engine::UILabel> lbcurmission;

    // The reward rows of the two lists, whether each is built, rows made by the last build.
    std::vector<engine::Ref<EventGunTrialItem>> lsEventGunTrialItem[2];
    bool isInitReward[2] = {false, false};
    int16_t numberItemRank = 0;

private:
    static void RefreshScore();
    void SetShowHide();
    void CorrectInforForm3();
    void SortGrid();
    void TrackingFirebasePlayEventCrossbow();
    void UpdateCheat();
    void ShowPiece(engine::Ref<engine::UISlider>& bar, engine::Ref<engine::UILabel>& count,
                   engine::Ref<engine::UILabel>& level, engine::Ref<engine::UISprite>& icon);
};
