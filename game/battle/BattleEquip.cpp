/*
 * Runs the screen where the player checks guns, armor, consumables and boosts before a mission and
 * then starts it. Init must run first: it ties the redraw methods to KSystem's change events and
 * hides the screen, which ShowMe later opens and redraws through RefreshShow. Picking a boost
 * leads through UpdateBoost to BoostEquip, which takes one from the stock, sets its flag in
 * KSystem::curBoostItemUsed and lights a cell; clicking that cell undoes this. OnPlayClick makes
 * its checks and hands over to EnterBattle, which counts the flagged boosts. OnCloseClick gives
 * marked boosts back, while Close and ClearBoosts refund nothing.
 */
#include "game/battle/BattleEquip.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Atlas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/battle/BattleData.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/InventoryBoostControl.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/GunWear.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/AutoPlay.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/PriceType.h"

SP_REGISTER_COMPONENT(EquippedBoostControl, "EquippedBoostControl",
                      engine::Field("battleEquip", &EquippedBoostControl::battleEquip));
SP_REGISTER_COMPONENT(BoostHint, "BoostHint", engine::Field("Name", &BoostHint::Name),
                      engine::Field("Hint", &BoostHint::Hint));
SP_REGISTER_COMPONENT(BoostItemID, "BoostItemID", engine::Field("ItemID", &BoostItemID::ItemID));
// posShowItem and PosShowItem are two separate fields whose names differ only in the first letter.
// The first is swapped with the glove panel, the second is resized by AutoScale34, so the exact
// case matters when binding them.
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
    engine::Field("posShowItem", &BattleEquip::posShowItem), engine::Field("iconGun1", &BattleEquip::iconGun1),
    engine::Field("iconGun2", &BattleEquip::iconGun2), engine::Field("overHeat1", &BattleEquip::overHeat1),
    engine::Field("overHeat2", &BattleEquip::overHeat2), engine::Field("btnBuySkin1", &BattleEquip::btnBuySkin1),
    engine::Field("btnBuySkin2", &BattleEquip::btnBuySkin2), engine::Field("iconGre", &BattleEquip::iconGre),
    engine::Field("iconAid", &BattleEquip::iconAid), engine::Field("btnArmorRepair", &BattleEquip::btnArmorRepair),
    engine::Field("lbUpgradeAmmorPrice", &BattleEquip::lbUpgradeAmmorPrice),
    engine::Field("lbRepairAmmorPrice", &BattleEquip::lbRepairAmmorPrice),
    engine::Field("iconMoneyUpgrade", &BattleEquip::iconMoneyUpgrade),
    engine::Field("spIconArmor", &BattleEquip::spIconArmor), engine::Field("promoUpgrade", &BattleEquip::promoUpgrade),
    engine::Field("iconHand", &BattleEquip::iconHand),
    engine::Field("bigInventoryBtnExit", &BattleEquip::bigInventoryBtnExit),
    engine::Field("PosShowItem", &BattleEquip::PosShowItem), engine::Field("bi_Skin_Name", &BattleEquip::bi_Skin_Name),
    engine::Field("bi_Skin_Hint", &BattleEquip::bi_Skin_Hint),
    engine::Field("bi_Skin_Detail", &BattleEquip::bi_Skin_Detail),
    engine::Field("bi_Skin_Arrow_Left", &BattleEquip::bi_Skin_Arrow_Left),
    engine::Field("bi_Skin_Arrow_Right", &BattleEquip::bi_Skin_Arrow_Right),
    engine::Field("bi_Skin_Button_Use", &BattleEquip::bi_Skin_Button_Use),
    engine::Field("bi_Skin_Button_Get", &BattleEquip::bi_Skin_Button_Get));

namespace {

// A reference that yields no object is skipped, so callers can pass widgets that a layout leaves
// unlinked.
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
    // Only the rotation changes: at 90 degrees around Y a flat widget is seen from its edge, while
    // the object keeps its active state and its place in the layout.
    if (go)
        go->transform()->localRotation(engine::Quaternion::Euler(0.0f, faceOn ? 0.0f : 90.0f, 0.0f));
}

// A boost without an entry counts as 0, and the lookup adds no entry to the player's data.
int32_t Count(const std::map<int32_t, int32_t>& map, BoostItems boost)
{
    auto it = map.find(static_cast<int32_t>(boost));
    return it == map.end() ? 0 : it->second;
}

// Looks at the stock alone; plays left on a trial are counted apart, in HasTrialPlays.
bool Owns(const KSystem& system, BoostItems boost)
{
    return Count(system.userData.inventoryBoostItem, boost) > 0;
}

bool HasTrialPlays(const KSystem& system, BoostItems boost)
{
    // Both conditions are needed: plays recorded for a boost that is not trial-capable give no
    // right to use it.
    return BattleEquip::IsTrialCapable(boost) && Count(system.userData.inventoryBoostItemTimeOfPlay, boost) > 0;
}

// The skin a gun shows (0: its own look).
int32_t CurrentSkin(const KSystem& system, const std::string& picName)
{
    auto it = system.userData.gunSkinData.find(picName);
    return it == system.userData.gunSkinData.end() ? 0 : it->second.CurrentIndex;
}

// A consumable's count, with its picture greyed out when none is left.
void ShowConsumable(const engine::Ref<engine::UILabel>& label, const engine::Ref<engine::UISprite>& icon, int32_t count,
                    const std::string& picture)
{
    // The bank screen's colours of an empty count and of a held item (colorEmpty, colorHaveBoost).
    static const engine::Color kColorEmpty(0.6f, 0.6f, 0.6f, 1.0f);
    static const engine::Color kColorHaveBoost(1.0f, 1.0f, 1.0f, 1.0f);
    const std::string text = std::to_string(count);
    // Only an exact zero gives the grey look. With "ItemAID" a count of 0 shows "ItemAID_disable"
    // and a count of 3 shows "ItemAID", so the atlas needs both pictures.
    const bool empty = text == "0";
    if (engine::UILabel* l = label.Get()) {
        l->text(text);
        l->color(empty ? kColorEmpty : kColorHaveBoost);
    }
    if (engine::UISprite* sprite = icon.Get())
        sprite->spriteName(empty ? picture + "_disable" : picture);
}

