/*
 * Runs the profile's loot crates: which kind drops, what it holds, how long it takes to unlock and
 * what skipping the wait costs. The state is one list in KSystem's userData, with the free crate
 * in slot 0 and the other crates after it; the widgets keep only an index into it. A crate goes
 * from Locked through Waiting to Open: the detail dialog starts the wait, and the slot widget's
 * frame update ends it. Opening draws the gifts, rewrites and saves the slot, and only then grants
 * them.
 */
#include "game/results/LootBoxManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLootBox.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileEncodings.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/results/ResultsTracking.h"
#include "game/ui/GuiManager.h"

namespace {

// The kind that drops when the table is missing or its rates leave part of the hundred uncovered.
constexpr int32_t kFallbackKind = static_cast<int32_t>(LootBoxType::Silver);

// Null without a KSystem. An entry without a value is an empty slot, so the other crates keep
// their index when one is used up.
std::vector<std::optional<LootBox>>* Slots()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData.lootboxs : nullptr;
}

// Null while there is no GuiManager or no map. Callers then skip the map's refresh but still
// change the crate.
ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

// Without a text the label keeps the one it has, which suits labels that are refilled on each
// frame.
void ShowLabel(const engine::Ref<engine::UILabel>& label, bool shown, const std::string* text = nullptr)
{
    if (engine::UILabel* l = label.Get()) {
        l->gameObject()->SetActive(shown);
        if (text)
            l->text(*text);
    }
}

void ShowSprite(const engine::Ref<engine::UISprite>& sprite, bool shown)
{
    if (engine::UISprite* s = sprite.Get())
        s->gameObject()->SetActive(shown);
}

// Range(5, 5) gives "5" and Range(5, 8) gives "5-8".
std::string Range(int32_t low, int32_t high)
{
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

bool IsFree(const LootBox& box)
{
    return box.Type_ == static_cast<int32_t>(LootBoxType::Free);
}

} // namespace

int64_t LootBoxManager::NowTicks()
{
    return engine::Clock::Now().Ticks();
}

void LootBoxManager::Save()
{
    if (KSystem* system = KSystem::instance())
        SaveLootBoxData(*system, "lootBoxData", system->userData.lootboxs);
}

// Puts a free crate that can be opened at once into slot 0 when that slot is missing or empty. A
// crate already there is kept with its running wait. Nothing is saved here.
void LootBoxManager::CheckFreeLootBox()
{
    auto* slots = Slots();
    if (!slots)
        return;
    const LootBox ready(static_cast<int32_t>(LootBoxType::Free), 0, static_cast<int32_t>(LootBoxStatus::Open));
    if (slots->empty())
        slots->emplace_back(ready);
    else if (!(*slots)[0])
        (*slots)[0] = ready;
}

int32_t LootBoxManager::DropLootBox()
{
    const ConfigLootBox* table = ConfigManager::instance().configLootBox.get();
    if (!table)
        return kFallbackKind;
    // Drawing from a shrinking remainder gives each row its DropRate as a share of the full
    // hundred. With rates 50, 30 and 20, the first row wins 50 of 100; the second wins 30 of the
    // remaining 50, which is 30% overall; the third wins 20 of 20, so it is certain once reached.
    int32_t remainder = 100;
    for (int i = 0; i < table->count(); ++i) {
        const ConfigLootBoxRecord* row = table->GetRecordAt(i);
        if (!row)
            continue;
        // Once the rates have used up the hundred nothing is left to draw from.
        if (remainder <= 0)
            break;
        if (engine::Random::Range(0, remainder) < row->DropRate)
            return row->Type;
        remainder -= row->DropRate;
    }
    return kFallbackKind;
}

