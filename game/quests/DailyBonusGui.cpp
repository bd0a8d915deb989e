/*
 * Builds a row of day cells from the bonus table, works out which day's gift is due and pays it
 * once the player accepts. The controller builds the screen, and its Show passes the current date
 * to ShowMe, which compares it with the profile's gift days and holds the new values as pending.
 * BtnAcceptClick writes them to the profile and lets the matching cell pay. The first offer of a
 * day also resets tasks, ads and endless play. DailyBonusGui::Init has to run before ShowMe,
 * because without a positive countGift the screen closes itself.
 */
#include "game/quests/DailyBonusGui.h"
#include "game/map/EndlessRewards.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigConvertToConsumableItem.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/DialogLoginReward.h"
#include "game/quests/QuestClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/SkinData.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

SP_REGISTER_COMPONENT(ItemDailyBonus, "ItemDailyBonus", engine::Field("icon", &ItemDailyBonus::icon),
                      engine::Field("day", &ItemDailyBonus::day), engine::Field("num", &ItemDailyBonus::num),
                      engine::Field("goGot", &ItemDailyBonus::goGot), engine::Field("lPan", &ItemDailyBonus::lPan),
                      engine::Field("iconGot", &ItemDailyBonus::iconGot),
                      engine::Field("waitingObj", &ItemDailyBonus::waitingObj),
                      engine::Field("errorObj", &ItemDailyBonus::errorObj));
SP_REGISTER_COMPONENT(DailyBonusGui, "DailyBonusGui", engine::Field("item1", &DailyBonusGui::item1),
                      engine::Field("goDialogInfo", &DailyBonusGui::goDialogInfo),
                      engine::Field("goDialogOk", &DailyBonusGui::goDialogOk),
                      engine::Field("num2", &DailyBonusGui::num2), engine::Field("num3", &DailyBonusGui::num3),
                      engine::Field("iconItemGot", &DailyBonusGui::iconItemGot),
                      engine::Field("nameItemGot", &DailyBonusGui::nameItemGot),
                      engine::Field("picNPC", &DailyBonusGui::picNPC),
                      engine::Field("backGround", &DailyBonusGui::backGround),
                      engine::Field("scrollView", &DailyBonusGui::scrollView));
SP_REGISTER_COMPONENT(DailyBonusGuiController, "DailyBonusGuiController");

namespace {

// Template for the cells after the first; the first one is the screen's own item1.
constexpr const char* kCellTemplate = "Prefab/UI/GuiOptimizeMemory/DailyBonus/ItemDailyBonus";

ConfigDailyBonus* Table()
{
    return ConfigManager::instance().configDailyBonus();
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

ControlMap2D* Map()
{
    // Null while there is no GUI manager or no map, so callers test the result before using it.
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

bool OwnsGlove(const std::string& picName)
{
    const KSystem* system = KSystem::instance();
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = gloves ? gloves->GetConfigByName(picName) : nullptr;
    // Without a profile or a matching glove row the glove counts as not owned, so the gift stays a
    // glove.
    if (!system || !row)
        return false;
    const auto& owned = system->userData.listHandSkin;
    return std::find(owned.begin(), owned.end(), row->handID) != owned.end();
}

void PayCash(int32_t amount)
{
    if (KSystem* system = KSystem::instance())
        AddGameMoney(*system, amount, -1);
    TrackingManager::LogGA_SourceCash(amount, TrackingManager::GAGameLocation::DAILYGIFT);
}

void PayGold(int32_t amount)
{
    if (KSystem* system = KSystem::instance())
        AddPayMoney(*system, amount);
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::LOGIN_BONUS, amount);
    TrackingManager::LogGA_SourceGold(amount, TrackingManager::GAGameLocation::DAILYGIFT);
}

void ItemGain(const std::string& name, int32_t amount)
{
    // Gifts are logged through the purchase event at price 0, with the daily gift as their
    // location.
    TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, name, amount,
                                   TrackingManager::GAGameLocation::DAILYGIFT);
}

// The login-rewards attribution event: the day counts from the sequence's first day.
void LoginReward(const std::string& name, int32_t amount)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const UserData& u = system->userData;
    // The difference starts at 0 on the first day, while the gift-day events sent by ShowMe start
    // at 1. It reads the profile, so BtnAcceptClick has to store the new days before the gift is
    // paid.
    AppsflyerEventTracking::TrackEventLoginRewards(u.countLastDayGift - u.dayFirstGetGift, name, amount);
}

