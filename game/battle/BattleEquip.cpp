#include "game/battle/BattleEquip.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "game/battle/BattleData.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(EquippedBoostControl, "EquippedBoostControl",
                      engine::Field("battleEquip", &EquippedBoostControl::battleEquip));
SP_REGISTER_COMPONENT(BoostHint, "BoostHint", engine::Field("Name", &BoostHint::Name),
                      engine::Field("Hint", &BoostHint::Hint));
SP_REGISTER_COMPONENT(BoostItemID, "BoostItemID");
SP_REGISTER_COMPONENT(
    BattleEquip, "BattleEquip", engine::Field("posShowGun1", &BattleEquip::posShowGun1),
    engine::Field("posShowGun2", &BattleEquip::posShowGun2), engine::Field("namelbGun1", &BattleEquip::namelbGun1),
    engine::Field("namelbGun2", &BattleEquip::namelbGun2), engine::Field("bulletlbNum1", &BattleEquip::bulletlbNum1),
    engine::Field("bulletlbNum2", &BattleEquip::bulletlbNum2),
    engine::Field("countStar1Add", &BattleEquip::countStar1Add),
    engine::Field("countStar2Add", &BattleEquip::countStar2Add), engine::Field("txtX1", &BattleEquip::txtX1),
    engine::Field("txtX2", &BattleEquip::txtX2), engine::Field("goStarD1", &BattleEquip::goStarD1),
    engine::Field("goStarD2", &BattleEquip::goStarD2), engine::Field("arrStarA1", &BattleEquip::arrStarA1),
    engine::Field("arrStarA2", &BattleEquip::arrStarA2), engine::Field("numlbGre", &BattleEquip::numlbGre),
    engine::Field("numlbAid", &BattleEquip::numlbAid), engine::Field("numlbArmorLevel", &BattleEquip::numlbArmorLevel),
    engine::Field("numlbArmorHP", &BattleEquip::numlbArmorHP), engine::Field("goArmorLock", &BattleEquip::goArmorLock),
    engine::Field("lbUnlockAmmor", &BattleEquip::lbUnlockAmmor),
    engine::Field("arrEBoostCtrl", &BattleEquip::arrEBoostCtrl),
    engine::Field("arrIBoostCtrl", &BattleEquip::arrIBoostCtrl),
    engine::Field("countEBoost", &BattleEquip::countEBoost), engine::Field("countIBoost", &BattleEquip::countIBoost),
    engine::Field("lbNameBoost", &BattleEquip::lbNameBoost),
    engine::Field("lbDetailBoost", &BattleEquip::lbDetailBoost),
    engine::Field("battleWarning", &BattleEquip::battleWarning), engine::Field("hintDialog", &BattleEquip::hintDialog),
    engine::Field("waitingObj", &BattleEquip::waitingObj), engine::Field("errorObj", &BattleEquip::errorObj),
    engine::Field("controlGloveSkin", &BattleEquip::controlGloveSkin),
    engine::Field("posShowItem", &BattleEquip::posShowItem));

namespace {

// Counters of the entry bookkeeping.
constexpr int32_t kQuestUseBoostCount = 47;
constexpr int32_t kDailyUseBoostDamage = 31, kDailyUseBoostFirerate = 32, kDailyUseBoostX2Money = 33,
                  kDailyUseBoostX2Critical = 34, kDailyRecommend = 10, kDailyEnterBattleWithSomeBullets = 8,
                  kDailySensitive = 15;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* o = go.Get())
        o->SetActive(active);
}

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// Edge-on (hidden in place) or face-on.
void Turn(engine::GameObject* go, bool faceOn)
{
    if (go)
        go->transform()->localRotation(engine::Quaternion::Euler(0.0f, faceOn ? 0.0f : 90.0f, 0.0f));
}

int32_t Count(const std::map<int32_t, int32_t>& map, BoostItems boost)
{
    auto it = map.find(static_cast<int32_t>(boost));
    return it == map.end() ? 0 : it->second;
}