int32_t LootBoxManager::GetEmptySlot()
{
    auto* slots = Slots();
    if (!slots)
        return -1;
    // Slot 0 is left out because it belongs to the free crate.
    for (size_t i = 1; i < slots->size(); ++i)
        if (!(*slots)[i])
            return static_cast<int32_t>(i);
    // With no gap in the list, -1 tells that it is still shorter than MaxLootBox and MaxLootBox
    // tells that it is full. Callers must test for both before using the result as an index.
    return slots->size() < static_cast<size_t>(MaxLootBox) ? -1 : MaxLootBox;
}

bool LootBoxManager::WaitingForOpen()
{
    auto* slots = Slots();
    if (!slots)
        return false;
    // Starting at 1 keeps the free crate's own countdown from blocking the unlocking of the
    // others.
    for (size_t i = 1; i < slots->size(); ++i)
        if ((*slots)[i] && (*slots)[i]->Status == static_cast<int32_t>(LootBoxStatus::Waiting))
            return true;
    return false;
}

// The first row of the type wins. The result points into the config table and is null for an
// unknown type.
const ConfigLootBoxRecord* LootBoxManager::GetLootBoxByType(int32_t type)
{
    const ConfigLootBox* table = ConfigManager::instance().configLootBox.get();
    if (!table)
        return nullptr;
    for (int i = 0; i < table->count(); ++i)
        if (const ConfigLootBoxRecord* row = table->GetRecordAt(i); row && row->Type == type)
            return row;
    return nullptr;
}

// The result is in minutes, whereas TimeOpen of a LootBox is a moment in ticks.
int32_t LootBoxManager::GetLootBoxTimeWaitingByType(int32_t type)
{
    const ConfigLootBoxRecord* row = GetLootBoxByType(type);
    return row ? row->TimeOpen : 0;
}

std::string LootBoxManager::GetLootBoxStringTimeWaitingByType(int32_t type)
{
    // Parts that are zero are left out: 1530 minutes give "1D1H30M", 1440 give "1D", and 0 gives
    // an empty string.
    const int32_t m = GetLootBoxTimeWaitingByType(type);
    std::string text;
    if (m >= 1440)
        text += std::to_string(m / 1440) + "D";
    if (m % 1440 > 59)
        text += std::to_string((m % 1440) / 60) + "H";
    if (m % 60 != 0)
        text += std::to_string(m % 60) + "M";
    return text;
}

int32_t LootBoxManager::GetGoldForceOpenBox(const LootBox& box)
{
    const ConfigLootBoxRecord* row = GetLootBoxByType(box.Type_);
    // The second test also keeps the divisions below from dividing by zero.
    if (!row || row->SkipMinsPerGold == 0)
        return 0;
    int64_t minutes = 0;
    // A running wait is priced by the time still left, in whole minutes with the rest dropped; a
    // crate not yet started is priced by its full waiting time. An open crate keeps 0 minutes and
    // costs nothing.
    if (box.Status == static_cast<int32_t>(LootBoxStatus::Waiting))
        minutes = (box.TimeOpen - NowTicks()) / kTicksPerMinute;
    else if (box.Status == static_cast<int32_t>(LootBoxStatus::Locked))
        minutes = row->TimeOpen;
    // TimeOpen may already have passed when no frame update has opened the crate yet, which would
    // make the price negative.
    minutes = std::max<int64_t>(minutes, 0);
    // Rounds up to whole gold: 125 minutes at 10 minutes per gold cost 12 + 1 = 13, and 120 cost
    // 12.
    const int64_t price = minutes / row->SkipMinsPerGold + (minutes % row->SkipMinsPerGold > 0 ? 1 : 0);
    return static_cast<int32_t>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max()));
}

