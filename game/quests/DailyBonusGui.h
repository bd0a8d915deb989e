#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "game/data/ConfigDailyBonus.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UISprite;
class UIScrollView;
} // namespace engine
class DailyBonusGui;

// One day cell of the login bonus: the day's gift, its amount, the today mark and the download
// marks of a gift picture that comes from a bundle.
class ItemDailyBonus : public engine::Component
{
public:
    enum class DYNAMICLOADING_STATUS : int32_t
    {
        NONE = 0,
        WAITING = 1,
        COMPLETE_SUCCESS = 2,
        COMPLETE_ERROR = 3,
    };
    // The crossbow, whose skin pieces a day may give.
    static constexpr int32_t GUNID_CROSSBOW_HARDCODE = 18;
    // The room of a gun's, a skin's or a glove's picture in the cell (110 x 160): inside its edges
    // and between the day above it and the amount below.
    static constexpr float kBigGiftWidth = 96.0f;
    static constexpr float kBigGiftHeight = 64.0f;

    ItemDailyBonus() = default;
    ItemDailyBonus(const ItemDailyBonus&) = default;

    void Init(const DailyBonusConfig& row, DailyBonusGui* screen);
    // A gun skin or glove the player owns already: the replacement's kind (0 cash, 1 gold) and amount.
    bool CanSkipNonComsumableReward(int32_t& type, int32_t& value) const;
    void Refresh(int32_t index);
    void RefreshDownloadStatus();
    bool GiveGiftAtDay(int32_t index);
    void GiveGift();
    static std::string GetBoostItemsName(int32_t type);

    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UILabel> day, num;
    engine::Ref<engine::GameObject> goGot;
    float lPan = 117.0f;
    engine::Ref<engine::GameObject> iconGot, waitingObj, errorObj;
    int32_t customConsumableItemType = -1;
    int32_t customConsumableItemValue = -1;
    std::optional<DailyBonusConfig> config;
    engine::Ref<DailyBonusGui> dailyBonusGui;
    DYNAMICLOADING_STATUS downloadingStatus = DYNAMICLOADING_STATUS::NONE;

private:
    void SizeIcon();
};

// The login-bonus screen: every day of the sequence in a horizontal list, scrolled to today's, and
// the accept button that pays today's gift.
class DailyBonusGui : public engine::Component
{
public:
    DailyBonusGui();
    DailyBonusGui(const DailyBonusGui&) = default;

    void Init();
    void ShowMe(engine::DateTime serverDate);
    void HideMe();
    void BtnAcceptClick();
    void BtnBackClick();
    void AutoAdjustToRightLoginDay();
    static std::pair<float, float> GetPositionOfLoginGift(int32_t loginDay, int32_t rowCount);
    void UpdateShowStatusOfAllItems();

    engine::Ref<ItemDailyBonus> item1;
    int32_t countGift = 5;
    engine::Ref<engine::GameObject> goDialogInfo, goDialogOk;
    engine::Ref<engine::UILabel> num2, num3;
    engine::Ref<engine::UISprite> iconItemGot;
    engine::Ref<engine::UILabel> nameItemGot;
    engine::Ref<engine::GameObject> picNPC, backGround;
    std::vector<engine::Ref<ItemDailyBonus>> listItem;
    engine::Ref<engine::UIScrollView> scrollView;
    bool isGiveGift = false;
    int32_t curGiftIndex = 1;
    // The sequence as it stands once today's gift is accepted: the profile takes both values and the
    // gift in one step, so a gift closed without accepting is offered again.
    int32_t pendingFirstGetGift = 0;
    int32_t pendingLastDayGift = 0;

    // The key under which the day of the last new-day resets is kept.
    static constexpr const char* kNewDayKey = "dailyBonusNewDay";

private:
    void NewDayResets(int32_t today);
    engine::Routine AdjustAtEndOfFrame(float panelX, float clipX);
};

// The login bonus's controller, and the holder of the last server date other subsystems read.
class DailyBonusGuiController : public GuiController
{
public:
    DailyBonusGuiController() { PrefabName = "GuiManager/_UICamera/DailyBonus"; }

    // The controller of the screen manager, made beside it on first use.
    static DailyBonusGuiController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
    void Reset(const GuiParams& params) override;
    // Back from the background on the world map: once the server has told its time again (the
    // return asks for it), a later day than the last gift's brings that day's tasks and the map
    // offers its gift, as the first world map of a start that day does.
    void OnAppPause(bool paused) override;
    DailyBonusGui* GetDailyBonusGui() const { return dailyBonusGui.Get(); }
    void ProcessGetGoldFacebook();

    engine::Ref<DailyBonusGui> dailyBonusGui;
    // The server's date as last received (MinValue until then), the whole seconds since start-up
    // when it came, its day number, and whether one came.
    static inline engine::DateTime RealDateTime = engine::DateTime::MinValue();
    static inline int32_t TimeCheckServerTime = 0;
    static inline int32_t DayGetRealTime = 0;
    static inline bool IsConnectingSV = false;

private:
    engine::Routine NewDayOnReturn();

    // The day whose gift a return from the background last asked the map for.
    int32_t dayAskedOnReturn_ = 0;
};