bool Owns(const KSystem& system, BoostItems boost)
{
    return Count(system.userData.inventoryBoostItem, boost) > 0;
}

bool HasTrialPlays(const KSystem& system, BoostItems boost)
{
    return BattleEquip::IsTrialCapable(boost) && Count(system.userData.inventoryBoostItemTimeOfPlay, boost) > 0;
}

float PowerOf(const UpgradeWeaponRecord* record)
{
    ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return record && table ? table->GetWeaponPower(*record) : 0.0f;
}

} // namespace

// --- the boost cells

void EquippedBoostControl::Init()
{
    Turn(gameObject(), boostItem != BoostItems::None);
}

void EquippedBoostControl::SetBoost(BoostItems boost)
{
    boostItem = boost;
    Turn(gameObject(), boost != BoostItems::None);
}

void EquippedBoostControl::OnClick()
{
    if (BattleEquip* owner = battleEquip.Get())
        owner->UpdateBoost(this);
}

void BoostHint::OnFirstFrame()
{
    if (engine::UILabel* name = Name.Get()) {
        std::string text = name->text();
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        name->text(text);
    }
    if (engine::UILabel* hint = Hint.Get()) {
        std::string text = hint->text();
        for (size_t i = 1; i < text.size(); ++i)
            text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        hint->text(text);
    }
}

// --- the screen

int32_t BattleEquip::GetIdItemByBoostID(BoostItems boost)
{
    const int32_t b = static_cast<int32_t>(boost);
    return b >= 0 && b < 8 ? b + 10 : 0;
}

BattleEquip* BattleEquip::Find()
{
    return engine::FindObjectOfType<BattleEquip>(true);
}

void BattleEquip::Init()
{
    KSystem* system = KSystem::instance();
    subs_.list.clear();
    if (system) {
        subs_.list.push_back(system->AidKitCountChange.Subscribe([this] { AidKitCountChange(); }));
        subs_.list.push_back(system->GrenadesCountChange.Subscribe([this] { GrenadesCountChange(); }));
        subs_.list.push_back(system->InventoryBoostItemChange.Subscribe([this] { InventoryBoostItemChange(); }));
        subs_.list.push_back(system->EquipedItemsChange.Subscribe([this] { EquipedItemsChange(); }));
        subs_.list.push_back(system->AmmoChange.Subscribe([this] { EquipedItemsChange(); }));
        subs_.list.push_back(system->InventoryChange.Subscribe([this] { EquipedItemsChange(); }));
        subs_.list.push_back(system->ArmorItemChange.Subscribe([this] { ArmorItemChange(); }));
    }
    if (LoadingManager* loading = LoadingManager::instance())
        subs_.list.push_back(loading->LoadingSceneStart.Subscribe([this] { LoadingSceneStart(); }));
    for (int32_t i = 0; i < countEBoost && static_cast<size_t>(i) < arrEBoostCtrl.size(); ++i)
        if (EquippedBoostControl* cell = arrEBoostCtrl[static_cast<size_t>(i)].Get()) {
            cell->battleEquip = this;
            cell->Init();
        }
    gameObject()->SetActive(false);
    SetActive(controlGloveSkin, false);
    SetActive(errorObj, false);
    SetActive(waitingObj, false);
    ClearBoosts();
}

void BattleEquip::ShowMe()
{
    KSystem* system = KSystem::instance();
    if (system)
        system->boostUsedInBattle.clear();
    gameObject()->SetActive(true);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    RefreshShow();
    SetActive(hintDialog, false);
    if (EnterBattleWarning* warning = battleWarning.Get())
        warning->Hide();
    Text(lbNameBoost, "Choose your boost(s)");
    Text(lbDetailBoost, "");
    SetActive(errorObj, false);
    SetActive(waitingObj, false);
    SetActive(posShowItem, true);
    SetActive(controlGloveSkin, false);
}

