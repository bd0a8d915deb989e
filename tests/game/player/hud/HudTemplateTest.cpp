// The battle screen's template: every object the click router switches on, the developer row on
// its own panel, and the widgets the screen's rules draw.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITweener.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/player/hud/ShowDamageController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"
#include "game/player/abilities/AutoAim.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/QuadRadianAnim.h"

namespace {

// Searches depth first, the root included, and returns the first object of that name, or null when
// there is none. Where two objects share a name the earlier one in child order hides the other,
// which the parent check on the developer row below relies on. The root must not be null.
engine::GameObject* FindDeep(engine::Transform* root, const std::string& name)
{
    if (root->gameObject()->name() == name)
        return root->gameObject();
    for (engine::Transform* child : root->children())
        if (engine::GameObject* found = FindDeep(child, name))
            return found;
    return nullptr;
}

// The shipped battle screen, made in the current world; null when its template does not load.
engine::GameObject* ShippedScreen()
{
    // The objects are made in the current world, so a test has to create its world before calling
    // this and keep it alive while it uses the screen.
    auto source = engine::Template::Load("Prefab/UI/HUD/MainUI");
    return source ? engine::Instantiate(source) : nullptr;
}

TEST(HudTemplate, CarriesEveryButtonTheRouterSwitchesOnWiredToTheScreen)
{
    engine::World world;
    engine::GameObject* screen = ShippedScreen();
    ASSERT_NE(screen, nullptr);
    MainUIEvent* hud = screen->GetComponent<MainUIEvent>();
    ASSERT_NE(hud, nullptr);
    // Each button reports its click by calling a named function on a target object. The target
    // must be this very copy of the screen, and the name must match exactly. A missing button ends
    // the whole test, with the trace naming it.
    for (const char* name : {"BtnPow", "IGMBtn", "ReloadBtn", "BtnBullet", "BtnChangeGun", "BtnGrenades", "BtnAidKit",
                             "SwitchBtn", "BtnCapture", "SpAbFireBtn", "SpAbIceBtn", "SpAbLightningBtn", "ResetBtn"}) {
        SCOPED_TRACE(name);
        engine::GameObject* button = FindDeep(screen->transform(), name);
        ASSERT_NE(button, nullptr);
        auto* message = button->GetComponent<engine::UIButtonMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->target.Get(), screen);
        EXPECT_EQ(message->functionName, "OnClick");
    }
    // The fire button is wired through a component of its own instead of the click message, so it
    // is checked apart from the others.
    engine::GameObject* fire = FindDeep(screen->transform(), "FireBtn");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(fire->GetComponent<FireBtnEvent>(), nullptr);
    EXPECT_EQ(fire->GetComponent<FireBtnEvent>()->target.Get(), screen);
    // The developer row sits on the developer panel only, so no shipped widget shares its names.
    ASSERT_TRUE(hud->cheatPanel);
    std::vector<std::pair<std::string, std::array<float, 4>>> placed; // left, right, bottom, top
    for (const char* name :
         {"BtnAuto", "BtnCameraAnim", "BtnLight", "BtnEndlessNextWave", "BtnEndlessNextReward",
          "BtnEndlessRewardBoostCheat", "BtnMinus", "BtnCheatPow", "BtnCheatWin", "RightBtn", "LeftBtn", "UpBtn",
          "DownBtn", "BtnPlayerSetting", "BtnMovingSetting", "BtnShowHideSetting", "BtnSpawnZombie"}) {
        SCOPED_TRACE(name);
        engine::GameObject* button = FindDeep(screen->transform(), name);
        ASSERT_NE(button, nullptr);
        // The search returns the first match in the whole screen, so a widget elsewhere that took
        // one of these names and came earlier would show up here as a wrong parent.
        EXPECT_EQ(button->transform()->parent(), hud->cheatPanel->transform());
        // It says what it does rather than its name, and stands clear of the others within the
        // 960 units a 4:3 tablet shows of the HUD.
        engine::Transform* caption = button->transform()->Find("Label");
        ASSERT_NE(caption, nullptr);
        const std::string text = caption->gameObject()->GetComponent<engine::UILabel>()->text();
        EXPECT_FALSE(text.empty());
        // A caption that contains the object's own name, such as BtnLight, counts as a placeholder
        // and fails.
        EXPECT_EQ(text.find(name), std::string::npos) << text;
        const auto* widget = button->GetComponent<engine::UIWidget>();
        const engine::Vector3 at = button->transform()->localPosition();
        // The position is taken as the widget's centre, so half the width lies on each side: a
        // button 160 wide at x = 400 spans 320 to 480 and just fits.
        const float left = at.x - widget->width() / 2.0f, right = at.x + widget->width() / 2.0f;
        EXPECT_GE(left, -480.0f);
        EXPECT_LE(right, 480.0f);
        for (const auto& [otherName, other] : placed) {
            // Two boxes are clear of each other as soon as one side separates them. Touching edges
            // are allowed: a button whose left edge is at 100 may stand beside one whose right
            // edge is at 100.
            const bool apart = left >= other[1] || right <= other[0] || at.y - widget->height() / 2.0f >= other[3] ||
                               at.y + widget->height() / 2.0f <= other[2];
            EXPECT_TRUE(apart) << "over " << otherName;
        }
        // The button joins the list only after its own comparison, so it is never tested against
        // itself and each pair is tested once.
        placed.emplace_back(name, std::array<float, 4>{left, right, at.y - widget->height() / 2.0f,
                                                        at.y + widget->height() / 2.0f});
    }
    // These paths start at the panel, so the label and the status must be children of exactly
    // those buttons.
    EXPECT_NE(hud->cheatPanel->transform()->Find("BtnEndlessRewardBoostCheat/Label"), nullptr);
    EXPECT_NE(hud->cheatPanel->transform()->Find("BtnAuto/Status"), nullptr);
    // The widgets the screen draws.
    EXPECT_TRUE(hud->HP_Bar && hud->armorBar && hud->bulletNum && hud->noticeEmpty && hud->noticeEmptyLb);
    // Each of these lines joins several references, so a failure says that one of the group is
    // unwired; the printed expression lists the candidates.
    EXPECT_TRUE(hud->txtAidKitCount && hud->txtGrenadesCount && hud->tweealphLowHPOB && hud->tweenLowHPTip);
    EXPECT_TRUE(hud->targetPanel && hud->targetPanel->DownLeft && hud->TargetAutoAim);
    EXPECT_TRUE(hud->powBar && hud->goPow && hud->powEffect && hud->powFireEffect && hud->powPanel);
    EXPECT_TRUE(hud->minuteTimePow && hud->secondTimePow && hud->milisecondTimePow && hud->thumbBarEffect);
    EXPECT_TRUE(hud->missionProgress && hud->boss && hud->bossHP && hud->bossAP && hud->alert);
    EXPECT_TRUE(hud->ChallengeObjective && hud->endlessProcess && hud->goSpecialWeaponChallengeScore);
    EXPECT_TRUE(hud->ScanningProgress && hud->ScanningText && hud->DetectPlaneCountdown && hud->immortalEff);
    EXPECT_TRUE(hud->btnAidEffect && hud->btnGrenadeEffect && hud->obSwitchDir && hud->btnFireBG);
    EXPECT_NE(hud->DetectPlaneCountdown->transform()->Find("Hint2"), nullptr);
    EXPECT_NE(hud->missionProgress->transform()->Find("Thumb"), nullptr);
    // The argument makes the search include inactive objects, so the controller is found even if
    // its object is switched off in the template.
    ASSERT_NE(screen->GetComponentInChildren<ShowDamageController>(true), nullptr);
}