// The translated hint of a boost from the player's hint table; empty without one.
std::string BoostHintText(BoostItems boost)
{
    const auto& hints = PlayerController::BoostHints();
    auto it = hints.find(boost);
    return it == hints.end() ? std::string() : KUtil::GetString(it->second, false);
}

// A missing record or table gives a power of 0. HaveEnoughPowerForBattle leans on this: a mission
// without a known suggested gun then needs 0 and lets the player through.
float PowerOf(const UpgradeWeaponRecord* record)
{
    ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return record && table ? table->GetWeaponPower(*record) : 0.0f;
}

} // namespace

// --- the boost cells

void EquippedBoostControl::Init()
{
    // Keeps the boost the cell already holds and only brings its look into line with it.
    Turn(gameObject(), boostItem != BoostItems::None);
}

// Stores the boost and turns the cell together. Writing boostItem directly would leave the picture
// showing the old state. Neither the stock nor the used flags change here; that is the caller's
// work.
void EquippedBoostControl::SetBoost(BoostItems boost)
{
    boostItem = boost;
    Turn(gameObject(), boost != BoostItems::None);
}

void EquippedBoostControl::OnClick()
{
    // The overload that takes a cell is the one that unequips, so clicking a lit cell returns its
    // boost and clicking an empty one does nothing.
    if (BattleEquip* owner = battleEquip.Get())
        owner->UpdateBoost(this);
}

void BoostHint::OnFirstFrame()
{
    if (engine::UILabel* name = Name.Get()) {
        std::string text = name->text();
        // The lambda takes an unsigned char because toupper has undefined behaviour for negative
        // values, which bytes outside ASCII can have as plain char. The change is made byte by
        // byte, so it is meant for single-byte letters.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        name->text(text);
    }
    if (engine::UILabel* hint = Hint.Get()) {
        std::string text = hint->text();
        // Starts at the second byte, so the first keeps its case: "DOUBLE GOLD" becomes "Double
        // gold". An empty text has size 0 and the loop does not run.
        for (size_t i = 1; i < text.size(); ++i)
            text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        hint->text(text);
    }
}

// --- the screen

int32_t BattleEquip::GetIdItemByBoostID(BoostItems boost)
{
    const int32_t b = static_cast<int32_t>(boost);
    // The eight boosts map to the ids 10 to 17, so boost 3 gives 13; a value outside 0 to 7 gives
    // 0. The same ids name the item in the pack table and in the bank, and AutoUseBoost compares
    // them with what was bought.
    return b >= 0 && b < 8 ? b + 10 : 0;
}

std::string BattleEquip::GetNameByBoostID(BoostItems boost)
{
    const ConfigBasicGamePack* packs = ConfigManager::instance().configBasicGamePack();
    // The pack row supplies the display name. Without the table or a matching row the result is an
    // empty string, which simply blanks the label.
    const PackConfig* row = packs ? packs->GetConfigByTypeA(GetIdItemByBoostID(boost)) : nullptr;
    return row ? KUtil::GetString(row->idText) : std::string();
}

std::string BattleEquip::SkinSpriteName(const std::string& picName, int32_t skinIndex)
{
    // Index 2 of "Gun" gives "Gun_2"; 0 or a negative index gives the plain picture name, the
    // gun's own look.
    return skinIndex > 0 ? picName + "_" + std::to_string(skinIndex) : picName;
}

// Searches all linked cells, not just the first countIBoost of them, and returns null when none
// holds the boost.
InventoryBoostControl* BattleEquip::InventoryCell(BoostItems boost) const
{
    for (const engine::Ref<InventoryBoostControl>& ref : arrIBoostCtrl)
        if (InventoryBoostControl* cell = ref.Get(); cell && cell->boostItem == boost)
            return cell;
    return nullptr;
}

// Prefers the notice linked from the map that Init stored and searches the scene only when that
// link is absent. The result can still be null, which EnterBattle handles by switching state
// itself.
StartBattleNotification* BattleEquip::StartNotice() const
{
    if (ControlMap2D* map = bigmap.Get())
        if (StartBattleNotification* notice = map->startBattleNotification.Get())
            return notice;
    return engine::FindObjectOfType<StartBattleNotification>(true);
}

BattleEquip* BattleEquip::Find()
{
    return engine::FindObjectOfType<BattleEquip>(true);
}

void BattleEquip::Open()
{
    GuiManager* gui = GuiManager::Existing();
    // The screen is asked for by its lazy slot, so it may be loaded at this moment. If there is no
    // GuiManager or the load fails, the player stays where they are and only a warning is logged.
    if (BattleEquip* equip = gui ? gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip) : nullptr)
        equip->ShowMe();
    else
        engine::Log::Warning("The equip screen does not load; the mission cannot start");
}

void BattleEquip::Init()
{
    if (GuiManager* gui = GuiManager::Existing())
        bigmap = gui->bigMap;
    KSystem* system = KSystem::instance();
    // Emptied before subscribing, so running Init again does not pile up a second set of entries.
    subs_.list.clear();
    if (system) {
        AddCallback(system->AidKitCountChange, [this] { AidKitCountChange(); });
        AddCallback(system->GrenadesCountChange, [this] { GrenadesCountChange(); });
        AddCallback(system->InventoryBoostItemChange, [this] { InventoryBoostItemChange(); });
        AddCallback(system->EquipedItemsChange, [this] { EquipedItemsChange(); });
        // Ammo and inventory changes redraw the gun slots as well, because those show each gun's
        // bullets and level.
        AddCallback(system->AmmoChange, [this] { EquipedItemsChange(); });
        AddCallback(system->InventoryChange, [this] { EquipedItemsChange(); });
        AddCallback(system->ArmorItemChange, [this] { ArmorItemChange(); });
    }
    if (LoadingManager* loading = LoadingManager::instance())
        AddCallback(loading->LoadingSceneStart, [this] { LoadingSceneStart(); });
    // The loop ends at the smaller of the configured count and the array size, so a count set too
    // high cannot read past the end. Linked cells beyond the count get no owner here.
    for (int32_t i = 0; i < countIBoost && static_cast<size_t>(i) < arrIBoostCtrl.size(); ++i)
        if (InventoryBoostControl* cell = arrIBoostCtrl[static_cast<size_t>(i)].Get()) {
            // The owner is set before the cell's own Init, so it is already in place when that
            // runs.
            cell->battleEquip = this;
            cell->Init();
        }
    for (int32_t i = 0; i < countEBoost && static_cast<size_t>(i) < arrEBoostCtrl.size(); ++i)
        if (EquippedBoostControl* cell = arrEBoostCtrl[static_cast<size_t>(i)].Get()) {
            cell->battleEquip = this;
            cell->Init();
        }
    // The screen stays hidden after the wiring until ShowMe activates it.
    gameObject()->SetActive(false);
    SetActive(controlGloveSkin, false);
    SetActive(errorObj, false);
    SetActive(waitingObj, false);
    ClearBoosts();
}

