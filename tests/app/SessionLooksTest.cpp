#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/SessionLooks.h"
#include "app/SessionOffers.h"
#include "app/SessionScreens.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigQuest.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/Guns.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/shop/SkinData.h"
#include "game/ui/KMessageBox.h"
#include "tests/game/map/MapBoot.h"

namespace {

constexpr int32_t kAk47 = 10;

class SessionLooksTest : public MapBoot
{
protected:
    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = false;
        KTutorialManager::isActiveTutorial2 = false;
        KTutorialManager::isActiveTutorial3 = false;
    }

    // One look of the map's further or offers' ones, by name: its screen opened and its buttons
    // tried.
    void LookAt(std::string_view name)
    {
        std::vector<app::MapLook> looks(app::FurtherMapLooks().begin(), app::FurtherMapLooks().end());
        looks.insert(looks.end(), app::OfferMapLooks().begin(), app::OfferMapLooks().end());
        for (const app::MapLook& look : looks) {
            if (name != look.name)
                continue;
            ControlMap2D* map = gui->bigMap.Get();
            ASSERT_NE(map, nullptr);
            look.open(*map);
            if (look.use)
                look.use([this](const std::string& line) { lines.push_back(line); });
            return;
        }
        FAIL() << "no look named " << name;
    }

    bool Printed(std::string_view text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // A player who owns the AK-47 and no other gun with a skin on sale.
    void OwnAk47()
    {
        system->userData.level = 14;
        system->userData.unlockinventory[kAk47] = 14;
        system->userData.inventory[kAk47] = 0;
        system->userData.gunSkinData.erase("AK47");
    }

    std::vector<std::string> lines;
};

} // namespace

// The AK-47's skin 2 is on sale for 480 gold. A newer player only reads the skin panels; a player
// far on in the campaign buys it (a purchase wears it at once), takes it off with the panel's use
// button on the gun's own look and wears it again from the skin's detail popup.
TEST_F(SessionLooksTest, AFarOnPlayerBuysTheSkinOnSaleOfItsGunTakesItOffAndWearsItAgain)
{
    BootToMap();
    PutOffTheOffer();
    OwnAk47();
    system->userData.gameMoney = 0;
    system->userData.payMoney = 500;
    system->userData.curIndexMission = 12;
    LookAt("weapon shop's skins");
    EXPECT_EQ(system->userData.payMoney, 500);
    const auto skins = system->userData.gunSkinData.find("AK47");
    EXPECT_TRUE(skins == system->userData.gunSkinData.end() || !skins->second.IsEnable(2));

    system->userData.curIndexMission = 20;
    lines.clear();
    LookAt("weapon shop's skins");
    EXPECT_EQ(system->userData.payMoney, 20);
    const auto bought = system->userData.gunSkinData.find("AK47");
    ASSERT_NE(bought, system->userData.gunSkinData.end());
    EXPECT_TRUE(bought->second.IsEnable(2));
    EXPECT_EQ(bought->second.CurrentIndex, 2);
    EXPECT_TRUE(Printed("buys AK47 skin 2 for 480 gold")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Printed("takes AK47 skin 2 off, the gun's own look worn (skin 0 worn)"));
    EXPECT_TRUE(Printed("wears AK47 skin 2 again from its detail popup (skin 2 worn)"));
}

// The bank's item tab sells its cards for gold and the pack tab its rows for cash, gold or
// diamonds: five grenades for 40 gold on a card, five for 800 cash and three of a boost for 60 gold
// in rows. A player far on buys the first of each it can pay; the session's first question is
// turned down.
TEST_F(SessionLooksTest, AFarOnPlayerBuysTheBanksCardsAndRowsInGameMoneyTurningTheFirstQuestionDown)
{
    BootToMap();
    PutOffTheOffer();
    system->userData.curIndexMission = 20;
    system->userData.gameMoney = 1000;
    system->userData.payMoney = 100;
    system->userData.diamond = 0;
    const int32_t grenades = system->grenadesCount();
    LookAt("bank's items");
    EXPECT_TRUE(Printed("the bank asks to confirm Grenades for 40 gold; the player turns it down"))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(system->userData.payMoney, 100);
    EXPECT_EQ(system->userData.gameMoney, 200);
    EXPECT_EQ(system->grenadesCount(), grenades + 5);

    // The next look's card is taken; the pack tab's row for gold follows (three of a boost for 60).
    lines.clear();
    system->userData.gameMoney = 0;
    LookAt("bank's items");
    EXPECT_EQ(system->grenadesCount(), grenades + 10);
    EXPECT_EQ(system->userData.payMoney, 0);
    EXPECT_TRUE(Printed("buys row 23 (3 of kind 12) for 60 gold")) << ::testing::PrintToString(lines);
}