void BattleEquip::RefreshShow()
{
    Text(lbUnlockAmmor, "Unlock at Rank " + std::to_string(DataPlayerDefault::Default_LevelGetArmor));
    // Owned or trial-capable boosts with plays left are equipped at once.
    if (KSystem* system = KSystem::instance()) {
        for (int32_t b = 0; b < 8; ++b) {
            const auto boost = static_cast<BoostItems>(b);
            if (IsTrialCapable(boost) && (Owns(*system, boost) || HasTrialPlays(*system, boost)) &&
                !system->curBoostItemUsed[static_cast<size_t>(b)]) {
                system->curBoostItemUsed[static_cast<size_t>(b)] = true;
                UpdateBoost(boost);
            }
        }
    }
    EquipedItemsChange();
    AidKitCountChange();
    GrenadesCountChange();
    ArmorItemChange();
    InventoryBoostItemChange();
    UpdateHandSkinBoost();
}

void BattleEquip::EquipedItemsChange()
{
    KSystem* system = KSystem::instance();
    if (!system || system->curSceneID != SceneID::Map)
        return;
    ConfigWeapon* guns = ConfigManager::instance().configItem();
    struct Slot
    {
        engine::Ref<engine::GameObject>& container;
        engine::Ref<engine::UILabel>& name;
        engine::Ref<engine::UILabel>& bullets;
        std::vector<engine::Ref<engine::GameObject>>& stars;
        engine::Ref<engine::GameObject>& starBack;
        engine::Ref<engine::UILabel>& number;
        engine::Ref<engine::UILabel>& x;
    };
    Slot slots[2] = {{posShowGun1, namelbGun1, bulletlbNum1, arrStarA1, goStarD1, countStar1Add, txtX1},
                     {posShowGun2, namelbGun2, bulletlbNum2, arrStarA2, goStarD2, countStar2Add, txtX2}};
    const int32_t indexes[2] = {DataPlayerDefault::Default_SlotEqui1, DataPlayerDefault::Default_SlotEqui2};
    for (int s = 0; s < 2; ++s) {
        Slot& slot = slots[s];
        if (engine::GameObject* c = slot.container.Get())
            c->transform()->localScale(engine::Vector3{0.0f, 0.0f, 0.0f});
        Text(slot.number, "");
        Text(slot.x, "");
        const UpgradeWeaponRecord* level = system->GetCurEquipedGun(indexes[s]);
        const ItemConfig* gun = level && guns ? guns->GetConfigByID(level->idItem) : nullptr;
        if (!level || !gun)
            continue;
        if (engine::GameObject* c = slot.container.Get())
            c->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        Text(slot.name, KUtil::GetString(gun->idName));
        const int32_t b = system->GetCurBulletGun(level->idItem);
        const int32_t clip = gun->maxCLIP;
        if (engine::UILabel* label = slot.bullets.Get()) {
            label->text(b < clip ? std::to_string(b) + "/0" : std::to_string(clip) + "/" + std::to_string(b - clip));
            label->color(b != 0 ? engine::Color::white() : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        }
        const int32_t stars = level->level;
        int32_t shown = stars;
        if (stars > 3) {
            Text(slot.number, std::to_string(stars));
            Text(slot.x, "X");
            shown = 1;
            Turn(slot.starBack.Get(), false);
        } else {
            Turn(slot.starBack.Get(), true);
        }
        for (size_t i = 0; i < slot.stars.size(); ++i)
            Turn(slot.stars[i].Get(), static_cast<int32_t>(i) < shown);
    }
}

void BattleEquip::AidKitCountChange()
{
    if (KSystem* system = KSystem::instance())
        Text(numlbAid, std::to_string(system->aidKitCount()));
}

void BattleEquip::GrenadesCountChange()
{
    if (KSystem* system = KSystem::instance())
        Text(numlbGre, std::to_string(system->grenadesCount()));
}

void BattleEquip::ArmorItemChange()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    auto it = system->userData.armor.find(system->userData.curArmor);
    if (it == system->userData.armor.end()) {
        SetActive(goArmorLock, true);
        Text(numlbArmorLevel, "0");
        Text(numlbArmorHP, "0");
        SetActive(promoUpgrade, false);
        return;
    }
    SetActive(goArmorLock, false);
    Text(numlbArmorLevel, "LV." + std::to_string(it->second.level));
    Text(numlbArmorHP, std::to_string(it->second.durability));
    SetActive(promoUpgrade, it->second.level == 10);
}