void BattleEquip::AutoScaleIphoneX()
{
    // The shift is relative to the current position, so this must run once per layout: a second
    // call would leave the button 100 units away from its starting place instead of 50.
    if (engine::GameObject* exit = bigInventoryBtnExit.Get())
        exit->transform()->localPosition(exit->transform()->localPosition() + engine::Vector3{50.0f, 0.0f, 0.0f});
}

void BattleEquip::AutoScale34()
{
    if (engine::GameObject* exit = bigInventoryBtnExit.Get())
        ManualScale::SetUpButton(exit->transform(), 0.8f, 29.0f, 281.0f);
    if (engine::GameObject* items = PosShowItem.Get()) {
        items->transform()->localScale(engine::Vector3{0.82f, 0.82f, 0.82f});
        // The panel's pop as the screen opens ends at that size, not at the 16:9 one.
        for (engine::TweenScale* pop : items->GetComponents<engine::TweenScale>()) {
            // Both ends are multiplied in place, so this too must run only once; a second run
            // would bring them to 0.82 * 0.82 = 0.6724 of their first values.
            pop->from = pop->from * 0.82f;
            pop->to = pop->to * 0.82f;
        }
    }
    // Only x is replaced, with a fixed value; y and z stay as the layout has them.
    const std::pair<engine::Ref<engine::GameObject>*, float> pieces[] = {
        {&bi_Skin_Name, -390.0f},       {&bi_Skin_Hint, 390.0f},        {&bi_Skin_Detail, -390.0f},
        {&bi_Skin_Arrow_Left, -330.0f}, {&bi_Skin_Arrow_Right, 330.0f}, {&bi_Skin_Button_Use, 305.0f},
        {&bi_Skin_Button_Get, 305.0f}};
    for (const auto& [piece, x] : pieces)
        if (engine::GameObject* go = piece->Get()) {
            engine::Vector3 at = go->transform()->localPosition();
            at.x = x;
            go->transform()->localPosition(at);
        }
}

void BattleEquip::ShowMe()
{
    KSystem* system = KSystem::instance();
    // Cleared before RefreshShow, which may equip boosts for this opening and so start a new list.
    if (system)
        system->boostUsedInBattle.clear();
    // Activated ahead of RefreshShow because the gun slots send SetData to the wear objects, and
    // messages reach active objects only.
    gameObject()->SetActive(true);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    RefreshShow();
    SetActive(hintDialog, false);
    if (EnterBattleWarning* warning = battleWarning.Get())
        warning->Hide();
    // Written after RefreshShow on purpose: equipping a boost there fills these two labels with
    // that boost's name and hint, and the prompt has to replace them.
    Text(lbNameBoost, "Choose your boost(s)");
    Text(lbDetailBoost, "");
    // Restarts the tweens of every group on each opening, whereas ShowEff replays only two groups.
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    SetActive(errorObj, false);
    SetActive(waitingObj, false);
    SetActive(posShowItem, true);
    SetActive(controlGloveSkin, false);
}