std::vector<LootBoxSkin> LootBoxManager::GetListGunSkinCanRandomInLootBox()
{
    std::vector<LootBoxSkin> skins;
    KSystem* system = KSystem::instance();
    ConfigManager& config = ConfigManager::instance();
    ConfigWeapon* weapons = config.configItem();
    ConfigWeaponSkin* table = config.configItemSkin();
    // An empty list is a valid result: GetRewards then adds no skin pieces and still fills in the
    // other gifts.
    if (!system || !weapons || !table)
        return skins;
    for (const WeaponSkinRecord& skin : table->Records()) {
        if (skin.index < 1)
            continue;
        const ItemConfig* gun = weapons->GetConfigByName(skin.picName);
        if (!gun)
            continue;
        // A gun the player owns qualifies at any level; otherwise its unlock level must have been
        // reached.
        const bool owned = system->userData.inventory.contains(gun->idItem);
        if (owned || gun->levelUnlock <= system->userData.level)
            skins.push_back({gun->idItem, skin.index});
    }
    return skins;
}

std::vector<LootBoxGift> LootBoxManager::GetRewards(int32_t type)
{
    std::vector<LootBoxGift> gifts;
    const ConfigLootBoxRecord* row = GetLootBoxByType(type);
    if (!row)
        return gifts;
    // Cash in whole hundreds.
    int32_t cash = row->MinCash;
    // A draw of 2678 becomes 2600. A fixed amount, with equal bounds, is taken as it stands and
    // not rounded.
    if (row->MinCash != row->MaxCash)
        cash = engine::Random::Range(row->MinCash, row->MaxCash) / 100 * 100;
    gifts.emplace_back(LootBoxGiftType::Cash, cash, 0, 0);
    int32_t gold = row->MinGold;
    // The upper bound of Range is exclusive, so the + 1 makes MaxGold itself possible; the counts
    // below do the same.
    if (row->MinGold != row->MaxGold)
        gold = engine::Random::Range(row->MinGold, row->MaxGold + 1);
    gifts.emplace_back(LootBoxGiftType::Gold, gold, 0, 0);
    // A crate holds either boosts or consumables, with RateBoost as the percent chance of boosts.
    // The second draw becomes the RewardId that Grant decodes: 0 to 2 for the boosts, 0 or 1 for
    // the consumables. Adding a kind means changing both places.
    if (engine::Random::Range(0, 100) < row->RateBoost) {
        const int32_t count = engine::Random::Range(row->MinBoost, row->MaxBoost + 1);
        gifts.emplace_back(LootBoxGiftType::Boost, count, engine::Random::Range(0, 3), 0);
    } else {
        const int32_t count = engine::Random::Range(row->MinConsumable, row->MaxConsumable + 1);
        gifts.emplace_back(LootBoxGiftType::Consumable, count, engine::Random::Range(0, 2), 0);
    }
    std::vector<LootBoxSkin> candidates = GetListGunSkinCanRandomInLootBox();
    // No more kinds than candidates, because each draw below removes one. With no candidates the
    // loop does not run.
    int32_t kinds = std::min<int32_t>(row->NumofTypeSkinPart, static_cast<int32_t>(candidates.size()));
    int32_t left = row->MinNumofSkinPart;
    if (row->MinNumofSkinPart != row->MaxNumofSkinPart)
        left = engine::Random::Range(row->MinNumofSkinPart, row->MaxNumofSkinPart + 1);
    // Every drawn skin gets at least one piece: with fewer pieces than kinds, fewer kinds.
    kinds = std::min(kinds, left);
    // Splits the pieces over the kinds, and the last kind takes whatever is left, so the counts
    // add up to the drawn total. With 10 pieces and 3 kinds, the first draw is from 1 to 6; if it
    // gives 5, the second is from 1 to 4; if that gives 4, the last kind gets 1.
    for (int32_t k = kinds; k > 0; --k) {
        int32_t count = left;
        if (k > 1) {
            const int32_t a = left / k;
            const int32_t low = a >= 2 ? a / 2 : 1;
            // Holding back k - 1 pieces leaves at least one for each kind still to come. The limit
            // of twice the average keeps one kind from taking nearly everything.
            const int32_t high = a == 0 ? 1 : std::min(2 * a, left - (k - 1));
            count = engine::Random::Range(low, std::max(low, high) + 1);
        }
        const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())));
        const LootBoxSkin skin = candidates[pick];
        // Removing the entry keeps it from being drawn again for another kind.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        gifts.emplace_back(LootBoxGiftType::SkinPart, count, skin.gunId, skin.skinIndex);
        left -= count;
    }
    for (const LootBoxGift& gift : gifts)
        engine::Log::Debug("loot box gift {} x{} ({}, {})", static_cast<int>(gift.Type), gift.Number, gift.RewardId,
                           gift.RewardDetail);
    return gifts;
}