void BattleEquip::InventoryBoostItemChange()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    for (size_t i = 0; i < arrEBoostCtrl.size(); ++i)
        if (EquippedBoostControl* cell = arrEBoostCtrl[i].Get())
            cell->SetBoost(system->curBoostItemUsed[i % 8] ? cell->boostItem : BoostItems::None);
}

void BattleEquip::UpdateHandSkinBoost() {}

void BattleEquip::LoadingSceneStart()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (system->curSceneID != SceneID::Map)
        Close();
    else
        ClearBoosts();
}

void BattleEquip::UpdateBoost(BoostItems boost)
{
    KSystem* system = KSystem::instance();
    if (!system || boost == BoostItems::None)
        return;
    curInvtBoostControl = boost;
    if (Owns(*system, boost) || HasTrialPlays(*system, boost)) {
        BoostEquip();
    } else if (const auto& bank = GameplayNeighbours::instance().openBank) {
        bank(GetIdItemByBoostID(boost), boost == BoostItems::NeverReload ? 0 : 4);
    }
    Text(lbNameBoost, KSystem::GetBoostName(boost));
    Text(lbDetailBoost, "");
}

void BattleEquip::UpdateBoost(EquippedBoostControl* cell)
{
    KSystem* system = KSystem::instance();
    if (!system || !cell || cell->boostItem == BoostItems::None)
        return;
    const BoostItems boost = cell->boostItem;
    const auto b = static_cast<size_t>(boost);
    system->curBoostItemUsed[b] = false;
    if (IsTrialCapable(boost)) {
        if (!Owns(*system, boost)) {
            auto& used = system->boostUsedInBattle;
            auto it = std::find(used.begin(), used.end(), static_cast<int32_t>(boost));
            if (it != used.end())
                used.erase(it);
            system->AddBoostItemTrial(boost, 1, true);
        }
    } else {
        system->AddBoostItems(boost, 1, true);
    }
    Text(lbNameBoost, "");
    Text(lbDetailBoost, "");
    cell->SetBoost(BoostItems::None);
}

EquippedBoostControl* BattleEquip::GetCellCanEquipBoost(BoostItems boost)
{
    KSystem* system = KSystem::instance();
    if (!system || (!Owns(*system, boost) && !HasTrialPlays(*system, boost)))
        return nullptr;
    const size_t live = std::min(arrEBoostCtrl.size(), static_cast<size_t>(std::max(countEBoost, 0)));
    for (size_t i = live; i-- > 0;)
        if (EquippedBoostControl* cell = arrEBoostCtrl[i].Get(); cell && cell->boostItem == boost)
            return nullptr;
    for (size_t i = 0; i < live; ++i) {
        EquippedBoostControl* cell = arrEBoostCtrl[i].Get();
        if (!cell || cell->boostItem != BoostItems::None)
            continue;
        // The inventory cell of the same index holds the boost.
        BoostItems inventory = static_cast<BoostItems>(i);
        if (i < arrIBoostCtrl.size())
            if (engine::GameObject* go = arrIBoostCtrl[i].Get())
                if (BoostItemID* tag = go->GetComponent<BoostItemID>())
                    inventory = tag->ItemID;
        if (inventory == boost)
            return cell;
    }
    return nullptr;
}