void BattleEquip::RefreshShow()
{
    Text(lbUnlockAmmor, KUtil::FormatComposite(KUtil::GetString("Unlock at Rank {0}", false),
                                               {std::to_string(DataPlayerDefault::Default_LevelGetArmor)}));
    // Owned or trial-capable boosts with plays left are equipped at once, each by its cell.
    bool cellsChecked = false;
    for (const engine::Ref<InventoryBoostControl>& ref : arrIBoostCtrl)
        if (InventoryBoostControl* cell = ref.Get()) {
            cell->CheckIfUsedAsDefault();
            cellsChecked = true;
        }
    // With no inventory cell linked, the screen equips trial-capable boosts itself. A boost
    // already flagged is skipped, so refreshing again does not equip it twice. The flag is set
    // before UpdateBoost, which then takes the boost and lights its cell if one is free.
    if (KSystem* system = KSystem::instance(); system && !cellsChecked) {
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
    // Comes after the equip step above, because it blanks equipped cells whose flag is off and
    // would otherwise work from the state before it.
    InventoryBoostItemChange();
    UpdateHandSkinBoost();
}

void BattleEquip::EquipedItemsChange()
{
    // Outside the map scene the call is ignored, even when an event fires; the slots catch up when
    // the screen is next opened on the map.
    KSystem* system = KSystem::instance();
    if (!system || system->curSceneID != SceneID::Map)
        return;
    ConfigWeapon* guns = ConfigManager::instance().configItem();
    // Holds references to one gun's widgets, so that a single loop body serves both slots. It
    // lives only during this call and owns nothing.
    struct Slot
    {
        engine::Ref<engine::GameObject>& container;
        engine::Ref<engine::UILabel>& name;
        engine::Ref<engine::UILabel>& bullets;
        std::vector<engine::Ref<engine::GameObject>>& stars;
        engine::Ref<engine::GameObject>& starBack;
        engine::Ref<engine::UILabel>& number;
        engine::Ref<engine::UILabel>& x;
        engine::Ref<engine::UISprite>& icon;
        engine::Ref<engine::GameObject>& buySkin;
    };
    Slot slots[2] = {
        {posShowGun1, namelbGun1, bulletlbNum1, arrStarA1, goStarD1, countStar1Add, txtX1, iconGun1, btnBuySkin1},
        {posShowGun2, namelbGun2, bulletlbNum2, arrStarA2, goStarD2, countStar2Add, txtX2, iconGun2, btnBuySkin2}};
    const int32_t indexes[2] = {DataPlayerDefault::Default_SlotEqui1, DataPlayerDefault::Default_SlotEqui2};
    for (int s = 0; s < 2; ++s) {
        Slot& slot = slots[s];
        // The slot is first shrunk to nothing and its star text blanked. If no gun is equipped, or
        // its id is not in the weapon table, the loop moves on and the slot stays invisible.
        if (engine::GameObject* c = slot.container.Get())
            c->transform()->localScale(engine::Vector3{0.0f, 0.0f, 0.0f});
        Text(slot.number, "");
        Text(slot.x, "");
        // Two records are needed: this one gives the item id and the upgrade level, and the weapon
        // table gives name, picture and clip size.
        const UpgradeWeaponRecord* level = GetCurEquipedGun(*system, indexes[s]);
        const ItemConfig* gun = level && guns ? guns->GetConfigByID(level->idItem) : nullptr;
        if (!level || !gun)
            continue;
        if (engine::GameObject* c = slot.container.Get())
            c->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        const int32_t skin = CurrentSkin(*system, gun->picName);
        if (engine::UISprite* icon = slot.icon.Get()) {
            const std::string sprite = SkinSpriteName(gun->picName, skin);
            icon->spriteName(sprite);
            if (KUtil::CheckAtlatHaveSprite(*icon, false)) {
                icon->MakePixelPerfect();
            } else {
                // A skin picture not shipped comes from the content server; until it arrives the
                // slot keeps the picture it had.
                engine::Ref<engine::UISprite> ref(icon);
                // The download may finish after the sprite is gone, so the callback holds a Ref
                // rather than a pointer and asks it again. It also checks the atlas once more,
                // since the sprite name may have changed in the meantime.
                RequestDownloadSkinFromCDN(
                    *system, sprite,
                    [ref] {
                        if (engine::UISprite* s = ref.Get(); s && KUtil::CheckAtlatHaveSprite(*s, false))
                            s->MakePixelPerfect();
                    },
                    nullptr);
            }
        }
        const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
        // -1 means there is no skin name, either because the gun wears no skin or because the
        // table is missing; the gun's own name is used then.
        const int32_t skinName = skin > 0 && skins ? skins->GetSkinNameResourceId(gun->picName, skin) : -1;
        Text(slot.name, KUtil::GetString(skinName > 0 ? skinName : gun->idName));
        const int32_t b = GetCurBulletGun(*system, level->idItem);
        const int32_t clip = gun->maxCLIP;
        if (engine::UILabel* label = slot.bullets.Get()) {
            // The total is split into loaded and spare bullets. With a clip of 30, a total of 100
            // reads "30/70", 30 reads "30/0" and 12 reads "12/0".
            label->text(b < clip ? std::to_string(b) + "/0" : std::to_string(clip) + "/" + std::to_string(b - clip));
            // Red marks a gun with no bullets at all; a partly filled clip stays white.
            label->color(b != 0 ? engine::Color::white() : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        }
        const int32_t stars = level->level;
        int32_t shown = stars;
        // Up to three stars are drawn one by one: level 2 turns the first two face-on and shows
        // the backing. Above that there is a single star with a number: level 5 shows "5", "X" and
        // one star, with the backing turned away.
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
        // The wear display is reached by message with the gun's item id, so this screen does not
        // depend on its type.
        if (engine::GameObject* wear = (s == 0 ? overHeat1 : overHeat2).Get())
            wear->SendMessage("SetData", engine::MessageArg(level->idItem), false);
        const ConfigWeaponSkin* table = ConfigManager::instance().configItemSkin();
        // The skin button appears only for a gun that has at least one row in the skin table.
        SetActive(slot.buySkin, table && !table->GetSkinRecords(gun->picName).empty());
    }
}

void BattleEquip::AidKitCountChange()
{
    if (KSystem* system = KSystem::instance())
        ShowConsumable(numlbAid, iconAid, system->aidKitCount(), "ItemAID");
}

void BattleEquip::GrenadesCountChange()
{
    if (KSystem* system = KSystem::instance())
        ShowConsumable(numlbGre, iconGre, system->grenadesCount(), "ItemGra");
}

void BattleEquip::ArmorItemChange()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    auto it = system->userData.armor.find(system->userData.curArmor);
    engine::UIButton* repair = btnArmorRepair.Get();
    // The current armor is not among the owned ones: the lock is shown, all numbers read 0 and
    // repair is switched off. Returning here keeps the code below from using an entry that does
    // not exist.
    if (it == system->userData.armor.end()) {
        if (engine::GameObject* lock = goArmorLock.Get()) {
            lock->SetActive(true);
            lock->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        }
        Text(numlbArmorLevel, "0");
        Text(numlbArmorHP, "0");
        Text(lbUpgradeAmmorPrice, "0");
        Text(lbRepairAmmorPrice, "0");
        if (repair)
            repair->isEnabled(false);
        SetActive(promoUpgrade, false);
        return;
    }
    // Undoes both halves of the locked look. The branch above restores both the active state and
    // the scale, so the two places have to be changed together.
    if (engine::GameObject* lock = goArmorLock.Get())
        lock->transform()->localScale(engine::Vector3{0.0f, 0.0f, 0.0f});
    SetActive(goArmorLock, false);
    Text(numlbArmorLevel, "LV." + std::to_string(it->second.level));
    PriceType priceType = PriceType::Unknown;
    // This call also fills priceType, which the icon below depends on, so it must come first. Any
    // type other than PriceTypeGame, Unknown included, shows the gold icon.
    Text(lbUpgradeAmmorPrice, std::to_string(GetCurArmorPriceUpgrade(*system, priceType)));
    if (engine::UISprite* money = iconMoneyUpgrade.Get()) {
        money->spriteName(priceType == PriceType::PriceTypeGame ? "Icon_Money0" : "Icon_Gold0");
        money->MakePixelPerfect();
        money->transform()->localScale(engine::Vector3{0.8f, 0.8f, 0.8f});
    }
    Text(lbRepairAmmorPrice, std::to_string(GetCurArmorPriceRepair(*system)));
    std::string hp;
    // Returns the colour and writes the label text into hp, which is empty until then.
    const engine::Color32 colour = GetColorArmor(*system, hp);
    // Converts byte channels to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
    const engine::Color tint(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
    if (engine::UISprite* armor = spIconArmor.Get())
        armor->color(tint);
    if (engine::UILabel* label = numlbArmorHP.Get()) {
        label->text(hp);
        // The label takes the armor's colour but a fixed alpha, so its opacity does not follow the
        // armor's state.
        label->color(engine::Color(tint.r, tint.g, tint.b, 0.78431374f));
    }
    const ConfigPlayerArmor* rows = ConfigManager::instance().configPlayerArmor();
    const ConfigPlayerArmorRecord* row = rows ? rows->GetConfigPlayerRecordByID(system->userData.curArmor) : nullptr;
    // Repair is offered only below full durability, and what counts as full depends on the armor's
    // level. Without a table row the maximum is unknown and the button stays off.
    if (repair)
        repair->isEnabled(row && it->second.durability < row->GetTotalArmor(it->second.level));
    if (engine::GameObject* hint = promoUpgrade.Get()) {
        // Shown at exactly level 10, not from 10 upward. Its tweens restart on each armor refresh
        // while that level holds.
        hint->SetActive(it->second.level == 10);
        if (it->second.level == 10)
            for (engine::UITweener* tween : hint->GetComponents<engine::UITweener>()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
    }
}

void BattleEquip::InventoryBoostItemChange()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The inventory cells redraw their counts, their infinity marks and their trials' time.
    const size_t cells = std::min(arrIBoostCtrl.size(), static_cast<size_t>(std::max(countIBoost, 0)));
    for (size_t i = 0; i < cells; ++i)
        if (InventoryBoostControl* cell = arrIBoostCtrl[i].Get())
            cell->ResetBoost();
    // Equipped cell i answers to flag i, and the modulo keeps the index inside the eight flags:
    // cell 8 would read flag 0. A flagged cell gets its own boost back, so this can blank a cell
    // but never light an empty one.
    for (size_t i = 0; i < arrEBoostCtrl.size(); ++i)
        if (EquippedBoostControl* cell = arrEBoostCtrl[i].Get())
            cell->SetBoost(system->curBoostItemUsed[i % 8] ? cell->boostItem : BoostItems::None);
}

void BattleEquip::UpdateHandSkinBoost()
{
    KSystem* system = KSystem::instance();
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = system && gloves ? gloves->GetIDSkinRecords(system->userData.curHandSkin) : nullptr;
    engine::UISprite* picture = iconHand.Get();
    // Without a glove row or a linked picture nothing is touched, and the old picture stays.
    if (!row || !picture)
        return;
    picture->spriteName(row->picName);
    // The former atlas is dropped together with the old name, so the check below does not start
    // from the previous glove's atlas.
    picture->atlas(std::shared_ptr<const engine::Atlas>());
    if (KUtil::CheckAtlasGloveHaveSprite(*picture)) {
        Fit(*picture, 0.3f);
        return;
    }
    // Offline, a glove picture can only come from a bundle already held.
    const std::string bundle = KUtil::AntiSpace(row->picName) + ".kxobj";
    // The error shows only when both ways are closed: a cached bundle can be used without a
    // network, and with a network the picture can be requested.
    if (!system->isNetworkAvailable() && !DownloadManager::Instance().IsBundleCached(bundle)) {
        SetActive(errorObj, true);
        SetActive(waitingObj, false);
        return;
    }
    // Raised before the request, so that a callback answering at once can take it down; raised
    // afterwards, it would stay up.
    SetActive(waitingObj, true);
    // The callbacks may run after the screen is gone, so they keep a Ref and check it before
    // touching any member.
    engine::Ref<BattleEquip> self(this);
    RequestDownloadSkinFromCDN(
        *system, row->picName,
        [self] {
            BattleEquip* screen = self.Get();
            if (!screen)
                return;
            SetActive(screen->waitingObj, false);
            if (engine::UISprite* s = screen->iconHand.Get(); s && KUtil::CheckAtlasGloveHaveSprite(*s))
                Fit(*s, 0.3f);
            // A success also clears an error left by an earlier attempt.
            SetActive(screen->errorObj, false);
        },
        [self](int32_t) {
            if (BattleEquip* screen = self.Get()) {
                SetActive(screen->waitingObj, false);
                SetActive(screen->errorObj, true);
            }
        });
}

// Takes the picture's own size first and then shrinks it through the transform, so a
// 200-pixel-wide picture at scale 0.3 is 60 wide before any parent scaling.
void BattleEquip::Fit(engine::UISprite& sprite, float scale)
{
    sprite.MakePixelPerfect();
    sprite.transform()->localScale(engine::Vector3{scale, scale, scale});
}

void BattleEquip::LoadingSceneStart()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // With the current scene at Map the flags and cells are reset. In other scenes the screen is
    // only hidden and the flags stay set, so the battle can still read them.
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
    // Remembered before ownership is checked: when the bank opens below, AutoUseBoost later uses
    // this value to equip the boost that was bought.
    curInvtBoostControl = boost;
    // A usable boost is equipped. Otherwise the bank opens on the matching item, on the Pack tab
    // for NeverReload and on Extra for the others. The name and hint are shown either way.
    if (Owns(*system, boost) || HasTrialPlays(*system, boost)) {
        BoostEquip();
    } else if (GuiPayment* bank = GuiPayment::Find()) {
        bank->ShowPayment(boost == BoostItems::NeverReload ? BankShopTab::Pack : BankShopTab::Extra,
                          {GetIdItemByBoostID(boost)});
    }
    Text(lbNameBoost, GetNameByBoostID(boost));
    Text(lbDetailBoost, BoostHintText(boost));
}

// Unequips a cell and gives back what BoostEquip took. A null or empty cell is ignored, so a
// second click on the same cell refunds nothing.
void BattleEquip::UpdateBoost(EquippedBoostControl* cell)
{
    KSystem* system = KSystem::instance();
    if (!system || !cell || cell->boostItem == BoostItems::None)
        return;
    // Copied because a redraw during the refund could reset the cell's boostItem to None while it
    // is still needed here.
    const BoostItems boost = cell->boostItem;
    const auto b = static_cast<size_t>(boost);
    // Cleared before the refund, so a redraw caused by it already sees the boost as unequipped.
    system->curBoostItemUsed[b] = false;
    // There are three cases. An owned trial-capable boost gives nothing back; one running on a
    // trial gets its play back and loses one entry in boostUsedInBattle; any other boost returns
    // one item to the stock.
    if (IsTrialCapable(boost)) {
        if (!Owns(*system, boost)) {
            auto& used = system->boostUsedInBattle;
            auto it = std::find(used.begin(), used.end(), static_cast<int32_t>(boost));
            if (it != used.end())
                used.erase(it);
            AddBoostItemTrial(*system, boost, 1, true);
        }
    } else {
        AddBoostItems(*system, boost, 1, true);
    }
    Text(lbNameBoost, "");
    Text(lbDetailBoost, "");
    cell->SetBoost(BoostItems::None);
}

// Returns the empty cell reserved for this boost, or null when the boost is not usable, is already
// equipped, or its cell is missing or taken.
EquippedBoostControl* BattleEquip::GetCellCanEquipBoost(BoostItems boost)
{
    KSystem* system = KSystem::instance();
    if (!system || (!Owns(*system, boost) && !HasTrialPlays(*system, boost)))
        return nullptr;
    const size_t live = std::min(arrEBoostCtrl.size(), static_cast<size_t>(std::max(countEBoost, 0)));
    // Testing and then decrementing lets an unsigned index count down to 0 without wrapping.
    // Finding the boost in any live cell ends the search, so it cannot be charged twice.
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
            if (InventoryBoostControl* cell = arrIBoostCtrl[i].Get())
                inventory = cell->boostItem;
        if (inventory == boost)
            return cell;
    }
    return nullptr;
}

