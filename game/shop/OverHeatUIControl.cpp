/*
 * Turns a gun's stored cooling end into a bar, a countdown, a damage loss and a repair price. Wear
 * is not stored as such: it is the seconds left until that end divided by the level row's full
 * cooling time. In the shop, SetData reads the end once and RefreshView counts it down frame by
 * frame until the gun is cool; Repair moves the end to the present moment and saves. In battle,
 * GetDataIngame must run first, as it takes the wear fractions that GetPercentDamageIngame and
 * RefreshInGame work from, and these stay fixed until its next call.
 */
#include "game/shop/OverHeatUIControl.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/Currencies.h"
#include "game/profile/GunWear.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ShopWidgets.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/PriceType.h"

SP_REGISTER_COMPONENT(
    OverHeatUIControl, "OverHeatUIControl", engine::Field("progressOH", &OverHeatUIControl::progressOH),
    engine::Field("progressOHEff", &OverHeatUIControl::progressOHEff),
    engine::Field("timeLB", &OverHeatUIControl::timeLB), engine::Field("goCD", &OverHeatUIControl::goCD),
    engine::Field("priceCD", &OverHeatUIControl::priceCD), engine::Field("myProgress", &OverHeatUIControl::myProgress),
    engine::Field("backBtnCoolDown", &OverHeatUIControl::backBtnCoolDown),
    engine::Field("picSprite", &OverHeatUIControl::picSprite), engine::Field("nameItem", &OverHeatUIControl::nameItem),
    engine::Field("lbPercentDecr", &OverHeatUIControl::lbPercentDecr));

namespace {

// The row of the gun's present level, so an upgrade can change both the cooling time and the
// repair price. Null when the table is not loaded.
const UpgradeWeaponRecord* LevelRow(int32_t gunId)
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return table ? table->GetConfigByIdLevel(gunId, KUtil::GetLevelItem(gunId)) : nullptr;
}

// The stored end of a gun's wear: whole seconds from the milestone, 0 (cool) when absent or not
// a number.
int64_t EndOf(const KSystem& system, int32_t gunId)
{
    auto it = system.userData.inventoryOverHeat.find(gunId);
    if (it == system.userData.inventoryOverHeat.end())
        return 0;
    int64_t end = 0;
    const std::string& text = it->second;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), end);
    // The number must fill the whole text: "120" gives 120, while "120x", an empty text or a value
    // too large for 64 bits gives 0, which reads as a cool gun.
    return ec == std::errc() && ptr == text.data() + text.size() ? end : 0;
}

// The bar's colour of a band.
std::optional<engine::Color> BandColour(const OverHeatUIControl& panel, int32_t level)
{
    using L = OverHeatUIControl::LevelOverHeat;
    switch (static_cast<L>(level)) {
    case L::Level1:
        return panel.colorGreen;
    case L::Level2:
        return engine::Color::yellow();
    case L::Level3:
        return panel.colorOrange;
    case L::Level4:
        return engine::Color::red();
    }
    // A level outside the four bands gives no colour, and the callers then leave the bar's colour
    // as it was.
    return std::nullopt;
}

} // namespace

OverHeatUIControl::OverHeatUIControl()
{
    RegisterMessage<OverHeatUIControl>("OnCoolDownGunClick", &OverHeatUIControl::OnCoolDownGunClick);
    RegisterMessage<OverHeatUIControl>("SetData", &OverHeatUIControl::SetDataMessage);
}

// Takes the gun id in either of two widths; an argument of another type is ignored and the panel
// keeps its gun.
void OverHeatUIControl::SetDataMessage(const engine::MessageArg& arg)
{
    // The equip screen sends the level row's byte-wide gun id.
    if (const int32_t* gun = engine::MessageValue<int32_t>(arg))
        SetData(*gun);
    else if (const uint8_t* id = engine::MessageValue<uint8_t>(arg))
        SetData(*id);
}

int64_t OverHeatUIControl::StoredEnd() const
{
    const KSystem* system = KSystem::instance();
    return system ? EndOf(*system, idGunOH) : 0;
}