void BattleEquip::BoostEquip()
{
    KSystem* system = KSystem::instance();
    const BoostItems boost = curInvtBoostControl;
    EquippedBoostControl* cell = GetCellCanEquipBoost(boost);
    if (!system || !cell)
        return;
    if (system->SubBoostItems(boost, 1)) {
        system->curBoostItemUsed[static_cast<size_t>(boost)] = true;
        cell->SetBoost(boost);
    }
}

void BattleEquip::AutoUseBoost(int32_t bankItemId)
{
    KSystem* system = KSystem::instance();
    if (!system || curInvtBoostControl == BoostItems::None)
        return;
    if (GetIdItemByBoostID(curInvtBoostControl) == bankItemId && Owns(*system, curInvtBoostControl))
        UpdateBoost(curInvtBoostControl);
}

void BattleEquip::UnHighlightBoost(BoostItems boost)
{
    for (const engine::Ref<EquippedBoostControl>& ref : arrEBoostCtrl)
        if (EquippedBoostControl* cell = ref.Get(); cell && cell->boostItem == boost)
            cell->SetBoost(BoostItems::None);
}

void BattleEquip::ClearBoosts()
{
    KSystem* system = KSystem::instance();
    if (system) {
        system->useNeverRepair = system->curBoostItemUsed[static_cast<size_t>(BoostItems::NeverRepair)];
        system->curBoostItemUsed.fill(false);
    }
    for (const engine::Ref<EquippedBoostControl>& ref : arrEBoostCtrl)
        if (EquippedBoostControl* cell = ref.Get())
            cell->SetBoost(BoostItems::None);
}

bool BattleEquip::HaveEnoughPowerForBattle(int32_t& bestgunid)
{
    KSystem* system = KSystem::instance();
    bestgunid = -1;
    if (!system)
        return false;
    const BattleConfig* battle = system->GetMainMissionBattleConfigById(system->GetCurMissionSelect().battleInfoID);
    if (!battle)
        if (ConfigBattle* table = ConfigManager::instance().configBattle())
            battle = table->GetConfigByID(system->GetCurMissionSelect().battleInfoID);
    ConfigUpgradeWeapon* upgrades = ConfigManager::instance().configUpgradeItem();
    const UpgradeWeaponRecord* suggested =
        battle && upgrades ? upgrades->GetConfigByIdLevel(battle->suggestGun, battle->suggestGunLevel) : nullptr;
    const float needed = PowerOf(suggested);
    float power1 = 0.0f;
    float power2 = 0.0f;
    if (const UpgradeWeaponRecord* gun1 = system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1)) {
        bestgunid = gun1->idItem;
        power1 = PowerOf(gun1);
    }
    if (const UpgradeWeaponRecord* gun2 = system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui2)) {
        power2 = PowerOf(gun2);
        if (power1 < power2)
            bestgunid = gun2->idItem;
    }
    return needed <= power1 || needed <= power2;
}

void BattleEquip::OnPlayClick()
{
    KSystem* system = KSystem::instance();
    const GameplayNeighbours& hooks = GameplayNeighbours::instance();
    const bool autoPlay = hooks.autoPlayDrivesMission && hooks.autoPlayDrivesMission();
    if (system && system->missiontype == MissionType::Normal && !autoPlay) {
        int32_t gun = -1;
        if (!HaveEnoughPowerForBattle(gun)) {
            if (EnterBattleWarning* warning = battleWarning.Get())
                warning->Show(gun);
            return;
        }
    }
    if (hooks.isEventBundleDownloading && hooks.isEventBundleDownloading()) {
        if (EnterBattleWarning* warning = battleWarning.Get())
            warning->ShowWarningDownload();
        return;
    }
    EnterBattle();
}