void Congratulation(const std::string& caption, engine::GameObject* unused = nullptr)
{
    (void)unused;
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(
            KMessageType::GetReward, "CONGRATULATION!", caption, [] { KMessageBox::HideExisting(); },
            [] { KMessageBox::HideExisting(); });
}

} // namespace

// ---------------------------------------------------------------- day cells

void ItemDailyBonus::Init(const DailyBonusConfig& row, DailyBonusGui* screen)
{
    // Each cell sets itself up and then creates the next day's cell, so one call on the first cell
    // builds the whole row. The cell adds itself to listItem before it creates its neighbour,
    // which leaves the list in day order.
    config = row;
    dailyBonusGui = engine::Ref<DailyBonusGui>(screen);
    if (screen)
        screen->listItem.emplace_back(this);
    downloadingStatus = DYNAMICLOADING_STATUS::NONE;
    int32_t replacementType = -1, replacementValue = -1;
    // The replacement is chosen when the row is built, and GiveGift later pays from the same
    // stored values, so the cell shows the amount that will be paid even if the player's
    // collection changes in between.
    if (CanSkipNonComsumableReward(replacementType, replacementValue)) {
        customConsumableItemType = replacementType;
        // Anything below 2, including the -1 that stands for no value, becomes 1.
        customConsumableItemValue = replacementValue < 2 ? 1 : replacementValue;
        if (engine::UISprite* sprite = icon.Get()) {
            sprite->spriteName(customConsumableItemType == 1 ? "Icon_Gold1" : "Icon_Money1");
            sprite->MakePixelPerfect();
        }
        SetText(num, std::to_string(customConsumableItemValue));
    } else {
        if (engine::UISprite* sprite = icon.Get()) {
            sprite->spriteName(row.icon);
            if (KUtil::CheckAtlatHaveSprite(*sprite, false)) {
                SizeIcon();
            } else if (KSystem* system = KSystem::instance()) {
                // Set before the request, so that an answer arriving at once is not overwritten
                // with WAITING.
                downloadingStatus = DYNAMICLOADING_STATUS::WAITING;
                // The download can outlast the cell, so the callbacks hold a Ref and check it
                // instead of capturing the raw pointer.
                engine::Ref<ItemDailyBonus> self(this);
                RequestDownloadSkinFromCDN(
                    *system, row.icon,
                    [self] {
                        ItemDailyBonus* cell = self.Get();
                        if (!cell)
                            return;
                        engine::UISprite* s = cell->icon.Get();
                        // A finished download is not enough: the sprite must now be found in the
                        // atlas, otherwise the cell shows the error mark.
                        if (s && KUtil::CheckAtlatHaveSprite(*s, false)) {
                            cell->downloadingStatus = DYNAMICLOADING_STATUS::COMPLETE_SUCCESS;
                            cell->SizeIcon();
                        } else {
                            cell->downloadingStatus = DYNAMICLOADING_STATUS::COMPLETE_ERROR;
                        }
                        cell->RefreshDownloadStatus();
                    },
                    [self](int32_t) {
                        if (ItemDailyBonus* cell = self.Get()) {
                            cell->downloadingStatus = DYNAMICLOADING_STATUS::COMPLETE_ERROR;
                            cell->RefreshDownloadStatus();
                        }
                    },
                    false);
            }
        }
        SetText(num, std::to_string(row.num));
    }
    SetText(day, KUtil::FormatComposite(KUtil::GetString("DAY {0}", false), {std::to_string(row.day)}));
    ConfigDailyBonus* table = Table();
    // The day is kept within one byte, so 255 is followed by 0. A missing row or a day of 0 ends
    // the chain, which is what stops the recursion.
    const DailyBonusConfig* next = table ? table->GetConfigByDay((row.day + 1) % 256) : nullptr;
    if (!next || next->day == 0)
        return;
    auto source = engine::Template::Load(kCellTemplate);
    engine::Transform* parent = transform()->parent();
    engine::GameObject* go = source ? engine::Instantiate(source, parent) : nullptr;
    ItemDailyBonus* cell = go ? go->GetComponent<ItemDailyBonus>() : nullptr;
    if (!cell)
        return;
    // Each cell sits lPan to the right of the one before it, so the third cell is two steps from
    // the first.
    go->transform()->localPosition(transform()->localPosition() + engine::Vector3(lPan, 0.0f, 0.0f));
    go->transform()->localScale(engine::Vector3::one());
    go->name("ItemDailyBonus" + std::to_string(next->day));
    cell->Init(*next, screen);
}