// The auto-aim gun marks each target it holds with a crosshair of the screen's own: the screen
// carries them under the gun's panel, each with its marker.
TEST(HudTemplate, TheAutoAimGunsCrosshairsSitOnItsPanel)
{
    engine::World world;
    engine::GameObject* screen = ShippedScreen();
    ASSERT_NE(screen, nullptr);
    MainUIEvent* hud = screen->GetComponent<MainUIEvent>();
    AutoAimTargeting* targeting = screen->GetComponent<AutoAimTargeting>();
    ASSERT_TRUE(hud && hud->TargetAutoAim && targeting);
    // Three is the least the screen must carry; further crosshairs are allowed, and the loop holds
    // them to the same rules.
    ASSERT_GE(targeting->autoTargetCrosshair.size(), 3u);
    for (const engine::Ref<AutoTargetCrosshair>& ref : targeting->autoTargetCrosshair) {
        AutoTargetCrosshair* mark = ref.Get();
        ASSERT_NE(mark, nullptr);
        // The mark may sit at any depth below the gun's panel, while its picture has to be the
        // mark's direct child.
        EXPECT_TRUE(mark->transform()->IsChildOf(hud->TargetAutoAim->transform()));
        ASSERT_TRUE(mark->crosshair);
        EXPECT_EQ(mark->crosshair->transform()->parent(), mark->transform());
        // No target has been handed out on a fresh screen, so every mark must start unclaimed.
        EXPECT_TRUE(mark->isFree());
    }
}