// Walks up in tenths and stops at the first one above the wear. With a full price of 1000, wear
// 0.25 stops at 30 and costs 300. The comparison is strict, so wear of exactly 0.5 moves on to 60
// and costs 600. Wear 0 still gives a tenth of the price, which is why the repair button checks
// the time left and not the price. From 1.0 up the loop runs out at the full price.
int32_t OverHeatUIControl::RepairPrice(float fraction, uint32_t fullPrice)
{
    int32_t price = 0;
    for (int32_t step = 10; step <= 100; step += 10) {
        price = static_cast<int32_t>(static_cast<float>(step) / 100.0f * static_cast<float>(fullPrice));
        if (fraction * 100.0f < static_cast<float>(step))
            break;
    }
    return price;
}

void OverHeatUIControl::SetData(int32_t gunId)
{
    // Set before StoredEnd is called, which looks up the end by this field.
    idGunOH = gunId;
    const UpgradeWeaponRecord* row = LevelRow(gunId);
    upgradeWeaponRecord = row ? std::optional<UpgradeWeaponRecord>(*row) : std::nullopt;
    KSystem* system = KSystem::instance();
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    int64_t end = StoredEnd();
    // A changed table or clock can leave the end more than one cool-down ahead: it is lowered.
    if (system && row && end > now + row->ThoiGianNguoiOH100) {
        // With now at 1000, a cooling time of 600 and a stored end of 2000, the end becomes 1600
        // and the gun counts as fully worn, not more. The lowered value goes back into the profile
        // so that later readers see it too.
        end = now + row->ThoiGianNguoiOH100;
        system->userData.inventoryOverHeat[gunId] = std::to_string(end);
    }
    // Can be negative when the end has passed; RefreshView raises it to 0.
    timeRemainCoolDown = end - now;
    // Must come before RefreshView, which clears the flag again for a cool gun.
    isUpdateUI = true;
    // No real time left equals -1 after the raise to 0, so the next RefreshView redraws even if
    // the new gun has as many seconds left as the last one.
    lastTimeRemain = -1;
    RefreshView();
    if (engine::UISprite* picture = picSprite.Get()) {
        // Clears the last gun's picture first, so that a gun the weapon table lacks does not show
        // under it.
        picture->spriteName("Empty");
        const ConfigWeapon* guns = ConfigManager::instance().configItem();
        if (const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr) {
            picture->spriteName(gun->picName);
            KUtil::CheckAtlatHaveSprite(*picture, false);
            picture->MakePixelPerfect();
            shopui::SetText(nameItem, KUtil::GetString(gun->idName));
        }
    }
}

// Runs on each frame while the gun cools, and once straight from SetData. The time is advanced on
// every call, but the widgets are redrawn only when the whole second has changed.
void OverHeatUIControl::RefreshView()
{
    if (!upgradeWeaponRecord) {
        if (engine::UISprite* bar = progressOH.Get())
            bar->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        return;
    }
    timePast += engine::Time::deltaTime();
    // The part above one second is kept for the next round: 0.98 plus a frame of 0.03 takes one
    // second off and leaves 0.01. One call takes off one second at most, however long the frame
    // was.
    if (timePast > 1.0f) {
        timeRemainCoolDown -= 1;
        timePast -= 1.0f;
    }
    // Stops the frame updates, but does not return: the step to 0 still differs from the last
    // drawn value, so the cool state is drawn once more before the panel rests.
    if (timeRemainCoolDown < 1) {
        timeRemainCoolDown = 0;
        isUpdateUI = false;
    }
    if (timeRemainCoolDown == lastTimeRemain)
        return;
    lastTimeRemain = timeRemainCoolDown;
    shopui::SetText(lbPercentDecr, "");
    shopui::SetText(timeLB,
                    timeRemainCoolDown <= 0
                        ? std::string()
                        : KUtil::TimeToString(static_cast<int>(std::min<int64_t>(timeRemainCoolDown, INT32_MAX))));
    const int32_t cooling = upgradeWeaponRecord->ThoiGianNguoiOH100;
    // A row without a cooling time counts as no wear, which also avoids a division by zero.
    const float f = cooling > 0 ? static_cast<float>(timeRemainCoolDown) / static_cast<float>(cooling) : 0.0f;
    coolDownPrice = RepairPrice(f, upgradeWeaponRecord->GiaSuaSungOH100);
    shopui::SetText(priceCD, KUtil::GetStringFormatNum(coolDownPrice));
    if (MyProgressBar* bar = myProgress.Get()) {
        // This bar takes the wear itself, while progressOH below shrinks with it: wear 0.25 gives
        // a value of 0.25 here and a width of 0.75 there. With this bar present the tint, the
        // damage text and the repair group are not updated.
        bar->value(f);
        return;
    }
    engine::UISprite* bar = progressOH.Get();
    if (!bar)
        return;
    // Wear above 1 is held at width 0, as a negative scale would mirror the bar.
    const engine::Vector3 scale(f > 1.0f ? 0.0f : 1.0f - f, 1.0f, 1.0f);
    bar->transform()->localScale(scale);
    if (engine::UISprite* effect = progressOHEff.Get())
        effect->transform()->localScale(scale);
    const KSystem* system = KSystem::instance();
    // Starts at full damage, which stands when there is no KSystem; otherwise GetOverHeatLevel
    // fills it in along with the band.
    int32_t damagePercent = 100;
    const int32_t level = system ? GetOverHeatLevel(*system, idGunOH, damagePercent) : 0;
    if (std::optional<engine::Color> colour = BandColour(*this, level))
        Tint(*colour);
    DrawDamageLoss(damagePercent, true);
}