// Books the gifts in the profile and saves once, after the last one. It draws nothing itself, so
// the same list granted twice would pay twice; OpenBox calls it once per opened crate.
void LootBoxManager::Grant(const std::vector<LootBoxGift>& gifts)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    for (const LootBoxGift& gift : gifts) {
        switch (gift.Type) {
        case LootBoxGiftType::Cash:
            AddGameMoney(*system, gift.Number, -1);
            ResultsTracking::LogGA_SourceCash(gift.Number, ResultsSource::LOOTBOX);
            break;
        case LootBoxGiftType::Gold:
            AddPayMoney(*system, gift.Number);
            ResultsTracking::LogGA_SourceGold(gift.Number, ResultsSource::LOOTBOX);
            break;
        case LootBoxGiftType::Boost: {
            // kBoosts and kNames are both indexed by RewardId, so their order must stay in step
            // with each other and with the draw in GetRewards.
            static constexpr BoostItems kBoosts[] = {BoostItems::IncreaseDamage50, BoostItems::DoubleFatalRate,
                                                     BoostItems::IncreaseFireSpeed30};
            static constexpr const char* kNames[] = {"IncreaseDamage50", "DoubleFatalRate", "IncreaseFireSpeed30"};
            // Guards the two arrays against an id outside 0 to 2; such a gift is skipped and the
            // rest are still granted.
            if (gift.RewardId < 0 || gift.RewardId > 2)
                break;
            AddBoostItems(*system, kBoosts[gift.RewardId], gift.Number);
            ResultsTracking::LogGA_BuyItem("OTHER", 0, kNames[gift.RewardId], gift.Number, ResultsSource::LOOTBOX);
            break;
        }
        case LootBoxGiftType::Consumable:
            if (gift.RewardId == 0) {
                UpdateGrenades(*system, gift.Number);
                ResultsTracking::LogGA_BuyItem("OTHER", 0, "Grenades", gift.Number, ResultsSource::LOOTBOX);
            } else if (gift.RewardId == 1) {
                UpdateAidKit(*system, gift.Number);
                ResultsTracking::LogGA_BuyItem("OTHER", 0, "AidKit", gift.Number, ResultsSource::LOOTBOX);
            }
            break;
        case LootBoxGiftType::SkinPart:
            // For skin pieces RewardId carries the gun's id and RewardDetail the skin's index, as
            // GetRewards filled them in.
            AddSkinPart(*system, gift.RewardId, gift.RewardDetail, gift.Number);
            break;
        }
    }
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

// --- the slot widget

UILootBox::UILootBox()
{
    RegisterMessage<UILootBox>("OnClick", &UILootBox::OnClick);
}

// Looks the crate up afresh on each call and gives null for no profile, no assigned slot, an index
// past the list or an empty slot. The pointer leads into the profile's list, so it must not be
// kept once the slot is emptied or the list grows.
LootBox* UILootBox::Box() const
{
    auto* slots = Slots();
    if (!slots || !lootbox || *lootbox >= slots->size() || !(*slots)[*lootbox])
        return nullptr;
    return &*(*slots)[*lootbox];
}

void UILootBox::SetLootBox(std::optional<size_t> slot)
{
    lootbox = slot;
    // The status has to be worked out first, because SetShowHideElement chooses what to show from
    // it.
    UpdateStatus();
    SetShowHideElement();
}

