#pragma once

// Loot boxes (crates) in a row of world-map slots: slot 0 holds the free crate, which comes back
// a while after it was opened; the other slots hold won crates, unlocked one at a time by a wait
// or opened at once for gold. The feature is switched off (ENABLE_LOOTBOX): nothing awards a
// crate and the map leaves its slot widgets unbound, while the slot list is still loaded and
// saved with the profile.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/LootBox.h"

struct ConfigLootBoxRecord;
namespace engine {
class UILabel;
class UISprite;
} // namespace engine

enum class LootBoxType : int32_t
{
    Free = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
};

enum class LootBoxStatus : int32_t
{
    Locked = 0,  // won, not unlocking
    Waiting = 1, // unlocking (the free crate: waiting to come back)
    Open = 2,    // ready to open
    Empty = 1000,
};

enum class LootBoxGiftType : int32_t
{
    Cash = 0,
    Gold = 1,
    Boost = 2,
    Consumable = 3,
    SkinPart = 4,
};

// One content item of a crate: for a boost the kind (0 damage, 1 critical, 2 fire rate), for a
// consumable 0 grenades or 1 aid kits, for skin pieces the gun id and the skin's index.
struct LootBoxGift
{
    LootBoxGift() = default;
    LootBoxGift(LootBoxGiftType type, int32_t number, int32_t rewardId, int32_t rewardDetail)
        : Type(type), Number(number), RewardId(rewardId), RewardDetail(rewardDetail)
    {}
    LootBoxGiftType Type = LootBoxGiftType::Cash;
    int32_t Number = 0;
    int32_t RewardId = 0;
    int32_t RewardDetail = 0;
};

// A gun skin a crate may give pieces of.
struct LootBoxSkin
{
    int32_t gunId = 0;
    int32_t skinIndex = 0;
};

class LootBoxManager
{
public:
    static constexpr bool ENABLE_LOOTBOX = false;
    static constexpr int32_t MaxLootBox = 5;
    // 100-nanosecond ticks in a minute.
    static constexpr int64_t kTicksPerMinute = 600000000;

    // Slot 0 holds a crate: a ready free crate when the list is empty or the slot is.
    static void CheckFreeLootBox();
    // The kind of a dropped box: each kind of the loot-box table, in file order, gets a draw
    // from what is left of 100 and wins below its drop rate; kind 2 when none wins.
    static int32_t DropLootBox();
    // The first empty slot from 1 on; with none, -1 while the list is shorter than MaxLootBox,
    // else MaxLootBox.
    static int32_t GetEmptySlot();
    // A won crate is unlocking.
    static bool WaitingForOpen();
    static const ConfigLootBoxRecord* GetLootBoxByType(int32_t type);
    static int32_t GetLootBoxTimeWaitingByType(int32_t type);
    // The wait as days, hours and minutes ("1D1H", "1H30M"); empty for no wait.
    static std::string GetLootBoxStringTimeWaitingByType(int32_t type);
    // Gold to open the crate now: a minute count by SkipMinsPerGold, rounded up.
    static int32_t GetGoldForceOpenBox(const LootBox& box);
    // The crate's contents drawn from its table row (nothing is granted here).
    static std::vector<LootBoxGift> GetRewards(int32_t type);
    // Skins of guns the player's rank has unlocked or that the player owns.
    static std::vector<LootBoxSkin> GetListGunSkinCanRandomInLootBox();
    // Grants drawn contents to the profile, with their reports.
    static void Grant(const std::vector<LootBoxGift>& gifts);
    // The device's local clock in ticks.
    static int64_t NowTicks();
    // Writes the slot list under "lootBoxData".
    static void Save();
};

// What a slot widget shows.
enum class CrateSlotStatus : int32_t
{
    Empty = 0,
    ReadyForUnlock = 1,
    Locked = 2,
    WaitingOpen = 3,
    ReadyForOpen = 4,
};

class UILootBoxDetail;

// One slot of the map's crate row.
class UILootBox : public engine::Component
{
public:
    UILootBox();

    engine::Ref<engine::UILabel> lbCrateSlot, lbStatus, lbTime, lbTimeRemaining, lbOpenNow, lbGoldOpen;
    engine::Ref<engine::UISprite> GoldOpen, BoxIcon;
    engine::Ref<engine::GameObject> Black;
    // The slot this widget shows (an index into the profile's list), none when unbound.
    std::optional<size_t> lootbox;
    CrateSlotStatus status = CrateSlotStatus::Empty;
    std::vector<std::string> lootboxspritename = {"None", "LootBox_Nornal", "LootBox_Rare", "LootBox_Epic",
                                                  "LootBox_Legendary"};
    // The map's detail dialog.
    engine::Ref<UILootBoxDetail> detail;

    // The crate in the bound slot, or null.
    LootBox* Box() const;
    void SetLootBox(std::optional<size_t> slot);
    void UpdateStatus();
    void SetShowHideElement();
    void OnClick();
    void FrameUpdate() override;
    void UpdateTimeRemaining();
    // The remaining time of a waiting crate and its price, as shown.
    std::string remainText;
    std::string priceText;
};

// The dialog of the tapped slot.
class UILootBoxDetail : public engine::Component
{
public:
    UILootBoxDetail();

    engine::Ref<engine::UILabel> lbBoxName, lbTime, lbNumOfPart, lbNUmOfGold, lbNumOfCash, lbGoldOpen, lbUnlock, lbSkip;
    engine::Ref<engine::UISprite> BoxIcon, GoldIcon;
    std::vector<engine::Ref<engine::GameObject>> Demo;
    std::vector<std::string> boxnames = {"None", "Free Crate", "Silver Crate", "Gold Crate", "Platinum Crate"};
    engine::Ref<UILootBox> uiLootBox;

    void SetLootBox(UILootBox* slot);
    void SetShowHideElement();
    void FrameUpdate() override;
    void OnAcceptClick();
    void Hide();
    // Draws the crate's contents, empties or refills its slot and grants the contents.
    void OpenBox();
};