// On the equip screen a player far on repairs its worn-down armour and raises it a level (1000
// cash from level 1 to 2, whose armour holds 140), with the screen's own buttons.
TEST_F(SessionLooksTest, AFarOnPlayerRepairsItsArmourAndRaisesItALevelOnTheEquipScreen)
{
    BootToMap();
    PutOffTheOffer();
    const ConfigPlayerArmor* table = ConfigManager::instance().configPlayerArmor();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->GetAllConfigRecord().empty());
    const int32_t armour = table->GetAllConfigRecord().front()->ID;
    system->userData.armor[armour] = InfoArmor{1, 0};
    system->userData.curArmor = armour;
    system->userData.curIndexMission = 20;
    system->userData.gameMoney = 20000;
    LookAt("equip screen");
    EXPECT_EQ(system->userData.armor[armour].level, 2) << ::testing::PrintToString(lines);
    EXPECT_EQ(system->userData.armor[armour].durability, 140);
    // The upgrade's 1000 and the repair were paid.
    EXPECT_LT(system->userData.gameMoney, 19000);
    EXPECT_TRUE(Printed("the equip screen's armour: repair for"));
}

// In the weapon shop a player far on buys a round of ammunition for the gun it owns (the pistol's:
// eight bullets for 16 cash) with the info panel's button; the locked guns it reads and turns down.
TEST_F(SessionLooksTest, AFarOnPlayerBuysAmmunitionForItsGunInTheWeaponShop)
{
    BootToMap();
    PutOffTheOffer();
    system->userData.curIndexMission = 20;
    system->userData.gameMoney = 1000; // short of every locked gun's cash price
    system->userData.payMoney = 1000;  // each unlock asked, and turned down
    const int32_t pistol = system->userData.equipedItems.at(0);
    const int32_t bullets = GetCurBulletGun(*system, pistol);
    LookAt("weapon shop's locked guns");
    EXPECT_EQ(GetCurBulletGun(*system, pistol), bullets + 8) << ::testing::PrintToString(lines);
    EXPECT_EQ(system->userData.gameMoney, 1000 - 16);
    EXPECT_EQ(system->userData.payMoney, 1000);
}

// Once the box event's screen has been made it stays in the scene with its content hidden. When the
// event is over the map says so and the golden crate's look stops there: no crate is bought and the
// quests are not opened under the notice.
TEST_F(SessionLooksTest, TheGoldenCratesLookEndsAtTheNoticeWhenNoEventRuns)
{
    BootToMap();
    PutOffTheOffer();
    HalloweenEvent* screen = HalloweenEvent::Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    ASSERT_FALSE(screen->goContent.Get() && screen->goContent->activeInHierarchy());
    LookAt("timed event's golden crate");
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box && box->isShowing);
    EXPECT_EQ(box->txtCaption.Get() ? box->txtCaption->text() : "", "There is no event running now.");
    EXPECT_FALSE(Printed("golden crate")) << ::testing::PrintToString(lines);
    GuiQuestEvent* quests = GuiQuestEvent::Built();
    EXPECT_FALSE(quests && quests->gameObject()->activeInHierarchy());
}

// An offer wall takes a moment to come over the map: the free cash button's spinner turns meanwhile
// (ten seconds at most), and the map is not the player's to use until it stops.
TEST_F(SessionLooksTest, TheMapWaitsWhileAnOfferWallIsOnItsWay)
{
    BootToMap();
    PutOffTheOffer();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(app::MapIdle(*system));
    map->FreeCashOpenLoading(true);
    EXPECT_FALSE(app::MapIdle(*system));
    map->FreeCashOpenLoading(false);
    EXPECT_TRUE(app::MapIdle(*system));
}