void UILootBox::UpdateStatus()
{
    const LootBox* box = Box();
    if (!box) {
        status = CrateSlotStatus::Empty;
        return;
    }
    switch (static_cast<LootBoxStatus>(box->Status)) {
    case LootBoxStatus::Open:
        status = CrateSlotStatus::ReadyForOpen;
        break;
    case LootBoxStatus::Waiting:
        status = CrateSlotStatus::WaitingOpen;
        break;
    case LootBoxStatus::Locked:
        // A locked crate's status depends on the other slots: it can be unlocked only while none
        // of them is waiting. A change to one crate therefore calls for a refresh of the others,
        // which the callers request through the map.
        status = LootBoxManager::WaitingForOpen() ? CrateSlotStatus::Locked : CrateSlotStatus::ReadyForUnlock;
        break;
    default:
        break;
    }
}

void UILootBox::SetShowHideElement()
{
    // Everything is hidden first, so each case below only switches on what it needs and nothing
    // stays over from the previous status.
    for (const auto* label : {&lbCrateSlot, &lbStatus, &lbTime, &lbTimeRemaining, &lbOpenNow, &lbGoldOpen})
        ShowLabel(*label, false);
    ShowSprite(BoxIcon, false);
    ShowSprite(GoldOpen, false);
    const LootBox* box = Box();
    const auto icon = [&](float y, int w, int h) {
        engine::UISprite* sprite = BoxIcon.Get();
        if (!sprite || !box)
            return;
        sprite->gameObject()->SetActive(true);
        sprite->transform()->localPosition(engine::Vector3{0.0f, y, 0.0f});
        sprite->width(w);
        sprite->height(h);
        // A type without a picture name keeps the sprite set before instead of reading past the
        // list.
        if (box->Type_ >= 0 && static_cast<size_t>(box->Type_) < lootboxspritename.size())
            sprite->spriteName(lootboxspritename[static_cast<size_t>(box->Type_)]);
    };
    switch (status) {
    case CrateSlotStatus::Empty:
        ShowLabel(lbCrateSlot, true);
        break;
    case CrateSlotStatus::ReadyForUnlock:
    case CrateSlotStatus::Locked: {
        const std::string word = status == CrateSlotStatus::Locked ? "Locked" : "Tap to unlock";
        const std::string wait = box ? LootBoxManager::GetLootBoxStringTimeWaitingByType(box->Type_) : std::string();
        ShowLabel(lbStatus, true, &word);
        ShowLabel(lbTime, true, &wait);
        icon(-18.0f, 72, 58);
        break;
    }
    case CrateSlotStatus::WaitingOpen:
        // Only made visible here; UpdateTimeRemaining writes the time and the price on each frame.
        ShowLabel(lbTimeRemaining, true);
        // The free crate shows no price, since its wait cannot be skipped for gold.
        if (box && IsFree(*box)) {
            if (engine::UILabel* remain = lbTimeRemaining.Get())
                remain->transform()->localPosition(engine::Vector3{0.0f, 20.0f, 0.0f});
            icon(-18.0f, 72, 58);
            const std::string word = "NEXT FREE";
            ShowLabel(lbStatus, true, &word);
        } else {
            icon(0.0f, 65, 52);
            ShowLabel(lbOpenNow, true);
            ShowLabel(lbGoldOpen, true);
            ShowSprite(GoldOpen, true);
        }
        break;
    case CrateSlotStatus::ReadyForOpen: {
        const std::string word = box && IsFree(*box) ? "FREE" : "OPEN";
        ShowLabel(lbStatus, true, &word);
        icon(-18.0f, 72, 58);
        break;
    }
    }
}

void UILootBox::FrameUpdate()
{
    if (status == CrateSlotStatus::WaitingOpen)
        UpdateTimeRemaining();
}

