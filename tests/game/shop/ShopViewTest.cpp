/*
 * Checks what the player sees of a gun's level, ammunition and upgrade effect. The first test
 * writes levels and bullets into the player's data and reads the shop panel's stars, labels and
 * bars after a redraw. The second sets the mission panel's badge directly. The third starts a real
 * upgrade, stops in the middle of it and searches the draw list for anything lying over the gun's
 * picture.
 */
#include "ShopBoot.h"
#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlWeaponStarLevel.h"
#include "game/shop/CtrProgressItemShop.h"

namespace {

constexpr int32_t kM1911 = 2;
constexpr int32_t kM3S90 = 9;

// Counts the stars that are switched on; an empty reference counts as off.
int Shown(const std::vector<engine::Ref<engine::GameObject>>& stars)
{
    int n = 0;
    for (const auto& star : stars)
        n += star && star->activeSelf() ? 1 : 0;
    return n;
}

} // namespace

class ShopViewTest : public ShopBoot
{};

TEST_F(ShopViewTest, StarsBarsAndAmmunitionFollowTheGunsLevelAndSpareBullets)
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    const int32_t lastListed = table->GetMaxLevelByIdConfig(kM1911);
    struct Case
    {
        int32_t level;
        int stars;
        const char* x;
        std::string count;
    };
    // Up to level 3 there is one star per level, and above that a single star with an X and the
    // number. The last case lies three levels past the table, where the number must still be the
    // real level.
    for (const Case& c : {Case{0, 0, "", ""}, Case{3, 3, "", ""}, Case{7, 1, "X", "7"},
                          Case{lastListed + 3, 1, "X", std::to_string(lastListed + 3)}}) {
        InventoryUpdate(*system, kM1911, c.level);
        shop->ShowShop(kM1911);
        EXPECT_EQ(Shown(info->arrStarA), c.stars) << c.level;
        EXPECT_EQ(Shown(info->arrStarD), c.stars) << c.level;
        EXPECT_EQ(Text(info->txtX), c.x) << c.level;
        EXPECT_EQ(Text(info->addStarNum), c.count) << c.level;
    }
    // Three levels past the table's last one: the damage badge adds them; the accuracy entry adds
    // nothing, so its bar has no badge.
    CtrProgressItemShop* damage = info->progressDmg.Get();
    CtrProgressItemShop* accuracy = info->progressAcc.Get();
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(accuracy, nullptr);
    EXPECT_EQ(Text(damage->numAdd), "+3");
    EXPECT_EQ(Text(accuracy->numAdd), " ");
    // A width scale of 0 hides the added part of the bar.
    EXPECT_EQ(accuracy->backAdd->transform()->localScale().x, 0.0f);
    // The bar's frame is as long as its units (70 of accuracy, 30 to go) at 1.7 a unit, plus the
    // frame's half unit.
    EXPECT_EQ(accuracy->backAll->width(), static_cast<int>(1.7f * 100 + 0.5f));

    // Ammunition: spare bullets against one clip; a gun not owned shows what a purchase gives.
    const int32_t clip = Gun(kM1911).clipSize(0);
    // One bullet less than a clip all goes into the gun: with a clip of 7 the label would read
    // 6/0.
    system->userData.ammoInventory[kM1911] = clip - 1;
    shop->RefreshAllItem();
    EXPECT_EQ(Text(info->curAmmolb), std::to_string(clip - 1) + "/0");
    system->userData.ammoInventory.erase(kM3S90);
    shop->ShowShop(kM3S90);
    const int32_t otherClip = Gun(kM3S90).clipSize(0);
    // A purchase gives ten clips, shown as one in the gun and nine in reserve.
    EXPECT_EQ(Text(info->curAmmolb), std::to_string(otherClip) + "/" + std::to_string(9 * otherClip));
    EXPECT_FALSE(info->btnAmmo->activeSelf()); // no ammunition for a gun not owned
}