void ItemDailyBonus::SizeIcon()
{
    engine::UISprite* sprite = icon.Get();
    if (!sprite || !config)
        return;
    sprite->MakePixelPerfect();
    // A gun, a skin or a glove is drawn in the shop's size; in the day's cell it is fitted, its
    // shape kept, to the room between the cell's edges and its two labels. The other gifts are
    // drawn at their own size.
    if (config->type < 20000 || sprite->width() <= 0 || sprite->height() <= 0)
        return;
    // The smaller ratio wins, so both sides fit. In a room of 100 by 80, a sprite of 200 by 100
    // gives 0.5 and 0.8; 0.5 is used and the result is 100 by 50. The ratio is computed before
    // either side changes, and the size test above rules out a division by zero.
    const float scale = std::min(kBigGiftWidth / static_cast<float>(sprite->width()),
                                 kBigGiftHeight / static_cast<float>(sprite->height()));
    sprite->width(static_cast<int>(static_cast<float>(sprite->width()) * scale));
    sprite->height(static_cast<int>(static_cast<float>(sprite->height()) * scale));
}

bool ItemDailyBonus::CanSkipNonComsumableReward(int32_t& type, int32_t& value) const
{
    // Returns true when the player already owns the gift. The two outputs may be filled even when
    // the result is false, so a caller should use them only after true; -1 in both means that no
    // replacement was found.
    type = -1;
    value = -1;
    if (!config || config->type <= 9999)
        return false;
    int kind = 0, item = 0, skin = 0;
    KUtil::ConvertNumberToRewardDetail(config->type, kind, item, skin);
    if (kind != 200 && kind != 300)
        return false;
    const ConfigConvertToConsumableItem* convert = ConfigManager::instance().configConvertToConsumableItem();
    auto replacement = [&](const std::string& pic, int32_t index) {
        if (const ConvertConsumableRecord* row = convert ? convert->GetRecordByPicName(pic, index) : nullptr) {
            type = row->type;
            value = row->type == 1 ? row->goldPrice : (row->type == 0 ? row->cashPrice : 1);
        }
    };
    if (kind == 300) {
        // Gloves are matched by the row's icon name here, whereas GiveGift finds them by the id
        // decoded from the type.
        replacement(config->icon, 0);
        return OwnsGlove(config->icon);
    }
    const KSystem* system = KSystem::instance();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const std::string* pic = weapons ? weapons->GetPicNameFromID(item) : nullptr;
    if (!system || !pic)
        return false;
    replacement(*pic, skin);
    const bool hasGun = system->userData.inventory.count(item) != 0;
    // Skin 0 stands for the gun itself, so owning the gun is enough. For any other skin both the
    // gun and that skin must be owned; a skin enabled without its gun still counts as a gift worth
    // giving.
    if (skin == 0)
        return hasGun;
    auto skins = system->userData.gunSkinData.find(*pic);
    return hasGun && skins != system->userData.gunSkinData.end() && skins->second.IsEnable(skin);
}

void ItemDailyBonus::Refresh(int32_t index)
{
    // The mark is hidden by turning it 90 degrees about the vertical axis, which puts it edge-on
    // to the view, rather than by deactivating it. Only the cell whose day equals the given index
    // shows it.
    if (engine::GameObject* mark = goGot.Get())
        mark->transform()->localEulerAngles(config && config->day == index ? engine::Vector3::zero()
                                                                           : engine::Vector3(0.0f, 90.0f, 0.0f));
}

void ItemDailyBonus::RefreshDownloadStatus()
{
    SetActive(waitingObj, downloadingStatus == DYNAMICLOADING_STATUS::WAITING);
    SetActive(errorObj, downloadingStatus == DYNAMICLOADING_STATUS::COMPLETE_ERROR);
}