void OverHeatUIControl::Tint(const engine::Color& color)
{
    if (engine::UISprite* bar = progressOH.Get())
        bar->color(color);
    // The button's background takes the band's colour but keeps its own alpha.
    if (engine::UISprite* back = backBtnCoolDown.Get())
        back->color(engine::Color(color.r, color.g, color.b, back->color().a));
}

// Takes the damage that is left and shows the part that is lost: 80 is written as "-20%" before
// the DMG text, and 100 as nothing. The battle passes false for turnRepairGroup, so its repair
// group is not turned. Without the label the method ends before the group as well.
void OverHeatUIControl::DrawDamageLoss(int32_t damagePercent, bool turnRepairGroup)
{
    if (!lbPercentDecr)
        return;
    const bool full = damagePercent == 100;
    shopui::SetText(lbPercentDecr, full ? std::string()
                                        : fmt::format("-{}% {}", 100 - damagePercent,
                                                      KUtil::GetString(std::string("DMG"), false)));
    if (!turnRepairGroup)
        return;
    // At full damage the repair group stands edge-on, out of sight.
    if (engine::GameObject* group = goCD.Get())
        group->transform()->localRotation(engine::Quaternion::Euler(0.0f, full ? 90.0f : 0.0f, 0.0f));
}

void OverHeatUIControl::OnCoolDownGunClick()
{
    // A cool gun has nothing to repair, even though coolDownPrice still holds a tenth of the full
    // price.
    if (timeRemainCoolDown < 1)
        return;
    engine::Ref<OverHeatUIControl> self(this);
    KMessageBox::instance()->Show(
        KMessageType::QuestionBuyWithPrice, KUtil::GetString(5178), "Do you want to repair",
        [self] {
            // The panel can be gone by the time the player answers; the box is then just closed
            // and nothing is charged.
            if (OverHeatUIControl* panel = self.Get())
                panel->Repair();
            else
                KMessageBox::HideExisting();
        },
        [] { KMessageBox::HideExisting(); }, [] {}, ItemInfoShow(false), coolDownPrice, PriceType::PriceTypeGame,
        idGunOH, false, {}, {}, {}, {}, {}, {}, {}, 1.0f, 1.0f, nullptr);
}

void OverHeatUIControl::Repair()
{
    KMessageBox::HideExisting();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The price of this moment: the wear has gone on falling while the box was open.
    const int32_t price = coolDownPrice;
    if (system->gameMoney() < price) {
        // No call is made while the not-enough dialog is already showing. Either way the method
        // ends here with the wear entry unchanged.
        if (!DialogNotEnoughController::isShowing)
            AddGameMoney(*system, -price);
        return;
    }
    // Looked up before the payment, so a gun without a stored end is not charged.
    auto entry = system->userData.inventoryOverHeat.find(idGunOH);
    if (entry == system->userData.inventoryOverHeat.end())
        return;
    if (price > 0)
        AddGameMoney(*system, -price, -1);
    // An end equal to the present moment means no wear. It has to be written before SetData, which
    // reads it back and works out coolDownPrice anew; the tracking below therefore uses the local
    // price, the one really paid.
    entry->second = std::to_string(KUtil::GetNumberOfSecondsFromMilestone());
    SetData(idGunOH);
    if (ControlShop* shop = ControlShop::Find())
        shop->RefreshItemLastClick();
    DailyQuestManager::Counter(DailyQuestType::RepairGun);
    using DNAT = DNAItemPackageRewardType;
    DeltaDNATrackingMng::Transaction_BuySomethings(
        DNATransactionBuy::REPAIR_WEAPON, system->level(), "",
        {{DNAPackageType::VIRTUAL_ITEM, "RepairedWeapon", DNAPackageReward::RewardTypeName(DNAT::GRIND), 1}},
        {{DNAPackageType::VIRTUAL_CURRENCIES, DNAPackageReward::CurrencyName(DNAVirtualCurrency::GAME_CASH),
          DNAPackageReward::RewardTypeName(DNAT::PREMIUM), price}},
        -1);
    // Saved last, so that the payment, the new end and the quest count are all in place by then.
    SaveGame(*system);
}