void UILootBox::UpdateTimeRemaining()
{
    LootBox* box = Box();
    if (!box)
        return;
    // TimeOpen is the moment the wait ends, so the rest is recomputed from the clock and not
    // counted down.
    const int64_t left = box->TimeOpen - LootBoxManager::NowTicks();
    if (left < 1) {
        // Set before the map refresh, so that WaitingForOpen no longer counts this crate and
        // locked ones can become ready to unlock.
        box->Status = static_cast<int32_t>(LootBoxStatus::Open);
        if (ControlMap2D* map = Map())
            map->UpdateLootBoxSlot();
        UpdateStatus();
        SetShowHideElement();
        // Runs once per wait: the status is no longer WaitingOpen, so FrameUpdate stops calling
        // this method.
        LootBoxManager::Save();
        return;
    }
    // Both texts are kept as members because the detail dialog shows the same strings for this
    // slot.
    remainText = KUtil::TimeToStringFull(left);
    priceText = std::to_string(LootBoxManager::GetGoldForceOpenBox(*box));
    if (engine::UILabel* label = lbTimeRemaining.Get())
        label->text(remainText);
    if (engine::UILabel* label = lbGoldOpen.Get())
        label->text(priceText);
}

void UILootBox::OnClick()
{
    if (status == CrateSlotStatus::Empty)
        return;
    UILootBoxDetail* dialog = detail.Get();
    if (!dialog)
        return;
    dialog->gameObject()->SetActive(true);
    dialog->SetLootBox(this);
    if (ControlMap2D* map = Map())
        map->MakeAllLootBoxBlack(true);
    // Comes after the map's call, so this slot's own Black ends up off whatever that call set.
    if (engine::GameObject* black = Black.Get())
        black->SetActive(false);
}

// --- the detail dialog

UILootBoxDetail::UILootBoxDetail()
{
    RegisterMessage<UILootBoxDetail>("OnAcceptClick", &UILootBoxDetail::OnAcceptClick);
    RegisterMessage<UILootBoxDetail>("Hide", &UILootBoxDetail::Hide);
}

// Keeps the widget and not the crate, so later steps see the slot's current status and contents.
void UILootBoxDetail::SetLootBox(UILootBox* slot)
{
    uiLootBox = engine::Ref<UILootBox>(slot);
    SetShowHideElement();
}

void UILootBoxDetail::SetShowHideElement()
{
    UILootBox* slot = uiLootBox.Get();
    const LootBox* box = slot ? slot->Box() : nullptr;
    if (!slot)
        return;
    // Type 0 stands in for a missing crate.
    const int32_t type = box ? box->Type_ : 0;
    const ConfigLootBoxRecord* row = LootBoxManager::GetLootBoxByType(type);
    const std::string name =
        type >= 0 && static_cast<size_t>(type) < boxnames.size() ? boxnames[static_cast<size_t>(type)] : std::string();
    ShowLabel(lbBoxName, true, &name);
    if (engine::UISprite* icon = BoxIcon.Get())
        if (engine::UISprite* from = slot->BoxIcon.Get())
            icon->spriteName(from->spriteName());
    // Without a config row the three range labels keep their earlier text.
    if (row) {
        const std::string parts = Range(row->MinNumofSkinPart, row->MaxNumofSkinPart);
        const std::string gold = Range(row->MinGold, row->MaxGold);
        const std::string cash = Range(row->MinCash, row->MaxCash);
        ShowLabel(lbNumOfPart, true, &parts);
        ShowLabel(lbNUmOfGold, true, &gold);
        ShowLabel(lbNumOfCash, true, &cash);
    }
    // Demo objects are counted from type 1: Demo[0] belongs to type 1, Demo[1] to type 2, and type
    // 0 shows none.
    for (size_t i = 0; i < Demo.size(); ++i)
        if (engine::GameObject* demo = Demo[i].Get())
            demo->SetActive(static_cast<int32_t>(i) + 1 == type);
    // These depend on the status and are hidden before the switch turns some of them on again.
    // lbTime is not among them because each status with a crate sets its text.
    ShowLabel(lbGoldOpen, false);
    ShowLabel(lbUnlock, false);
    ShowLabel(lbSkip, false);
    ShowSprite(GoldIcon, false);
    const auto show = [](const engine::Ref<engine::UILabel>& label, const std::string& text) {
        ShowLabel(label, true, &text);
    };
    switch (slot->status) {
    case CrateSlotStatus::ReadyForUnlock:
        show(lbUnlock, "Unlock");
        show(lbTime, "Unlock time: " + (box ? LootBoxManager::GetLootBoxStringTimeWaitingByType(type) : ""));
        break;
    case CrateSlotStatus::Locked:
        show(lbTime, "Another unlock is still in progress");
        show(lbSkip, "Open now");
        ShowSprite(GoldIcon, true);
        show(lbGoldOpen, box ? std::to_string(LootBoxManager::GetGoldForceOpenBox(*box)) : "0");
        break;
    case CrateSlotStatus::WaitingOpen:
        if (box && IsFree(*box)) {
            // The text comes from the slot's last frame update; FrameUpdate below keeps it current
            // while the dialog is open.
            show(lbTime, "Next free: " + slot->remainText);
            show(lbUnlock, "Close");
        } else {
            show(lbTime, "Unlocking takes: " + slot->remainText);
            show(lbSkip, "Skip");
            ShowSprite(GoldIcon, true);
            show(lbGoldOpen, slot->priceText);
        }
        break;
    case CrateSlotStatus::ReadyForOpen:
        show(lbUnlock, "Open");
        show(lbTime, "");
        break;
    case CrateSlotStatus::Empty:
        break;
    }
}