bool ItemDailyBonus::GiveGiftAtDay(int32_t index)
{
    // The result says that this was the cell for the day, not that something was paid, and it lets
    // the caller stop searching.
    if (!config || config->day != index)
        return false;
    GiveGift();
    return true;
}

std::string ItemDailyBonus::GetBoostItemsName(int32_t type)
{
    static constexpr const char* kNames[] = {"NoLimitBullet", "NeverReload", "IncreaseDamage50", "IncreaseFireSpeed30",
                                             "DoubleGold",    "DoubleXP",    "DoubleFatalRate",  "NeverRepair"};
    // Types 10 to 17 map to names 0 to 7, so 14 gives "DoubleGold". The order of the names has to
    // follow the boost index, since GiveGift passes the same type minus 10 to AddBoostItems.
    if (type >= 10 && type <= 17)
        return kNames[type - 10];
    return "unknown";
}

void ItemDailyBonus::GiveGift()
{
    KSystem* system = KSystem::instance();
    if (!system || !config)
        return;
    const DailyBonusConfig& row = *config;
    // Types up to 9999 are plain codes with the amount in num. Larger ones pack a kind, an item
    // and a skin into one number and are decoded further down.
    if (row.type <= 9999) {
        switch (row.type) {
        case 0:
            PayCash(row.num);
            LoginReward("CASH", row.num);
            break;
        case 1:
            PayGold(row.num);
            LoginReward("GOLD", row.num);
            break;
        case 20:
            UpdateGrenades(*system, row.num, true);
            ItemGain("Grenades", row.num);
            LoginReward("GRENADE", row.num);
            break;
        case 21:
            UpdateAidKit(*system, row.num, true);
            ItemGain("AidKit", row.num);
            LoginReward("AIDKIT", row.num);
            break;
        case 400:
            AddSkinPart(*system, GUNID_CROSSBOW_HARDCODE, 0, row.num, false);
            break;
        default:
            if (row.type >= 10 && row.type <= 17) {
                AddBoostItems(*system, row.type - 10, row.num, true);
                LoginReward(GetBoostItemsName(row.type), row.num);
            }
            ItemGain(GetBoostItemsName(row.type), row.num);
            break;
        }
        return;
    }
    // A replacement set by Init comes first and ends the method, so an owned gun or glove is
    // turned into money and not unlocked again. A type of -1 means that there is none.
    if (customConsumableItemType != -1 && customConsumableItemValue >= 1) {
        if (customConsumableItemType == 1) {
            PayGold(customConsumableItemValue);
            LoginReward("GOLD", customConsumableItemValue);
        } else if (customConsumableItemType == 0) {
            PayCash(customConsumableItemValue);
            LoginReward("CASH", customConsumableItemValue);
        }
        return;
    }
    int kind = 0, item = 0, skin = 0;
    KUtil::ConvertNumberToRewardDetail(row.type, kind, item, skin);
    if (kind == 300) {
        const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
        const HandSkinRecord* glove = gloves ? gloves->GetIDSkinRecords(item) : nullptr;
        if (!glove)
            return;
        UnlockGlove(*system, glove->picName);
        Congratulation(KUtil::FormatComposite(KUtil::GetString(5323), {KUtil::GetString(glove->nameID)}));
    } else if (kind == 200) {
        ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const std::string* pic = weapons ? weapons->GetPicNameFromID(item) : nullptr;
        if (!pic)
            return;
        UnlockGunByEvent(*system, *pic, skin);
        // The button runs after this method has returned, so its callback keeps its own copy of
        // the gun's id.
        const int32_t gun = item;
        if (KMessageBox* box = KMessageBox::instance())
            box->ShowCustom(
                KMessageType::GetReward, "CONGRATULATION!",
                KUtil::FormatComposite(KUtil::GetString(5323),
                                       {KUtil::GetString(GunSkinManager::GetNameID(item, skin))}),
                [gun] {
                    ControlShop::Open(gun);
                    KMessageBox::HideExisting();
                },
                [] { KMessageBox::HideExisting(); }, "WEAPON SHOP", "OK");
    }
}

// ---------------------------------------------------------------- the screen