void BattleEquip::EnterBattle()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    StartBattleNotification* notice = engine::FindObjectOfType<StartBattleNotification>(true);
    if (notice)
        notice->ShowMe();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (system->missiontype == MissionType::Endless) {
        const engine::DateTime now = engine::Clock::Now();
        const double days = static_cast<double>(now.Ticks() - system->battleEndlessLasttime) / 864000000000.0;
        if (system->battleEndlessPlayedPerDay < 1 || days > 1.0)
            system->battleEndlessPlayedPerDay = 1;
        else
            ++system->battleEndlessPlayedPerDay;
        store.SetInt("PlayEndlessPerDayCounter", system->battleEndlessPlayedPerDay);
        system->battleEndlessLasttime = now.Ticks();
        store.SetString("LasttimePlayEndless", std::to_string(now.Ticks()));
        BattleData::Track("EndlessStart", std::to_string(system->battleEndlessPlayedPerDay));
        system->endlessRebornPerMatchCounter = 1;
        system->IncreaseTrackingTotalEndlessPlayedCounter(1);
    }
    if (system->missiontype == MissionType::Normal)
        system->IncreaseTrackingTotalMainMissionPlayedCounter(1);
    for (int32_t b = 0; b < 8; ++b) {
        if (!system->curBoostItemUsed[static_cast<size_t>(b)])
            continue;
        BattleData::QuestCounter("UseBoostCount", b, 1);
        BattleData::Track("BoostEquipped", std::to_string(b));
        switch (static_cast<BoostItems>(b)) {
        case BoostItems::IncreaseDamage50:
            BattleData::DailyQuestCounter(kDailyUseBoostDamage);
            break;
        case BoostItems::IncreaseFireSpeed30:
            BattleData::DailyQuestCounter(kDailyUseBoostFirerate);
            break;
        case BoostItems::DoubleGold:
            BattleData::DailyQuestCounter(kDailyUseBoostX2Money);
            break;
        case BoostItems::DoubleFatalRate:
            BattleData::DailyQuestCounter(kDailyUseBoostX2Critical);
            break;
        default:
            break;
        }
    }
    (void)kQuestUseBoostCount;
    const UpgradeWeaponRecord* gun1 = system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1);
    const UpgradeWeaponRecord* gun2 = system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui2);
    if (gun1 && gun2) {
        const auto& suggested = GameplayNeighbours::instance().dailySuggestedGun;
        const int32_t gun = suggested ? suggested() : -1;
        if (gun1->idItem == gun || gun2->idItem == gun)
            BattleData::DailyQuestCounter(kDailyRecommend);
        if (system->GetCurBulletGun(gun1->idItem) == 1 || system->GetCurBulletGun(gun2->idItem) == 1)
            BattleData::DailyQuestCounter(kDailyEnterBattleWithSomeBullets);
    }
    const float range = system->maxSensitivity - system->minSensitivity;
    if (range > 0.0f) {
        const float slider = (system->userData.sensitivity - system->minSensitivity) / range;
        if (slider == 0.0f || slider == 1.0f)
            BattleData::DailyQuestCounter(kDailySensitive);
    }
    system->isHoldPauseButton = false;
    BattleData::Track("BattleStart", "");
    system->isPlayedFirstBattle = true;
}

void BattleEquip::OnCloseClick()
{
    if (engine::GameObject* glove = controlGloveSkin.Get(); glove && glove->activeSelf()) {
        ShowGloveSkin(false);
        return;
    }
    KSystem* system = KSystem::instance();
    if (system) {
        for (size_t b = 0; b < 8; ++b) {
            if (!system->curBoostItemUsed[b])
                continue;
            for (const engine::Ref<EquippedBoostControl>& ref : arrEBoostCtrl)
                if (EquippedBoostControl* cell = ref.Get(); cell && cell->boostItem == static_cast<BoostItems>(b))
                    UpdateBoost(cell);
            system->curBoostItemUsed[b] = false;
        }
        system->CallInventoryBoostItemChange();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    gameObject()->SetActive(false);
}

void BattleEquip::Close()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    gameObject()->SetActive(false);
}

void BattleEquip::OnUpgradeClick() {}
void BattleEquip::OnRepairClick() {}