void UILootBoxDetail::FrameUpdate()
{
    UILootBox* slot = uiLootBox.Get();
    const LootBox* box = slot ? slot->Box() : nullptr;
    // Once the wait is over the dialog stops refreshing, as the slot no longer updates its
    // strings.
    if (!slot || !box || slot->status != CrateSlotStatus::WaitingOpen)
        return;
    if (engine::UILabel* time = lbTime.Get())
        time->text((IsFree(*box) ? "Next free: " : "Unlocking takes: ") + slot->remainText);
    if (!IsFree(*box))
        if (engine::UILabel* price = lbGoldOpen.Get())
            price->text(slot->priceText);
}

void UILootBoxDetail::OnAcceptClick()
{
    UILootBox* slot = uiLootBox.Get();
    LootBox* box = slot ? slot->Box() : nullptr;
    KSystem* system = KSystem::instance();
    if (!slot || !box || !system)
        return;
    // The click acts on the slot's status at this moment, not on the one the dialog was drawn for.
    // If the wait ended while the dialog was open, the crate is simply opened, without a charge.
    switch (slot->status) {
    case CrateSlotStatus::ReadyForUnlock:
        box->Status = static_cast<int32_t>(LootBoxStatus::Waiting);
        // Turns the config's minutes into an end moment: a crate of 180 minutes gets the current
        // ticks plus 180 times kTicksPerMinute.
        box->TimeOpen = LootBoxManager::NowTicks() +
                        LootBoxManager::GetLootBoxTimeWaitingByType(box->Type_) * LootBoxManager::kTicksPerMinute;
        // The status and end time are already set, so slots refreshed by the map see that a crate
        // is waiting.
        if (ControlMap2D* map = Map())
            map->UpdateLootBoxSlot();
        slot->UpdateStatus();
        LootBoxManager::Save();
        Hide();
        break;
    case CrateSlotStatus::Locked:
    case CrateSlotStatus::WaitingOpen:
        // For the free crate the button only closes the dialog; its wait cannot be bought off.
        if (IsFree(*box)) {
            Hide();
            break;
        }
        // The price is computed again at the click, so the charge follows the time left now and
        // not the text on the label. The negative amount spends gold, and isSpentGoldSuccess is
        // read directly afterwards to learn the outcome of this spending.
        AddPayMoney(*system, -LootBoxManager::GetGoldForceOpenBox(*box));
        if (!system->isSpentGoldSuccess)
            break; // the not-enough dialog is open; the crate and the dialog stay
        OpenBox();
        Hide();
        break;
    case CrateSlotStatus::ReadyForOpen:
        OpenBox();
        Hide();
        break;
    case CrateSlotStatus::Empty:
        break;
    }
}