// Works on curInvtBoostControl, which UpdateBoost sets just before calling.
void BattleEquip::BoostEquip()
{
    KSystem* system = KSystem::instance();
    const BoostItems boost = curInvtBoostControl;
    EquippedBoostControl* cell = GetCellCanEquipBoost(boost);
    if (!system || !cell)
        return;
    // The stock is charged first, and the flag and the cell change only if that succeeds, so a
    // refused charge leaves the boost unequipped.
    if (SubBoostItems(*system, boost, 1)) {
        system->curBoostItemUsed[static_cast<size_t>(boost)] = true;
        cell->SetBoost(boost);
    }
}

void BattleEquip::AutoUseBoost(int32_t bankItemId)
{
    KSystem* system = KSystem::instance();
    if (!system || curInvtBoostControl == BoostItems::None)
        return;
    // Equips only when the bought item is the one the player last picked here: with boost 2
    // picked, only item 12 passes. Ownership is checked too, so a purchase that has not reached
    // the stock does nothing.
    if (GetIdItemByBoostID(curInvtBoostControl) == bankItemId && Owns(*system, curInvtBoostControl)) {
        // Goes through the inventory cell when there is one, so the purchase takes the same path
        // as the player's own click.
        if (InventoryBoostControl* cell = InventoryCell(curInvtBoostControl))
            cell->InventoryClick();
        else
            UpdateBoost(curInvtBoostControl);
    }
}