void OverHeatUIControl::GetDataIngame()
{
    // Both maps go together: a damage factor kept from an earlier battle would otherwise hide the
    // new wear.
    dicPercentProgress.clear();
    dicPercentDamage.clear();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    for (const auto& [slot, gunId] : system->userData.equipedItems) {
        (void)slot;
        const UpgradeWeaponRecord* row = LevelRow(gunId);
        const int32_t cooling = row ? row->ThoiGianNguoiOH100 : 0;
        // A row without a cooling time cools at once.
        const int64_t left = std::max<int64_t>(0, EndOf(*system, gunId) - now);
        // With 150 seconds left of 600 the fraction is 0.25. It is not capped here, so an end
        // further ahead than one full cooling gives more than 1; RefreshInGame caps it for its
        // bar.
        dicPercentProgress[gunId] = cooling > 0 ? static_cast<float>(left) / static_cast<float>(cooling) : 0.0f;
    }
}

// The first call for a gun turns its fraction into a percentage, 0.25 into 25, and lets
// GetOverHeatLevel find the damage for it; 80 % damage gives a factor of 0.8, which later calls
// take from the map. A gun that GetDataIngame did not record counts as cool.
float OverHeatUIControl::GetPercentDamageIngame(int32_t gunId)
{
    if (auto cached = dicPercentDamage.find(gunId); cached != dicPercentDamage.end())
        return cached->second;
    auto it = dicPercentProgress.find(gunId);
    const float p = it == dicPercentProgress.end() ? 0.0f : it->second * 100.0f;
    int32_t damagePercent = 100;
    if (const KSystem* system = KSystem::instance())
        GetOverHeatLevel(*system, gunId, damagePercent, p);
    const float factor = static_cast<float>(damagePercent) / 100.0f;
    dicPercentDamage[gunId] = factor;
    return factor;
}

// Draws from the recorded fraction, not from the stored end, so the bar does not move as the
// battle goes on. Without a progress bar the damage text is still written.
void OverHeatUIControl::RefreshInGame(int32_t gunId)
{
    auto it = dicPercentProgress.find(gunId);
    const float value = it == dicPercentProgress.end() ? 0.0f : std::min(it->second, 1.0f);
    MyProgressBar* bar = myProgress.Get();
    if (bar)
        bar->value(value);
    int32_t damagePercent = 100;
    const KSystem* system = KSystem::instance();
    const int32_t level = system ? GetOverHeatLevel(*system, gunId, damagePercent, value * 100.0f) : 0;
    if (std::optional<engine::Color> colour = BandColour(*this, level)) {
        engine::Transform* fore = bar ? bar->fore.Get() : nullptr;
        if (engine::UISprite* sprite = fore ? fore->gameObject()->GetComponent<engine::UISprite>() : nullptr)
            sprite->color(*colour);
    }
    DrawDamageLoss(damagePercent, false);
}

void OverHeatUIControl::OnFirstFrame()
{
    shopui::SetText(lbPercentDecr, "");
}

void OverHeatUIControl::FrameUpdate()
{
    // The flag goes off once the gun is cool, which spares a resting panel the work on each frame.
    if (isUpdateUI)
        RefreshView();
}

void OverHeatUIControl::OnEnabled()
{
    // The panel can be enabled before the upgrade table is loaded; SetData would then find no
    // level row.
    if (ConfigManager::instance().configUpgradeItem())
        SetData(idGunOH);
}

void OverHeatUIControl::OnAppPause(bool paused)
{
    // The countdown adds up frame times, which do not cover the time spent paused, so on return it
    // is worked out again from the stored end and the clock.
    if (!paused)
        SetData(idGunOH);
}