void BattleEquip::OnChangeGunClick()
{
    if (const auto& shop = GameplayNeighbours::instance().openShopAtGun)
        shop(-1);
}

void BattleEquip::OnChangeGun1Click()
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* gun = system ? system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
    if (const auto& shop = GameplayNeighbours::instance().openShopAtGun)
        shop(gun ? gun->idItem : -1);
}

void BattleEquip::OnChangeGun2Click()
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* gun = system ? system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui2) : nullptr;
    if (const auto& shop = GameplayNeighbours::instance().openShopAtGun)
        shop(gun ? gun->idItem : -1);
}

void BattleEquip::OnHintClick()
{
    if (engine::GameObject* hint = hintDialog.Get())
        hint->SetActive(!hint->activeSelf());
}

void BattleEquip::OnBuyGreClick()
{
    if (const auto& bank = GameplayNeighbours::instance().openBank)
        bank(20, 3);
}

void BattleEquip::OnBuyAidClick()
{
    if (const auto& bank = GameplayNeighbours::instance().openBank)
        bank(21, 3);
}

void BattleEquip::OnHandClick()
{
    ShowGloveSkin(true);
}

void BattleEquip::OnSwitchGunClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    auto& slots = system->userData.equipedItems;
    auto first = slots.find(DataPlayerDefault::Default_SlotEqui1);
    auto second = slots.find(DataPlayerDefault::Default_SlotEqui2);
    if (first != slots.end() && second != slots.end()) {
        std::swap(first->second, second->second);
        system->EquipedItemsChange.Invoke();
    }
}

void BattleEquip::OnBuySkin1Click()
{
    OnChangeGun1Click();
}

void BattleEquip::OnBuySkin2Click()
{
    OnChangeGun2Click();
}

void BattleEquip::ShowEff() {}

bool BattleEquip::IsHandSkin() const
{
    KSystem* system = KSystem::instance();
    return system && !system->userData.listHandSkin.empty();
}

void BattleEquip::ShowGloveSkin(bool show)
{
    SetActive(posShowItem, !show);
    SetActive(controlGloveSkin, show);
}

BattleEquip::BattleEquip()
{
    RegisterMessage<BattleEquip>("OnPlayClick", &BattleEquip::OnPlayClick);
    RegisterMessage<BattleEquip>("OnCloseClick", &BattleEquip::OnCloseClick);
    RegisterMessage<BattleEquip>("OnUpgradeClick", &BattleEquip::OnUpgradeClick);
    RegisterMessage<BattleEquip>("OnRepairClick", &BattleEquip::OnRepairClick);
    RegisterMessage<BattleEquip>("OnChangeGunClick", &BattleEquip::OnChangeGunClick);
    RegisterMessage<BattleEquip>("OnChangeGun1Click", &BattleEquip::OnChangeGun1Click);
    RegisterMessage<BattleEquip>("OnChangeGun2Click", &BattleEquip::OnChangeGun2Click);
    RegisterMessage<BattleEquip>("OnHintClick", &BattleEquip::OnHintClick);
    RegisterMessage<BattleEquip>("OnBuyGreClick", &BattleEquip::OnBuyGreClick);
    RegisterMessage<BattleEquip>("OnBuyAidClick", &BattleEquip::OnBuyAidClick);
    RegisterMessage<BattleEquip>("OnHandClick", &BattleEquip::OnHandClick);
    RegisterMessage<BattleEquip>("OnSwitchGunClick", &BattleEquip::OnSwitchGunClick);
    RegisterMessage<BattleEquip>("OnBuySkin1Click", &BattleEquip::OnBuySkin1Click);
    RegisterMessage<BattleEquip>("OnBuySkin2Click", &BattleEquip::OnBuySkin2Click);
    RegisterMessage<BattleEquip>("ShowEff", &BattleEquip::ShowEff);
}

EquippedBoostControl::EquippedBoostControl()
{
    RegisterMessage<EquippedBoostControl>("OnClick", &EquippedBoostControl::OnClick);
}
