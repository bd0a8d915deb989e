// The road into a battle: the equip screen's glove picture from its bundle, the entry
// bookkeeping's counters, and the quest upkeep of a battle's set-up.
#include "tests/game/battle/BattleFixture.h"

#include <algorithm>
#include <memory>

#include "engine/device/DeviceSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/BattleScene.h"
#include "game/battle/StartBattleNotification.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/BoostItems.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"

namespace {

// Puts a working equip screen, built from its real template, on top of the battle fixture. The
// quest counters, skin list and download manager it touches are shared by the whole process, so
// they are emptied around each test.
class BattleEntryTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        BundleUtil::allSkinFromCDN.clear();
        // Both quest managers append their counts to static lists. The tests count entries in
        // them, so leftovers from an earlier battle would be counted too.
        QuestManager::counts.clear();
        DailyQuestManager::counts.clear();
        auto source = engine::Template::Load("Prefab/Equip/BattleEquip");
        ASSERT_TRUE(source);
        engine::GameObject* go = engine::Instantiate(source);
        ASSERT_NE(go, nullptr);
        equip = go->GetComponent<BattleEquip>();
        ASSERT_NE(equip, nullptr);
        // The screen's set-up is called by message name, and Instantiate alone does not stand in
        // for it here. It must come before the tests use the screen's widgets.
        ASSERT_TRUE(equip->ReceiveMessage("Init")); // as the screen manager builds it
    }
    void TearDown() override
    {
        // The source given to the download manager refers to variables of the test that set it, so
        // the manager is reset before the next test. Reachability goes back to NotReachable for
        // the same reason: the device outlives the world.
        DownloadManager::Instance().Reset();
        BundleUtil::allSkinFromCDN.clear();
        engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
        BattleFixture::TearDown();
    }
    // An empty reference counts as not active, so a missing object reads as hidden instead of
    // crashing the test.
    bool Active(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }
    // Counts the entries recorded for one quest type; it does not add up any amounts they hold.
    int DailyCount(DailyQuestType type) const
    {
        return static_cast<int>(std::count_if(DailyQuestManager::counts.begin(), DailyQuestManager::counts.end(),
                                              [type](const auto& c) { return c.questType == static_cast<int>(type); }));
    }

    BattleEquip* equip = nullptr;
};

} // namespace