// Changes the cells only. The boost's flag stays set and nothing returns to the stock; UpdateBoost
// with the cell is the call that does both.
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
        // Saved before the flags are wiped, since useNeverRepair could no longer be derived
        // afterwards. Calling this again with no flag set therefore turns useNeverRepair off.
        system->useNeverRepair = system->curBoostItemUsed[static_cast<size_t>(BoostItems::NeverRepair)];
        system->curBoostItemUsed.fill(false);
    }
    for (const engine::Ref<EquippedBoostControl>& ref : arrEBoostCtrl)
        if (EquippedBoostControl* cell = ref.Get())
            cell->SetBoost(BoostItems::None);
}

// Tells whether either equipped gun meets the power of the mission's suggested gun, and puts the
// id of the stronger one in bestgunid, or -1 when no gun is equipped.
bool BattleEquip::HaveEnoughPowerForBattle(int32_t& bestgunid)
{
    KSystem* system = KSystem::instance();
    bestgunid = -1;
    if (!system)
        return false;
    const BattleConfig* battle = GetMainMissionBattleConfigById(*system, GetCurMissionSelect(*system).battleInfoID);
    // The main mission's own battle data has priority; the general battle table is asked only when
    // that has no entry.
    if (!battle)
        if (ConfigBattle* table = ConfigManager::instance().configBattle())
            battle = table->GetConfigByID(GetCurMissionSelect(*system).battleInfoID);
    ConfigUpgradeWeapon* upgrades = ConfigManager::instance().configUpgradeItem();
    const UpgradeWeaponRecord* suggested =
        battle && upgrades ? upgrades->GetConfigByIdLevel(battle->suggestGun, battle->suggestGunLevel) : nullptr;
    const float needed = PowerOf(suggested);
    float power1 = 0.0f;
    float power2 = 0.0f;
    if (const UpgradeWeaponRecord* gun1 = GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui1)) {
        bestgunid = gun1->idItem;
        power1 = PowerOf(gun1);
    }
    if (const UpgradeWeaponRecord* gun2 = GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui2)) {
        power2 = PowerOf(gun2);
        // Only a strictly stronger second gun replaces the first, so on a tie the gun in slot 1 is
        // reported.
        if (power1 < power2)
            bestgunid = gun2->idItem;
    }
    // One gun is enough and the powers are not added up: a need of 120 is met by guns of 100 and
    // 130, but not by two of 100.
    return needed <= power1 || needed <= power2;
}