TEST_F(ShopViewTest, TheMissionPanelsGunBadgeShowsUpToThreeStarsThenOneWithTheLevel)
{
    ControlMap2D* map = gui->bigMap.Get();
    map->Battle(system->userData.dicMission().begin()->first);
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ControlWeaponStarLevel* badge = panel->gunUsed1 ? panel->gunUsed1->GetComponent<ControlWeaponStarLevel>() : nullptr;
    ASSERT_NE(badge, nullptr);
    struct Case
    {
        int32_t level;
        const char* stars[3];
        bool number;
    };
    // A null name means that the star's object is switched off, while an unlit star stays on and
    // only changes its sprite.
    for (const Case& c : {Case{0, {"IconStarInvisible", "IconStarInvisible", "IconStarInvisible"}, false},
                          Case{2, {"IconStarAvailable", "IconStarAvailable", "IconStarInvisible"}, false},
                          Case{3, {"IconStarAvailable", "IconStarAvailable", "IconStarAvailable"}, false},
                          Case{7, {"IconStarAvailable", nullptr, nullptr}, true}}) {
        badge->SetWeapon(kM1911, c.level, 0);
        const engine::UISprite* stars[3] = {badge->Star1.Get(), badge->Star2.Get(), badge->Star3.Get()};
        for (int i = 0; i < 3; ++i) {
            if (c.stars[i]) {
                EXPECT_TRUE(stars[i]->gameObject()->activeSelf()) << c.level << " " << i;
                EXPECT_EQ(stars[i]->spriteName(), c.stars[i]) << c.level << " " << i;
            } else {
                EXPECT_FALSE(stars[i]->gameObject()->activeSelf()) << c.level << " " << i;
            }
        }
        EXPECT_EQ(badge->NumOfStar->gameObject()->activeSelf(), c.number);
        if (c.number) {
            // The text is fixed because level 7 is the only case with a number.
            EXPECT_EQ(badge->NumOfStar->text(), "X7");
        }
    }
    EXPECT_EQ(badge->Name->text(), KUtil::GetString(Gun(kM1911).idName));
}

// While an upgrade plays the screen darkens, and the gun stays in sight under the effect's glows:
// nothing of the shop is drawn over its picture, and the glows keep running along the gun.
TEST_F(ShopViewTest, TheGunStaysInSightUnderItsUpgradeEffect)
{
    system->userData.gameMoney = Level(kM1911, 1).price;
    shop->ShowShop(kM1911);
    ASSERT_TRUE(TapShop(std::string(kRight) + "ButtonRight"));
    Yes();
    ControlItemShopUpgradeEffect* effect = info->upgradeeffect.Get();
    ASSERT_NE(effect, nullptr);
    Step(60); // a second into the effect's two
    ASSERT_EQ(effect->upgradeEffectStep, StepGunUpgradeEffect::Processing);

    const engine::UIDrawList list = engine::UIDrawList::BuildAll();
    // Smallest upright rectangle around a command's vertices. It starts from the first vertex, so
    // the command must have at least one.
    auto bounds = [](const engine::UIDrawCommand& c) {
        engine::Rect r{c.vertices[0].position.x, c.vertices[0].position.y, 0.0f, 0.0f};
        float x1 = r.x, y1 = r.y;
        for (const engine::UIDrawVertex& v : c.vertices) {
            r.x = std::min(r.x, v.position.x), r.y = std::min(r.y, v.position.y);
            x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        }
        r.width = x1 - r.x, r.height = y1 - r.y;
        return r;
    };
    const engine::UIWidget* gun = info->pic.Get();
    // Commands are drawn in list order, so whatever follows the gun's entry is painted over it.
    auto at = std::find_if(list.commands.begin(), list.commands.end(),
                           [gun](const engine::UIDrawCommand& c) { return c.widget == gun; });
    ASSERT_NE(at, list.commands.end()) << "the gun's picture is not drawn";
    const engine::Rect picture = bounds(*at);
    const engine::Vector2 centre(picture.x + picture.width / 2, picture.y + picture.height / 2);
    const engine::GameObject* black = effect->Black.Get();
    for (auto c = at + 1; c != list.commands.end(); ++c) {
        // The darkening is let through by its object, and commands that are not triangles or have
        // no vertices are passed over; this also keeps the precondition of bounds.
        if (c->kind != engine::UIDrawCommand::Kind::Triangles || c->vertices.empty() ||
            (c->widget && c->widget->gameObject() == black))
            continue;
        const engine::Rect r = bounds(*c);
        // Only the picture's centre is tested, so a widget that merely overlaps its edge is
        // allowed.
        EXPECT_FALSE(centre.x >= r.x && centre.x <= r.x + r.width && centre.y >= r.y && centre.y <= r.y + r.height)
            << c->widgetName << " is drawn over the gun";
    }
    EXPECT_TRUE(black && black->activeInHierarchy());
    // Live particles halfway through show that both glows are still running and did not stop after
    // a first burst.
    EXPECT_GT(effect->UpgradeProcess1->particleCount(), 0u);
    EXPECT_GT(effect->UpgradeProcess2->particleCount(), 0u);
    // Lets the effect finish, so that the test does not end with an upgrade still in progress.
    ASSERT_TRUE(PlayUpgradeEffect());
}