TEST_F(BattleEntryTest, TheWornGlovesPictureComesFromItsBundleOrShowsTheErrorMark)
{
    // Glove 1 is "Glove_Tactical": no shipped atlas holds it, its bundle of the same name does.
    struct Case
    {
        // `online` sets both the system's network flag and the device's reachability, and
        // `sourceHasBundle` decides whether the source answers with a bundle or with null.
        const char* name;
        bool online;
        bool sourceHasBundle;
        bool expectPicture;
    };
    const Case cases[] = {
        {"online, the bundle is there", true, true, true},
        {"online, the download fails", true, false, false},
        {"offline, nothing held", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BundleUtil::allSkinFromCDN.clear();
        int asked = 0;
        DownloadManager::Instance().Reset(); // nothing held from the case before
        DownloadManager::Instance().Init({}, [&](std::string_view name) -> std::shared_ptr<ContentBundle> {
            ++asked;
            return c.sourceHasBundle ? DownloadManager::FromContentFolder(name) : nullptr;
        });
        system->isNetworkAvailable(c.online);
        engine::Device::Current().internetReachability =
            c.online ? engine::InternetReachability::ViaLocalArea : engine::InternetReachability::NotReachable;
        // The screen is first shown with a glove that needs no picture, so opening it asks for
        // nothing. The request for glove 1 then comes from UpdateHandSkinBoost alone, and `asked`
        // counts just that one.
        system->userData.curHandSkin = 99;
        equip->ShowMe(); // a glove the table does not hold: nothing to show
        system->userData.curHandSkin = 1;
        equip->UpdateHandSkinBoost(); // the redraw of the glove, as the screen's refresh runs it
        engine::UISprite* picture = equip->iconHand.Get();
        ASSERT_NE(picture, nullptr);
        // The sprite gets its name in all three cases, even when no picture arrives. The name
        // therefore proves nothing about the download; isValid, checked after the frames, does.
        EXPECT_EQ(picture->spriteName(), "Glove_Tactical");
        if (c.online) {
            EXPECT_TRUE(Active(equip->waitingObj)); // the spinner runs while the bundle comes
        }
        // Five frames are enough for the failing case to use up its three attempts, after which
        // the spinner must be gone and the error mark shown.
        Frames(5);
        EXPECT_FALSE(Active(equip->waitingObj));
        EXPECT_EQ(Active(equip->errorObj), !c.expectPicture);
        // A failing download is tried three times (the first attempt and two retries).
        EXPECT_EQ(asked, c.online ? (c.sourceHasBundle ? 1 : 3) : 0);
        // Offline the bundle exists at the source but is never asked for, so the picture is
        // missing with `asked` at 0.
        EXPECT_EQ(picture->isValid(), c.expectPicture);
        if (c.expectPicture) {
            EXPECT_EQ(picture->width(), 256);
            // The picture is 256 wide and scaled by 0.3, so it shows at about 77 units.
            EXPECT_FLOAT_EQ(picture->transform()->localScale().x, 0.3f);
        }
    }
}

TEST_F(BattleEntryTest, TheBattleStartTakesTheEquipScreenOffTheScreen)
{
    // Switched on explicitly, so that the check below sees a change and not a screen that was
    // already off.
    equip->gameObject()->SetActive(true);
    battlescene::DeactivateEquipScreen();
    EXPECT_FALSE(equip->gameObject()->activeSelf());
    battlescene::DeactivateEquipScreen(); // already off: stays off
    EXPECT_FALSE(equip->gameObject()->activeSelf());
}

TEST_F(BattleEntryTest, EnteringABattleCountsItsBoostsAndHandsOverToLoading)
{
    Select(MissionType::Normal, 1, 1);
    engine::GameObject* hub = world.CreateObject("StartBattleNotification");
    auto* notice = hub->AddComponent<StartBattleNotification>();
    // Two boosts are chosen. Each must add one general UseBoostCount entry, making 2, and one
    // entry to the daily quest of its own kind; the fire rate and double money quests stay at 0.
    system->curBoostItemUsed[static_cast<size_t>(BoostItems::IncreaseDamage50)] = true;
    system->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleFatalRate)] = true;
    // Set beforehand so the test can see that entering the battle clears it.
    DailyQuestManager::BuyBullet = true;
    // Read before entering, because the check is for one more than the profile held, not for a
    // fixed number.
    const int32_t adsBefore = system->userData.dicVideoAdsInfo.viewAdsWorldMapCount;

    equip->EnterBattle();

    const int boostCounts = static_cast<int>(
        std::count_if(QuestManager::counts.begin(), QuestManager::counts.end(),
                      [](const QuestManager::Count& c) { return c.type == QuestType::UseBoostCount; }));
    EXPECT_EQ(boostCounts, 2);
    EXPECT_EQ(DailyCount(DailyQuestType::UseBoostDamage), 1);
    EXPECT_EQ(DailyCount(DailyQuestType::UseBoostX2Critical), 1);
    EXPECT_EQ(DailyCount(DailyQuestType::UseBoostFirerate), 0);
    EXPECT_EQ(DailyCount(DailyQuestType::UseBoostX2Money), 0);
    EXPECT_FALSE(DailyQuestManager::BuyBullet);
    EXPECT_EQ(system->userData.dicVideoAdsInfo.viewAdsWorldMapCount, adsBefore + 1);
    EXPECT_TRUE(system->isPlayedFirstBattle);
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_SENCE);
    EXPECT_FALSE(notice->isBonusMission); // battle 1 pays the plain reward
}