DailyBonusGui::DailyBonusGui()
{
    RegisterMessage<DailyBonusGui>("BtnAcceptClick", &DailyBonusGui::BtnAcceptClick);
    RegisterMessage<DailyBonusGui>("BtnBackClick", &DailyBonusGui::BtnBackClick);
}

void DailyBonusGui::Init()
{
    ConfigDailyBonus* table = Table();
    // ShowMe divides by this count and hides the screen while it is 0, as it is without a table.
    countGift = table ? table->GetTotalGift() : 0;
    if (const DailyBonusConfig* first = table ? table->GetConfigByDay(1) : nullptr)
        if (ItemDailyBonus* cell = item1.Get())
            cell->Init(*first, this);
}

void DailyBonusGui::ShowMe(engine::DateTime serverDate)
{
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    const int32_t today = KUtil::GetNumberOfDayFromMilestoneFMaster(serverDate);
    isGiveGift = false;
    // -1 means that the date gave no day number. Without a day, a profile or a gift table nothing
    // is offered, and the profile stays as it is.
    if (!system || today == -1 || countGift <= 0) {
        if (gui)
            if (DailyBonusGuiController* controller = DailyBonusGuiController::Get())
                gui->HideController(controller, {});
        return;
    }
    UserData& u = system->userData;
    int32_t first = u.dayFirstGetGift;
    int32_t last = u.countLastDayGift;
    // A date at or before the last gift's day is that same day: moving the clock back pays nothing
    // again and changes nothing.
    if (last != 0 && today <= last) {
        if (gui)
            if (DailyBonusGuiController* controller = DailyBonusGuiController::Get())
                gui->HideController(controller, {});
        return;
    }
    if (today < first)
        first = today;
    if (first == 0) {
        first = today;
        // NewDayResets reads this flag, so that tasks already drawn for a new player are not drawn
        // again.
        system->isFirstDailyQuest = true;
    }
    if (last == 0 || today == last + 1) {
        isGiveGift = true;
        last = today;
    } else if (today > last + 1) {
        // Days were missed: the sequence resumes where it stopped.
        isGiveGift = true;
        // Moving the first day forward by the days missed keeps the place in the sequence. With
        // first 100, last 104 and today 108, three days were missed, so first becomes 103; the
        // distance is 5 and the gift is number 6, the same as if the player had come on day 105.
        first += today - last - 1;
        last = today;
    }
    // The profile is not touched yet. If the screen is closed without accepting, these values are
    // dropped and the same gift can be offered again.
    pendingFirstGetGift = first;
    pendingLastDayGift = last;
    if (ControlMap2D* map = Map())
        map->isOpenningDailyPack = true;
    const int32_t a = std::abs(last - first);
    // The remainder makes the sequence start over: with 30 gifts, a distance of 29 gives gift 30
    // and a distance of 30 gives gift 1.
    curGiftIndex = a % countGift + 1;
    // The tracked day does not start over, so the same distance of 30 is reported as day 31.
    const int32_t giftDay = std::abs(today - first) + 1;
    TrackingManager::LogFirebase_ReceiveDailyGift(giftDay);
    AppsflyerEventTracking::TrackEventDailyGift(giftDay);
    for (const engine::Ref<ItemDailyBonus>& ref : listItem)
        if (ItemDailyBonus* cell = ref.Get())
            cell->Refresh(curGiftIndex);
    // Activated before AutoAdjustToRightLoginDay, which starts its routine only on an active
    // object.
    gameObject()->SetActive(true);
    SetActive(goDialogInfo, true);
    SetActive(goDialogOk, false);
    NewDayResets(today);
    AutoAdjustToRightLoginDay();
    UpdateShowStatusOfAllItems();
}