void BattleEquip::OnPlayClick()
{
    KSystem* system = KSystem::instance();
    const bool autoPlay = system && system->autoPlay()->isAutoProcessMission;
    // The power check applies to Normal missions played by hand; other mission types and auto play
    // skip it.
    if (system && system->missiontype == MissionType::Normal && !autoPlay) {
        int32_t gun = -1;
        if (!HaveEnoughPowerForBattle(gun)) {
            if (EnterBattleWarning* warning = battleWarning.Get())
                warning->Show(gun);
            // Stops here, so the player has to press play again after dealing with the warning.
            return;
        }
    }
    // Unlike the power check, this one covers every mission type and auto play too.
    if (system && DownloadManager::Instance().IsDownloadBundle(GetUrlEventBundle(*system))) {
        if (EnterBattleWarning* warning = battleWarning.Get())
            warning->ShowWarningDownload();
        return;
    }
    EnterBattle();
}

void BattleEquip::EnterBattle()
{
    KSystem* system = KSystem::instance();
    // Checked before anything is shown or counted, so a refused start leaves the counters and
    // quests untouched.
    if (!system || !CanStartSelectedBattle(*system))
        return;
    // The battle starts either through the notice or by a direct state change. The bookkeeping
    // below runs in both cases.
    if (StartBattleNotification* notice = StartNotice())
        notice->ShowMe();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (system->missiontype == MissionType::Endless) {
        const engine::DateTime now = engine::Clock::Now();
        // Ticks are 100 nanoseconds long, so 864000000000 of them make one day.
        const double days = static_cast<double>(now.Ticks() - system->battleEndlessLasttime) / 864000000000.0;
        // The limit is time since the last endless battle, not the calendar date. With a counter
        // of 3, playing 30 hours later gives 1.25 days and restarts at 1, while 6 hours later
        // gives 0.25 and moves on to 4.
        if (system->battleEndlessPlayedPerDay < 1 || days > 1.0)
            system->battleEndlessPlayedPerDay = 1;
        else
            ++system->battleEndlessPlayedPerDay;
        store.SetInt("PlayEndlessPerDayCounter", system->battleEndlessPlayedPerDay);
        system->battleEndlessLasttime = now.Ticks();
        // A present-day tick count is far beyond 32 bits, so it is stored as text.
        store.SetString("LasttimePlayEndless", std::to_string(now.Ticks()));
        // Asks what the player has in stock, not what is equipped for this battle.
        auto holds = [system](BoostItems boost) {
            const auto held = system->userData.inventoryBoostItem.find(static_cast<int32_t>(boost));
            return held != system->userData.inventoryBoostItem.end() && held->second > 0;
        };
        TrackingManager::LogFBStartMissionEndless(system->battleEndlessPlayedPerDay, holds(BoostItems::NeverReload),
                                                  holds(BoostItems::NoLimitBullet));
        system->endlessRebornPerMatchCounter = 1;
        IncreaseTrackingTotalEndlessPlayedCounter(*system, 1);
    }
    if (system->missiontype == MissionType::Normal)
        IncreaseTrackingTotalMainMissionPlayedCounter(*system, 1);
    // Each flagged boost feeds the general quest counter under its number and is reported to
    // tracking; four of them also count towards a daily quest of their own.
    for (int32_t b = 0; b < 8; ++b) {
        if (!system->curBoostItemUsed[static_cast<size_t>(b)])
            continue;
        BattleData::QuestCounter(QuestType::UseBoostCount, b, 1);
        TrackingManager::BoostItemEquiped(static_cast<BoostItems>(b));
        switch (static_cast<BoostItems>(b)) {
        case BoostItems::IncreaseDamage50:
            BattleData::DailyQuestCounter(DailyQuestType::UseBoostDamage);
            break;
        case BoostItems::IncreaseFireSpeed30:
            BattleData::DailyQuestCounter(DailyQuestType::UseBoostFirerate);
            break;
        case BoostItems::DoubleGold:
            BattleData::DailyQuestCounter(DailyQuestType::UseBoostX2Money);
            break;
        case BoostItems::DoubleFatalRate:
            BattleData::DailyQuestCounter(DailyQuestType::UseBoostX2Critical);
            break;
        default:
            break;
        }
    }
    const UpgradeWeaponRecord* gun1 = GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui1);
    const UpgradeWeaponRecord* gun2 = GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui2);
    // Both daily quests below need a gun in each slot. The second asks for exactly one bullet in
    // either gun, so an empty gun does not count.
    if (gun1 && gun2) {
        const int32_t gun = DailyQuestManager::SuggestGunID;
        if (gun1->idItem == gun || gun2->idItem == gun)
            BattleData::DailyQuestCounter(DailyQuestType::Recommend);
        if (GetCurBulletGun(*system, gun1->idItem) == 1 || GetCurBulletGun(*system, gun2->idItem) == 1)
            BattleData::DailyQuestCounter(DailyQuestType::EnterBattleWithSomeBullets);
    }
    const float range = system->maxSensitivity - system->minSensitivity;
    // Guards the division when the two limits are equal.
    if (range > 0.0f) {
        const float slider = (system->userData.sensitivity - system->minSensitivity) / range;
        // Exact comparison works at the ends: at the minimum the slider is 0 / range, at the
        // maximum range / range. With limits 1 and 5, a setting of 5 gives 1 and counts, while 3
        // gives 0.5 and does not.
        if (slider == 0.0f || slider == 1.0f)
            BattleData::DailyQuestCounter(DailyQuestType::Sensitive);
    }
    DailyQuestManager::BuyBullet = false;
    ++system->userData.dicVideoAdsInfo.viewAdsWorldMapCount;
    system->isHoldPauseButton = false;
    TrackingManager::ResetTrackingVariable();
    TrackingManager::LogStartBattle();
    system->isPlayedFirstBattle = true;
}

void BattleEquip::OnCloseClick()
{
    // While the glove panel is open, the close button only returns to the item panel; the screen
    // itself closes on the next press.
    if (engine::GameObject* glove = controlGloveSkin.Get(); glove && glove->activeSelf()) {
        ShowGloveSkin(false);
        return;
    }
    KSystem* system = KSystem::instance();
    if (system) {
        // Leaving without a battle refunds every boost that is both flagged and lit.
        for (size_t b = 0; b < 8; ++b) {
            if (!system->curBoostItemUsed[b])
                continue;
            for (const engine::Ref<EquippedBoostControl>& ref : arrEBoostCtrl)
                if (EquippedBoostControl* cell = ref.Get(); cell && cell->boostItem == static_cast<BoostItems>(b))
                    UpdateBoost(cell);
            // Also drops a flag that no cell shows, which the inner loop cannot reach.
            system->curBoostItemUsed[b] = false;
        }
        // Raised once after all refunds, so listeners redraw from the final state.
        system->CallInventoryBoostItemChange();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    gameObject()->SetActive(false);
}

// Hides the screen and leaves boosts and flags alone. LoadingSceneStart uses it where OnCloseClick
// would hand the boosts back.
void BattleEquip::Close()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    gameObject()->SetActive(false);
}