TEST_F(BattleEntryTest, ABattlesSetUpResetsHeadShotQuestsAndCountsABattleForEverySkipOffer)
{
    Select(MissionType::Normal, 1, 1);
    const int32_t headshots = static_cast<int32_t>(QuestType::HeadshotPerBattle);
    // The third and fourth arguments are the goal and the progress, the last one the offer
    // counter. Quest 1 stands at 4 of 10 headshots and must fall to 0; quest 2 has reached its 10
    // and keeps them; quest 3 is of another type, so its 40 is left alone.
    system->userData.questMissionData = std::map<int32_t, QuestData>{
        {1, QuestData::createQuestData(1, headshots, 10, 4, 0, -1, 0, false, 0)},  // under way
        {2, QuestData::createQuestData(2, headshots, 10, 10, 0, -1, 0, false, 2)}, // complete: kept
        {3, QuestData::createQuestData(3, static_cast<int32_t>(QuestType::GameMoney), 100, 40, 0, -1, 0, false, 5)},
    };
    Gameplay* gameplay = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    gameplay->InitBattleData();
    // A reference into the profile, not a copy, so the checks after StartInitBattle see the
    // changed offer counters.
    const auto& quests = *system->userData.questMissionData;
    EXPECT_EQ(quests.at(1).currCounter, 0);
    EXPECT_EQ(quests.at(2).currCounter, 10);
    EXPECT_EQ(quests.at(3).currCounter, 40);
    gameplay->InitZombieWaves();
    // The offer counters rise here for every quest, finished or not and whatever its type: 0, 2
    // and 5 become 1, 3 and 6. The battle itself is counted as the last quest entry.
    gameplay->StartInitBattle();
    EXPECT_EQ(quests.at(1).oneTimeOffer, 1);
    EXPECT_EQ(quests.at(2).oneTimeOffer, 3);
    EXPECT_EQ(quests.at(3).oneTimeOffer, 6);
    ASSERT_FALSE(QuestManager::counts.empty());
    EXPECT_EQ(QuestManager::counts.back().type, QuestType::TakeBattle);
}

// The expected texts come from the game's tables, so rewording a pack there changes what this test
// must expect.
TEST_F(BattleEntryTest, ABoostsNameIsTheTextOfThePackSellingIt)
{
    // The shipped bank sells every boost under the item id boost + 10.
    EXPECT_EQ(BattleEquip::GetNameByBoostID(BoostItems::NoLimitBullet), "Unlimited Bullets");
    EXPECT_EQ(BattleEquip::GetNameByBoostID(BoostItems::NeverReload), "No Reload");
    EXPECT_EQ(BattleEquip::GetNameByBoostID(BoostItems::IncreaseDamage50), "Damage +50%");
}

TEST_F(BattleEntryTest, TheArmourAndConsumablesShowTheirStateAndOnlyLevelTenPulsesTheUpgradeHint)
{
    struct Case
    {
        int32_t level;
        int32_t durability;
        bool pulses;
        bool repairable;
    };
    // The levels sit on both sides of 10, so a hint that pulsed from 10 upwards would fail at 11.
    // Durability 50 leaves something to repair, while 1000000 does not, which turns the repair
    // button off.
    const Case cases[] = {{9, 50, false, true}, {10, 1000000, true, false}, {11, 50, false, true}};
    system->userData.curArmor = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        system->userData.armor[1] = InfoArmor{c.level, c.durability};
        // The profile is written directly, so the screen has to be told to redraw before its
        // widgets are read.
        equip->ArmorItemChange();
        EXPECT_EQ(equip->numlbArmorLevel->text(), "LV." + std::to_string(c.level));
        EXPECT_EQ(equip->promoUpgrade->activeSelf(), c.pulses);
        EXPECT_EQ(equip->btnArmorRepair->isEnabled(), c.repairable);
        // With the armour owned, the lock is hidden by a scale of 0; the check is on its scale,
        // not on whether it is active.
        EXPECT_EQ(equip->goArmorLock->transform()->localScale().x, 0.0f);
    }
    // Armour 1 is still selected but no longer has a record. The screen must take that as not
    // owned: lock shown, repair price 0 and repair button off, without failing on the missing
    // entry.
    system->userData.armor.clear();
    equip->ArmorItemChange();
    EXPECT_TRUE(equip->goArmorLock->activeSelf());
    EXPECT_EQ(equip->lbRepairAmmorPrice->text(), "0");
    EXPECT_FALSE(equip->btnArmorRepair->isEnabled());

    // With no grenades the icon switches to its disabled picture. The count then goes back up to
    // 3, which shows that the redraw also restores the normal one.
    system->grenadesCount(0);
    equip->GrenadesCountChange();
    EXPECT_EQ(equip->iconGre->spriteName(), "ItemGra_disable");
    system->grenadesCount(3);
    equip->GrenadesCountChange();
    EXPECT_EQ(equip->numlbGre->text(), "3");
    EXPECT_EQ(equip->iconGre->spriteName(), "ItemGra");
}