void DailyBonusGui::NewDayResets(int32_t today)
{
    KSystem* system = KSystem::instance();
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // A gift day is the new day of the other subsystems once: a gift offered again (closed without
    // accepting) on the same day resets nothing a second time.
    if (!system || store.GetInt(kNewDayKey, 0) >= today)
        return;
    // The stored day is compared with "at least", so an earlier date, as after a clock change,
    // resets nothing either.
    store.SetInt(kNewDayKey, today);
    UserData& u = system->userData;
    if (EventStatics::Form == 4) {
        if (LazyEventController::isValidEventTimeAndDownloadDone()) {
            // Not when the map's first show already offered and paid this day's reward.
            if (ControlMap2D* map = Map(); map && DialogLoginReward::DailyRewardDue())
                map->CallOpenLoginRewardDialog();
        } else {
            u.hadGetLoginReward = false;
        }
    }
    // The tasks of a day already drawn on this day (at the map's first show) stay: a second draw
    // would throw away the progress made since.
    if (!(system->isFirstDailyQuest && !u.dailyQuestData.empty()) && !DailyQuestManager::DrawnOn(today))
        if (DailyQuestManager* daily = system->dailyQuestManager.Get())
            daily->Init(true);
    // Unlike the daily tasks above, the event tasks are set up with a reset each time this point
    // is reached.
    EventQuestManager::Init(true);
    if (EventServerWindow::isMonkeyEventValid && !u.crossbowminieventdata.empty())
        EventGunTrial::MonkeyEventResetDaily();
    system->SetFreeSpinInNewDay(false);
    system->SetFreeVideoWatched(0);
    if (AdsManager* ads = AdsManager::Existing())
        ads->ReSetNewDay();
    u.RemainTimeOfPlayEndless = 1;
    RefreshEndlessWaveReward(*system);
    if (ControlMap2D* map = Map())
        if (engine::GameObject* menu = map->mainMenu.Get())
            menu->SetActive(false);
    ResetTimeChallengeForLogger(*system);
    system->isGameResourceChanged = true;
    system->SaveGameLocal();
    store.Save();
}

void DailyBonusGui::HideMe()
{
    // Undoes what opening did to the map: the open flag is lowered, the main menu returns, and the
    // popup controller's current entry is popped.
    gameObject()->SetActive(false);
    if (ControlMap2D* map = Map()) {
        map->isOpenningDailyPack = false;
        if (engine::GameObject* menu = map->mainMenu.Get())
            menu->SetActive(true);
    }
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
}

void DailyBonusGui::BtnAcceptClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !isGiveGift)
        return;
    // The day is recorded together with its gift: one accept pays once.
    isGiveGift = false;
    // Stored before the gift is paid, because LoginReward computes its day from these two fields.
    // With the old values the event would report the previous day.
    system->userData.dayFirstGetGift = pendingFirstGetGift;
    system->userData.countLastDayGift = pendingLastDayGift;
    const ItemDailyBonus* paid = nullptr;
    for (const engine::Ref<ItemDailyBonus>& ref : listItem)
        if (ItemDailyBonus* cell = ref.Get(); cell && cell->GiveGiftAtDay(curGiftIndex)) {
            paid = cell;
            break;
        }
    bool filled = false;
    // Types up to 400 are confirmed in this screen's own dialog. Larger ones close the screen, and
    // an unlocked gun or glove is announced by the message box that GiveGift opens.
    if (paid && paid->config && paid->config->type <= 400) {
        filled = true;
        const DailyBonusConfig& row = *paid->config;
        // Money and items use different labels for the amount, so the unused one is emptied to
        // remove text left from an earlier gift.
        if (row.type == 0 || row.type == 1) {
            SetText(num2, "");
            SetText(num3, std::to_string(row.num));
        } else {
            SetText(num2, std::to_string(row.num));
            SetText(num3, "");
            ConfigBasicGamePack* packs = ConfigManager::instance().configBasicGamePack();
            // The pack is looked up by a single byte: types below 256 stay as they are, and 400
            // becomes 144.
            const PackConfig* pack = packs ? packs->GetConfigByTypeA(static_cast<uint8_t>(row.type % 256)) : nullptr;
            SetText(nameItemGot, pack && pack->idText != 0 ? KUtil::GetString(pack->idText) : "");
        }
        if (engine::UISprite* got = iconItemGot.Get())
            if (engine::UISprite* source = paid->icon.Get()) {
                // A sprite name has meaning only within its atlas, so both are copied; the dialog
                // then shows the cell's picture, including one that was downloaded.
                got->atlas(source->atlas());
                got->spriteName(source->spriteName());
            }
    }
    system->isGameResourceChanged = true;
    SaveGame(*system);
    if (filled) {
        SetActive(goDialogInfo, false);
        SetActive(goDialogOk, true);
    } else if (GuiManager* gui = GuiManager::Existing()) {
        if (DailyBonusGuiController* controller = DailyBonusGuiController::Get())
            gui->HideController(controller, {});
    }
}

