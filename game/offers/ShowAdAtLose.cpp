/*
 * Picks a suggestion from the number of lost battles and shows it on the world map. The end of
 * each scene load leads, on the Map scene, to ShowItemByLoseCount, which reads KSystem's
 * countLoseToAd, sets idItemAd and typeAd, shows the panel and lets Fill write the text and
 * picture. CheckIt later reads the same two fields to choose the screen to open, so they must not
 * change while the panel is up. listShowed remembers which counts were dealt with until the count
 * starts again.
 */
#include "game/offers/ShowAdAtLose.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/MapScreens.h"
#include "game/offers/OfferViews.h"
#include "game/profile/BoostItems.h"
#include "game/shop/ControlShop.h"

SP_REGISTER_COMPONENT(ShowAdAtLose, "ShowAdAtLose", engine::Field("panel", &ShowAdAtLose::panel),
                      engine::Field("go1", &ShowAdAtLose::go1), engine::Field("go2", &ShowAdAtLose::go2),
                      engine::Field("lbTextIntro", &ShowAdAtLose::lbTextIntro),
                      engine::Field("spIcon", &ShowAdAtLose::spIcon),
                      engine::Field("spIconGun", &ShowAdAtLose::spIconGun),
                      engine::Field("spOver", &ShowAdAtLose::spOver));

namespace {

constexpr int32_t kBankItemTab = 3;
constexpr int32_t kBankExtraTab = 4;

// Hides a group by turning it 90 degrees about y, so that a flat group is seen edge-on; the object
// itself stays active.
void Turn(const engine::Ref<engine::GameObject>& group, bool shown)
{
    if (engine::GameObject* go = group.Get())
        go->transform()->localEulerAngles(engine::Vector3(0.0f, shown ? 0.0f : 90.0f, 0.0f));
}

bool Holds(BoostItems boost)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const auto& boosts = system->userData.inventoryBoostItem;
    auto it = boosts.find(static_cast<int32_t>(boost));
    // No entry and a count of 0 both mean the boost is not held.
    return it != boosts.end() && it->second >= 1;
}

} // namespace

ShowAdAtLose::ShowAdAtLose()
{
    RegisterMessage<ShowAdAtLose>("CheckIt", &ShowAdAtLose::CheckIt);
    RegisterMessage<ShowAdAtLose>("CloseAd", &ShowAdAtLose::CloseAd);
}

void ShowAdAtLose::OnFirstFrame()
{
    if (LoadingManager* loading = LoadingManager::instance()) {
        // The handler goes through a Ref, so an event that comes after this component is gone
        // finds null and does nothing.
        engine::Ref<ShowAdAtLose> self(this);
        loaded_ = loading->LoadingSceneEnd.Subscribe([self] {
            if (ShowAdAtLose* view = self.Get())
                view->LoadingSceneEnd();
        });
    }
    Show(false);
}

void ShowAdAtLose::Show(bool on)
{
    offerviews::SetActive(panel, on);
}

void ShowAdAtLose::LoadingSceneEnd()
{
    const KSystem* system = KSystem::instance();
    if (system && system->curSceneID == SceneID::Map)
        ShowItemByLoseCount();
}

void ShowAdAtLose::ShowItemByLoseCount()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t n = system->countLoseToAd;
    const auto showed = [this](int32_t count) {
        return std::find(listShowed.begin(), listShowed.end(), count) != listShowed.end();
    };
    const char* text = nullptr;
    if (n == 4 && !showed(4)) {
        // Noted before the gun check, so a count of 4 that ends without an ad is not tried again
        // at the next map load.
        listShowed.push_back(4);
        const int32_t gun = system->idGunRecommand;
        if (gun == 0 || system->CheckHaveGun(gun)) {
            Show(false);
            return;
        }
        // The remainder picks one of five cases: a draw of 42 gives 2, the boost with bank id 12.
        switch (engine::Random::Range(0, 100) % 5) {
        case 0:
            idItemAd = gun, typeAd = 0;
            break;
        case 1:
            idItemAd = 0, typeAd = 1;
            break;
        case 2:
            idItemAd = 12, typeAd = 2;
            break;
        case 3:
            idItemAd = 13, typeAd = 2;
            break;
        default:
            idItemAd = 16, typeAd = 2;
            break;
        }
        text = "{0} can help you get advantage when facing with zombies.";
    } else if (n == 6 && !showed(6)) {
        listShowed.push_back(6);
        if (Holds(BoostItems::NoLimitBullet)) {
            Show(false);
            return;
        }
        idItemAd = 10, typeAd = 2;
        text = "\"Infinite Bullets\" booster could save you a lot of money from buying ammo.";
    } else if (n >= 10) {
        // This step takes 10 and above: while the boost is held the count is left alone, and the
        // check runs again at the next map load.
        if (Holds(BoostItems::NeverReload)) {
            Show(false);
            return;
        }
        idItemAd = 11, typeAd = 2;
        // Both are reset together; a 4 or 6 left in listShowed would silence that step in the next
        // round.
        system->countLoseToAd = 0;
        listShowed.clear();
        text = "\"No Reload\" booster will save your reload time. More time to shoot, more time to kill zombies.";
    } else {
        Show(false);
        return;
    }
    Show(true);
    Fill(text);
}

// typeAd 0 reads the weapon table and turns go2 to the front; 1 and 2 read the bank table and turn
// go1. The intro is emptied first, so an item without a row leaves a blank text and not the
// previous item's.
void ShowAdAtLose::Fill(const char* text)
{
    std::string name;
    engine::UISprite* picture = nullptr;
    offerviews::SetText(lbTextIntro, "");
    if (typeAd == 1 || typeAd == 2) {
        Turn(go1, true);
        Turn(go2, false);
        const ConfigBasicGamePack* bank = ConfigManager::instance().configBasicGamePack();
        const PackConfig* row = bank ? bank->GetConfigByTypeA(idItemAd) : nullptr;
        if (!row)
            return;
        picture = spIcon.Get();
        // Grenades take a fixed name and sprite, yet still need their bank row to get this far.
        if (typeAd == 1) {
            name = KUtil::GetString("Grenade", false);
            if (picture)
                picture->spriteName("ItemGra");
        } else {
            name = KUtil::GetString(row->idText);
            if (picture)
                picture->spriteName(row->icon);
        }
    } else {
        Turn(go1, false);
        Turn(go2, true);
        const ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const auto* row = weapons ? weapons->GetConfigByID(idItemAd) : nullptr;
        if (!row)
            return;
        name = KUtil::GetString(row->idName);
        picture = spIconGun.Get();
        if (picture)
            picture->spriteName(row->picName);
    }
    std::string shown = KUtil::GetString(text, false);
    // The first {0} gives way to the item's name; a text without one passes unchanged.
    if (const size_t at = shown.find("{0}"); at != std::string::npos)
        shown.replace(at, 3, name);
    offerviews::SetText(lbTextIntro, shown);
    offerviews::FitSprite(picture);
}

void ShowAdAtLose::CheckIt()
{
    if (typeAd == 0)
        ControlShop::Open(idItemAd);
    else
        MapScreens::Open("Bank", typeAd == 1 ? kBankItemTab : kBankExtraTab);
    Show(false);
}

void ShowAdAtLose::CloseAd()
{
    Show(false);
}