void BattleEquip::OnUpgradeClick()
{
    if (KSystem* system = KSystem::instance())
        UpgradeCurrentArmor(*system);
}

void BattleEquip::OnRepairClick()
{
    if (KSystem* system = KSystem::instance())
        RepairCurrentArmor(*system);
}

void BattleEquip::OnChangeGunClick()
{
    // -1 stands for no particular gun; the two buttons below pass the same value when their slot
    // is empty.
    ControlShop::Open(-1);
}

void BattleEquip::OnChangeGun1Click()
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui1) : nullptr;
    ControlShop::Open(gun ? gun->idItem : -1);
}

void BattleEquip::OnChangeGun2Click()
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui2) : nullptr;
    ControlShop::Open(gun ? gun->idItem : -1);
}

void BattleEquip::OnHintClick()
{
    if (engine::GameObject* hint = hintDialog.Get())
        hint->SetActive(!hint->activeSelf());
}

void BattleEquip::OnBuyGreClick()
{
    if (GuiPayment* bank = GuiPayment::Find())
        bank->ShowPayment(BankShopTab::Item);
}

void BattleEquip::OnBuyAidClick()
{
    if (GuiPayment* bank = GuiPayment::Find())
        bank->ShowPayment(BankShopTab::Item);
}

void BattleEquip::OnHandClick()
{
    SetActive(posShowItem, false);
    // Shown first: messages reach active objects only.
    ShowGloveSkin(true);
    if (engine::GameObject* panel = controlGloveSkin.Get())
        panel->SendMessage("InitToShow", {}, false);
}

void BattleEquip::OnSwitchGunClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    auto& slots = system->userData.equipedItems;
    auto first = slots.find(DataPlayerDefault::Default_SlotEqui1);
    auto second = slots.find(DataPlayerDefault::Default_SlotEqui2);
    // Swaps only when both slots have an entry. The values change places while the keys stay, and
    // since the data is edited directly the event has to be raised by hand for the slots to
    // redraw.
    if (first != slots.end() && second != slots.end()) {
        std::swap(first->second, second->second);
        system->EquipedItemsChange.Invoke();
    }
}

void BattleEquip::OnBuySkin1Click()
{
    OpenSkinShop(DataPlayerDefault::Default_SlotEqui1);
}

void BattleEquip::OnBuySkin2Click()
{
    OpenSkinShop(DataPlayerDefault::Default_SlotEqui2);
}

void BattleEquip::OpenSkinShop(int32_t slot)
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* level = system ? GetCurEquipedGun(*system, slot) : nullptr;
    ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = level && guns ? guns->GetConfigByID(level->idItem) : nullptr;
    if (!gun)
        return;
    // The shop is opened before it is looked up below, so that there is a skin view to work with.
    ControlShop::Open(gun->idItem);
    // The skin view opens on the first of the gun's skins on sale now.
    int32_t shown = -1;
    if (const ConfigSkinForSale* sales = ConfigManager::instance().configSkinForSale())
        for (const SkinForSaleRecord* row : sales->GetRecordsByPicName(gun->picName)) {
            // The status is brought up to date before it is read. The search stops at the first
            // skin available, and -1 remains when none is.
            row->InitStatus();
            if (row->status == GunSkinManager::SkinSaleStatus::Available) {
                shown = row->skinIndex;
                break;
            }
        }
    ControlShop* shop = ControlShop::Find();
    if (ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr) {
        // The index is handed over before the skin view opens, so it is already set when that view
        // is drawn.
        if (ControlItemSkin* panel = ControlItemSkin::Find())
            panel->SetForceDisplaySkinIndex(shown);
        info->OnOpenSkinClick();
    }
    ControlShop::needToCloseShop = true;
}

void BattleEquip::ShowEff()
{
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        // Replays only the tweens of groups 1 and 1002 and leaves the others as they are.
        if (tween->tweenGroup != 1 && tween->tweenGroup != 1002)
            continue;
        // Switched on first, because a disabled tween would not run after the reset.
        tween->enabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// True as soon as the player has one glove skin in the list, whether or not it is worn.
bool BattleEquip::IsHandSkin() const
{
    KSystem* system = KSystem::instance();
    return system && !system->userData.listHandSkin.empty();
}

// Exactly one of the two panels is meant to be visible, so both are switched together here rather
// than one at a time.
void BattleEquip::ShowGloveSkin(bool show)
{
    SetActive(posShowItem, !show);
    SetActive(controlGloveSkin, show);
}

BattleEquip::BattleEquip()
{
    // These strings are the names by which messages reach the methods. Renaming a method is
    // harmless as long as its string stays the same; changing a string cuts off whoever sends it.
    RegisterMessage<BattleEquip>("Init", &BattleEquip::Init);
    RegisterMessage<BattleEquip>("AutoScaleIphoneX", &BattleEquip::AutoScaleIphoneX);
    RegisterMessage<BattleEquip>("AutoScale34", &BattleEquip::AutoScale34);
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

// Gives an equipped boost back without the caller holding the screen: it looks through each equip
// screen for a cell that shows the boost. If no cell shows it, nothing is refunded.
void BattleEquip::ReturnMarkedBoost(int boost)
{
    if (boost == static_cast<int>(BoostItems::None))
        return;
    for (BattleEquip* equip : engine::FindObjectsOfType<BattleEquip>(true))
        for (const engine::Ref<EquippedBoostControl>& ref : equip->arrEBoostCtrl)
            if (EquippedBoostControl* cell = ref.Get(); cell && static_cast<int>(cell->boostItem) == boost) {
                equip->UpdateBoost(cell);
                // Stops after the first match, so the boost is refunded only once even if another
                // cell or screen shows it too.
                return;
            }
}