void DailyBonusGui::BtnBackClick()
{
    // Going back stores nothing: the pending days never reach the profile, so the gift is still
    // due.
    if (ControlMap2D* map = Map())
        map->isOpenningDailyPack = false;
    if (GuiManager* gui = GuiManager::Existing())
        if (DailyBonusGuiController* controller = DailyBonusGuiController::Get())
            gui->HideController(controller, {});
}

std::pair<float, float> DailyBonusGui::GetPositionOfLoginGift(int32_t d, int32_t n)
{
    // Returns the panel's x and the clip offset's x. The two move in opposite directions by the
    // same amount, so the window stays in place while the row slides under it. The first three
    // days share one fixed position.
    if (d < 4)
        return {30.0f, 54.0f};
    // The last two days share the end of the row. The value b equals a for day n - 2, and the
    // position lies 50 further on: with 30 days, day 28 gives -2943 and 3028, while days 29 and 30
    // give -2993 and 3078.
    if (d > n - 2) {
        const float b = 117.0f * static_cast<float>(n) - 702.0f;
        return {-135.0f - b - 50.0f, b + 270.0f};
    }
    // In between, each day moves the row by 117: day 4 gives -135 and 220, day 5 gives -252 and
    // 337.
    const float a = 117.0f * static_cast<float>(d) - 468.0f;
    return {-135.0f - a, a + 220.0f};
}

void DailyBonusGui::AutoAdjustToRightLoginDay()
{
    const auto [panelX, clipX] = GetPositionOfLoginGift(curGiftIndex, countGift);
    if (engine::UIScrollView* view = scrollView.Get()) {
        // The view goes back to its start first; the real position is set by the routine at the
        // end of the frame, so a scroll change made during this frame does not override it.
        view->ResetPosition();
        if (engine::UIProgressBar* bar = view->horizontalScrollBar.Get())
            bar->value(0.0f);
    }
    if (gameObject()->activeInHierarchy())
        StartRoutine(AdjustAtEndOfFrame(panelX, clipX));
}

engine::Routine DailyBonusGui::AdjustAtEndOfFrame(float panelX, float clipX)
{
    co_await engine::EndOfFrame{};
    // Fetched again after the wait, since the view may be gone by then.
    engine::UIScrollView* view = scrollView.Get();
    if (!view)
        co_return;
    // The transform and the clip offset have to change together: moving only the first would carry
    // the visible window away with the row. The scroll bars are updated last, from the final
    // position.
    engine::Vector3 place = view->transform()->localPosition();
    place.x = panelX;
    view->transform()->localPosition(place);
    if (auto* panel = view->gameObject()->GetComponent<engine::UIPanel>()) {
        engine::Vector2 offset = panel->clipOffset();
        offset.x = clipX;
        panel->clipOffset(offset);
    }
    view->UpdateScrollbars();
}

void DailyBonusGui::UpdateShowStatusOfAllItems()
{
    for (const engine::Ref<ItemDailyBonus>& ref : listItem)
        if (ItemDailyBonus* cell = ref.Get())
            cell->RefreshDownloadStatus();
}

// ---------------------------------------------------------------- controller

DailyBonusGuiController* DailyBonusGuiController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    // Looks in three places: the reference kept by the GUI manager, then a controller already in
    // the scene, and finally a new object that survives scene loads. Whatever is found is
    // remembered, so later calls end here.
    if (DailyBonusGuiController* controller = gui->dailyBonusGuiController.Get())
        return controller;
    DailyBonusGuiController* controller = engine::FindObjectOfType<DailyBonusGuiController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("DailyBonusGuiController");
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<DailyBonusGuiController>();
        controller->autoDeactiveOnLoadMap = false;
    }
    gui->dailyBonusGuiController = engine::Ref<DailyBonusGuiController>(controller);
    return controller;
}

engine::GameObject* DailyBonusGuiController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    dailyBonusGui = go->GetComponentInChildren<DailyBonusGui>(true);
    if (DailyBonusGui* view = dailyBonusGui.Get())
        view->Init();
    // The screen starts at zero scale and inactive. Show restores the scale, so a screen activated
    // by other means would still be invisible.
    go->transform()->localScale(engine::Vector3::zero());
    go->SetActive(false);
    return GuiController::Init();
}