// A quest that has waited its battles is offered for skipping as the quest screen opens, over its
// tabs: the quests' look and the rank's turn the offer down first, so that the tabs they open and
// the screen they leave are not left under the offer.
TEST_F(SessionLooksTest, TheQuestsAndRankLooksTurnTheSkipOfferDownFirst)
{
    BootToMap();
    PutOffTheOffer();
    ASSERT_TRUE(system->userData.questMissionData);
    const ConfigQuest* table = ConfigManager::instance().configQuest();
    ASSERT_NE(table, nullptr);
    std::vector<const app::MapLook*> looks = {app::PlainMapLook("quests")};
    for (const app::MapLook& look : app::FurtherMapLooks())
        if (std::string_view(look.name) == "rank")
            looks.push_back(&look);
    ASSERT_EQ(looks.size(), 2u);
    for (const app::MapLook* look : looks) {
        ASSERT_NE(look, nullptr);
        SCOPED_TRACE(look->name);
        lines.clear();
        system->payMoney(0); // the rank's own skip is turned down for its price
        QuestData* waiting = nullptr;
        for (auto& [id, quest] : *system->userData.questMissionData) {
            const QuestRecord* row = table->GetQuest(quest.questId);
            if (row && row->battleSkip > 0 && quest.currCounter < quest.counterObjective) {
                quest.oneTimeOffer = row->battleSkip;
                waiting = &quest;
                break;
            }
        }
        ASSERT_NE(waiting, nullptr);
        look->open(*gui->bigMap.Get());
        GuiSkipQuestEvent* skip = engine::FindObjectOfType<GuiSkipQuestEvent>(false);
        ASSERT_TRUE(skip && skip->gameObject()->activeInHierarchy());
        look->use([this](const std::string& line) { lines.push_back(line); });
        Step(15);
        EXPECT_FALSE(skip->gameObject()->activeInHierarchy());
        EXPECT_TRUE(Printed("the quests screen offers to skip a quest for")) << ::testing::PrintToString(lines);
        GuiQuestEvent* quests = GuiQuestEvent::Built();
        ASSERT_TRUE(quests && quests->gameObject()->activeInHierarchy());
        quests->OnBtnExitClick();
        Step(15);
    }
}

// An award whose claim offers to share it opens the share dialog over the awards (103: the third
// level of the zombies killed, 10 000 of them for 20 gold). The awards' look answers each offer before its next
// claim, so that the dialog is not left over the map when the awards close.
TEST_F(SessionLooksTest, TheAwardsLookAnswersTheShareOfferOfAClaimedAward)
{
    BootToMap();
    PutOffTheOffer();
    system->userData.listAchievedId.push_back(101);
    system->userData.listAchievedId.push_back(102);
    (*system->userData.currAchievementData)[static_cast<int32_t>(AchievementType::KillZombie)] = 10000;
    const int32_t gold = system->payMoney();
    const app::MapLook* look = app::PlainMapLook("awards");
    ASSERT_NE(look, nullptr);
    look->open(*gui->bigMap.Get());
    Step(30);
    look->use([this](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(Printed("the awards screen: 1 awards claimed")) << ::testing::PrintToString(lines);
    EXPECT_GE(system->payMoney(), gold + 20);
    EXPECT_TRUE(Printed("the awards screen offers to share award 103; the player")) << ::testing::PrintToString(lines);
    Step(15);
    GuiSkipQuestEvent* share = engine::FindObjectOfType<GuiSkipQuestEvent>(false);
    EXPECT_FALSE(share && share->gameObject()->activeInHierarchy());
}

// With no cash the upgrades of the guns the player owns end at the not-enough dialog, which the
// player closes; the dialog shrinks away over the next frames. The first locked gun's unlock is
// within the gold held: its question is read and turned down, and the closing dialog is not
// followed to the bank under the question.
TEST_F(SessionLooksTest, TheWeaponShopsLookAnswersTheUnlockQuestionAndNotTheClosingDialog)
{
    BootToMap();
    PutOffTheOffer();
    system->userData.gameMoney = 0;
    system->userData.payMoney = 1000;
    LookAt("weapon shop's locked guns");
    EXPECT_TRUE(Printed("reads Magnum's unlock price")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(Printed("follows the not-enough dialog to the bank"));
    EXPECT_EQ(app::ShownBox(), nullptr);
    EXPECT_EQ(system->userData.payMoney, 1000);
}
