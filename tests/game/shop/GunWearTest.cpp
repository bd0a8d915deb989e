#include <charconv>
#include <string>

#include "ShopBoot.h"
#include "game/core/KUtil.h"
#include "game/profile/GunWear.h"
#include "game/profile/Guns.h"
#include "game/shop/OverHeatUIControl.h"

namespace {

class GunWearTest : public ShopBoot
{
protected:
    void SetUp() override
    {
        ShopBoot::SetUp();
        if (HasFatalFailure())
            return;
        DialogNotEnoughController::isShowing = false;
        main = system->userData.equipedItems.at(0);
        wear = shop->overHeatUIControl.Get();
        ASSERT_NE(wear, nullptr);
    }
    void TearDown() override
    {
        DialogNotEnoughController::isShowing = false;
        ShopBoot::TearDown();
    }
    const UpgradeWeaponRecord& Row() { return Level(main, OwnedGunLevel(*system, main)); }
    void Wear(int64_t secondsLeft) { system->userData.inventoryOverHeat[main] = std::to_string(Now() + secondsLeft); }
    static int64_t Now() { return KUtil::GetNumberOfSecondsFromMilestone(); }
    int64_t StoredEnd() const
    {
        const std::string& text = system->userData.inventoryOverHeat.at(main);
        int64_t end = 0;
        std::from_chars(text.data(), text.data() + text.size(), end);
        return end;
    }

    int32_t main = 0;
    OverHeatUIControl* wear = nullptr;
};

TEST(GunWearPrice, TheNextWholeTenthAboveTheWear)
{
    struct Case
    {
        float fraction;
        int32_t price;
    };
    const Case cases[] = {{0.0f, 30}, {0.05f, 30}, {0.4f, 150}, {0.41f, 150}, {0.89f, 270}, {0.95f, 300}, {1.0f, 300}};
    for (const Case& c : cases)
        EXPECT_EQ(OverHeatUIControl::RepairPrice(c.fraction, 300), c.price) << c.fraction;
}

// Shots fired heat the gun; the shop's wear panel shows the time left, counts it down, and a
// paid repair cools the gun at once.
TEST_F(GunWearTest, ShotsWearTheGunTheShopShowsItAndARepairCoolsItForCash)
{
    const UpgradeWeaponRecord& row = Row();
    // Two thirds of a full wear's shots: that share of the cooling time, past the first band
    // (49:100;75:75). The repair price goes by whole tenths of the time left, so the wear stays
    // clear of a tenth: a second passing before the shop opens must not move it into the band below.
    const int32_t shots = row.SoLuongDanTangOH100 * 2 / 3;
    system->IncreaseOverheat({{main, shots}});
    shop->ShowShop(main);
    EXPECT_EQ(wear->idGunOH, main);
    const double left = static_cast<double>(row.ThoiGianNguoiOH100) * shots / row.SoLuongDanTangOH100;
    EXPECT_NEAR(static_cast<double>(wear->timeRemainCoolDown), left, 2.0);
    EXPECT_EQ(wear->coolDownPrice, static_cast<int32_t>(0.7f * static_cast<float>(row.GiaSuaSungOH100)));
    EXPECT_EQ(Text(wear->lbPercentDecr), "-25% " + KUtil::GetString(std::string("DMG"), false));
    EXPECT_EQ(Text(wear->timeLB), KUtil::TimeToString(static_cast<int>(wear->timeRemainCoolDown)));
    // Time runs: one second off per second shown.
    const int64_t before = wear->timeRemainCoolDown;
    Step(70);
    EXPECT_LT(wear->timeRemainCoolDown, before);
    EXPECT_GE(wear->timeRemainCoolDown, before - 3);

    const int32_t price = wear->coolDownPrice;
    system->userData.gameMoney = price + 7;
    ASSERT_TRUE(TapShop(std::string(kRight) + "WearPlace/ButtonCoolDown/Repair"));
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownType, KMessageType::QuestionBuyWithPrice);
    box->PressYes();
    EXPECT_EQ(system->userData.gameMoney, 7);
    EXPECT_LE(StoredEnd(), Now());
    EXPECT_EQ(wear->timeRemainCoolDown, 0);
    EXPECT_EQ(Text(wear->timeLB), "");
    // Cool at full damage: the repair group stands edge-on, and the repair asks nothing.
    EXPECT_FALSE(TapShop(std::string(kRight) + "WearPlace/ButtonCoolDown/Repair"));
    const int shows = box->showCount;
    wear->OnCoolDownGunClick();
    EXPECT_EQ(box->showCount, shows);
}

TEST_F(GunWearTest, ARepairWithTooLittleCashOpensTheNotEnoughDialogAndChangesNothing)
{
    // Two thirds of a full cooling left, clear of the damage bands' edges: half of it lay on the
    // edge of the band at full damage, where the repair group turns edge-on, and a clock second
    // passing before the shop opened took the repair button away.
    Wear(Row().ThoiGianNguoiOH100 * 2 / 3);
    shop->ShowShop(main);
    const std::string end = system->userData.inventoryOverHeat.at(main);
    system->userData.gameMoney = wear->coolDownPrice - 1;
    ASSERT_TRUE(TapShop(std::string(kRight) + "WearPlace/ButtonCoolDown/Repair"));
    KMessageBox::instance()->PressYes();
    EXPECT_TRUE(DialogNotEnoughController::isShowing);
    EXPECT_EQ(system->userData.gameMoney, wear->coolDownPrice - 1);
    EXPECT_EQ(system->userData.inventoryOverHeat.at(main), end);
}

// The damage bands of a level row; a row without bands (or no row) keeps full damage.
TEST_F(GunWearTest, DamageByBandAndTheDamageLossLabel)
{
    auto& row = const_cast<UpgradeWeaponRecord&>(Row());
    const std::string saved = row.DamageDesOH;
    struct Case
    {
        const char* bands;
        float progress;
        int32_t level, damage;
    };
    const Case cases[] = {
        {"30:100;60:80;100:50", 45.0f, 1, 80},
        {"30:100;60:80;100:50", 101.0f, 3, 10},
        {"30:100;60:80;100:50", 10.0f, 0, 100},
        {"", 90.0f, 0, 100},
        {"bad", 90.0f, 0, 100},
    };
    for (const Case& c : cases) {
        row.DamageDesOH = c.bands;
        int32_t damage = -1;
        EXPECT_EQ(GetOverHeatLevel(*system, main, damage, c.progress), c.level) << c.bands << " " << c.progress;
        EXPECT_EQ(damage, c.damage) << c.bands << " " << c.progress;
    }
    // In battle: a worn gun whose row has no bands fights at full damage.
    row.DamageDesOH = "";
    Wear(row.ThoiGianNguoiOH100);
    auto* battle = engine::GameObject::Create("Wear")->AddComponent<OverHeatUIControl>();
    battle->GetDataIngame();
    EXPECT_FLOAT_EQ(battle->dicPercentProgress.at(main), 1.0f);
    EXPECT_FLOAT_EQ(battle->GetPercentDamageIngame(main), 1.0f);
    row.DamageDesOH = saved;
}

} // namespace