void DailyBonusGuiController::Show(const GuiParams& params)
{
    // Until the server-time step sets the date, the clock of the progress trackers gives it.
    RealDateTime = QuestClock::Now();
    IsConnectingSV = RealDateTime != engine::DateTime::MinValue();
    // Remembered so that NewDayOnReturn does not ask again for a day this screen was already shown
    // for.
    DayGetRealTime = KUtil::GetNumberOfDayFromMilestoneFMaster(RealDateTime);
    TimeCheckServerTime = static_cast<int32_t>(engine::Time::realtimeSinceStartup());
    if (engine::GameObject* go = guiObject.Get()) {
        go->transform()->localScale(engine::Vector3::one());
        go->transform()->localPosition(engine::Vector3::zero());
    }
    if (DailyBonusGui* view = dailyBonusGui.Get())
        view->ShowMe(RealDateTime);
    ProcessGetGoldFacebook();
    GuiController::Show(params);
}

void DailyBonusGuiController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
    if (DailyBonusGui* view = dailyBonusGui.Get())
        view->HideMe();
}

void DailyBonusGuiController::Reset(const GuiParams& params)
{
    DayGetRealTime = 0;
    IsConnectingSV = false;
    GuiController::Reset(params);
}

void DailyBonusGuiController::OnAppPause(bool paused)
{
    const KSystem* system = KSystem::instance();
    // Only a return to the app counts, and only on the map with this controller active, since a
    // routine needs an active object.
    if (!paused && system && Map() && system->gameCurState() == GameState::GAME_STATE_MAP &&
        gameObject()->activeInHierarchy())
        StartRoutine(NewDayOnReturn());
}

engine::Routine DailyBonusGuiController::NewDayOnReturn()
{
    // The server's answer usually comes within a few frames; without one the clock goes on as it is.
    constexpr double kAnswerWaitSeconds = 15.0;
    const double back = engine::Time::realtimeSinceStartupAsDouble();
    // The wait ends when no server time was ever received, when an answer newer than the return
    // has come, or after 15 seconds. The moment of return is captured by value and stays fixed
    // during the wait.
    co_await engine::WaitUntil([back] {
        return !ServerConfigManager::HaveServerTime || ServerConfigManager::fTimeFromGetServerTime >= back ||
               engine::Time::realtimeSinceStartupAsDouble() - back > kAnswerWaitSeconds;
    });
    KSystem* system = KSystem::instance();
    ControlMap2D* map = Map();
    // Checked again because the player may have left the map while the routine was waiting.
    if (!system || !map || system->gameCurState() != GameState::GAME_STATE_MAP)
        co_return;
    // The gift's own rule: a day after the last gift's (none paid yet: any day with a date).
    const int32_t today = QuestClock::Today();
    const int32_t last = system->userData.countLastDayGift;
    // Stops without a valid day, when the day's gift is already paid, when the screen was already
    // shown for that day, or when an earlier return already asked. After a return on day 105 has
    // opened the dialog, another one on day 105 ends here.
    if (today <= 0 || today <= last || today <= DayGetRealTime || today <= dayAskedOnReturn_)
        co_return;
    dayAskedOnReturn_ = today;
    if (DailyQuestManager* daily = system->dailyQuestManager.Get())
        daily->CheckNewDay();
    map->CallDailyBonusOpenDialog();
}

void DailyBonusGuiController::ProcessGetGoldFacebook()
{
    KSystem* system = KSystem::instance();
    const int32_t d = KUtil::GetNumberOfDayFromMilestoneFMaster(RealDateTime);
    if (!system || d <= 0)
        return;
    // The first known day is only recorded. A later day also clears the invitation reward and the
    // number of people invited, while the same or an earlier day changes neither.
    if (system->dayGetFreeFB() == 0) {
        system->dayGetFreeFB(d);
    } else if (system->dayGetFreeFB() < d) {
        system->dayGetFreeFB(d);
        system->isReceiveGoldInvited(false);
        system->numPeopleInvited(0);
    }
    system->ShowIconFacebookAndGoogle();
}