void UILootBoxDetail::Hide()
{
    if (ControlMap2D* map = Map())
        map->MakeAllLootBoxBlack(false);
    gameObject()->SetActive(false);
}

void UILootBoxDetail::OpenBox()
{
    UILootBox* slot = uiLootBox.Get();
    LootBox* box = slot ? slot->Box() : nullptr;
    auto* slots = Slots();
    if (!box || !slots || !slot->lootbox)
        return;
    // Drawn while box still points at a live crate: the reset below ends that crate's life, and
    // box must not be read after it.
    const std::vector<LootBoxGift> gifts = LootBoxManager::GetRewards(box->Type_);
    // The slot changes before the grant, so the contents can never be drawn twice from it.
    std::optional<LootBox>& held = (*slots)[*slot->lootbox];
    // The free crate is never removed. It starts its next wait at once, from the moment of
    // opening, so slot 0 stays filled.
    if (IsFree(*box)) {
        const int32_t free = static_cast<int32_t>(LootBoxType::Free);
        held = LootBox(free,
                       LootBoxManager::NowTicks() +
                           LootBoxManager::GetLootBoxTimeWaitingByType(free) * LootBoxManager::kTicksPerMinute,
                       static_cast<int32_t>(LootBoxStatus::Waiting));
    } else {
        held.reset();
    }
    // The list already holds the new contents here, so the map, this widget and the save all work
    // from the changed slot.
    if (ControlMap2D* map = Map())
        map->UpdateLootBoxSlot();
    slot->UpdateStatus();
    slot->SetShowHideElement();
    LootBoxManager::Save();
    LootBoxManager::Grant(gifts);
}

// Only the references to other objects are registered. The slot index, the status and the two
// texts are set at run time by SetLootBox and the frame update.
SP_REGISTER_COMPONENT(UILootBox, "UILootBox", engine::Field("lbCrateSlot", &UILootBox::lbCrateSlot),
                      engine::Field("lbStatus", &UILootBox::lbStatus), engine::Field("lbTime", &UILootBox::lbTime),
                      engine::Field("lbTimeRemaining", &UILootBox::lbTimeRemaining),
                      engine::Field("lbOpenNow", &UILootBox::lbOpenNow),
                      engine::Field("lbGoldOpen", &UILootBox::lbGoldOpen),
                      engine::Field("GoldOpen", &UILootBox::GoldOpen), engine::Field("BoxIcon", &UILootBox::BoxIcon),
                      engine::Field("Black", &UILootBox::Black), engine::Field("detail", &UILootBox::detail));
// uiLootBox is not registered, because the clicked slot passes itself in through SetLootBox.
SP_REGISTER_COMPONENT(
    UILootBoxDetail, "UILootBoxDetail", engine::Field("lbBoxName", &UILootBoxDetail::lbBoxName),
    engine::Field("lbTime", &UILootBoxDetail::lbTime), engine::Field("lbNumOfPart", &UILootBoxDetail::lbNumOfPart),
    engine::Field("lbNUmOfGold", &UILootBoxDetail::lbNUmOfGold),
    engine::Field("lbNumOfCash", &UILootBoxDetail::lbNumOfCash),
    engine::Field("lbGoldOpen", &UILootBoxDetail::lbGoldOpen), engine::Field("lbUnlock", &UILootBoxDetail::lbUnlock),
    engine::Field("lbSkip", &UILootBoxDetail::lbSkip), engine::Field("BoxIcon", &UILootBoxDetail::BoxIcon),
    engine::Field("GoldIcon", &UILootBoxDetail::GoldIcon), engine::Field("Demo", &UILootBoxDetail::Demo));