// No screen controller exists in this world, so the screen stays where the template puts it,
// directly under the player. The battle later moves it from there to the UI camera. Both player
// templates must reach it through the gun.
TEST(HudTemplate, TheBattlesPlayerCarriesTheScreenWiredToItsGun)
{
    engine::World world;
    for (const char* path : {"Prefab/Player/Player", "Prefab/Player/PlayerAR"}) {
        SCOPED_TRACE(path);
        auto source = engine::Template::Load(path);
        ASSERT_TRUE(source);
        engine::GameObject* player = engine::Instantiate(source);
        ASSERT_NE(player, nullptr);
        GunController* gun = player->GetComponent<PlayerController>()->gun.Get();
        ASSERT_NE(gun, nullptr);
        // The reference is asserted before the next lines follow it to the screen's object.
        ASSERT_TRUE(gun->mainUIEvent);
        EXPECT_EQ(gun->mainUIEvent->gameObject()->transform()->parent(), player->transform());
        EXPECT_TRUE(gun->mainUIEvent->cheatPanel);
    }
}

// Creating an instance is checked as well as loading, since a template can be read and still yield
// no object.
TEST(HudTemplate, TheWidgetTemplatesLoad)
{
    engine::World world;
    for (const char* path : {"Prefab/UI/HUD/Rada", "Prefab/UI/HUD/GuiWaveCompleted", "Prefab/UI/HUD/GuiSpawnZombie",
                             "Prefab/UI/HPBarZB"}) {
        SCOPED_TRACE(path);
        auto source = engine::Template::Load(path);
        ASSERT_TRUE(source);
        EXPECT_NE(engine::Instantiate(source), nullptr);
    }
}

// Each gun shows its own picture, which carries its name, whichever gun was shown before it.
TEST(HudTemplate, EachGunShowsItsOwnPictureFromTheGunAtlas)
{
    engine::World world;
    engine::GameObject* screen = ShippedScreen();
    ASSERT_NE(screen, nullptr);
    MainUIEvent* hud = screen->GetComponent<MainUIEvent>();
    ASSERT_NE(hud, nullptr);
    engine::UISprite* picture = hud->gunPicIngame.Get();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->atlas());
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    ASSERT_NE(guns, nullptr);
    const auto rows = guns->GetAllConfig();
    // The count pins the weapon table, so adding or removing a gun means changing this number too.
    EXPECT_EQ(rows.size(), 17u);
    // Backwards, so that each gun follows one with another picture; then the two ends again.
    std::vector<const ItemConfig*> order(rows.rbegin(), rows.rend());
    // The reversed list ends with the first row, so appending the last row makes that gun follow
    // the first one. It is thus shown twice: once on the fresh screen and once after another gun.
    order.push_back(rows.back());
    for (const ItemConfig* row : order) {
        SCOPED_TRACE(row->picName);
        hud->UpdatePicGun(row->idItem);
        // Both checks are needed: the sprite can hold a name that its atlas has no picture for,
        // and would then have nothing to draw.
        EXPECT_EQ(picture->spriteName(), row->picName);
        EXPECT_TRUE(picture->atlas()->HasSprite(row->picName));
    }
    // The loop above compares the screen with the table it reads from, so a wrong table would pass
    // there; these fixed pairs would catch it. They also show that an id is not a row number,
    // since 18 is a valid id among 17 rows.
    const std::pair<int32_t, const char*> known[] = {{1, "MP5"}, {10, "AK47"}, {15, "Mc Milan CS5"}, {18, "Crossbow 001"}};
    for (const auto& [id, name] : known) {
        hud->UpdatePicGun(id);
        EXPECT_EQ(picture->spriteName(), name) << id;
    }
    // A gun the table does not hold leaves the picture as it was.
    hud->UpdatePicGun(999);
    // The expected name is that of the last pair shown above, so reordering those pairs changes
    // what belongs here.
    EXPECT_EQ(picture->spriteName(), "Crossbow 001");
}

} // namespace
